// The three mode buttons: carry values over from the mode being left, show the
// new mode, recalculate it and focus its first entry.
#include "window/form1.h"

// Leaves only the given button bold and only the given two frames visible, whatever was shown
// before.
void Form1::showMode(Button& button, Frame& calc, Frame& variabels)
{
    for (Button* b : {&Command_DN, &Command_Velocity, &Command_Flow})
        b->setFontBold(b == &button);
    for (Frame* frame : {&CalcDN, &VariabelsDN, &CalcFlow, &VariabelsFlow, &CalcVelocity, &VariabelsVelocity})
        frame->setVisible(frame == &calc || frame == &variabels);
}

namespace {
// -1 means no diameter is chosen, and the copies are then skipped.
bool hasChoice(const ListControl& list) { return list.listIndex() != ListControl::kNone; }
} // namespace

// Leaving for DN mode tests the list of the mode neither left nor entered.
void Form1::Command_DN_Click()
{
    if (CalcVelocity.isVisible() && hasChoice(ComboDN_Flow)) {
        ComboVelocity_DN.setText(ComboVelocity_Velocity.text());
        ComboLPM_DN.setText(ComboLPM_Velocity.text());
        ComboMPH_DN.setText(ComboMPH_Velocity.text());
    }
    if (CalcFlow.isVisible() && hasChoice(ComboDN_Velocity)) {
        ComboVelocity_DN.setText(ComboVelocity_Flow.text());
        ComboLPM_DN.setText(ComboLPM_Flow.text());
        ComboMPH_DN.setText(ComboMPH_Flow.text());
    }
    // Frames switch only after the copies, because the copy conditions read which frames are
    // visible.
    showMode(Command_DN, CalcDN, VariabelsDN);
    // With no procedures set, the mode still switches but nothing is recalculated.
    if (m_procedures)
        m_procedures->Recalc_DN();
    SetFocus(ComboLPM_DN);
}

void Form1::Command_Velocity_Click()
{
    // After Form_Load or showMode only one mode's frames are visible, so at most one of the two
    // copy blocks runs.
    if (CalcDN.isVisible() && hasChoice(ComboDN_DN)) {
        // Chooser::setListIndex raises Click before it returns, so that handler runs before the
        // flows are copied.
        ComboDN_Velocity.setListIndex(ComboDN_DN.listIndex());
        ComboLPM_Velocity.setText(ComboLPM_DN.text());
        ComboMPH_Velocity.setText(ComboMPH_DN.text());
    }
    if (CalcFlow.isVisible() && hasChoice(ComboDN_Flow)) {
        ComboDN_Velocity.setListIndex(ComboDN_Flow.listIndex());
        ComboLPM_Velocity.setText(ComboLPM_Flow.text());
        ComboMPH_Velocity.setText(ComboMPH_Flow.text());
    }
    showMode(Command_Velocity, CalcVelocity, VariabelsVelocity);
    if (m_procedures)
        m_procedures->Recalc_Velocity();
    SetFocus(ComboLPM_Velocity);
}

void Form1::Command_Flow_Click()
{
    if (CalcDN.isVisible() && hasChoice(ComboDN_DN)) {
        ComboDN_Flow.setListIndex(ComboDN_DN.listIndex());
        // Flow mode has no flow entries, so only the diameter and the velocity carry over.
        ComboVelocity_Flow.setText(ComboVelocity_DN.text());
    }
    if (CalcVelocity.isVisible() && hasChoice(ComboDN_Velocity)) {
        ComboDN_Flow.setListIndex(ComboDN_Velocity.listIndex());
        ComboVelocity_Flow.setText(ComboVelocity_Velocity.text());
    }
    showMode(Command_Flow, CalcFlow, VariabelsFlow);
    if (m_procedures)
        m_procedures->Recalc_Flow();
    // The focus moves last, after the recalculation, to ComboVelocity_Flow, passing over the
    // diameter chooser.
    SetFocus(ComboVelocity_Flow);
}
