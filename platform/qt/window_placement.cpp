#include "platform/qt/window_placement.h"

#include "window/form1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Distance between a point and a rectangle; 0 inside it.
double distance(const QPoint& p, const QRect& r)
{
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, Form1& form, TwipsScale twips)
    : QObject(&window), m_window(window), m_form(form), m_twips(twips),
      m_canPlace(!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      m_read(form.geometry().left, form.geometry().top)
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

QSize WindowPlacement::contentSize() const
{
    // The window's own children, shown or not: a hidden frame still needs its
    // room, even before its widgets are built, so frames count from the model.
    QRect content;
    for (const QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        content |= child->geometry();
    for (const Frame* frame : m_form.frames()) {
        const Twips& t = frame->geometry();
        content |= QRect(m_twips.toPixels(t.left), m_twips.toPixels(t.top), m_twips.toPixels(t.width),
                         m_twips.toPixels(t.height));
    }
    const int margin = m_twips.toPixels(120);
    return {content.right() + 1 + margin, content.bottom() + 1 + margin};
}

void WindowPlacement::adapt()
{
    // The designed outer size less the frame, but never smaller than the
    // controls and their margin need.
    m_frame = frameMargins();
    const Twips& design = m_form.geometry();
    const QSize outer(m_twips.toPixels(design.width), m_twips.toPixels(design.height));
    const QSize client = outer.shrunkBy(m_frame).expandedTo(contentSize());
    m_window.setFixedSize(client);
    if (!m_canPlace)
        return;

    const QPoint wanted(m_twips.toPixels(design.left), m_twips.toPixels(design.top));
    m_placedAt = onScreen(QRect(wanted, client.grownBy(m_frame)));
    if (m_window.pos() != m_placedAt)
        m_window.move(m_placedAt);
    report(m_placedAt);
}

QPoint WindowPlacement::onScreen(const QRect& outer) const
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [&](const QScreen* s) {
            return s->availableGeometry().contains(outer);
        }))
        return outer.topLeft();
    // Fully onto the nearest screen; one too small for the window keeps its
    // top-left corner, and so the title bar, on the screen.
    const QScreen* nearest = *std::min_element(screens.begin(), screens.end(), [&](QScreen* a, QScreen* b) {
        return distance(outer.center(), a->availableGeometry()) < distance(outer.center(), b->availableGeometry());
    });
    const QRect area = nearest->availableGeometry();
    return {std::clamp(outer.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
            std::clamp(outer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()))};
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
    if (left != m_form.geometry().left || top != m_form.geometry().top)
        m_form.moveWindow(left, top);
}
