// Random sessions of the real Pipe Run window, driven by the messages of
// keys, clicks, menus, the wheel and moves with bad input among them, every
// action checked against the model and the model against a fresh
// calculation. ORVANDEL_PIPE_RUN_SEED=n replays one seed and prints every
// action in words.
#include "pipe_run_view_session.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kActionsPerSeed = 150;

std::vector<std::uint64_t> seeds()
{
    if (const char* seed = std::getenv("ORVANDEL_PIPE_RUN_SEED"); seed && *seed)
        return {std::strtoull(seed, nullptr, 0)};
    return {1, 2, 3, 4};
}

} // namespace

TEST(PipeRunViewSession, EveryActionShowsWhatTheModelHoldsAndTheFormulasSay)
{
    const DWORD started = GetTickCount();
    long actions = 0;
    for (const std::uint64_t seed : seeds()) {
        PipeRunViewSessions runner(seed);
        runner.setVerbose(std::getenv("ORVANDEL_PIPE_RUN_SEED") != nullptr);
        for (int session = 1; runner.actionsRun() < kActionsPerSeed; ++session) {
            const int length = 20 + static_cast<int>((seed * 7919 + static_cast<std::uint64_t>(session) * 104729) % 150);
            ASSERT_TRUE(runner.runSession(length))
                << "seed " << seed << " (replay with ORVANDEL_PIPE_RUN_SEED=" << seed << "), session " << session
                << ": " << runner.failure();
        }
        actions += runner.actionsRun();
    }
    std::printf("%ld real-control actions in the Pipe Run window checked in %.1f s\n", actions,
                (GetTickCount() - started) / 1000.0);
}
