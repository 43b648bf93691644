/*
 * Recalculates Flow mode: a typed velocity and a chosen nominal diameter give the flow, with each
 * unit computed afresh from those two registers and written to its own field. Typing a velocity or
 * clicking a diameter recalculates.
 */
#include "modes/flow_mode.h"

#include "core/numeric_text.h"
#include "core/pipe_flow.h"
#include "modes/flow_units.h"
#include "window/form1.h"

void Recalc_Flow(Form1& form)
{
    RecalcScope scope(form);
    form.RegVelocity = ToRegister(EntryValue(form.ComboVelocity_Flow.text()));
    form.RegDN = ToRegister(ChooserValue(form.ComboDN_Flow.text()));
    // If either input did not fit a register, both flows are left empty and RegisterText writes ""
    // to both fields.
    const bool inputsFit = form.RegVelocity && form.RegDN;
    // Both units from the same inputs: m³/h is not derived from l/min.
    form.RegLPM = inputsFit ? ToRegister(FlowLitresPerMinute(*form.RegVelocity, *form.RegDN)) : Register();
    form.RegMPH = inputsFit ? ToRegister(FlowCubicMetresPerHour(*form.RegVelocity, *form.RegDN)) : Register();
    const char separator = form.decimalSeparator();
    form.ComboLPM_Flow.setText(RegisterText(form.RegLPM, Pattern::Flow, separator));
    form.ComboMPH_Flow.setText(RegisterText(form.RegMPH, Pattern::Flow, separator));
}

void BindFlowMode(Form1& form)
{
    Form1* f = &form;
    form.ComboVelocity_Flow.Change.bind([f] { Recalc_Flow(*f); });
    form.ComboDN_Flow.Click.bind([f] { Recalc_Flow(*f); });
}
