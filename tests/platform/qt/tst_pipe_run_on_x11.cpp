// The Pipe Run window beside the main window on a real X display with a window
// manager: opened from a field's context menu or by Ctrl+R with the main
// window's flow and DN, brought to the front when opened again, closed without
// ending the program, and its report on the clipboard as another program reads it.
#include "modes/pipe_run_report.h"
#include "platform/qt/program_end.h"
#include "platform/qt/program_host.h"
#include "platform/qt/settings_store.h"
#include "platform/qt/window_view.h"
#include "program/live_windows.h"
#include "program/program.h"
#include "tests/platform/qt/x11_clipboard.h"

#include "pipe_run_check.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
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

// The program as it starts: its main window, shown by the program's host.
struct ProgramRun {
    explicit ProgramRun(const QString& configFolder)
        : settings(configFolder), end(settings), program(settings, end, '.'), host(program),
          form(static_cast<Form1&>(program.start(ProgramWindows().front()))), view(host.viewOf(form))
    {
    }

    QWidget* widget(const char* name) const
    {
        auto* w = view->findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // The open Pipe Run window and its view, or null.
    LivePipeRun* pipeRun() const
    {
        const Window* open = program.find(*WindowEntryNamed("PipeRun"));
        return open ? static_cast<LivePipeRun*>(program.live(*open)) : nullptr;
    }
    WindowView* pipeRunView() const { return pipeRun() ? host.viewOf(pipeRun()->model) : nullptr; }
    void openPipeRun() { program.open(*WindowEntryNamed("PipeRun"), form); }

    QtSettingsStore settings;
    QtProgramEnd end;
    Program program;
    ProgramHost host;
    Form1& form;
    WindowView* view;
};

} // namespace

class TestPipeRunOnX11 : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        m_main = std::make_unique<ProgramRun>(m_config->path());
        m_main->view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main->view, kWindowManagerTime));
    }

    void cleanup()
    {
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
        ProgramRun& s = *m_main;
        static_cast<QPushButton*>(s.widget("Command_Velocity"))->click(); // its widgets are built as it shows
        auto* list = static_cast<QComboBox*>(s.widget("ComboDN_Velocity"));
        QTest::mouseClick(list, Qt::LeftButton); // the drop-down opens: Home, Down, Down and Enter choose DN 25
        QTRY_VERIFY(list->view()->isVisible());
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(static_cast<QWidget*>(list->view()), key);
        QCOMPARE(list->currentText(), QStringLiteral("25"));
        auto* flow = s.widget("ComboLPM_Velocity");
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

        WindowView* opened = s.pipeRunView();
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowActive(opened, kWindowManagerTime));
        QCOMPARE(shownPipeRunWindows(), 1);
        // The flow as the main window read it, in l/min; DN 25 of the first series.
        QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("Flow1"))->text(), QStringLiteral("33.5"));
        QVERIFY(opened->findChild<QComboBox*>(QStringLiteral("PipeSize"))->currentText().contains(
            QStringLiteral("DN 25")));
        QCOMPARE(modelTexts(s.form), mainBefore);
    }

    void ctrlROpensItAndASecondOpenBringsTheOpenOneToTheFront()
    {
        ProgramRun& s = *m_main;
        QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("120"));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        WindowView* opened = s.pipeRunView();
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowActive(opened, kWindowManagerTime));
        auto* temperature = opened->findChild<QLineEdit*>(QStringLiteral("Temperature"));
        QTest::mouseClick(temperature, Qt::LeftButton);
        QTest::keyClick(temperature, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(temperature, QStringLiteral("70"));

        // The main window in front again: Ctrl+R there brings the open one back.
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view, kWindowManagerTime));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(s.pipeRunView(), opened); // the same window, what was typed kept
        QVERIFY(QTest::qWaitForWindowActive(opened, kWindowManagerTime));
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
        ProgramRun& s = *m_main;
        s.openPipeRun();
        WindowView* opened = s.pipeRunView();
        QVERIFY(QTest::qWaitForWindowActive(opened, kWindowManagerTime));
        auto* length = opened->findChild<QLineEdit*>(QStringLiteral("Length"));
        QTest::mouseClick(length, Qt::LeftButton);
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, QStringLiteral("42"));
        const QPointer<WindowView> view = opened;
        if (closeBox)
            opened->windowHandle()->close();
        else
            QTest::mouseClick(opened->findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);

        QVERIFY(!s.pipeRun()); // closed
        QTRY_VERIFY(view.isNull()); // taken down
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
        QVERIFY(QTest::qWaitForWindowActive(s.view, kWindowManagerTime));
        QTest::keyClick(s.view->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(s.pipeRunView());
        QVERIFY(QTest::qWaitForWindowActive(s.pipeRunView(), kWindowManagerTime));
        QCOMPARE(s.pipeRunView()->findChild<QLineEdit*>(QStringLiteral("Length"))->text(), QStringLiteral("42"));
    }

    void copyReportPutsTheReportOnTheClipboardOfOtherPrograms()
    {
        QTest::keyClicks(m_main->widget("ComboLPM_DN"), QStringLiteral("250"));
        m_main->openPipeRun();
        WindowView* opened = m_main->pipeRunView();
        QVERIFY(QTest::qWaitForWindowActive(opened, kWindowManagerTime));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QCOMPARE(ClipboardOfX(), QStringLiteral("before"));
        // From the keyboard: Shift+Tab from the first entry goes round to Close, once more to Copy report.
        QTest::keyClick(opened->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(opened->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CopyReport"));
        QTest::keyClick(opened->windowHandle(), Qt::Key_Space);

        const PipeRunEntries entries = ShownPipeRunEntries(m_main->pipeRun()->model, m_main->pipeRun()->handlers);
        const QString report = QString::fromStdString(PipeRunReport(entries, CalculatePipeRun(entries)));
        const QString read = ClipboardOfX();
        QCOMPARE(read, report);
        QVERIFY(read.contains(QStringLiteral("250")));
        QVERIFY(read.contains(QString::fromUtf8("\u03a3K"))); // UTF-8 both ways
        QVERIFY(!read.contains(QLatin1Char('\r')));
        QVERIFY(opened->isVisible()); // copying changes nothing else
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<ProgramRun> m_main;
};

QTEST_MAIN(TestPipeRunOnX11)
#include "tst_pipe_run_on_x11.moc"
