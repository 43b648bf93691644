// What a screen reader is told about each control in each mode, read through
// the controls' accessible objects in-process (msaa_probe and
// scripts/test-windows.sh read the same from another process).
#include "window_harness.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    const Control* control;
    long role;
    const wchar_t* name;
    bool result; // read-only and never focusable
};

} // namespace

// Each mode is entered by clicking its button, and then every control listed for that mode is read
// through its accessible object. Controls not listed for a mode are not checked in that mode.
TEST(Accessible, EachControlHasItsCaptionAndUnitItsRoleAndItsValueInEveryMode)
{
    WindowHarness h;
    Form1& f = h.form;
    // One mode's button, paired with the rows its controls must match once that button has been
    // clicked.
    struct Mode {
        Button* button;
        std::vector<Expected> controls;
    };
    const std::vector<Mode> modes = {
        {&f.Command_DN,
         {{&f.ComboLPM_DN, ROLE_SYSTEM_TEXT, L"Flow, litres per minute", false},
          {&f.ComboMPH_DN, ROLE_SYSTEM_TEXT, L"Flow, cubic metres per hour", false},
          {&f.ComboVelocity_DN, ROLE_SYSTEM_TEXT, L"Velocity, metres per second", false},
          {&f.ComboDN_DN, ROLE_SYSTEM_TEXT, L"Nominal diameter, result", true},
          {&f.Label18, ROLE_SYSTEM_TEXT, L"Calculated inside diameter, millimetres, result", true},
          {&f.Label26, ROLE_SYSTEM_STATICTEXT, L"Nominal Diameter:", false},
          {&f.CalcDN, ROLE_SYSTEM_GROUPING, L"Calculation, DN mode", false},
          {&f.VariabelsDN, ROLE_SYSTEM_GROUPING, L"Variabels, DN mode", false}}},
        {&f.Command_Velocity,
         {{&f.ComboDN_Velocity, ROLE_SYSTEM_COMBOBOX, L"Nominal Diameter", false},
          {&f.ComboLPM_Velocity, ROLE_SYSTEM_TEXT, L"Flow, litres per minute", false},
          {&f.ComboMPH_Velocity, ROLE_SYSTEM_TEXT, L"Flow, cubic metres per hour", false},
          {&f.ComboVelocity_Velocity, ROLE_SYSTEM_TEXT, L"Velocity, metres per second, result", true},
          {&f.VariabelsVelocity, ROLE_SYSTEM_GROUPING, L"Variabels, Velocity mode", false}}},
        {&f.Command_Flow,
         {{&f.ComboDN_Flow, ROLE_SYSTEM_COMBOBOX, L"Nominal Diameter", false},
          {&f.ComboVelocity_Flow, ROLE_SYSTEM_TEXT, L"Velocity, metres per second", false},
          {&f.ComboLPM_Flow, ROLE_SYSTEM_TEXT, L"Flow, litres per minute, result", true},
          {&f.ComboMPH_Flow, ROLE_SYSTEM_TEXT, L"Flow, cubic metres per hour, result", true},
          {&f.CalcFlow, ROLE_SYSTEM_GROUPING, L"Calculation, Flow mode", false},
          {&f.Frame10, ROLE_SYSTEM_GROUPING, L"Selection", false}}},
    };
    Button* buttons[] = {&f.Command_DN, &f.Command_Velocity, &f.Command_Flow, &f.Exit};
    h.type(L"100");
    for (const Mode& mode : modes) {
        h.click(*mode.button);
        // Every failure below is labelled with the caption of the mode being checked.
        SCOPED_TRACE(mode.button->caption());
        for (const Expected& e : mode.controls) {
            const AccessibleReading read = readAccessible(h.handle(*e.control));
            EXPECT_EQ(read.role, e.role) << e.control->name();
            EXPECT_EQ(read.name, e.name) << e.control->name();
            // This is checked both ways: a result must read as read-only, and an entry or label
            // must not.
            EXPECT_EQ((read.state & STATE_SYSTEM_READONLY) != 0, e.result) << e.control->name();
            if (e.result) {
                EXPECT_FALSE(read.state & STATE_SYSTEM_FOCUSABLE) << e.control->name();
            }
            // Only text fields compare their accessible value with the shown text. Static text,
            // groupings and combo boxes skip this check.
            if (e.role == ROLE_SYSTEM_TEXT) {
                EXPECT_EQ(read.value, h.text(*e.control)) << e.control->name();
            }
        }
        // The current mode is the one checked button.
        for (Button* button : buttons) {
            const AccessibleReading read = readAccessible(h.handle(*button));
            EXPECT_EQ(read.role, ROLE_SYSTEM_PUSHBUTTON) << button->name();
            EXPECT_EQ(read.name, W(button->caption()));
            EXPECT_EQ((read.state & STATE_SYSTEM_CHECKED) != 0, button == mode.button) << button->name();
        }
        // The group box drawn inside a frame is the same group, never a button,
        // and hidden, so that the frame (its container) is met once.
        HWND box = GetWindow(GetWindow(h.handle(f.Frame10), GW_CHILD), GW_HWNDLAST); // beneath the buttons
        // GW_CHILD gives the frame's first child and GW_HWNDLAST gives that child's last sibling.
        // The ASSERT ends the test if that window is not a group box, because the readings below
        // would then be of some other window.
        ASSERT_EQ(GetWindowLongW(box, GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
        EXPECT_EQ(readAccessible(box).role, ROLE_SYSTEM_GROUPING);
        EXPECT_EQ(readAccessible(box).name, L"Selection");
        // The inner box is hidden while its frame stays visible, so a screen reader meets the
        // group only through the frame.
        EXPECT_TRUE(readAccessible(box).state & STATE_SYSTEM_INVISIBLE);
        EXPECT_FALSE(readAccessible(h.handle(f.Frame10)).state & STATE_SYSTEM_INVISIBLE);
    }
}

// The diameter chooser has no value before any choice is made. After a choice, its value follows
// the selected item.
TEST(Accessible, AChosenDiameterIsTheChoosersValue)
{
    WindowHarness h;
    h.click(h.form.Command_Velocity);
    HWND chooser = h.handle(h.form.ComboDN_Velocity);
    EXPECT_EQ(readAccessible(chooser).value, L"");
    // The click opens the list and Escape closes it without choosing. The first Down then selects
    // the first item, "15", and the second selects "20".
    h.click(h.form.ComboDN_Velocity);
    h.key(VK_ESCAPE);
    h.key(VK_DOWN);
    EXPECT_EQ(readAccessible(chooser).value, L"15");
    h.key(VK_DOWN);
    EXPECT_EQ(readAccessible(chooser).value, L"20");
}
