#include "platform/qt/chooser_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

class ChooserAccessible : public QAccessibleWidget {
public:
    explicit ChooserAccessible(ChooserBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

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
            return box()->currentText();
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

private:
    ChooserBox* box() const { return static_cast<ChooserBox*>(object()); }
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
}
