// One keystroke through the real Qt binding: a key event into the focused l/min
// field of DN mode, through the model and its nested recalculation, until every
// dependent widget holds its new text. Runs on Qt's offscreen platform.
#include "modes/modes.h"
#include "platform/qt/window_view.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <QApplication>
#include <QtGlobal>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct WidgetSession {
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form{store, end, '.'};
    Modes modes{form};
    WindowView* view = nullptr;

    WidgetSession()
    {
        form.start();
        view = new WindowView(form);
        view->show();
    }
    ~WidgetSession() { delete view; }
    WidgetSession(const WidgetSession&) = delete;
    WidgetSession& operator=(const WidgetSession&) = delete;

    template<typename W> W* widget(const char* name) const { return view->findChild<W*>(QLatin1String(name)); }
};

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Every widget the keystroke changes shows what the model holds; empty when so.
std::string mismatch(const WidgetSession& s)
{
    const Form1& f = s.form;
    if (s.widget<QLineEdit>("ComboLPM_DN")->text() != qs(f.ComboLPM_DN.text()))
        return "ComboLPM_DN";
    if (s.widget<QLineEdit>("ComboMPH_DN")->text() != qs(f.ComboMPH_DN.text()))
        return "ComboMPH_DN";
    if (s.widget<QLineEdit>("Label18")->text() != qs(f.Label18.caption()))
        return "Label18";
    if (s.widget<QLineEdit>("ComboDN_DN")->text() != qs(f.ComboDN_DN.text()))
        return "ComboDN_DN";
    return {};
}

// Counts paints of one widget, to confirm that the painted variant paints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Sets up DN mode with "36" typed, checks once that the widgets follow both
// texts the loop alternates between, and returns the field, or null after
// reporting why not.
QLineEdit* prepare(benchmark::State& state, WidgetSession& s)
{
    if (!QTest::qWaitForWindowExposed(s.view)) {
        state.SkipWithError("the window was never exposed");
        return nullptr;
    }
    auto* edit = s.widget<QLineEdit>("ComboLPM_DN");
    if (!edit || QApplication::focusWidget() != edit) {
        state.SkipWithError("ComboLPM_DN does not hold the focus");
        return nullptr;
    }
    // The focused entry is selected, so the first key replaces it.
    QTest::keyClick(edit, Qt::Key_3);
    QTest::keyClick(edit, Qt::Key_6);
    if (edit->text() != QLatin1String("36") || s.widget<QLineEdit>("ComboMPH_DN")->text() != QLatin1String("2.16") ||
        s.widget<QLineEdit>("Label18")->text() != QLatin1String("19.5") ||
        s.widget<QLineEdit>("ComboDN_DN")->text() != QLatin1String("20")) {
        state.SkipWithError("typing 36 did not reach the dependent widgets");
        return nullptr;
    }
    const QString mphAt36 = s.widget<QLineEdit>("ComboMPH_DN")->text();
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (edit->text() != QLatin1String("3") || !mismatch(s).empty() || s.widget<QLineEdit>("ComboMPH_DN")->text() == mphAt36) {
        state.SkipWithError(("the widgets do not follow a Backspace: " + mismatch(s)).c_str());
        return nullptr;
    }
    QTest::keyClick(edit, Qt::Key_6);
    if (s.form.recalcStats().deepest != 2 || !mismatch(s).empty()) {
        state.SkipWithError("the keystroke did not run the nested recalculation into the widgets");
        return nullptr;
    }
    return edit;
}

// Alternates Backspace ("36" -> "3") and 6 ("3" -> "36"): every key changes the
// entry, the converted flow, the inside diameter and mostly the chosen DN.
void BM_Keystroke_Widgets_DN_LitresPerMinute(benchmark::State& state)
{
    WidgetSession s;
    QLineEdit* edit = prepare(state, s);
    if (!edit)
        return;
    QCoreApplication::processEvents(); // nothing left over from set-up is paid inside the loop
    const int before = s.form.recalcStats().runs;
    bool backspace = true;
    for (auto _ : state) {
        QTest::keyClick(edit, backspace ? Qt::Key_Backspace : Qt::Key_6);
        backspace = !backspace;
    }
    state.counters["recalcs"] =
        benchmark::Counter(double(s.form.recalcStats().runs - before), benchmark::Counter::kAvgIterations);
    if (!mismatch(s).empty())
        state.SkipWithError("a widget fell behind the model");
}
BENCHMARK(BM_Keystroke_Widgets_DN_LitresPerMinute);

// The same keystroke, then the event loop's turn that repaints the changed
// widgets into the offscreen backing store: what the user waits for.
void BM_Keystroke_Widgets_DN_LitresPerMinute_Painted(benchmark::State& state)
{
    WidgetSession s;
    QLineEdit* edit = prepare(state, s);
    if (!edit)
        return;
    PaintCounter counter;
    s.widget<QLineEdit>("Label18")->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    if (counter.paints == 0) {
        state.SkipWithError("the event loop's turn did not repaint Label18");
        return;
    }
    QTest::keyClick(edit, Qt::Key_6);
    QCoreApplication::processEvents();
    bool backspace = true;
    for (auto _ : state) {
        QTest::keyClick(edit, backspace ? Qt::Key_Backspace : Qt::Key_6);
        QCoreApplication::processEvents();
        backspace = !backspace;
    }
}
BENCHMARK(BM_Keystroke_Widgets_DN_LitresPerMinute_Painted);

} // namespace

// The offscreen platform cannot pass a fixed size on to a window manager and
// says so for every window; the benchmark's output stays readable without it.
QtMessageHandler g_qtMessages = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        g_qtMessages(type, context, message);
}

int main(int argc, char* argv[])
{
    // Headless and independent of the desktop the benchmark is started from.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    g_qtMessages = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
