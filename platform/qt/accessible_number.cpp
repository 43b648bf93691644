#include "platform/qt/accessible_number.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/number_field.h"

#include <QAccessibleWidget>
#include <QFontMetrics>


namespace {

class NumberAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NumberAccessible(NumberField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return field()->text();
        case QAccessible::Description:
            return field()->accessibleDescription(); // never the tooltip: that is the value again
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true; // a text a person can select in, even when it is a result
        s.readOnly = field()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return TextBetween(field()->text(), startOffset, endOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the text is laid out from its start, on screen (a number that
        // does not fit shows its start).
        NumberField* f = field();
        const QString whole = f->text();
        if (offset < 0 || offset >= whole.size())
            return {};
        const QFontMetrics metrics(f->font());
        const QRect area = f->textArea();
        const QRect r(area.left() + metrics.horizontalAdvance(whole.left(offset)), area.top(),
                      metrics.horizontalAdvance(whole.at(offset)), area.height());
        return QRect(f->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    // One run of plain text: no attributes, all of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = -1;
        return {};
    }

private:
    NumberField* field() const { return static_cast<NumberField*>(object()); }
};

QAccessibleInterface* numberAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(NumberField::staticMetaObject.className()) && object && object->isWidgetType())
        return new NumberAccessible(static_cast<NumberField*>(object));
    return nullptr;
}

// Caret and selection moves in a field without the focus are dropped: the
// program writes into fields the person is not in, and the field it then
// focuses would otherwise report its caret before its focus, which Orca takes
// as the focus arriving unannounced, so the field's name goes unspoken.
void passOn(QAccessibleEvent* event);

void filterUpdate(QAccessibleEvent* event)
{
    const auto type = event->type();
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        auto* field = qobject_cast<NumberField*>(event->object());
        if (field && !field->hasFocus())
            return;
    }
    passOn(event);
}

void passOn(QAccessibleEvent* event)
{
    // Qt hands an event to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

} // namespace

void InstallNumberAccessible()
{
    QAccessible::installFactory(numberAccessible); // Qt ignores a second installation
    QAccessible::installUpdateHandler(filterUpdate);
}
