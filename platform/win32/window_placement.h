#pragma once

#include "window/window_geometry.h"

#include <windows.h>

#include <vector>

// The work area of every monitor (the screen less the taskbar and docked
// bars), in pixels.
std::vector<Rect> MonitorWorkAreas();

// Where a window whose outer rectangle (frame and title bar included) is
// `outer` must go so that it lies whole on a work area, by the rule every
// binding shares (PlaceOnWorkAreas): against the monitors' work areas, or
// against `areas` where given (for tests).
POINT PlaceOnWorkArea(const RECT& outer);
POINT PlaceOnWorkArea(const RECT& outer, const std::vector<Rect>& areas);
