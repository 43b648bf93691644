#include "modes/dn_mode.h"

#include "core/numeric_text.h"
#include "core/pipe_flow.h"
#include "modes/flow_units.h"
#include "window/form1.h"

namespace {

constexpr const char* kResetText = "0,0"; // with a comma whatever the locale; reads as 0

void Clear_DN(Form1& form)
{
    form.Label18.setCaption("");
    form.ComboDN_DN.setText("");
}

// Leaving a field that holds 0 or less puts "0,0" in it; the write's Change
// recalculates once more while the field's focus flag is still set.
void resetIfNotPositive(EntryField& field)
{
    if (EntryValue(field.text()) <= 0)
        field.setText(kResetText);
}

// Steps 3 to 6; false when a value does not fit a register.
bool showDiameter(Form1& form, double velocity, double flow)
{
    form.RegVelocity = ToRegister(velocity);
    form.RegLPM = ToRegister(flow);
    if (!form.RegVelocity || !form.RegLPM)
        return false;
    form.RegDN = ToRegister(InsideDiameter(*form.RegLPM, *form.RegVelocity));
    if (!form.RegDN)
        return false;
    form.Label18.setCaption(FormatPattern(*form.RegDN, Pattern::Tenths, form.decimalSeparator()));
    Select_DN(form);
    return true;
}

} // namespace

void Recalc_DN(Form1& form)
{
    RecalcScope scope(form);
    const double velocity = EntryValue(form.ComboVelocity_DN.text());
    if (velocity <= 0) {
        Clear_DN(form); // and no conversion while the velocity is not positive
        return;
    }
    const double flow = EntryValue(form.ComboLPM_DN.text());
    if (flow <= 0 || !showDiameter(form, velocity, flow))
        Clear_DN(form);
    ConvertFlowUnits(form.ComboLPM_DN, form.ComboMPH_DN, form.FocusLPM_DN, form.FocusMPH_DN, form.decimalSeparator());
}

void Select_DN(Form1& form)
{
    if (const auto index = NominalIndex(*form.RegDN))
        form.ComboDN_DN.setListIndex(*index);
    else
        form.ComboDN_DN.setText("NA");
}

void BindDnMode(Form1& form)
{
    Form1* f = &form;
    for (EntryField* field : {&form.ComboVelocity_DN, &form.ComboLPM_DN, &form.ComboMPH_DN})
        field->Change.bind([f] { Recalc_DN(*f); });
    form.ComboLPM_DN.GotFocus.bind([f] { f->FocusLPM_DN = 1; });
    form.ComboMPH_DN.GotFocus.bind([f] { f->FocusMPH_DN = 1; });
    form.ComboVelocity_DN.LostFocus.bind([f] { resetIfNotPositive(f->ComboVelocity_DN); });
    form.ComboLPM_DN.LostFocus.bind([f] {
        resetIfNotPositive(f->ComboLPM_DN);
        f->FocusLPM_DN = 0;
    });
    form.ComboMPH_DN.LostFocus.bind([f] {
        resetIfNotPositive(f->ComboMPH_DN);
        f->FocusMPH_DN = 0;
    });
}
