#include "platform/qt/window_placement.h"

#include "window/window.h"
#include "window/window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

Rect rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Where the window goes: wholly on the work area of a screen, by the rule every binding shares.
QPoint onWorkArea(const QRect& outer)
{
    std::vector<Rect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(rect(screen->availableGeometry()));
    const Rect placed = PlaceOnWorkAreas(rect(outer), areas);
    return {placed.left, placed.top};
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, Window& model, TwipsScale twips)
    : QObject(&window), m_window(window), m_model(model), m_twips(twips),
      m_canPlace(!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      m_read(model.geometry().left, model.geometry().top)
{
    adapt();
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &m_window) {
        if (type == QEvent::Show && !m_shown) {
            m_shown = true;
            // The native window exists now; its moves, resizes and exposures
            // are where a window manager's frame first shows.
            if (QWindow* handle = m_window.windowHandle())
                handle->installEventFilter(this);
            adapt();
        } else if (type == QEvent::Move) {
            moved();
        } else if (type == QEvent::WindowActivate) {
            checkFrame();
        }
    } else if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
        // The native window hears of these before the widget does: look once it has.
        if (!m_checkQueued) {
            m_checkQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_checkQueued = false;
                checkFrame();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

QMargins WindowPlacement::frameMargins() const
{
    const QWindow* handle = m_window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void WindowPlacement::checkFrame()
{
    if (m_shown && frameMargins() != m_frame)
        adapt();
}

void WindowPlacement::adapt()
{
    // The designed outer size less the frame, but never smaller than the
    // controls and their margin need.
    m_frame = frameMargins();
    const Twips& design = m_model.geometry();
    const Size least = ClientSize(m_model);
    const Size client = ClientSizeInFrame({m_twips.toPixels(design.width), m_twips.toPixels(design.height)},
                                          {m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom()},
                                          {m_twips.toPixels(least.width), m_twips.toPixels(least.height)});
    m_window.setFixedSize(client.width, client.height);
    if (!m_canPlace)
        return;

    const QPoint wanted(m_twips.toPixels(design.left), m_twips.toPixels(design.top));
    m_placedAt = onWorkArea(QRect(wanted, QSize(client.width, client.height).grownBy(m_frame)));
    if (m_window.pos() != m_placedAt)
        m_window.move(m_placedAt);
    report(m_placedAt);
}

void WindowPlacement::moved()
{
    if (!m_canPlace || !m_shown)
        return;
    if (frameMargins() != m_frame) {
        adapt(); // the window manager framing the window, not the user moving it
        return;
    }
    // Only a real move is handed on, so an unmoved window stores exactly what it read.
    if (m_window.pos() == m_placedAt)
        return;
    m_placedAt = m_window.pos();
    report(m_placedAt);
}

void WindowPlacement::report(const QPoint& outerTopLeft)
{
    // A coordinate still where it was read stays exactly what was read: the
    // round trip through pixels must not change it.
    const auto twips = [this](int pixels, int read) {
        return pixels == m_twips.toPixels(read) ? read : m_twips.toTwips(pixels);
    };
    const int left = twips(outerTopLeft.x(), m_read.x());
    const int top = twips(outerTopLeft.y(), m_read.y());
    if (left != m_model.geometry().left || top != m_model.geometry().top)
        m_model.moveWindow(left, top);
}
