// Keyboard focus and assistive technology through the real widgets: Tab shows
// where the focus is as Qt's own Tab would, Enter presses a focused button, and
// a screen reader hears the names, values and mode a person sees.
#include "platform/qt/number_field.h"
#include "tests/platform/qt/view_session.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Records the reason of every focus arrival at the widgets it watches.
class FocusReasons : public QObject {
public:
    QList<Qt::FocusReason> reasons;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            reasons << static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
};

QImage image(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

} // namespace

class TestFocusAndAccess : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
    }

    void tabShowsTheFocusAsQtsOwnTabDoes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("tabs"); // negative: Shift+Tab
        QTest::newRow("mode button, Tab") << "Command_Flow" << 3;
        QTest::newRow("Exit, Shift+Tab") << "Exit" << -1;
        QTest::newRow("mode button, Shift+Tab") << "Command_DN" << -2;
    }

    void tabShowsTheFocusAsQtsOwnTabDoes()
    {
        QFETCH(QString, target);
        QFETCH(int, tabs);
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* button = s.widget<QPushButton>(target.toLatin1());
        const QImage before = image(button);
        FocusReasons watcher;
        button->installEventFilter(&watcher);

        for (int i = 0; i < std::abs(tabs); ++i)
            QTest::keyClick(QApplication::focusWidget(), tabs > 0 ? Qt::Key_Tab : Qt::Key_Backtab,
                            tabs > 0 ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(s.focused(), target);
        QCOMPARE(watcher.reasons, QList<Qt::FocusReason>{tabs > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason});
        QVERIFY(s.view->testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage after = image(button);
        QVERIFY(after != before);

        // The same button, tabbed to by Qt itself in a plain window, looks the same.
        QWidget plain;
        auto* layout = new QVBoxLayout(&plain);
        auto* first = new QLineEdit;
        auto* reference = new QPushButton(button->text());
        layout->addWidget(first);
        layout->addWidget(reference);
        reference->setFont(button->font());
        reference->setFixedSize(button->size());
        plain.show();
        QVERIFY(QTest::qWaitForWindowActive(&plain));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(reference->hasFocus());
        QCOMPARE(after, image(reference));
    }

    void aChooserReachedByTabShowsItsFocus()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        QTest::mouseClick(s.widget("Command_Velocity"), Qt::LeftButton);
        auto* chooser = s.widget<QComboBox>("ComboDN_Velocity");
        const QImage before = image(chooser);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.focused(), QStringLiteral("ComboDN_Velocity"));
        QVERIFY(image(chooser) != before);
    }

    void enterAndKeypadEnterPressAFocusedButton()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(s.focused(), QStringLiteral("Command_Velocity"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(s.widget("VariabelsVelocity")->isVisible());
        QCOMPARE(s.focused(), QStringLiteral("ComboLPM_Velocity")); // where the mode puts it

        for (int i = 0; i < 2; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.focused(), QStringLiteral("Command_DN"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(s.widget("VariabelsDN")->isVisible());

        // Enter in an entry field presses nothing.
        QCOMPARE(s.focused(), QStringLiteral("ComboLPM_DN"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(s.widget("VariabelsDN")->isVisible());
        QVERIFY(!s.form.ended());
    }

    void aChosenDiameterIsTheChoosersValueNotItsName()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        QTest::mouseClick(s.widget("Command_Flow"), Qt::LeftButton);
        auto* chooser = s.widget<QComboBox>("ComboDN_Flow");
        QAccessibleInterface* a = accessible(chooser);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Nominal Diameter"));
        QCOMPARE(a->text(QAccessible::Value), QString());

        chooser->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(chooser, Qt::Key_End);
        QCOMPARE(chooser->currentText(), QStringLiteral("300"));
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Nominal Diameter"));
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("300"));
        QCOMPARE(a->childCount(), 1); // the list to choose from
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    }

    void fieldsAreNamedByWhatTheyShowNeverByTheirFrame()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("100"));
        // A velocity that is not positive clears the results; an empty inside
        // diameter is still named as the inside diameter, not as its frame.
        auto* velocity = s.widget<QLineEdit>("ComboVelocity_DN");
        QTest::mouseClick(velocity, Qt::LeftButton);
        QTest::keyClick(velocity, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(velocity, Qt::Key_0);
        QCOMPARE(s.text("Label18"), QString());

        QAccessibleInterface* inside = accessible(s.widget("Label18"));
        QVERIFY(inside->text(QAccessible::Name).contains(QLatin1String("inside diameter")));
        QCOMPARE(inside->text(QAccessible::Value), QString());
        QVERIFY(inside->state().readOnly);
        QVERIFY(!inside->state().focusable);

        // Every mode's fields, each checked once its mode has shown and built them.
        const QStringList frameTitles = {"Calculation", "Variabels", "Selection"};
        int fields = 0;
        for (const char* mode : {"Command_DN", "Command_Velocity", "Command_Flow"}) {
            s.showMode(mode);
            fields = 0;
            for (QWidget* widget : s.view->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget))
                    continue;
                if (qobject_cast<QComboBox*>(widget->parentWidget()))
                    continue; // a chooser's own parts
                ++fields;
                const QString name = accessible(widget)->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(!frameTitles.contains(name), qPrintable(widget->objectName()));
            }
        }
        QCOMPARE(fields, 13); // all three modes' entries, results and choosers
    }

    void captionsLabelTheirFields_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mode"); // the button that shows the field; none for the start-up mode
        QTest::addColumn<QString>("name"); // what a screen reader says for the field
        // Results and choosers: the caption labels them (the relation a screen reader follows).
        QTest::newRow("nominal diameter, DN mode") << "Label26" << "ComboDN_DN" << "" << "Nominal diameter, result";
        QTest::newRow("inside diameter") << "Label19" << "Label18" << ""
                                         << "Calculated inside diameter, millimetres, result";
        QTest::newRow("chooser, Velocity mode") << "Label12" << "ComboDN_Velocity" << "Command_Velocity"
                                                << "Nominal Diameter";
        QTest::newRow("chooser, Flow mode") << "Label9" << "ComboDN_Flow" << "Command_Flow" << "Nominal Diameter";
        // Entries: no relation, which a screen reader would speak instead of the
        // name; the name says the caption and the unit.
        QTest::newRow("velocity, DN mode") << "" << "ComboVelocity_DN" << "" << "Velocity, metres per second";
        QTest::newRow("flow, DN mode") << "" << "ComboLPM_DN" << "" << "Flow, litres per minute";
        QTest::newRow("flow, Velocity mode") << "" << "ComboLPM_Velocity" << "Command_Velocity"
                                             << "Flow, litres per minute";
        QTest::newRow("velocity, Flow mode") << "" << "ComboVelocity_Flow" << "Command_Flow"
                                             << "Velocity, metres per second";
    }

    void captionsLabelTheirFields()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, mode);
        QFETCH(QString, name);
        Session s(m_config->path());
        if (!mode.isEmpty())
            s.showMode(mode.toLatin1());
        QWidget* widget = s.widget(field.toLatin1());
        QCOMPARE(accessible(widget)->text(QAccessible::Name), name);
        const auto relations = accessible(widget)->relations(QAccessible::Label);
        if (caption.isEmpty()) {
            // (Qt gives the frame as a label too; screen readers pass over an ancestor.)
            QVERIFY(std::none_of(relations.begin(), relations.end(),
                                 [](const auto& relation) { return qobject_cast<QLabel*>(relation.first->object()); }));
            return;
        }
        auto* label = s.widget<QLabel>(caption.toLatin1());
        QCOMPARE(label->buddy(), widget);
        QVERIFY(std::any_of(relations.begin(), relations.end(),
                            [&](const auto& relation) { return relation.first->object() == label; }));
        QVERIFY(label->text().endsWith(':')); // a caption, and it shows as it did
    }

    void theCurrentModeIsToldWithoutChangingTheButtons()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* dn = s.widget<QPushButton>("Command_DN");
        auto* velocity = s.widget<QPushButton>("Command_Velocity");
        // Pressed (checked) while its mode shows, as a screen reader reads a mode button.
        const auto current = [](QPushButton* button) {
            const QAccessible::State state = accessible(button)->state();
            return state.checkable && state.checked;
        };
        QVERIFY(current(dn));
        QVERIFY(!current(velocity));

        QTest::mouseClick(velocity, Qt::LeftButton);
        QVERIFY(!current(dn));
        QVERIFY(current(velocity));
        // The current mode's button again: it stays current.
        QTest::mouseClick(velocity, Qt::LeftButton);
        QVERIFY(current(velocity));
        QVERIFY(!accessible(s.widget("Exit"))->state().checkable);
        for (auto* button : {dn, velocity}) {
            QVERIFY(!button->isCheckable() && !button->isDown() && !button->isFlat());
            QCOMPARE(accessible(button)->text(QAccessible::Description), QString());
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestFocusAndAccess)
#include "tst_focus_and_access.moc"
