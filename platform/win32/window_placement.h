#pragma once

#include <windows.h>

// Where a window whose outer rectangle (frame and title bar included) is
// `outer` must go so that it lies whole on a monitor's work area: unchanged
// when it already does on some monitor, else moved onto the nearest monitor's
// work area, its top-left corner (the title bar) kept on it first when the
// window is larger than the area.
POINT PlaceOnWorkArea(const RECT& outer);

// The same against given work areas, for tests; `nearest` indexes `areas`.
POINT PlaceOnWorkArea(const RECT& outer, const RECT* areas, int count, int nearest);
