#pragma once

// The Darcy friction factor of full pipe flow and its regime.

// Below this Reynolds number the flow is laminar: where turbulence in a pipe
// first persists (Avila et al., The onset of turbulence in pipe flow, Science
// 333 (2011) 192-196), the same limit python3-fluids uses.
inline constexpr double kLaminarLimit = 2040;
// From here on the flow is taken as fully turbulent; in between it is
// transitional and the Colebrook value stands for the (unsteady) truth.
inline constexpr double kTurbulentFrom = 4000;

enum class FlowRegime {
    NoFlow,       // Reynolds number 0: nothing flows
    Laminar,      // below kLaminarLimit
    Transitional, // kLaminarLimit up to kTurbulentFrom
    Turbulent,    // kTurbulentFrom and above
};

FlowRegime RegimeOf(double reynolds);

// The Colebrook-White equation
//   1/√f = -2 log10(ε/D / 3.7 + 2.51 / (Re √f))
// (Colebrook, J. Inst. Civil Eng. 11 (1939) 133-156) solved to full double
// precision, for Re > 0 and 0 <= ε/D <= 1. Always finite and positive there.
double ColebrookFrictionFactor(double reynolds, double relativeRoughness);

// The Darcy friction factor: 64/Re below kLaminarLimit, Colebrook from there
// on. 0 when nothing flows (Re <= 0) or for a NaN; a relative roughness
// outside 0-1 is taken as the nearer end.
double DarcyFrictionFactor(double reynolds, double relativeRoughness);
