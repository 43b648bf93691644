/*
 * Gives the tests real mouse input, sent through SendInput in absolute coordinates, together with
 * the screen and list geometry needed to aim it at a combo box and at the rows of its drop-down
 * list box.
 */
#include "pointer_input.h"

namespace {

void send(POINT screen, DWORD buttons)
{
    // Absolute input spans the primary screen in 0..65535.
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a 1920-pixel-wide screen, x 0 maps to 0 and x 1919 maps to 65535.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

} // namespace

void PointerMoveTo(POINT screen) { send(screen, 0); }

void PointerClickAt(POINT screen)
{
    // The pointer is moved onto the point first, and the press and release follow there as
    // separate inputs.
    send(screen, 0);
    send(screen, MOUSEEVENTF_LEFTDOWN);
    send(screen, MOUSEEVENTF_LEFTUP);
}

POINT ScreenMiddle(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool ListOpen(HWND box) { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }

HWND ListOf(HWND box)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(box, &info) ? info.hwndList : nullptr;
}

POINT ItemMiddle(HWND box, int row)
{
    HWND list = ListOf(box);
    RECT item{};
    // The item rectangle is in the list's client coordinates. A row the list rejects leaves the
    // rectangle zeroed, so the middle comes out at the list's top-left corner.
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &middle);
    return middle;
}

std::vector<int> RowsInSight(HWND box)
{
    HWND list = ListOf(box);
    RECT client;
    GetClientRect(list, &client);
    std::vector<int> rows;
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        RECT item;
        // Only rows lying wholly between the client top and bottom count. With a client bottom of
        // 120 and rows 16 pixels high, rows 0 to 6 count and row 7, spanning 112 to 128, does not.
        if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
            item.top >= 0 && item.bottom <= client.bottom)
            rows.push_back(row);
    }
    return rows;
}
