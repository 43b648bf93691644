/*
 * Drives a started Form1 through its user-level calls (type, choose, click, focus, Tab) and checks
 * when Change, Click, LostFocus and GotFocus fire, and in what order. It also checks which
 * controls may take the focus in the shown mode and what each mode button does. Each test gets a
 * form over an in-memory settings store and a recording program end. Handlers are bound per event,
 * and a Recorder observer logs control changes and focus moves as they happen. ProcedureProbe
 * stands in for the mode recalculations and looks at the form at the moment each one runs.
 */
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The window alone, started, with no mode handlers bound.
class Window : public ::testing::Test {
protected:
    // After start, DN mode is shown and ComboLPM_DN has the focus, which the Tab tests assert.
    Window() { form.start(); }

    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form{store, end, '.'};
};

// Hears what the toolkit binding would hear, in order.
class Recorder : public WindowObserver {
public:
    void controlChanged(const Control& control) override { log.push_back("changed " + control.name()); }
    // A null focus is logged as "focus " with an empty name.
    void focusChanged(const Control* focused) override { log.push_back("focus " + (focused ? focused->name() : "")); }

    std::vector<std::string> log;
};

std::size_t positionOf(const std::vector<std::string>& log, const std::string& entry)
{
    // An absent entry yields log.size(), so in EXPECT_LT it counts as later than any entry that is
    // present.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

TEST_F(Window, OnlyAChangedTextRaisesChange)
{
    std::vector<std::string> seen;
    form.ComboLPM_DN.Change.bind([&] { seen.push_back(form.ComboLPM_DN.text()); });

    // Writing "0" raises nothing, so the field already held "0". Typing "3" raises once, writing
    // "3" again raises nothing, and "36" raises once more: two entries.
    form.ComboLPM_DN.setText("0");
    EXPECT_TRUE(seen.empty());
    form.type(form.ComboLPM_DN, "3");
    form.ComboLPM_DN.setText("3");
    form.ComboLPM_DN.setText("36");
    // The handler runs inside the write and already sees the new text.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "36"}));
}

TEST_F(Window, ChangeRaisedByAWriteRunsNestedInsideIt)
{
    std::vector<std::string> seen;
    form.ComboMPH_DN.Change.bind([&] {
        seen.push_back("mph " + form.ComboMPH_DN.text());
        // This write runs inside the MPH handler, so LPM's handler finishes before the outer
        // setText returns.
        form.ComboLPM_DN.setText("50.0");
    });
    form.ComboLPM_DN.Change.bind([&] { seen.push_back("lpm " + form.ComboLPM_DN.text()); });

    form.ComboMPH_DN.setText("3");
    seen.push_back("returned");
    EXPECT_EQ(seen, (std::vector<std::string>{"mph 3", "lpm 50.0", "returned"}));
}

TEST_F(Window, ChooserRaisesClickOnlyWhenItsChoiceChanges)
{
    // Velocity mode must be shown first; a choose on a hidden chooser is ignored, as the focus
    // test shows for ComboDN_Flow.
    form.click(form.Command_Velocity);
    int clicks = 0;
    form.ComboDN_Velocity.Click.bind([&] { ++clicks; });

    // Index 3 shows "32". Choosing it again, or index 14 past the end, leaves the index at 3 and
    // raises no Click, so the count is 1.
    form.choose(form.ComboDN_Velocity, 3);
    EXPECT_EQ(form.ComboDN_Velocity.text(), "32");
    form.choose(form.ComboDN_Velocity, 3);
    form.choose(form.ComboDN_Velocity, 14); // not in the list
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ComboDN_Velocity.listIndex(), 3);

    // A program write through setListIndex also fires Click: index 13 shows "300" and the count
    // reaches 2.
    form.ComboDN_Velocity.setListIndex(13);
    EXPECT_EQ(form.ComboDN_Velocity.text(), "300");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Window, NominalDiameterResultKeepsNoIndexForWrittenText)
{
    // A result field starts with no index, and written text keeps it that way.
    ResultField& dn = form.ComboDN_DN;
    EXPECT_EQ(dn.listIndex(), -1);
    dn.setText("NA");
    EXPECT_EQ(dn.listIndex(), -1);
    EXPECT_EQ(dn.text(), "NA");

    // Like ComboDN_Velocity, index 3 here shows "32".
    dn.setListIndex(3);
    EXPECT_EQ(dn.text(), "32");
    EXPECT_EQ(dn.listIndex(), 3);

    // Writing the shown label as text still drops the index.
    dn.setText("32");
    EXPECT_EQ(dn.listIndex(), -1);
    dn.setListIndex(3);
    // Clearing the text drops the index as well, so text and index agree afterwards.
    dn.setText("");
    EXPECT_EQ(dn.listIndex(), -1);
    EXPECT_EQ(dn.text(), "");
}

// Presses Tab or Shift+Tab, through a member pointer, steps times and records the focused name
// after each press, or an empty name if nothing has the focus.
std::vector<std::string> walk(Form1& form, void (Form1::*press)(), int steps)
{
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
        (form.*press)();
        names.push_back(form.focused() ? form.focused()->name() : "");
    }
    return names;
}

TEST_F(Window, TabVisitsOnlyTheShownModeAndTheButtons)
{
    // In DN mode the result field ComboDN_DN is skipped, and seven presses wrap back to
    // ComboLPM_DN.
    ASSERT_EQ(form.focused(), &form.ComboLPM_DN);
    EXPECT_EQ(walk(form, &Form1::pressTab, 7),
              (std::vector<std::string>{"ComboMPH_DN", "ComboVelocity_DN", "Command_Flow", "Command_Velocity",
                                        "Command_DN", "Exit", "ComboLPM_DN"}));
    // Shift+Tab walks the same cycle backwards and is back on ComboLPM_DN after seven presses.
    EXPECT_EQ(walk(form, &Form1::pressShiftTab, 7),
              (std::vector<std::string>{"Exit", "Command_DN", "Command_Velocity", "Command_Flow", "ComboVelocity_DN",
                                        "ComboMPH_DN", "ComboLPM_DN"}));
}

TEST_F(Window, TabInVelocityModeSkipsTheHiddenDnFields)
{
    form.click(form.Command_Velocity);
    ASSERT_EQ(form.focused(), &form.ComboLPM_Velocity);
    // In Velocity mode the cycle goes MPH, then Exit and the three mode buttons, and reaches
    // ComboDN_Velocity only after Command_DN.
    EXPECT_EQ(walk(form, &Form1::pressTab, 7),
              (std::vector<std::string>{"ComboMPH_Velocity", "Exit", "Command_Flow", "Command_Velocity", "Command_DN",
                                        "ComboDN_Velocity", "ComboLPM_Velocity"}));
}

TEST_F(Window, FocusNeverGoesToResultsLabelsOrHiddenControls)
{
    // focus on a result field, a label, a frame or a hidden control is refused without moving the
    // focus, and type and choose on hidden fields do nothing. So ComboLPM_DN loses the focus once,
    // only to Command_DN, and ComboLPM_Velocity keeps "0".
    int lost = 0;
    form.ComboLPM_DN.LostFocus.bind([&] { ++lost; });
    int changes = 0;
    form.ComboLPM_Velocity.Change.bind([&] { ++changes; });

    form.focus(form.ComboDN_DN);
    form.focus(form.Label18);
    form.focus(form.CalcDN);
    form.focus(form.ComboLPM_Velocity);
    form.type(form.ComboLPM_Velocity, "5");
    form.choose(form.ComboDN_Flow, 2);
    form.focus(form.Command_DN); // a visible button does take it

    EXPECT_EQ(form.focused(), &form.Command_DN);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.ComboLPM_Velocity.text(), "0");
    EXPECT_EQ(form.ComboDN_Flow.listIndex(), -1);
}

TEST_F(Window, LostFocusOfTheOldControlComesBeforeTheNewOnesGotFocus)
{
    std::vector<std::string> order;
    form.ComboLPM_DN.LostFocus.bind([&] { order.push_back("lost ComboLPM_DN"); });
    form.ComboMPH_DN.GotFocus.bind([&] { order.push_back("got ComboMPH_DN"); });
    form.ComboMPH_DN.LostFocus.bind([&] { order.push_back("lost ComboMPH_DN"); });
    form.ComboLPM_DN.GotFocus.bind([&] { order.push_back("got ComboLPM_DN"); });

    // Tab moves from LPM to MPH, focus moves back, and typing into ComboMPH_DN first moves the
    // focus there. Each move fires the old control's LostFocus before the new one's GotFocus.
    form.pressTab();
    form.focus(form.ComboLPM_DN);
    form.type(form.ComboMPH_DN, "1");
    EXPECT_EQ(order, (std::vector<std::string>{"lost ComboLPM_DN", "got ComboMPH_DN", "lost ComboMPH_DN",
                                               "got ComboLPM_DN", "lost ComboLPM_DN", "got ComboMPH_DN"}));
}

TEST_F(Window, ClickingAModeButtonRaisesLostFocusBeforeItsClick)
{
    Recorder recorder;
    // The observer's focus and change entries share one log with the LostFocus entry that the
    // handler appends, so their relative order can be checked.
    form.setObserver(&recorder);
    form.ComboLPM_DN.LostFocus.bind([&] { recorder.log.push_back("lost ComboLPM_DN"); });

    // With ComboLPM_DN focused, the log runs: LostFocus first, then the button takes the focus,
    // then the Click's work (changes to Command_Flow and CalcFlow), and last the focus moves to
    // Flow mode's first entry.
    form.click(form.Command_Flow);
    // Detaching before the local recorder is destroyed keeps the fixture's form from calling an
    // observer that no longer exists.
    form.setObserver(nullptr);

    const auto& log = recorder.log;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "lost ComboLPM_DN");
    EXPECT_EQ(log.at(1), "focus Command_Flow");
    // Everything the Click does comes after the button took the focus.
    EXPECT_LT(positionOf(log, "focus Command_Flow"), positionOf(log, "changed Command_Flow"));
    EXPECT_LT(positionOf(log, "changed Command_Flow"), positionOf(log, "changed CalcFlow"));
    EXPECT_EQ(log.back(), "focus ComboVelocity_Flow");
}

// What each mode button's recalculation sees when it runs.
class ProcedureProbe : public ModeProcedures {
public:
    explicit ProcedureProbe(Form1& form) : m_form(form) {}
    // Each Recalc records which mode ran, whether both of that mode's frames were already visible,
    // and what had the focus at that moment.
    void Recalc_DN() override { record("DN", m_form.CalcDN, m_form.VariabelsDN); }
    void Recalc_Velocity() override { record("Velocity", m_form.CalcVelocity, m_form.VariabelsVelocity); }
    void Recalc_Flow() override { record("Flow", m_form.CalcFlow, m_form.VariabelsFlow); }

    std::vector<std::string> runs;
    bool framesShown = false;
    const Control* focusedAtRun = nullptr;

private:
    void record(const char* mode, const Frame& calc, const Frame& variabels)
    {
        runs.push_back(mode);
        framesShown = calc.isVisible() && variabels.isVisible();
        focusedAtRun = m_form.focused();
    }
    Form1& m_form;
};

// Member pointers let one parameterized test reach each mode's button, frames and first entry on
// the fixture's form; recalc is the name the probe must record.
struct ModeCase {
    const char* name;
    Button Form1::*button;
    Frame Form1::*calc;
    Frame Form1::*variabels;
    EntryField Form1::*first;
    const char* recalc;
};

class ModeButtons : public Window, public ::testing::WithParamInterface<ModeCase> {};

// Shows the mode, then recalculates it, then focuses its first entry.
TEST_P(ModeButtons, ShowRecalculateFocus)
{
    const ModeCase& c = GetParam();
    ProcedureProbe probe(form);
    // The probe is local, so it is uninstalled at the end, before it is destroyed.
    form.setProcedures(&probe);
    Button& button = form.*c.button;

    for (int round = 0; round < 2; ++round) { // from DN mode, then from the mode itself
        probe.runs.clear();
        form.click(button);

        // Each click runs exactly one recalculation, of this mode, after its frames are shown and
        // while the button still holds the focus; the first entry gets the focus only afterwards.
        EXPECT_EQ(probe.runs, std::vector<std::string>{c.recalc});
        EXPECT_TRUE(probe.framesShown);
        EXPECT_EQ(probe.focusedAtRun, &button);
        EXPECT_EQ(form.focused(), &(form.*c.first));
        // Frame10 is shown in every mode; of the mode frames, only this mode's two are visible.
        for (Frame* frame : form.frames()) {
            const bool shown = frame == &form.Frame10 || frame == &(form.*c.calc) || frame == &(form.*c.variabels);
            EXPECT_EQ(frame->isVisible(), shown) << frame->name();
        }
        // Only the current mode's button is bold.
        for (Button* b : {&form.Command_DN, &form.Command_Velocity, &form.Command_Flow})
            EXPECT_EQ(b->fontBold(), b == &button) << b->name();
    }
    form.setProcedures(nullptr);
}

// Each case is named after param.name: dn, velocity or flow.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ModeButtons,
    ::testing::Values(
        ModeCase{"dn", &Form1::Command_DN, &Form1::CalcDN, &Form1::VariabelsDN, &Form1::ComboLPM_DN, "DN"},
        ModeCase{"velocity", &Form1::Command_Velocity, &Form1::CalcVelocity, &Form1::VariabelsVelocity,
                 &Form1::ComboLPM_Velocity, "Velocity"},
        ModeCase{"flow", &Form1::Command_Flow, &Form1::CalcFlow, &Form1::VariabelsFlow, &Form1::ComboVelocity_Flow,
                 "Flow"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
