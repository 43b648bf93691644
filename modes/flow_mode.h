#pragma once

class Form1;

// Flow mode: a chosen nominal diameter and a velocity give the flow in both units.
void BindFlowMode(Form1& form);
void Recalc_Flow(Form1& form);
