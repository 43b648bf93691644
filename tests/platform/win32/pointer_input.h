#pragma once

#include <windows.h>

#include <vector>

// The real pointer: input through the system's queue as a mouse gives it
// (hit-tested, captured, activating the window), not messages posted to a
// window. It arrives once the thread's messages are dispatched.
void PointerMoveTo(POINT screen);
void PointerClickAt(POINT screen);

// The middle of a window on the screen.
POINT ScreenMiddle(HWND window);

// A drop-down list: whether its list is open, its list box, the screen middle
// of a row, and the rows wholly in sight in the open list.
bool ListOpen(HWND box);
HWND ListOf(HWND box);
POINT ItemMiddle(HWND box, int row);
std::vector<int> RowsInSight(HWND box);
