#pragma once

#include "platform/qt/twips.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;
class Window;

// Size and position of the top-level window. The model's Left and Top are the
// outer top-left (frame included) and its Width and Height the outer size. A
// window manager's frame is only known once it has framed the window, so the
// window is fitted and placed again whenever its frame changes. A position that
// leaves the window off the screens' work areas is brought onto the nearest one,
// which counts as a move; the window's own moves go back to the model. The size
// and the work area are the rules every binding shares (window/window_geometry.h):
// this reads what they need from Qt.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWidget& window, Window& model, TwipsScale twips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adapt();
    void checkFrame();
    void moved();
    void report(const QPoint& outerTopLeft);
    QMargins frameMargins() const;

    QWidget& m_window;
    Window& m_model;
    const TwipsScale m_twips;
    const bool m_canPlace; // false where the compositor places windows (Wayland)
    const QPoint m_read;   // the position read at start, twips
    QPoint m_placedAt;     // outer top-left where the window was put or last seen, pixels
    QMargins m_frame;      // the frame as last fitted to
    bool m_shown = false;
    bool m_checkQueued = false;
};
