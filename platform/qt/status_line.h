#pragma once

#include <QLabel>

// A line that reports what its window is doing. To assistive technology it is
// a notification named by its text, and each new text is announced once, as
// the notification showing anew: Qt 6.4 publishes no live regions over AT-SPI,
// and Orca speaks a notification when it shows, whatever has the focus.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `text`; where it differs from what showed, a screen reader hears it.
    void showStatus(const QString& text);
};
