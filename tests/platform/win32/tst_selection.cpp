// One selection at a time, and it is what Ctrl+C copies: a result's, made with
// the mouse, or the focused entry's.
#include "window_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// EM_GETSEL writes the selection's start and end character positions; a bare caret gives both the
// same position.
std::pair<DWORD, DWORD> selectionOf(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// True only for a non-empty range, so a caret alone counts as no selection.
bool hasSelection(HWND edit)
{
    const auto [start, end] = selectionOf(edit);
    return start != end;
}

} // namespace

TEST(Selection, SelectingAResultClearsTheEntrysAndTabbingIntoAnEntryClearsTheResults)
{
    WindowHarness h;
    HWND entry = h.handle(h.form.ComboLPM_DN);
    HWND diameter = h.handle(h.form.Label18);
    h.type(L"100");
    SendMessageW(entry, EM_SETSEL, 0, -1);

    h.doubleClick(h.form.Label18);
    EXPECT_TRUE(hasSelection(diameter));
    EXPECT_FALSE(hasSelection(entry)) << "two selections show at once";
    // The double-click selects in the result without taking the focus, which stays in the entry.
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_DN);
    // Ctrl+C, sent with the character 0x03 it types, copies the result's selection: 32.6 is the
    // diameter for the 100 typed.
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"32.6");

    h.key(VK_TAB); // the next entry, selected whole by the focus
    EXPECT_FALSE(hasSelection(diameter));
    // Now the focused entry's selection is copied: 6.0 is the 100 converted.
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"6.0");
}

TEST(Selection, OnlyCtrlWithCMakesTheKeyACopyOfTheResult)
{
    struct Case {
        const char* what;
        bool control;
        wchar_t character;
        bool resultStaysSelected;
    };
    // The key C is sent with and without Ctrl; only with Ctrl does the result keep its selection
    // and the clipboard get its 32.
    const Case cases[] = {
        {"Ctrl+C copies the result", true, 0x03, true},
        {"a plain C is typing: the entry's own", false, L'c', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        h.type(L"100");
        h.doubleClick(h.form.ComboDN_DN);
        // Seed the clipboard so that a key copying nothing leaves a visible trace.
        WindowHarness::setClipboardText(L"before");
        h.key('C', false, c.control, c.character);
        EXPECT_EQ(hasSelection(h.handle(h.form.ComboDN_DN)), c.resultStaysSelected);
        EXPECT_EQ(WindowHarness::clipboardText(), c.resultStaysSelected ? L"32" : L"before");
    }
}

TEST(Selection, ADragInAResultSelectsFromPressToRelease)
{
    WindowHarness h;
    h.type(L"100");
    HWND field = h.handle(h.form.ComboMPH_DN);
    ASSERT_EQ(h.text(h.form.ComboMPH_DN), L"6.0");
    h.click(h.form.Command_Flow);
    h.key(VK_TAB, true);
    h.key(VK_END);
    h.click(h.form.ComboVelocity_Flow);
    field = h.handle(h.form.ComboLPM_Flow);
    const std::wstring whole = h.text(h.form.ComboLPM_Flow);
    // At least four characters, so that the drag to character 2 selects only part of the text.
    ASSERT_GE(whole.size(), 4u);
    // EM_POSFROMCHAR gives character 2's client position, its x in the low word: a drag ending
    // there covers characters 0 and 1.
    const auto middle = static_cast<int>(LOWORD(SendMessageW(field, EM_POSFROMCHAR, 2, 0)));

    // The field handles the release itself (zero) and keeps the part dragged over.
    EXPECT_EQ(h.drag(h.form.ComboLPM_Flow, 0, middle), 0);
    EXPECT_EQ(selectionOf(field), std::make_pair(DWORD{0}, DWORD{2}));
    EXPECT_EQ(h.focused(), &h.form.ComboVelocity_Flow);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), whole.substr(0, 2));
}
