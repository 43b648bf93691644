/*
 * Runs 60 random user sessions for each seed through SessionRunner and stops at the first one
 * whose runSession fails, printing the seed so that it can be replayed. Each seed gets one
 * SeededChoices and one runner, which serve all of that seed's sessions; the session lengths come
 * from the same choices.
 */
#include "random_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// ORVANDEL_SEED replays one seed; otherwise a fixed set runs, the same every time.
std::vector<std::uint64_t> seeds()
{
    // Base 0 lets strtoull read decimal, 0x hex or leading-zero octal; an unset or empty variable
    // falls back to the fixed set.
    if (const char* seed = std::getenv("ORVANDEL_SEED"); seed && *seed)
        return {std::strtoull(seed, nullptr, 0)};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

TEST(RandomSessions, EveryActionLeavesTheWindowAsTheFormulasSay)
{
    constexpr int kSessionsPerSeed = 60;
    long actions = 0;
    for (const std::uint64_t seed : seeds()) {
        SeededChoices choices(seed);
        SessionRunner runner(choices);
        for (int session = 1; session <= kSessionsPerSeed; ++session) {
            // The length is drawn from the seeded choices too, so replaying a seed also repeats
            // every session length.
            const int length = 20 + static_cast<int>(choices.below(100));
            ASSERT_TRUE(runner.runSession(length))
                << "seed " << seed << " (replay with ORVANDEL_SEED=" << seed << "), session " << session << ": "
                << runner.failure();
        }
        // The runner's action count is added once per seed, after all of that seed's sessions have
        // passed.
        actions += runner.actionsRun();
    }
    std::printf("%ld user actions checked\n", actions);
}

} // namespace
