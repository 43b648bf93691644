// Copying: a result selected with the mouse copies with Ctrl+C while the focus
// stays put; one selection shows at a time, and it is what Ctrl+C copies.
#include "window_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::pair<DWORD, DWORD> selectionOf(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

bool hasSelection(HWND edit)
{
    const auto [start, end] = selectionOf(edit);
    return start != end;
}

} // namespace

TEST(WindowView, CtrlCCopiesASelectedResultWithoutMovingTheFocus)
{
    WindowHarness h;
    h.click(h.form.Command_Flow);
    ASSERT_EQ(h.focused(), &h.form.ComboVelocity_Flow);
    h.type(L"1");
    h.key(VK_TAB, true); // back to the nominal diameter
    h.key(VK_HOME);      // its first label, "15"
    ASSERT_EQ(h.form.ComboDN_Flow.text(), "15");
    ASSERT_EQ(h.text(h.form.ComboLPM_Flow), L"10.6");
    h.click(h.form.ComboVelocity_Flow);
    ASSERT_EQ(h.focused(), &h.form.ComboVelocity_Flow);

    h.doubleClick(h.form.ComboMPH_Flow);
    EXPECT_EQ(h.focused(), &h.form.ComboVelocity_Flow);
    EXPECT_EQ(h.form.focused(), &h.form.ComboVelocity_Flow);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"0.64");

    h.drag(h.form.ComboLPM_Flow, 200, 0); // right to left, past both ends: the whole text
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"10.6");
    EXPECT_EQ(h.focused(), &h.form.ComboVelocity_Flow);
    EXPECT_EQ(h.text(h.form.ComboVelocity_Flow), L"1");

    // A keystroke in the entry makes its own selection the one Ctrl+C copies.
    h.type(L"2");
    SendMessageW(h.handle(h.form.ComboVelocity_Flow), EM_SETSEL, 0, -1);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"12");
    EXPECT_EQ(h.text(h.form.ComboLPM_Flow), L"127.23");
}

TEST(WindowView, TheInsideDiameterCopiesLikeAResult)
{
    WindowHarness h;
    h.type(L"36");
    h.doubleClick(h.form.Label18);
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_DN);
    EXPECT_EQ(h.form.FocusLPM_DN, 1);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"19.5");
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"36");
}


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
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_DN);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), L"32.6");

    h.key(VK_TAB); // the next entry, selected whole by the focus
    EXPECT_FALSE(hasSelection(diameter));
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
    const Case cases[] = {
        {"Ctrl+C copies the result", true, 0x03, true},
        {"a plain C is typing: the entry's own", false, L'c', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        h.type(L"100");
        h.doubleClick(h.form.ComboDN_DN);
        WindowHarness::setClipboardText(L"before");
        h.key('C', false, c.control, c.character);
        EXPECT_EQ(hasSelection(h.handle(h.form.ComboDN_DN)), c.resultStaysSelected);
        EXPECT_EQ(WindowHarness::clipboardText(), c.resultStaysSelected ? L"32" : L"before");
    }
}

TEST(Selection, ADragInAResultSelectsFromPressToRelease)
{
    WindowHarness h;
    h.click(h.form.Command_Flow);
    h.key(VK_TAB, true); // the nominal diameter
    h.key(VK_DOWN);      // "15": a flow of four digits and more
    h.click(h.form.ComboVelocity_Flow);
    HWND field = h.handle(h.form.ComboLPM_Flow);
    const std::wstring whole = h.text(h.form.ComboLPM_Flow);
    ASSERT_GE(whole.size(), 4u);
    const auto middle = static_cast<int>(LOWORD(SendMessageW(field, EM_POSFROMCHAR, 2, 0)));

    // The field handles the release itself (zero) and keeps the part dragged over.
    EXPECT_EQ(h.drag(h.form.ComboLPM_Flow, 0, middle), 0);
    EXPECT_EQ(selectionOf(field), std::make_pair(DWORD{0}, DWORD{2}));
    EXPECT_EQ(h.focused(), &h.form.ComboVelocity_Flow);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), whole.substr(0, 2));
}
