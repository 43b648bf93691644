// Random sessions of the real Pipe Run window, driven by key, mouse and wheel
// events with bad input among them, every action checked against the model
// and the model against a fresh calculation. ORVANDEL_PIPE_RUN_SEED=n replays
// one seed and prints every action in words.
#include "pipe_run_widget_session.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kActionsPerSeed = 600;

std::vector<std::uint64_t> seeds()
{
    if (const char* seed = std::getenv("ORVANDEL_PIPE_RUN_SEED"); seed && *seed)
        return {std::strtoull(seed, nullptr, 0)};
    return {1, 2, 3, 4, 5, 6};
}

} // namespace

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
        for (const std::uint64_t seed : seeds()) {
            PipeRunWidgetSessions runner(seed);
            runner.setVerbose(std::getenv("ORVANDEL_PIPE_RUN_SEED") != nullptr);
            for (int session = 1; runner.actionsRun() < kActionsPerSeed; ++session) {
                const int length = 20 + static_cast<int>((seed * 7919 + static_cast<std::uint64_t>(session) * 104729) % 150);
                if (!runner.runSession(length))
                    QFAIL(("seed " + std::to_string(seed) + " (replay with ORVANDEL_PIPE_RUN_SEED=" +
                           std::to_string(seed) + "), session " + std::to_string(session) + ": " + runner.failure())
                              .c_str());
            }
            actions += runner.actionsRun();
        }
        std::printf("%ld real-widget actions in the Pipe Run window checked in %.1f s\n", actions,
                    timer.elapsed() / 1000.0);
    }
};

QTEST_MAIN(TestPipeRunWidgetSession)
#include "tst_pipe_run_widget_session.moc"
