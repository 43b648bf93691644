#pragma once

class Form1;

// Velocity mode: a chosen nominal diameter and a flow give the velocity; the two
// flow fields are kept in step as in DN mode.
void BindVelocityMode(Form1& form);
void Recalc_Velocity(Form1& form);
