#include "platform/qt/window_placement.h"

#include "platform/qt/twips.h"
#include "window/form1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

WindowPlacement::WindowPlacement(QWidget& window, Form1& form)
    : QObject(&window), m_window(window), m_form(form),
      m_canPlace(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    fitSize();
    place();
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Move:
            moved();
            break;
        case QEvent::Show:
            fitSize();
            keepOnScreen();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::moved()
{
    // Only a real move is handed on, so an unmoved window stores exactly what it read.
    if (!m_canPlace || !m_window.isVisible() || m_window.pos() == m_placedAt)
        return;
    m_placedAt = m_window.pos();
    m_form.moveWindow(PixelsToTwips(m_placedAt.x()), PixelsToTwips(m_placedAt.y()));
}

QSize WindowPlacement::contentSize() const
{
    // The window's own children, shown or not: a hidden frame still needs its room.
    QRect content;
    for (const QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        content |= child->geometry();
    const int margin = TwipsToPixels(120);
    return {content.right() + 1 + margin, content.bottom() + 1 + margin};
}

void WindowPlacement::fitSize()
{
    // The designed outer size, less the window manager's frame, but never
    // smaller than the controls need.
    const QSize outer(TwipsToPixels(m_form.geometry().width), TwipsToPixels(m_form.geometry().height));
    const QSize frame = m_window.isVisible() ? m_window.frameGeometry().size() - m_window.size() : QSize(0, 0);
    m_window.setFixedSize((outer - frame).expandedTo(contentSize()));
}

void WindowPlacement::place()
{
    if (!m_canPlace)
        return;
    m_placedAt = QPoint(TwipsToPixels(m_form.geometry().left), TwipsToPixels(m_form.geometry().top));
    m_window.move(m_placedAt);
}

void WindowPlacement::keepOnScreen()
{
    if (!m_canPlace)
        return;
    const QRect outer = m_window.frameGeometry();
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [&](const QScreen* s) {
            return s->availableGeometry().contains(outer);
        }))
        return;
    // Bring it fully onto the nearest screen; that counts as a move, so it is stored.
    const QScreen* nearest = *std::min_element(screens.begin(), screens.end(), [&](QScreen* a, QScreen* b) {
        return distance(outer.center(), a->availableGeometry()) < distance(outer.center(), b->availableGeometry());
    });
    const QRect area = nearest->availableGeometry();
    const int x = std::clamp(outer.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    m_window.move(x, y);
}
