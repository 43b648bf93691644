// The Pipe Run window beside the main window on a real X display with a window
// manager: opened from a field's context menu or by Ctrl+R with the main
// window's flow and DN, brought to the front when opened again, closed without
// ending the program, and its report on the clipboard as another program reads it.
#include "modes/pipe_run_report.h"
#include "platform/qt/pipe_run_opener.h"
#include "platform/qt/pipe_run_window.h"
#include "tests/platform/qt/view_session.h"
#include "tests/platform/qt/x11_clipboard.h"

#include "pipe_run_check.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How long the window manager may take to activate a window on a loaded machine.
constexpr int kWindowManagerTime = 20000;

// Right-clicks a field through the window, as the windowing system delivers
// it; the menu that opens, or null.
QMenu* openMenu(QWidget* field)
{
    QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, {},
                      field->mapTo(field->window(), field->rect().center()));
    QMenu* menu = nullptr;
    QDeadlineTimer deadline(5000);
    while (!(menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) && !deadline.hasExpired())
        QTest::qWait(10);
    return menu;
}

QAction* itemNamed(QMenu* menu, const QString& name)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

QStringList modelTexts(const Window& window)
{
    QStringList texts;
    for (const Control* control : window.controls())
        texts << QString::fromStdString(control->displayText());
    return texts;
}

// The Pipe Run windows on the screen.
int shownPipeRunWindows()
{
    int shown = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        shown += top->isVisible() && top->windowTitle() == QLatin1String("Pipe Run");
    return shown;
}

} // namespace

class TestPipeRunOnX11 : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        m_main = std::make_unique<Session>(m_config->path());
        m_opener = std::make_unique<PipeRunOpener>(m_main->settings, m_main->form, *m_main->view);
        QVERIFY(QTest::qWaitForWindowActive(m_main->view.get(), kWindowManagerTime));
    }

    void cleanup()
    {
        m_opener.reset();
        m_main.reset();
    }

    void everyFieldsMenuOpensItWithTheMainWindowsFlowAndDn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("an entry") << "ComboLPM_Velocity";
        QTest::newRow("a result") << "ComboVelocity_Velocity";
    }

    void everyFieldsMenuOpensItWithTheMainWindowsFlowAndDn()
    {
        QFETCH(QString, field);
        Session& s = *m_main;
        s.showMode("Command_Velocity");
        auto* list = s.widget<QComboBox>("ComboDN_Velocity");
        QTest::mouseClick(list, Qt::LeftButton); // the drop-down opens: Home, Down, Down and Enter choose DN 25
        QTRY_VERIFY(list->view()->isVisible());
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(static_cast<QWidget*>(list->view()), key);
        QCOMPARE(list->currentText(), QStringLiteral("25"));
        auto* flow = s.widget<QLineEdit>("ComboLPM_Velocity");
        QTest::mouseClick(flow, Qt::LeftButton);
        QTest::keyClick(flow, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(flow, QStringLiteral("33,5"));
        const QStringList mainBefore = modelTexts(s.form);

        QMenu* menu = openMenu(s.widget(field.toLatin1()));
        QVERIFY(menu);
        QAction* pipeRun = itemNamed(menu, QStringLiteral("pipe-run"));
        QVERIFY(pipeRun);
        // The shortcut is shown beside it (and read with it), and it is the last item, after the field's own.
        QCOMPARE(pipeRun->text(), QStringLiteral("Pipe Run\u2026\tCtrl+R"));
        QCOMPARE(pipeRun->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(menu->actions().last(), pipeRun);
        QVERIFY(menu->actions().at(menu->actions().size() - 2)->isSeparator());
        const QPoint at = menu->actionGeometry(pipeRun).center();
        QTest::mouseMove(menu->windowHandle(), at);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);

        PipeRunWindow* opened = m_opener->window();
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowActive(&opened->view(), kWindowManagerTime));
        QCOMPARE(shownPipeRunWindows(), 1);
        // The flow as the main window shows it, in l/min; DN 25 of the first series.
        QCOMPARE(opened->view().findChild<QLineEdit*>(QStringLiteral("Flow1"))->text(), QStringLiteral("33,5"));
        QVERIFY(opened->view().findChild<QComboBox*>(QStringLiteral("PipeSize"))->currentText().contains(
            QStringLiteral("DN 25")));
        QCOMPARE(modelTexts(s.form), mainBefore);
    }

    void ctrlROpensItAndASecondOpenBringsTheOpenOneToTheFront()
    {
        Session& s = *m_main;
        QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("120"));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        PipeRunWindow* opened = m_opener->window();
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowActive(&opened->view(), kWindowManagerTime));
        auto* temperature = opened->view().findChild<QLineEdit*>(QStringLiteral("Temperature"));
        QTest::mouseClick(temperature, Qt::LeftButton);
        QTest::keyClick(temperature, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(temperature, QStringLiteral("70"));

        // The main window in front again: Ctrl+R there brings the open one back.
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get(), kWindowManagerTime));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(m_opener->window(), opened); // the same window, what was typed kept
        QVERIFY(QTest::qWaitForWindowActive(&opened->view(), kWindowManagerTime));
        QCOMPARE(shownPipeRunWindows(), 1);
        QCOMPARE(temperature->text(), QStringLiteral("70"));
        QCOMPARE(QApplication::focusWidget(), temperature);
    }

    void closingItLeavesTheProgramRunningAndKeepsItsSettings_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("the Close button") << false;
        QTest::newRow("the close box") << true;
    }

    void closingItLeavesTheProgramRunningAndKeepsItsSettings()
    {
        QFETCH(bool, closeBox);
        Session& s = *m_main;
        m_opener->open();
        PipeRunWindow* opened = m_opener->window();
        QVERIFY(QTest::qWaitForWindowActive(&opened->view(), kWindowManagerTime));
        auto* length = opened->view().findChild<QLineEdit*>(QStringLiteral("Length"));
        QTest::mouseClick(length, Qt::LeftButton);
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, QStringLiteral("42"));
        if (closeBox)
            opened->view().windowHandle()->close();
        else
            QTest::mouseClick(opened->view().findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);

        QTRY_VERIFY(!m_opener->window()); // taken down
        QCOMPARE(shownPipeRunWindows(), 0);
        QVERIFY(s.view->isVisible());
        QVERIFY(!s.form.ended());
        QVERIFY(!s.end.hasEnded());
        s.settings.sync();
        const QSettings stored(s.settings.filePath("Orvandel"), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("PipeRun/Length")).toString(), QStringLiteral("42"));
        QVERIFY(stored.contains(QStringLiteral("PipeRun/Left")));

        // Opened again from the main window, once the window manager has given it the keyboard
        // back: a new window, with what the last one kept.
        QVERIFY(QTest::qWaitForWindowActive(s.view.get(), kWindowManagerTime));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(m_opener->window());
        QVERIFY(QTest::qWaitForWindowActive(&m_opener->window()->view(), kWindowManagerTime));
        QCOMPARE(m_opener->window()->view().findChild<QLineEdit*>(QStringLiteral("Length"))->text(),
                 QStringLiteral("42"));
    }

    void copyReportPutsTheReportOnTheClipboardOfOtherPrograms()
    {
        QTest::keyClicks(m_main->widget("ComboLPM_DN"), QStringLiteral("250"));
        m_opener->open();
        PipeRunWindow* opened = m_opener->window();
        QVERIFY(QTest::qWaitForWindowActive(&opened->view(), kWindowManagerTime));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QCOMPARE(ClipboardOfX(), QStringLiteral("before"));
        // From the keyboard: Shift+Tab from the first entry goes round to Close, once more to Copy report.
        QTest::keyClick(opened->view().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(opened->view().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CopyReport"));
        QTest::keyClick(opened->view().windowHandle(), Qt::Key_Space);

        const PipeRunEntries entries = ShownPipeRunEntries(opened->model(), opened->handlers());
        const QString report = QString::fromStdString(PipeRunReport(entries, CalculatePipeRun(entries)));
        const QString read = ClipboardOfX();
        QCOMPARE(read, report);
        QVERIFY(read.contains(QStringLiteral("250")));
        QVERIFY(read.contains(QString::fromUtf8("\u03a3K"))); // UTF-8 both ways
        QVERIFY(!read.contains(QLatin1Char('\r')));
        QVERIFY(opened->view().isVisible()); // copying changes nothing else
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<Session> m_main;
    std::unique_ptr<PipeRunOpener> m_opener;
};

QTEST_MAIN(TestPipeRunOnX11)
#include "tst_pipe_run_on_x11.moc"
