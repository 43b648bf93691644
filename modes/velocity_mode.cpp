/*
 * Computes velocity mode's result from its flow entry and diameter chooser, and ties the form's
 * events to that calculation. Any change to either flow field, or a click on the chooser, reruns
 * the whole calculation. The focus flags set by the handlers tell the flow-unit conversion which
 * flow field the person is in.
 */
#include "modes/velocity_mode.h"

#include "core/numeric_text.h"
#include "core/pipe_flow.h"
#include "modes/flow_units.h"
#include "window/form1.h"

void Recalc_Velocity(Form1& form)
{
    RecalcScope scope(form);
    form.RegLPM = ToRegister(EntryValue(form.ComboLPM_Velocity.text()));
    form.RegDN = ToRegister(ChooserValue(form.ComboDN_Velocity.text()));
    // A velocity only when both the flow and the diameter give a value; otherwise an empty
    // Register replaces the previous velocity rather than leaving it shown.
    form.RegVelocity = form.RegLPM && form.RegDN ? ToRegister(VelocityFrom(*form.RegLPM, *form.RegDN)) : Register();
    form.ComboVelocity_Velocity.setText(RegisterText(form.RegVelocity, Pattern::Tenths, form.decimalSeparator()));
    // Keeps the other flow field in step with the one in use, going by the focus flags that
    // BindVelocityMode's handlers set.
    ConvertFlowUnits(form.ComboLPM_Velocity, form.ComboMPH_Velocity, form.FocusLPM_Velocity, form.FocusMPH_Velocity,
                     form.decimalSeparator());
}

void BindVelocityMode(Form1& form)
{
    // The handlers capture this pointer, so the form must outlive every binding made here.
    Form1* f = &form;
    form.ComboLPM_Velocity.Change.bind([f] { Recalc_Velocity(*f); });
    form.ComboMPH_Velocity.Change.bind([f] { Recalc_Velocity(*f); });
    form.ComboDN_Velocity.Click.bind([f] { Recalc_Velocity(*f); });
    form.ComboLPM_Velocity.GotFocus.bind([f] { f->FocusLPM_Velocity = 1; });
    form.ComboLPM_Velocity.LostFocus.bind([f] { f->FocusLPM_Velocity = 0; });
    form.ComboMPH_Velocity.GotFocus.bind([f] { f->FocusMPH_Velocity = 1; });
    form.ComboMPH_Velocity.LostFocus.bind([f] { f->FocusMPH_Velocity = 0; });
}
