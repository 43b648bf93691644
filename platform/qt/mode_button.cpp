#include "platform/qt/mode_button.h"

#include "platform/qt/form_view.h"

#include <QAccessibleWidget>

namespace {

class ModeButtonAccessible : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(ModeButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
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

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
    }

private:
    ModeButton* button() const { return static_cast<ModeButton*>(object()); }
};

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

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(ModeButton::staticMetaObject.className()))
        return new ModeButtonAccessible(static_cast<ModeButton*>(object));
    if (className == QLatin1String(FormView::staticMetaObject.className()))
        return new WindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ModeButton::ModeButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    InstallModeAndWindowAccessibles();
}

void ModeButton::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void InstallModeAndWindowAccessibles()
{
    QAccessible::installFactory(accessibleFor); // Qt ignores a second installation
}
