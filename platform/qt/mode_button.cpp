/*
 * Publishes each ModeButton to assistive technology through its own interface, which reports it as
 * a checkable item whose checked state follows isCurrent. The first button's constructor installs
 * the factory. setCurrent stores the flag and, while assistive technology is active, sends a state
 * change so the new state is announced.
 */
#include "platform/qt/mode_button.h"

#include <QAccessibleWidget>

namespace {

class ModeButtonAccessible : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(ModeButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        // With no explicit name, the caption is used without its mnemonic ampersand, so "&Flow" is
        // read as "Flow".
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isCurrent();
        return s;
    }

    // Press is the only action offered, and it runs the push button's own click.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
    }

private:
    ModeButton* button() const { return static_cast<ModeButton*>(object()); }
};

QAccessibleInterface* modeButtonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ModeButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new ModeButtonAccessible(static_cast<ModeButton*>(object));
    return nullptr;
}

} // namespace

ModeButton::ModeButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    QAccessible::installFactory(modeButtonAccessible); // once: Qt ignores a second installation
}

void ModeButton::setCurrent(bool current)
{
    // An unchanged flag sends no event, so setting the same mode again stays silent.
    if (m_current == current)
        return;
    m_current = current;
    if (QAccessible::isActive()) {
        // Only the checked bit is marked as changed; the new value is read from state().
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}
