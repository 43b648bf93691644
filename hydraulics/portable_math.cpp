#include "hydraulics/portable_math.h"

#include <cmath>
#include <limits>

namespace {

// ln 2 split so that n × kLn2High is exact for |n| < 2^11 (fdlibm's split).
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kInverseLn2 = 1.44269504088896338700e+00;
constexpr double kInverseLn10 = 0.43429448190325182765;
constexpr double kSqrtHalf = 0.70710678118654752440;

} // namespace

double PortableExp(double x)
{
    if (std::isnan(x))
        return x;
    if (x > 709.78)
        return std::numeric_limits<double>::infinity();
    if (x < -745.2)
        return 0;
    // x = n ln 2 + r, |r| <= ln 2 / 2; e^x = 2^n e^r, and ldexp is exact.
    const double n = std::floor(x * kInverseLn2 + 0.5);
    const double r = (x - n * kLn2High) - n * kLn2Low;
    // Taylor series of e^r to r^17/17!, below 1e-20 for |r| <= 0.35.
    double sum = 1;
    for (int k = 17; k >= 1; --k)
        sum = 1 + sum * r / k;
    return std::ldexp(sum, static_cast<int>(n));
}

double PortableLog(double x)
{
    if (std::isnan(x) || x < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (std::isinf(x))
        return x;
    // x = m 2^e with m in [√½, √2): frexp is exact.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // ln m = 2 artanh s = 2 (s + s³/3 + s⁵/5 + ...), s = (m - 1)/(m + 1), |s| <= 0.172.
    const double f = m - 1;
    const double s = f / (2 + f);
    const double z = s * s;
    double series = 0;
    for (int k = 12; k >= 1; --k)
        series = (series + 1.0 / (2 * k + 1)) * z;
    const double lnM = 2 * s + 2 * s * series;
    return e * kLn2High + (e * kLn2Low + lnM);
}

double PortableLog10(double x) { return PortableLog(x) * kInverseLn10; }
