#include "window/window_geometry.h"

#include "window/window.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// In 64 bits: a stored position far off every screen plus a size must not overflow.
long long rightOf(const Rect& r) { return static_cast<long long>(r.left) + r.width; }
long long bottomOf(const Rect& r) { return static_cast<long long>(r.top) + r.height; }

bool contains(const Rect& area, const Rect& r)
{
    return r.left >= area.left && r.top >= area.top && rightOf(r) <= rightOf(area) && bottomOf(r) <= bottomOf(area);
}

// From a point to the nearest point of [low, high], 0 when inside.
double gap(double point, double low, double high) { return std::max({low - point, 0.0, point - high}); }

double distanceFromCentre(const Rect& window, const Rect& area)
{
    const double x = window.left + window.width / 2.0;
    const double y = window.top + window.height / 2.0;
    return std::hypot(gap(x, area.left, static_cast<double>(rightOf(area))),
                      gap(y, area.top, static_cast<double>(bottomOf(area))));
}

// The start of a span of `length` moved as little as it takes into [low, high),
// but never before `low`.
int clampInto(int start, int length, int low, long long high)
{
    const long long latest = std::max<long long>(low, high - length);
    return static_cast<int>(std::clamp<long long>(start, low, latest));
}

int toInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

} // namespace

Size ClientSize(const Window& window)
{
    long long right = 0;
    long long bottom = 0;
    for (const Control* control : window.controls()) {
        if (control->frame())
            continue; // placed inside a frame, which is counted itself
        const Twips& g = control->geometry();
        right = std::max(right, static_cast<long long>(g.left) + g.width);
        bottom = std::max(bottom, static_cast<long long>(g.top) + g.height);
    }
    return {toInt(right + kClientMarginTwips), toInt(bottom + kClientMarginTwips)};
}

Size ClientSizeInFrame(Size outer, Size frame, Size least)
{
    return {toInt(std::max<long long>(static_cast<long long>(outer.width) - frame.width, least.width)),
            toInt(std::max<long long>(static_cast<long long>(outer.height) - frame.height, least.height))};
}

Rect PlaceOnWorkAreas(const Rect& window, const std::vector<Rect>& workAreas)
{
    if (workAreas.empty() ||
        std::any_of(workAreas.begin(), workAreas.end(), [&](const Rect& area) { return contains(area, window); }))
        return window;
    // min_element keeps the first of equals.
    const Rect& area = *std::min_element(workAreas.begin(), workAreas.end(), [&](const Rect& a, const Rect& b) {
        return distanceFromCentre(window, a) < distanceFromCentre(window, b);
    });
    return {clampInto(window.left, window.width, area.left, rightOf(area)),
            clampInto(window.top, window.height, area.top, bottomOf(area)), window.width, window.height};
}
