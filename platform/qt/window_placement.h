#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class Form1;
class QWidget;

// Size and position of the top-level window: the designed outer size, the
// stored outer top-left, kept on a screen, and the user's moves handed back to
// the model. Watches the window through an event filter, so the window itself
// only has to create one.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWidget& window, Form1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void keepOnScreen();
    void fitSize();
    void moved();
    QSize contentSize() const;

    QWidget& m_window;
    Form1& m_form;
    bool m_canPlace = true; // false where the compositor places windows (Wayland)
    QPoint m_placedAt;      // where the window was put or last seen, in pixels
};
