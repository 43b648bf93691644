#include "platform/win32/window_placement.h"

#include <algorithm>
#include <vector>

namespace {

bool contains(const RECT& area, const RECT& r)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

BOOL CALLBACK collectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info))
        reinterpret_cast<std::vector<RECT>*>(areas)->push_back(info.rcWork);
    return TRUE;
}

} // namespace

POINT PlaceOnWorkArea(const RECT& outer, const RECT* areas, int count, int nearest)
{
    const POINT unchanged{outer.left, outer.top};
    if (count <= 0 || nearest < 0 || nearest >= count || std::any_of(areas, areas + count, [&](const RECT& a) {
            return contains(a, outer);
        }))
        return unchanged;
    const RECT& area = areas[nearest];
    const LONG width = outer.right - outer.left;
    const LONG height = outer.bottom - outer.top;
    return {std::clamp(outer.left, area.left, std::max(area.left, area.right - width)),
            std::clamp(outer.top, area.top, std::max(area.top, area.bottom - height))};
}

POINT PlaceOnWorkArea(const RECT& outer)
{
    std::vector<RECT> areas;
    EnumDisplayMonitors(nullptr, nullptr, collectWorkArea, reinterpret_cast<LPARAM>(&areas));
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &info))
        return {outer.left, outer.top};
    auto nearest = std::find_if(areas.begin(), areas.end(), [&](const RECT& a) { return EqualRect(&a, &info.rcWork); });
    const int index = static_cast<int>(nearest - areas.begin());
    if (nearest == areas.end())
        areas.push_back(info.rcWork);
    return PlaceOnWorkArea(outer, areas.data(), static_cast<int>(areas.size()), index);
}
