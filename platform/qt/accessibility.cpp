/*
 * Publishes top-level widgets of one registered class to assistive technology as windows named by
 * their title, and cuts texts between offsets for text interfaces. InstallWindowAccessible records
 * the class in a file-level pointer that the factory reads, because a factory is a plain function
 * with no state of its own.
 */
#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

const QMetaObject* g_windowClass = nullptr; // Qt's factories are plain functions: the class lives here

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    // The pointer is null until InstallWindowAccessible runs, so before then the factory declines
    // every object.
    if (g_windowClass && className == QLatin1String(g_windowClass->className()) && object && object->isWidgetType())
        return new WindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

QString TextBetween(const QString& whole, int startOffset, int endOffset)
{
    if (endOffset < 0 || endOffset > whole.size())
        endOffset = int(whole.size());
    // The end is fixed first and the start is then clamped into 0..end: for "12.5" with (-3, 99),
    // the end becomes 4 and the start 0, giving the whole text.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}

void InstallWindowAccessible(const QMetaObject& windowClass)
{
    g_windowClass = &windowClass;
    QAccessible::installFactory(windowAccessible); // Qt ignores a second installation
}
