#include "platform/qt/chooser_box.h"

#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTimer>

namespace {

// Qt 6.4 publishes no Selection interface for a combo box over AT-SPI and
// leaves its value empty, so a screen reader would never hear the chosen
// item. The chosen text is published as the box's own text instead: Orca
// reads a combo box's text as its value, and speaks a text change of the focused
// object where the inserted text is the selected one, as it is here: the shown
// choice is one whole, like an entry whose text is all selected.
class ChooserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChooserAccessible(ChooserBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // The explicit name, else the caption of the buddy label, without its colon.
            QString name = QAccessibleWidget::text(t).trimmed();
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            return name;
        }
        case QAccessible::Value:
            return chosen();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The drop-down list, as Qt's own combo box offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The chosen text, whole and selected; read-only.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const bool whole = selectionIndex == 0 && !chosen().isEmpty();
        *startOffset = 0;
        *endOffset = whole ? characterCount() : 0;
    }
    int selectionCount() const override { return chosen().isEmpty() ? 0 : 1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override { return TextBetween(chosen(), startOffset, endOffset); }
    int characterCount() const override { return int(chosen().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the box draws its text: after the frame's left margin.
        const QString whole = chosen();
        if (offset < 0 || offset >= whole.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect area = rect();
        const int x = area.left() + 3 + metrics.horizontalAdvance(whole.left(offset));
        return {x, area.top() + (area.height() - metrics.height()) / 2, metrics.horizontalAdvance(whole.at(offset)),
                metrics.height()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    ChooserBox* box() const { return static_cast<ChooserBox*>(object()); }
    QString chosen() const { return box()->currentText(); }
};

QAccessibleInterface* chooserAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ChooserBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new ChooserAccessible(static_cast<ChooserBox*>(object));
    return nullptr;
}

} // namespace

ChooserBox::ChooserBox(QWidget* parent) : QComboBox(parent)
{
    QAccessible::installFactory(chooserAccessible); // once: Qt ignores a second installation
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Told as new text only: a removal of the old, selected one would be
        // spoken as "selection deleted" before the new choice.
        if (QAccessible::isActive() && !m_listClosing) {
            QAccessibleTextInsertEvent event(this, 0, text);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void ChooserBox::hidePopup()
{
    const bool wasShown = view()->isVisible();
    QComboBox::hidePopup();
    if (!wasShown || view()->isVisible())
        return;
    // The list sets the choice right after closing, in the same event, and
    // the focus coming back has already told it.
    m_listClosing = true;
    QTimer::singleShot(0, this, [this] { m_listClosing = false; });
}
