#include "hydraulics/friction.h"

#include "hydraulics/portable_math.h"

#include <cmath>

namespace {

constexpr double kLn10 = 2.302585092994045684;

// Colebrook in x = 1/√f: g(x) = x + 2 log10(a + b x) = 0, a = (ε/D)/3.7,
// b = 2.51/Re. g rises and is concave for x > 0, so Newton's method started
// where g <= 0 climbs to the root without overshooting it. With a < 1 there
// is such a start: g(0+) = 2 log10(a) < 0.
double colebrookX(double a, double b)
{
    const auto g = [a, b](double x) { return x + 2 * PortableLog10(a + b * x); };
    double x = 1;
    while (g(x) > 0) // only for Re far below the laminar limit
        x *= 0.5;
    for (int step = 0; step < 100; ++step) {
        const double s = a + b * x;
        const double next = x - g(x) / (1 + 2 * b / (s * kLn10));
        // The climb ends where rounding stops it: a step that does not rise.
        if (!(next > x))
            break;
        x = next;
    }
    return x;
}

} // namespace

FlowRegime RegimeOf(double reynolds)
{
    if (!(reynolds > 0))
        return FlowRegime::NoFlow;
    if (reynolds < kLaminarLimit)
        return FlowRegime::Laminar;
    if (reynolds < kTurbulentFrom)
        return FlowRegime::Transitional;
    return FlowRegime::Turbulent;
}

double ColebrookFrictionFactor(double reynolds, double relativeRoughness)
{
    const double x = colebrookX(relativeRoughness / 3.7, 2.51 / reynolds);
    return 1 / (x * x);
}

double DarcyFrictionFactor(double reynolds, double relativeRoughness)
{
    if (!(reynolds > 0) || std::isinf(reynolds))
        return 0;
    if (reynolds < kLaminarLimit)
        return 64 / reynolds;
    double roughness = relativeRoughness;
    if (!(roughness > 0))
        roughness = 0;
    else if (roughness > 1)
        roughness = 1;
    return ColebrookFrictionFactor(reynolds, roughness);
}
