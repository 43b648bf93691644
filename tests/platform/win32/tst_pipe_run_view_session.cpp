// Random sessions of the real Pipe Run window, driven by the messages of
// keys, clicks, menus, the wheel and moves with bad input among them, every
// action checked against the model and the model against a fresh
// calculation. ORVANDEL_PIPE_RUN_SEED=n replays one seed and prints every
// action in words.
#include "pipe_run_view_session.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

constexpr long kActionsPerSeed = 150;

TEST(PipeRunViewSession, EveryActionShowsWhatTheModelHoldsAndTheFormulasSay)
{
    const DWORD started = GetTickCount();
    long actions = 0;
    const std::string failure = RunPipeRunSeeds(
        [](std::uint64_t seed) { return std::make_unique<PipeRunViewSessions>(seed); }, {1, 2, 3, 4}, kActionsPerSeed,
        actions);
    ASSERT_TRUE(failure.empty()) << failure;
    std::printf("%ld real-control actions in the Pipe Run window checked in %.1f s\n", actions,
                (GetTickCount() - started) / 1000.0);
}
