// The Win32 window through its real controls: what a person's keystrokes,
// clicks and focus moves do, checked on the controls' own texts; and how they
// look (tst_settings_store.cpp has the position kept in the registry).
#include "window_harness.h"

#include "platform/win32/dpi.h"
#include "platform/win32/locale_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Designed positions and sizes are in twips; the window's own DPI turns them into the pixels the
// controls actually get.
int px(int twips, const WindowHarness& h) { return TwipsToPixels(twips, h.window->dpi()); }

// GetWindowRect gives screen coordinates; mapping the RECT as two POINTs turns both corners into
// the parent's client coordinates, where designed geometry is measured.
RECT rectInParent(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The darkness a control draws into a bitmap of its own, summed over its client area.
long long inkOf(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    HDC screen = GetDC(window);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    ReleaseDC(window, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // WM_PRINTCLIENT has the control paint itself, background erased, into the memory bitmap, so
    // the count does not depend on what is visible on screen.
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    long long ink = 0;
    // Darkness per pixel is 255 less its green channel: white adds 0, black adds 255.
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            ink += 255 - GetGValue(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// The darkness of a button's caption alone: its drawing less the drawing of the bare button.
long long captionInk(HWND button)
{
    const std::wstring caption = [&] {
        wchar_t text[64] = {};
        GetWindowTextW(button, text, 64);
        return std::wstring(text);
    }();
    const long long drawn = inkOf(button);
    // With the caption emptied the same button draws only its face and border, so the difference
    // is the caption's ink.
    SetWindowTextW(button, L"");
    const long long bare = inkOf(button);
    SetWindowTextW(button, caption.c_str());
    return drawn - bare;
}

// Every control shows exactly the model's text, and screen readers read it.
void expectControlsShowModel(const WindowHarness& h)
{
    for (const Control* c : h.form.controls()) {
        switch (c->kind()) {
        case ControlKind::EntryField:
            EXPECT_EQ(h.text(*c), W(static_cast<const EntryField*>(c)->text())) << c->name();
            // The accessible value, what screen readers read, must equal the text shown.
            EXPECT_EQ(readAccessible(h.handle(*c)).value, h.text(*c)) << c->name();
            break;
        case ControlKind::ResultField:
            EXPECT_EQ(h.text(*c), W(static_cast<const ResultField*>(c)->text())) << c->name();
            EXPECT_EQ(readAccessible(h.handle(*c)).value, h.text(*c)) << c->name();
            break;
        case ControlKind::Label:
            EXPECT_EQ(h.text(*c), W(static_cast<const Label*>(c)->caption())) << c->name();
            break;
        case ControlKind::Chooser:
            // A chooser is checked by its selected row index and by its accessible value against
            // the model's text.
            EXPECT_EQ(SendMessageW(h.handle(*c), CB_GETCURSEL, 0, 0), static_cast<const DnChooser*>(c)->listIndex())
                << c->name();
            EXPECT_EQ(readAccessible(h.handle(*c)).value, W(static_cast<const DnChooser*>(c)->text())) << c->name();
            break;
        default:
            break;
        }
    }
}

} // namespace

TEST(WindowView, StartsInDnModeWithTheFocusInTheFlowField)
{
    WindowHarness h;
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_DN);
    // Both the real Win32 focus and the model's own record of it must point at the same entry.
    EXPECT_EQ(h.form.focused(), &h.form.ComboLPM_DN);
    EXPECT_EQ(h.text(h.form.ComboVelocity_DN), L"2");
    EXPECT_EQ(h.text(h.form.Label18), L"0");
    EXPECT_EQ(h.text(h.form.ComboDN_DN), L"");
    EXPECT_TRUE(IsWindowVisible(h.handle(h.form.ComboLPM_DN)));
    EXPECT_FALSE(IsWindowVisible(h.handle(h.form.ComboLPM_Velocity)));
    EXPECT_FALSE(IsWindowVisible(h.handle(h.form.ComboVelocity_Flow)));
    // The current mode's button has a bold font, the others a normal one.
    EXPECT_EQ(fontOf(h.handle(h.form.Command_DN)).lfWeight, FW_BOLD);
    EXPECT_EQ(fontOf(h.handle(h.form.Command_Flow)).lfWeight, FW_NORMAL);
    expectControlsShowModel(h);
}

TEST(WindowView, TheCurrentModesButtonIsDrawnBold)
{
    // Drawn, not only handed a font: the caption's ink follows the mode.
    WindowHarness h;
    HWND dn = h.handle(h.form.Command_DN);
    const long long boldDn = captionInk(dn);
    h.click(h.form.Command_Velocity);
    // Switching to Velocity mode takes the bold from the DN button in the model, so its caption is
    // now drawn regular.
    ASSERT_FALSE(h.form.Command_DN.fontBold());
    const long long regularDn = captionInk(dn);
    ASSERT_GT(regularDn, 0);
    // Bold must outdo regular by more than a fifth: with regular at 1000, bold needs over 1200.
    EXPECT_GT(boldDn, regularDn * 6 / 5) << boldDn << " against " << regularDn;
}

TEST(WindowView, OneKeystrokeRecalculatesAndConvertsBothWays)
{
    WindowHarness h;
    h.type(L"36"); // the focus selected the "0", so typing replaces it
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"36");
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"2.16");
    EXPECT_EQ(h.text(h.form.Label18), L"19.5");
    EXPECT_EQ(h.text(h.form.ComboDN_DN), L"20");
    EXPECT_EQ(h.form.recalcStats().deepest, 2);

    h.key(VK_TAB);
    EXPECT_EQ(h.focused(), &h.form.ComboMPH_DN);
    // The two entries convert by a factor of 0.06: 36 gives 2.16, and 3 typed in the second entry
    // gives 50.0 in the first.
    h.type(L"3");
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"50.0");
    EXPECT_EQ(h.text(h.form.Label18), L"23.0");
    EXPECT_EQ(h.text(h.form.ComboDN_DN), L"25");

    // Backspace, with the character it types, empties the second entry, which then converts as
    // zero in the first.
    h.key(VK_BACK, false, false, L'\b');
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"");
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"0.0");
    expectControlsShowModel(h);
}

TEST(WindowView, PasteCutAndUndoReachTheModel)
{
    WindowHarness h;
    WindowHarness::setClipboardText(L"100");
    // Ctrl+V pastes 100 into the focused first entry, converted to 6.0 by the same factor.
    h.key('V', false, true, 0x16);
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"6.0");
    SendMessageW(h.handle(h.form.ComboLPM_DN), EM_SETSEL, 0, -1);
    h.key('X', false, true, 0x18);
    // The model's own text is checked, so the cut has reached the model and not only the control.
    EXPECT_EQ(h.form.ComboLPM_DN.text(), "");
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"0.0");
    // Ctrl+Z brings back 100 and the recalculation with it.
    h.key('Z', false, true, 0x1a);
    EXPECT_EQ(h.form.ComboLPM_DN.text(), "100");
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"6.0");
    expectControlsShowModel(h);
}

TEST(WindowView, TabAndShiftTabFollowTheModelsOrderAndShowTheFocus)
{
    WindowHarness h;
    // Tab order from the starting focus: the result fields are skipped and the order wraps from
    // Exit back to the first entry.
    const Control* forward[] = {&h.form.ComboMPH_DN, &h.form.ComboVelocity_DN, &h.form.Command_Flow,
                                &h.form.Command_Velocity, &h.form.Command_DN, &h.form.Exit, &h.form.ComboLPM_DN};
    for (const Control* expected : forward) {
        h.key(VK_TAB);
        EXPECT_EQ(h.focused(), expected) << expected->name();
        EXPECT_EQ(h.form.focused(), expected) << expected->name();
    }
    // UISF_HIDEFOCUS clear means focus rectangles are drawn, as keyboard use should show them.
    const auto uiState = SendMessageW(h.handle(h.form.Command_DN), WM_QUERYUISTATE, 0, 0);
    EXPECT_FALSE(uiState & UISF_HIDEFOCUS);
    // Shift+Tab from the first entry wraps back to Exit.
    h.key(VK_TAB, true);
    EXPECT_EQ(h.focused(), &h.form.Exit);
    h.key(VK_TAB, true);
    EXPECT_EQ(h.focused(), &h.form.Command_DN);
}

TEST(WindowView, EnterAndSpacePressAFocusedButton)
{
    WindowHarness h;
    // Three Tabs follow the order above: the second entry, the velocity entry, then Command_Flow.
    for (int i = 0; i < 3; ++i)
        h.key(VK_TAB); // to Command_Flow
    ASSERT_EQ(h.focused(), &h.form.Command_Flow);
    // Enter presses the focused button: Flow mode shows and the focus goes to ComboVelocity_Flow.
    h.key(VK_RETURN, false, false, L'\r');
    EXPECT_TRUE(h.form.CalcFlow.isVisible());
    EXPECT_TRUE(IsWindowVisible(h.handle(h.form.ComboVelocity_Flow)));
    EXPECT_EQ(h.focused(), &h.form.ComboVelocity_Flow);

    h.key(VK_TAB, true); // back to Command_Velocity? no: Shift+Tab from the velocity goes to ComboDN_Flow
    h.key(VK_TAB, true);
    h.key(VK_TAB, true);
    ASSERT_EQ(h.focused(), &h.form.Command_Velocity);
    // Space presses the button as Enter did, showing Velocity mode with the focus in
    // ComboLPM_Velocity.
    h.key(VK_SPACE, false, false, L' ');
    EXPECT_TRUE(h.form.CalcVelocity.isVisible());
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_Velocity);
}

TEST(WindowView, LeavingAFieldRunsTheResetRule)
{
    WindowHarness h;
    // A text that is no number, left by Tab, is reset: the entry shows 0,0, the converted entry
    // 0.0 and the diameter nothing.
    h.type(L"abc");
    h.key(VK_TAB);
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"0,0");
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"0.0");
    EXPECT_EQ(h.text(h.form.Label18), L"");
    EXPECT_EQ(h.focused(), &h.form.ComboMPH_DN);
    // The model's focus flags move with the real focus to the second entry.
    EXPECT_EQ(h.form.FocusLPM_DN, 0);
    EXPECT_EQ(h.form.FocusMPH_DN, 1);
}

TEST(WindowView, ModeSwitchCarriesTheValuesOver)
{
    WindowHarness h;
    h.type(L"100");
    ASSERT_EQ(h.text(h.form.Label18), L"32.6");
    // The values carry over: the diameter 32.6 becomes the list's row 3, and 100 at that diameter
    // gives a velocity of 2.1.
    h.click(h.form.Command_Velocity);
    EXPECT_TRUE(IsWindowVisible(h.handle(h.form.ComboDN_Velocity)));
    EXPECT_FALSE(IsWindowVisible(h.handle(h.form.ComboLPM_DN)));
    EXPECT_EQ(SendMessageW(h.handle(h.form.ComboDN_Velocity), CB_GETCURSEL, 0, 0), 3); // "32"
    EXPECT_EQ(h.text(h.form.ComboLPM_Velocity), L"100");
    EXPECT_EQ(h.text(h.form.ComboMPH_Velocity), L"6.0");
    EXPECT_EQ(h.text(h.form.ComboVelocity_Velocity), L"2.1");
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_Velocity);
    EXPECT_EQ(fontOf(h.handle(h.form.Command_Velocity)).lfWeight, FW_BOLD);
    EXPECT_EQ(fontOf(h.handle(h.form.Command_DN)).lfWeight, FW_NORMAL);

    // A choice from the keyboard: Down moves to "40".
    h.click(h.form.ComboDN_Velocity);
    h.key(VK_ESCAPE); // the click opened the list; close it
    ASSERT_EQ(h.focused(), &h.form.ComboDN_Velocity);
    // Down moves the closed list to the next row, 40; the wider pipe lowers the velocity to 1.3.
    h.key(VK_DOWN);
    EXPECT_EQ(h.form.ComboDN_Velocity.text(), "40");
    EXPECT_EQ(h.text(h.form.ComboVelocity_Velocity), L"1.3");
    expectControlsShowModel(h);
}

TEST(WindowView, ControlsSitAndLookAsDesigned)
{
    WindowHarness h;
    struct Row {
        const Control* control;
        const wchar_t* family;
        double points;
    };
    const Row rows[] = {
        {&h.form.Command_DN, L"Arial", 9.75},   {&h.form.ComboLPM_DN, L"Arial", 9.75},
        {&h.form.ComboDN_DN, L"Arial", 9.75},   {&h.form.Label27, L"Arial", 12},
        {&h.form.Label19, L"Arial", 9.75},      {&h.form.Label1, L"Arial", 8.25},
        {&h.form.Frame10, L"MS Sans Serif", 8.25}, {&h.form.CalcDN, L"Arial", 8.25},
    };
    for (const Row& row : rows) {
        HWND w = h.handle(*row.control);
        // Each control must sit and measure exactly as its twips geometry, converted at the
        // window's DPI.
        const Twips& g = row.control->geometry();
        const RECT r = rectInParent(w);
        EXPECT_EQ(r.left, px(g.left, h)) << row.control->name();
        EXPECT_EQ(r.top, px(g.top, h)) << row.control->name();
        EXPECT_EQ(r.right - r.left, px(g.width, h)) << row.control->name();
        EXPECT_EQ(r.bottom - r.top, px(g.height, h)) << row.control->name();
        HWND fontHolder = row.control->kind() == ControlKind::Frame ? GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST) : w; // a frame's box lies beneath its controls
        const LOGFONTW font = fontOf(fontHolder);
        EXPECT_STREQ(font.lfFaceName, row.family) << row.control->name();
        // A negative lfHeight is the character height in pixels: 9.75 points at 96 DPI are 9.75 ×
        // 96 / 72 = 13.
        EXPECT_EQ(-font.lfHeight, std::lround(row.points * h.window->dpi() / 72.0)) << row.control->name();
    }
    // A drop-down list sits as designed; the system sizes its closed field
    // from the font, which may add a pixel or two to the designed height.
    const RECT combo = rectInParent(h.handle(h.form.ComboDN_Velocity));
    EXPECT_EQ(combo.left, px(2520, h));
    EXPECT_EQ(combo.top, px(360, h));
    EXPECT_EQ(combo.right - combo.left, px(735, h));
    EXPECT_NEAR(combo.bottom - combo.top, px(360, h), 2);

    // SS_TYPEMASK isolates the static control's alignment: the footer is right-aligned, Label1
    // left-aligned.
    EXPECT_EQ(GetWindowLongPtrW(h.handle(h.form.Label3), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);
    EXPECT_EQ(GetWindowLongPtrW(h.handle(h.form.Label1), GWL_STYLE) & SS_TYPEMASK, SS_LEFT);

    // The window: caption, fixed border, close box only, and at least the designed outer size.
    wchar_t caption[32] = {};
    GetWindowTextW(h.window->handle(), caption, 32);
    EXPECT_STREQ(caption, L"Orvandel");
    const auto style = GetWindowLongPtrW(h.window->handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    // A fixed border with no minimize or maximize box keeps the window at its designed size.
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    RECT outer;
    GetWindowRect(h.window->handle(), &outer);
    EXPECT_GE(outer.right - outer.left, px(6250, h));
    EXPECT_GE(outer.bottom - outer.top, px(4230, h));
    // Every control lies inside the client area.
    RECT client;
    GetClientRect(h.window->handle(), &client);
    const RECT footer = rectInParent(h.handle(h.form.Label3));
    EXPECT_LE(footer.bottom, client.bottom);
    EXPECT_LE(footer.right, client.right);
}

TEST(WindowView, ResultFieldsUseTheTooltipColoursAndNeverTakeTheFocus)
{
    // A tooltip colour unlike any other, so that the field can only show it by asking for it.
    const INT element = COLOR_INFOBK;
    // The colour is changed system-wide, so it is saved and put back as soon as both fields are
    // read, before any check.
    const COLORREF saved = GetSysColor(COLOR_INFOBK);
    const COLORREF tooltip = RGB(250, 240, 170);
    SetSysColors(1, &element, &tooltip);
    WindowHarness h;
    h.type(L"36");
    // Repaints a field at once and reads a pixel two in from its bottom-right corner, inside the
    // border.
    auto cornerOf = [&](const Control& control) {
        HWND field = h.handle(control);
        RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = GetDC(field);
        RECT r;
        GetClientRect(field, &r);
        const COLORREF colour = GetPixel(dc, r.right - 2, r.bottom - 2);
        ReleaseDC(field, dc);
        return colour;
    };
    const COLORREF result = cornerOf(h.form.ComboDN_DN);
    const COLORREF entry = cornerOf(h.form.ComboMPH_DN);
    SetSysColors(1, &element, &saved);
    EXPECT_EQ(result, tooltip);
    // An entry field keeps its own background, so it must not show the tooltip colour.
    EXPECT_NE(entry, tooltip);

    // A click on a result field leaves the focus, the flag and the text of the first entry as they
    // were.
    h.click(h.form.ComboDN_DN);
    EXPECT_EQ(h.focused(), &h.form.ComboLPM_DN);
    EXPECT_EQ(h.form.FocusLPM_DN, 1);
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"36");
}

TEST(WindowView, ExitAndTheCloseBoxStoreThePositionAndEnd)
{
    // Exit and WM_CLOSE must each end the program once and store the position in twips.
    for (bool viaCloseBox : {false, true}) {
        WindowHarness h;
        const int left = px(1500, h);
        const int top = px(3000, h);
        SetWindowPos(h.window->handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // the person drags it
        // Pumping lets the window handle the move before it closes, so the stored position is the
        // new one.
        h.pump();
        if (viaCloseBox)
            SendMessageW(h.window->handle(), WM_CLOSE, 0, 0);
        else
            h.click(h.form.Exit);
        EXPECT_EQ(h.programEnd.ends, 1) << viaCloseBox;
        EXPECT_EQ(h.memory.values["Orvandel/Settings/Left"], std::to_string(PixelsToTwips(left, h.window->dpi())));
        EXPECT_EQ(h.memory.values["Orvandel/Settings/Top"], std::to_string(PixelsToTwips(top, h.window->dpi())));
    }
}

TEST(WindowView, ACommaLocaleWritesResultsWithAComma)
{
    // The user's decimal separator is saved, set to a comma and then to a point to read each back,
    // and restored before any check.
    wchar_t saved[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    const char comma = LocaleDecimalSeparator();
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
    const char point = LocaleDecimalSeparator();
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    EXPECT_EQ(comma, ',');
    EXPECT_EQ(point, '.');

    // The harness is built with the comma just read, so results are written with it.
    WindowHarness h(comma);
    h.type(L"36");
    EXPECT_EQ(h.text(h.form.ComboMPH_DN), L"2,16");
    EXPECT_EQ(h.text(h.form.Label18), L"19,5");
    h.key(VK_TAB);
    h.type(L"1,5"); // typed with a comma, read back alike
    // 1,5 read with the comma converts to 25,0: 1.5 / 0.06 = 25.
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"25,0");
}
