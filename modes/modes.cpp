/*
 * Binds the three modes' handlers and registers this object as the window's procedures until it is
 * destroyed; each override forwards to its mode's free function.
 */
#include "modes/modes.h"

#include "modes/dn_mode.h"
#include "modes/flow_mode.h"
#include "modes/velocity_mode.h"

Modes::Modes(Form1& form) : m_form(form)
{
    BindDnMode(form);
    BindVelocityMode(form);
    BindFlowMode(form);
    form.setProcedures(this);
}

Modes::~Modes() { m_form.setProcedures(nullptr); }

void Modes::Recalc_DN() { ::Recalc_DN(m_form); }
void Modes::Recalc_Velocity() { ::Recalc_Velocity(m_form); }
void Modes::Recalc_Flow() { ::Recalc_Flow(m_form); }
