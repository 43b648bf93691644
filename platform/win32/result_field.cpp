#include "platform/win32/result_field.h"

#include "platform/win32/cut_text.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr UINT_PTR kSubclassId = 0x4f52; // any value unique among this field's subclasses
enum MenuCommand : UINT { kCopy = 1, kSelectAll = 2 };

int charAt(HWND edit, LPARAM point)
{
    // EM_CHARFROMPOS answers the index in the low word.
    const LRESULT result = SendMessageW(edit, EM_CHARFROMPOS, 0, point);
    return LOWORD(result);
}

void showMenu(HWND edit, ResultFieldHost& host, LPARAM at)
{
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) { // from the keyboard: below the field's corner
        RECT r;
        GetWindowRect(edit, &r);
        point = {r.left, r.bottom};
    }
    // Copy takes the highlighted text, or with nothing highlighted the whole
    // number, which it highlights: what is copied is always what shows selected.
    const UINT available = GetWindowTextLengthW(edit) ? MF_STRING : MF_STRING | MF_GRAYED;
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, available, kCopy, L"&Copy");
    AppendMenuW(menu, available, kSelectAll, L"Select &All");
    host.appendWindowCommands(menu);
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, edit, nullptr);
    DestroyMenu(menu);
    if (chosen != kCopy && chosen != kSelectAll) {
        if (chosen)
            host.runWindowCommand(chosen);
        return;
    }
    if (chosen == kSelectAll || !HasSelection(edit))
        SendMessageW(edit, EM_SETSEL, 0, -1);
    InvalidateRect(edit, nullptr, TRUE);
    host.resultSelected(edit);
    if (chosen == kCopy)
        SendMessageW(edit, WM_COPY, 0, 0);
}

LRESULT CALLBACK resultProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto& host = *reinterpret_cast<ResultFieldHost*>(data);
    // Every mouse message is handled here and never reaches the edit itself,
    // which would take the focus on a click.
    switch (message) {
    case WM_LBUTTONDOWN: {
        const int at = charAt(edit, lParam);
        SetPropW(edit, L"OrvandelAnchor", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(at)));
        SendMessageW(edit, EM_SETSEL, at, at);
        SetCapture(edit);
        InvalidateRect(edit, nullptr, TRUE);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (GetCapture() == edit) {
            const auto anchor = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(edit, L"OrvandelAnchor")));
            SendMessageW(edit, EM_SETSEL, anchor, charAt(edit, lParam));
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == edit)
            ReleaseCapture();
        if (HasSelection(edit))
            host.resultSelected(edit);
        InvalidateRect(edit, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDBLCLK:
        // The whole number: sign, digits, separator and decimals.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        if (HasSelection(edit))
            host.resultSelected(edit);
        InvalidateRect(edit, nullptr, TRUE);
        return 0;
    case WM_RBUTTONUP:
        // The system's own handling turns the release into WM_CONTEXTMENU; the
        // edit's would first take the focus.
        return DefWindowProcW(edit, message, wParam, lParam);
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return 0;
    case WM_CONTEXTMENU:
        showMenu(edit, host, lParam);
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        InvalidateRect(edit, nullptr, TRUE);
        return result;
    }
    case WM_PAINT:
        // Cut text is drawn with an ellipsis while nothing is selected; a
        // selection shows the edit's own scrolled drawing, which follows it.
        if (!EditTextFits(edit) && !HasSelection(edit) && GetCapture() != edit) {
            PaintCutText(edit);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemovePropW(edit, L"OrvandelAnchor");
        RemoveWindowSubclass(edit, resultProc, kSubclassId);
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void MakeResultField(HWND edit, ResultFieldHost& host)
{
    SetWindowSubclass(edit, resultProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&host));
}

void ClearResultSelection(HWND edit)
{
    if (!HasSelection(edit))
        return;
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    InvalidateRect(edit, nullptr, TRUE);
}

bool HasSelection(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}
