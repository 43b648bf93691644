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

// One test a seed, so that the binding tests' shards (scripts/test-windows.sh)
// share the seeds out.
std::vector<std::uint64_t> seeds()
{
    if (const char* replay = std::getenv("ORVANDEL_PIPE_RUN_SEED"); replay && *replay)
        return {std::strtoull(replay, nullptr, 0)};
    return {1, 2, 3, 4};
}

} // namespace

class PipeRunViewSession : public testing::TestWithParam<std::uint64_t> {};

TEST_P(PipeRunViewSession, EveryActionShowsWhatTheModelHoldsAndTheFormulasSay)
{
    const DWORD started = GetTickCount();
    long actions = 0;
    const std::string failure = RunPipeRunSeeds(
        [](std::uint64_t seed) { return std::make_unique<PipeRunViewSessions>(seed); }, {GetParam()}, kActionsPerSeed,
        actions);
    ASSERT_TRUE(failure.empty()) << failure;
    std::printf("seed %llu: %ld real-control actions in the Pipe Run window checked in %.1f s\n",
                static_cast<unsigned long long>(GetParam()), actions, (GetTickCount() - started) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PipeRunViewSession, testing::ValuesIn(seeds()));
