// Random sessions of the real window, driven by key, mouse and wheel events,
// every action checked against the model, the order of its events and the
// oracle. ORVANDEL_WIDGET_SEED=n replays one seed and prints every action in
// words; ORVANDEL_WIDGET_SWEEP=first:count runs a longer sweep over many seeds.
#include "widget_session.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Seeds that once found a fault stay in the set after it was fixed: 1 (Enter
// on a focused button did nothing), 1216 (a click meant to close a popup fell
// on the popup), 7013 (a double click on a button is two clicks).
constexpr std::uint64_t kFixedSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1216, 7013};
constexpr long kActionsPerSeed = 1000;

std::vector<std::uint64_t> seeds()
{
    if (const char* seed = std::getenv("ORVANDEL_WIDGET_SEED"); seed && *seed)
        return {std::strtoull(seed, nullptr, 0)};
    if (const char* sweep = std::getenv("ORVANDEL_WIDGET_SWEEP"); sweep && *sweep) {
        char* rest = nullptr;
        const std::uint64_t first = std::strtoull(sweep, &rest, 0);
        const std::uint64_t count = *rest == ':' ? std::strtoull(rest + 1, nullptr, 0) : 1;
        std::vector<std::uint64_t> all;
        for (std::uint64_t s = first; s < first + count; ++s)
            all.push_back(s);
        return all;
    }
    return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
}

} // namespace

class TestWidgetSession : public QObject {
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
        // A sweep goes on past a failing seed so that one run lists them all.
        const bool sweep = std::getenv("ORVANDEL_WIDGET_SWEEP") != nullptr;
        long actions = 0, sessions = 0;
        std::vector<std::string> failures;
        const std::vector<std::uint64_t> all = seeds();
        for (const std::uint64_t seed : all) {
            SeededChoices choices(seed);
            WidgetSessionRunner runner(choices);
            runner.setVerbose(std::getenv("ORVANDEL_WIDGET_SEED") != nullptr);
            for (int session = 1; runner.actionsRun() < kActionsPerSeed; ++session) {
                const int length = 20 + static_cast<int>(choices.below(120));
                const bool passed = runner.runSession(length);
                ++sessions;
                if (!passed) {
                    failures.push_back("seed " + std::to_string(seed) + " (replay with ORVANDEL_WIDGET_SEED=" +
                                       std::to_string(seed) + "), session " + std::to_string(session) + ": " +
                                       runner.failure());
                    std::fprintf(stderr, "%s\n", failures.back().c_str());
                    break;
                }
            }
            actions += runner.actionsRun();
            if (!failures.empty() && !sweep)
                break;
        }
        std::printf("%ld real-widget actions checked in %ld sessions over %zu seeds in %.1f s, %zu failing seeds\n",
                    actions, sessions, all.size(), timer.elapsed() / 1000.0, failures.size());
        if (!failures.empty())
            QFAIL(failures.front().c_str());
    }
};

QTEST_MAIN(TestWidgetSession)
#include "tst_widget_session.moc"
