#pragma once

#include <QPushButton>

// The button that shows a mode. It looks and acts as a plain push button (the
// mode that shows has a bold caption); to assistive technology it is a radio
// button, checked while its mode shows, so a screen reader says which mode is
// current on focus and when the mode changes (Qt 6.4 publishes no toggle-button
// role over AT-SPI, and Orca speaks "checked" only for check and radio buttons).
class ModeButton : public QPushButton {
    Q_OBJECT

public:
    explicit ModeButton(const QString& text, QWidget* parent = nullptr);

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

private:
    bool m_current = false;
};
