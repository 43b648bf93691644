// The binding through real widgets: keystrokes, Tab, mouse clicks and the
// settings file. Behaviour itself is tested on the model.
#include "modes/modes.h"
#include "platform/qt/window_view.h"
#include "platform/qt/locale_separator.h"
#include "platform/qt/program_end.h"
#include "platform/qt/settings_store.h"
#include "platform/qt/twips.h"
#include "tests/platform/qt/view_session.h"
#include "window/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>


// Each test builds its own Session on a fresh config folder. QTest calls init before every slot
// and cleanup after it, so settings and locale start out the same for each test.
class TestWindowView : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous temporary folder, so a position stored by one
        // test, such as the moved window below, never reaches the next test.
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
    }
    // The default locale goes back to C after every test, even one that failed halfway, so the
    // German default set by resultsUseTheLocalesSeparator cannot change the texts later tests
    // expect.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startsInDnModeWithTheFocusInTheLitresField()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        QCOMPARE(s.view->windowTitle(), QStringLiteral("Orvandel"));
        // The litres field holds the focus at start-up, and its "0" is selected, which is why
        // typing replaces it in the next test.
        QCOMPARE(s.focused(), QStringLiteral("ComboLPM_DN"));
        QCOMPARE(s.text("ComboVelocity_DN"), QStringLiteral("2"));
        QCOMPARE(s.text("ComboLPM_DN"), QStringLiteral("0"));
        QCOMPARE(s.text("ComboMPH_DN"), QStringLiteral("0"));
        QCOMPARE(s.text("Label18"), QStringLiteral("0"));
        QCOMPARE(s.text("ComboDN_DN"), QString());
        QVERIFY(s.widget<QPushButton>("Command_DN")->font().bold());
        QVERIFY(!s.widget<QPushButton>("Command_Flow")->font().bold());
        QVERIFY(s.widget("VariabelsDN")->isVisible());
        // The hidden modes are built the first time they show, not before.
        for (const char* hidden : {"CalcVelocity", "VariabelsVelocity", "ComboDN_Velocity", "CalcFlow",
                                   "VariabelsFlow", "ComboVelocity_Flow", "Label4"})
            QVERIFY2(!s.view->findChild<QWidget*>(QLatin1String(hidden)), hidden);
    }

    void oneKeystrokeUpdatesEveryDependentWidget()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* litres = s.widget<QLineEdit>("ComboLPM_DN");
        QTest::keyClicks(litres, QStringLiteral("100"));
        QCOMPARE(litres->text(), QStringLiteral("100")); // the start-up "0" was selected and replaced
        // Typing "100" updates every dependent widget. The m³/h field follows as 100 L/min × 60 /
        // 1000 = 6.0.
        QCOMPARE(s.text("Label18"), QStringLiteral("32.6"));
        QCOMPARE(s.text("ComboDN_DN"), QStringLiteral("32"));
        QCOMPARE(s.text("ComboMPH_DN"), QStringLiteral("6.0"));

        // Editing the m³/h field converts the other way; the caret stays where the user typed.
        auto* cubic = s.widget<QLineEdit>("ComboMPH_DN");
        QTest::mouseClick(cubic, Qt::LeftButton);
        QCOMPARE(s.focused(), QStringLiteral("ComboMPH_DN"));
        cubic->selectAll();
        QTest::keyClicks(cubic, QStringLiteral("3"));
        // The reverse conversion: 3 m³/h × 1000 / 60 = 50.0 L/min, and the bore and DN follow from
        // that new flow.
        QCOMPARE(litres->text(), QStringLiteral("50.0"));
        QCOMPARE(s.text("Label18"), QStringLiteral("23.0"));
        QCOMPARE(s.text("ComboDN_DN"), QStringLiteral("25"));
        // Only one character was typed, so the caret is at 1. The model's focus flags record which
        // of the two fields is being edited, and so which way the conversion runs.
        QCOMPARE(cubic->cursorPosition(), 1);
        QCOMPARE(s.form.FocusMPH_DN, 1);
        QCOMPARE(s.form.FocusLPM_DN, 0);
    }

    void tabFollowsTheModelsOrderSkippingHiddenFrames()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        // This is the expected Tab cycle from the litres field. The controls of the hidden modes
        // never appear, and it wraps back to the start after Exit.
        const QStringList forward = {"ComboMPH_DN", "ComboVelocity_DN", "Command_Flow", "Command_Velocity",
                                     "Command_DN",  "Exit",             "ComboLPM_DN"};
        for (const QString& expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(s.focused(), expected);
            // Every step is also checked against the model's focused control, so the widget focus
            // and the model cannot drift apart.
            QCOMPARE(s.form.focused()->name(), expected.toStdString());
        }
        // Shift+Tab from the first field goes back to the last one in the cycle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.focused(), QStringLiteral("Exit"));
    }

    void leavingAFieldByTabRunsTheResetRule()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* litres = s.widget<QLineEdit>("ComboLPM_DN");
        QTest::keyClicks(litres, QStringLiteral("abc"));
        // A single Tab both runs the reset rule on the field being left and moves the focus on to
        // the next field in order.
        QTest::keyClick(litres, Qt::Key_Tab);
        QCOMPARE(litres->text(), QStringLiteral("0,0"));
        QCOMPARE(s.text("ComboMPH_DN"), QStringLiteral("0.0"));
        QCOMPARE(s.focused(), QStringLiteral("ComboMPH_DN"));
    }

    void clickingAModeButtonCarriesValuesOver()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("100"));
        // The litres and DN values entered in DN mode carry over to velocity mode. The velocity is
        // then worked out again from DN 32, and focus lands on its litres field.
        QTest::mouseClick(s.widget("Command_Velocity"), Qt::LeftButton);

        QVERIFY(s.widget("VariabelsVelocity")->isVisible());
        QVERIFY(!s.widget("VariabelsDN")->isVisible());
        QVERIFY(s.widget<QPushButton>("Command_Velocity")->font().bold());
        QVERIFY(!s.widget<QPushButton>("Command_DN")->font().bold());
        QCOMPARE(s.text("ComboDN_Velocity"), QStringLiteral("32"));
        QCOMPARE(s.text("ComboLPM_Velocity"), QStringLiteral("100"));
        QCOMPARE(s.text("ComboMPH_Velocity"), QStringLiteral("6.0"));
        QCOMPARE(s.text("ComboVelocity_Velocity"), QStringLiteral("2.1"));
        QCOMPARE(s.focused(), QStringLiteral("ComboLPM_Velocity"));

        // A choice in the drop-down, here by keyboard, recalculates at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.focused(), QStringLiteral("ComboDN_Velocity"));
        QTest::keyClick(s.widget("ComboDN_Velocity"), Qt::Key_Down);
        QCOMPARE(s.text("ComboDN_Velocity"), QStringLiteral("40"));
        QCOMPARE(s.text("ComboVelocity_Velocity"), QStringLiteral("1.3"));
    }

    void resultsUseTheLocalesSeparator()
    {
        // This is reset in cleanup.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(LocaleDecimalSeparator(), ',');
        // The separator is passed to the Session explicitly, as read from the locale.
        Session s(m_config->path(), LocaleDecimalSeparator());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("36"));
        // 36 × 60 / 1000 = 2.16, written with the German comma.
        QCOMPARE(s.text("ComboMPH_DN"), QStringLiteral("2,16"));
        QCOMPARE(s.text("Label18"), QStringLiteral("19,5"));
    }

    void resultFieldsCanBeCopiedButNotEditedOrFocused()
    {
        Session s(m_config->path());
        const std::pair<const char*, const char*> results[] = {{"Command_DN", "ComboDN_DN"},
                                                               {"Command_Velocity", "ComboVelocity_Velocity"},
                                                               {"Command_Flow", "ComboLPM_Flow"},
                                                               {"Command_Flow", "ComboMPH_Flow"}};
        for (const auto& [mode, name] : results) {
            // Showing the mode first is needed because a hidden mode's widgets do not exist until
            // they are shown.
            s.showMode(mode);
            auto* result = s.widget<QLineEdit>(name);
            QVERIFY(result->isReadOnly());
            // Read-only but still enabled, so the text can be selected and copied. NoFocus keeps
            // these fields out of the Tab cycle, and the accessible name stands in for the focus a
            // screen reader would otherwise use.
            QVERIFY(result->isEnabled());
            QCOMPARE(result->focusPolicy(), Qt::NoFocus);
            QVERIFY(!result->accessibleName().isEmpty());
        }
        QVERIFY(!s.widget<QComboBox>("ComboDN_Flow")->isEditable());
    }

    void anUnmovedWindowStoresExactlyWhatItRead()
    {
        {
            QSettings file(QtSettingsStore(m_config->path()).filePath("Orvandel"), QSettings::IniFormat);
            file.setValue("Settings/Top", "2507");
            file.setValue("Settings/Left", "4000");
        }
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        // At 96 DPI there are 15 twips to a pixel. 2507 is not a multiple of 15: the pixel
        // position 167 converts back to 2505, so the exact check of 2507 below proves that the
        // stored text is written back, not a value rebuilt from pixels.
        QCOMPARE(s.view->pos(), QPoint(267, 167)); // 4000 / 15 and 2507 / 15, rounded
        s.view->close();
        QVERIFY(s.form.ended());
        QSettings file(s.settings.filePath("Orvandel"), QSettings::IniFormat);
        QCOMPARE(file.value("Settings/Top").toString(), QStringLiteral("2507"));
        QCOMPARE(file.value("Settings/Left").toString(), QStringLiteral("4000"));
    }

    void aMovedWindowOpensWhereItWasLeft()
    {
        {
            Session first(m_config->path());
            QVERIFY(QTest::qWaitForWindowExposed(first.view.get()));
            // Moving to 100,50 pixels should be stored as 100 × 15 = 1500 and 50 × 15 = 750 twips.
            first.view->move(100, 50);
            QTRY_COMPARE(first.view->pos(), QPoint(100, 50));
            // The window is closed through the Exit button rather than the window's own close, so
            // ending by that path also writes the settings.
            QTest::mouseClick(first.widget("Exit"), Qt::LeftButton);
            QVERIFY(first.end.hasEnded());
        }
        QSettings file(QtSettingsStore(m_config->path()).filePath("Orvandel"), QSettings::IniFormat);
        QCOMPARE(file.value("Settings/Left").toString(), QStringLiteral("1500"));
        QCOMPARE(file.value("Settings/Top").toString(), QStringLiteral("750"));

        // The second run reads the file the first one wrote.
        Session second(m_config->path());
        QVERIFY(QTest::qWaitForWindowExposed(second.view.get()));
        QCOMPARE(second.view->pos(), QPoint(100, 50));
    }

private:
    // The folder is held by pointer so that init can swap in a new, empty one before each test.
    std::unique_ptr<QTemporaryDir> m_config;
};

// The generated main creates the application and runs every private slot in declaration order.
QTEST_MAIN(TestWindowView)
#include "tst_window_view.moc"
