// Long numbers, in results and written by the program into entry fields: drawn
// smaller, then their start with an ellipsis (in an entry while it is not
// being edited); whole in the control, the tooltip, the copy and what a screen
// reader reads.
#include "window_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool inked(COLORREF pixel) { return GetGValue(pixel) < 128; }

// Whether the field's drawing on screen ends in an ellipsis: its last inked
// columns carry ink only low down, where the dots sit; a digit reaches up.
bool drawnWithEllipsis(HWND field)
{
    RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT r;
    GetClientRect(field, &r);
    HDC dc = GetDC(field);
    int right = -1;
    int top = r.bottom;
    int bottom = -1;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if (inked(GetPixel(dc, x, y))) {
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    bool highInk = false;
    for (int x = std::max(0, right - 1); x <= right; ++x)
        for (int y = top; y < (top + bottom) / 2; ++y)
            highInk = highInk || inked(GetPixel(dc, x, y));
    ReleaseDC(field, dc);
    return right >= 0 && !highInk;
}

} // namespace

TEST(WindowView, ALongResultIsDrawnSmallerThenCutButNeverShownAsAnotherNumber)
{
    WindowHarness h;
    h.click(h.form.Command_Flow);
    h.key(VK_TAB, true);
    for (int i = 0; i < 14; ++i)
        h.key(VK_DOWN); // down to the last label, "300"
    ASSERT_EQ(h.form.ComboDN_Flow.text(), "300");
    h.click(h.form.ComboVelocity_Flow);
    HWND field = h.handle(h.form.ComboLPM_Flow);
    auto enterVelocity = [&](const wchar_t* velocity) {
        SendMessageW(h.handle(h.form.ComboVelocity_Flow), EM_SETSEL, 0, -1);
        h.type(velocity);
        return W(h.form.ComboLPM_Flow.text());
    };
    auto pointsShown = [&] { return -fontOf(field).lfHeight; };
    const LONG design = std::lround(9.75 * h.window->dpi() / 72.0);
    const LONG minimum = std::lround(7.0 * h.window->dpi() / 72.0);

    EXPECT_EQ(enterVelocity(L"1"), L"4241.08");
    EXPECT_EQ(pointsShown(), design);
    EXPECT_EQ(h.window->toolTipFor(h.form.ComboLPM_Flow), L"");

    // Too wide in the designed type, whole in a smaller one.
    EXPECT_EQ(enterVelocity(L"1000"), L"4241082.0");
    EXPECT_LT(pointsShown(), design);
    EXPECT_GE(pointsShown(), minimum);
    EXPECT_EQ(h.text(h.form.ComboLPM_Flow), L"4241082.0");
    EXPECT_EQ(h.window->toolTipFor(h.form.ComboLPM_Flow), L"");

    // Too wide even at the smallest readable size: cut, and the whole text at hand.
    const std::wstring whole = enterVelocity(L"1e9");
    ASSERT_GT(whole.size(), 12u);
    EXPECT_EQ(pointsShown(), minimum);
    EXPECT_EQ(h.text(h.form.ComboLPM_Flow), whole); // the control holds it all
    EXPECT_EQ(h.window->toolTipFor(h.form.ComboLPM_Flow), whole);
    h.doubleClick(h.form.ComboLPM_Flow);
    h.key('C', false, true, 0x03);
    EXPECT_EQ(WindowHarness::clipboardText(), whole);

    // Back to a short number: the designed type again, no tooltip.
    h.click(h.form.ComboVelocity_Flow);
    EXPECT_EQ(enterVelocity(L"1"), L"4241.08");
    EXPECT_EQ(pointsShown(), design);
    EXPECT_EQ(h.window->toolTipFor(h.form.ComboLPM_Flow), L"");
}


TEST(LongEntry, IsDrawnSmallerThenCutWhileNotEditedAndStaysWholeElsewhere)
{
    struct Case {
        const char* what;
        bool velocityMode;
        const wchar_t* typed; // into the l/min entry
        const wchar_t* whole; // what the m³/h entry then holds
        bool cut;
    };
    const Case cases[] = {
        {"9e9 l/min: smaller, whole", true, L"9e9", L"540000000.0", false},
        {"1e38 l/min: cut at the smallest size", false, L"1e38", L"6000000000000000000000000000000000000.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness h;
        if (c.velocityMode)
            h.click(h.form.Command_Velocity);
        const Control& entry = c.velocityMode ? static_cast<const Control&>(h.form.ComboLPM_Velocity) : h.form.ComboLPM_DN;
        const Control& shown = c.velocityMode ? static_cast<const Control&>(h.form.ComboMPH_Velocity) : h.form.ComboMPH_DN;
        HWND field = h.handle(shown);
        const LONG design = std::lround(9.75 * h.window->dpi() / 72.0);
        const LONG minimum = std::lround(7.0 * h.window->dpi() / 72.0);
        ASSERT_EQ(-fontOf(field).lfHeight, design);
        EXPECT_FALSE(drawnWithEllipsis(field));

        SendMessageW(h.handle(entry), EM_SETSEL, 0, -1);
        h.type(c.typed);
        EXPECT_EQ(h.text(shown), c.whole);
        EXPECT_EQ(readAccessible(field).value, c.whole);
        EXPECT_LT(-fontOf(field).lfHeight, design);
        EXPECT_GE(-fontOf(field).lfHeight, minimum);
        EXPECT_EQ(h.window->toolTipFor(shown), c.cut ? c.whole : L"");
        EXPECT_EQ(drawnWithEllipsis(field), c.cut);

        // Being edited, it shows the edit's own drawing, scrolled with the caret;
        // Tab selected it whole, and Ctrl+C copies all of it.
        h.key(VK_TAB);
        ASSERT_EQ(h.focused(), &shown);
        EXPECT_FALSE(drawnWithEllipsis(field));
        h.key('C', false, true, 0x03);
        EXPECT_EQ(WindowHarness::clipboardText(), c.whole);
    }
}
