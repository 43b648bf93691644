/*
 * Gives StatusLine an accessible interface with the notification role, named by its label text and
 * installed through a factory. A new text is announced by sending an ObjectShow event.
 */
#include "platform/qt/status_line.h"

#include <QAccessibleWidget>

namespace {

class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<StatusLine*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusAccessible(const QString& className, QObject* object)
{
    // Any other object gets null, so Qt goes on to its own interfaces.
    if (className == QLatin1String(StatusLine::staticMetaObject.className()) && object && object->isWidgetType())
        return new StatusAccessible(static_cast<StatusLine*>(object));
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent)
{
    QAccessible::installFactory(statusAccessible); // once: Qt ignores a second installation
}

void StatusLine::showStatus(const QString& text)
{
    // The same text returns early, so a repeated report is neither set nor announced again.
    if (text == this->text())
        return;
    setText(text);
    // With no assistive technology, an empty text or a hidden line, the text is only set.
    if (!QAccessible::isActive() || text.isEmpty() || !isVisible())
        return;
    // The label has told of its new name already; showing anew has it read.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
