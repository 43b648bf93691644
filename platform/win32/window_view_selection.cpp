// One highlighted text at a time: a result selected with the mouse takes over
// from the focused entry's selection, and the entry's own takes over again.
#include "platform/win32/window_view.h"

#include "platform/win32/result_field.h"

void WindowView::resultSelected(HWND field)
{
    clearResultSelections(field);
    m_pendingResult = field;
    // One selection shows at a time: the focused entry's gives way.
    HWND focus = GetFocus();
    const Item* focused = itemFor(focus);
    if (focused && focused->control->kind() == ControlKind::EntryField) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start != end)
            SendMessageW(focus, EM_SETSEL, end, end);
    }
}

void WindowView::clearResultSelections(HWND except)
{
    for (const auto& [control, item] : m_items)
        if (isSelectable(item) && item.handle != except)
            ClearResultSelection(item.handle);
    if (m_pendingResult != except)
        m_pendingResult = nullptr;
}
