// The library's own exp and log against the C library's, over the ranges
// water and friction use and far beyond: within 3 units in the last place
// (2 for ours, 1 for the C library's).
#include "hydraulics/portable_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double ulpsApart(double a, double b)
{
    return std::fabs(a - b) / (std::nextafter(std::fabs(b), INFINITY) - std::fabs(b));
}

TEST(PortableMath, ExpAndLogAgreeWithTheCLibrary)
{
    std::uint64_t state = 88172645463325252ULL;
    double worstExp = 0, worstLog = 0;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0; // [0, 1)
        const double x = -700 + 1400 * unit;
        worstExp = std::max(worstExp, ulpsApart(PortableExp(x), std::exp(x)));
        const double y = std::ldexp(0.5 + unit, static_cast<int>(state % 2000) - 1000);
        worstLog = std::max(worstLog, ulpsApart(PortableLog(y), std::log(y)));
        worstLog = std::max(worstLog, ulpsApart(PortableLog10(y), std::log10(y)));
    }
    EXPECT_LE(worstExp, 3);
    EXPECT_LE(worstLog, 3);
}

TEST(PortableMath, EdgesAsTheCLibrary)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PortableExp(0), 1);
    EXPECT_EQ(PortableExp(1000), inf);
    EXPECT_EQ(PortableExp(-1000), 0);
    EXPECT_TRUE(std::isnan(PortableExp(std::nan(""))));
    EXPECT_EQ(PortableLog(1), 0);
    EXPECT_EQ(PortableLog(0), -inf);
    EXPECT_EQ(PortableLog(inf), inf);
    EXPECT_TRUE(std::isnan(PortableLog(-1)));
    EXPECT_NEAR(PortableLog10(1000), 3, 4e-16 * 3);
}

} // namespace
