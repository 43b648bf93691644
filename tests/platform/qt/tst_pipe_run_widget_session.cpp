// Random sessions of the real Pipe Run window, driven by key, mouse and wheel
// events with bad input among them, every action checked against the model
// and the model against a fresh calculation. ORVANDEL_PIPE_RUN_SEED=n replays
// one seed and prints every action in words.
#include "pipe_run_widget_session.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <cstdio>

constexpr long kActionsPerSeed = 600;

class TestPipeRunWidgetSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The run really is at the logical DPI CTest asked for, or it would prove nothing.
        const QWidget probe;
        const int dpi = qEnvironmentVariableIsSet("ORVANDEL_TEST_DPI") ? qEnvironmentVariableIntValue("ORVANDEL_TEST_DPI") : 96;
        QCOMPARE(probe.logicalDpiY(), dpi);
    }

    void everyActionShowsWhatTheModelHoldsAndTheFormulasSay()
    {
        QElapsedTimer timer;
        timer.start();
        long actions = 0;
        const std::string failure = RunPipeRunSeeds(
            [](std::uint64_t seed) { return std::make_unique<PipeRunWidgetSessions>(seed); }, {1, 2, 3, 4, 5, 6},
            kActionsPerSeed, actions);
        if (!failure.empty())
            QFAIL(failure.c_str());
        std::printf("%ld real-widget actions in the Pipe Run window checked in %.1f s\n", actions,
                    timer.elapsed() / 1000.0);
    }
};

QTEST_MAIN(TestPipeRunWidgetSession)
#include "tst_pipe_run_widget_session.moc"
