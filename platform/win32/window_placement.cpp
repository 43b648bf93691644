/*
 * Gathers every monitor's work area and moves a window's outer rectangle onto one by
 * PlaceOnWorkAreas, converting Win32 edges to left, top, width and height.
 */
#include "platform/win32/window_placement.h"

namespace {

BOOL CALLBACK collectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // A monitor whose info can't be read is skipped; TRUE keeps the enumeration going.
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<Rect>*>(areas)->push_back(
            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    return TRUE;
}

} // namespace

std::vector<Rect> MonitorWorkAreas()
{
    std::vector<Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, collectWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

POINT PlaceOnWorkArea(const RECT& outer) { return PlaceOnWorkArea(outer, MonitorWorkAreas()); }

POINT PlaceOnWorkArea(const RECT& outer, const std::vector<Rect>& areas)
{
    // RECT {10, 20, 410, 320} goes in as left 10, top 20, width 400, height 300; only the placed
    // corner comes back.
    const Rect placed =
        PlaceOnWorkAreas({outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}, areas);
    return {placed.left, placed.top};
}
