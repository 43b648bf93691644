#pragma once

class Form1;

// DN mode: a velocity and a flow give the inside diameter and the nearest
// nominal diameter; the two flow fields are kept in step.
void BindDnMode(Form1& form);
void Recalc_DN(Form1& form);
void Select_DN(Form1& form);
