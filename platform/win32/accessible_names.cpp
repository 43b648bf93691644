#include "platform/win32/accessible_names.h"

#include <array>
#include <utility>

namespace {
constexpr const wchar_t* kVelocity = L"Velocity, metres per second";
constexpr const wchar_t* kLitres = L"Flow, litres per minute";
constexpr const wchar_t* kCubicMetres = L"Flow, cubic metres per hour";
constexpr const wchar_t* kDiameter = L"Nominal Diameter";
} // namespace

std::wstring AccessibleName(std::string_view controlName)
{
    static constexpr std::array<std::pair<std::string_view, const wchar_t*>, 19> names{{
        {"ComboVelocity_DN", kVelocity},
        {"ComboLPM_DN", kLitres},
        {"ComboMPH_DN", kCubicMetres},
        {"ComboDN_DN", L"Nominal diameter, result"},
        {"Label18", L"Calculated inside diameter, millimetres, result"},
        {"ComboVelocity_Velocity", L"Velocity, metres per second, result"},
        {"ComboDN_Velocity", kDiameter},
        {"ComboLPM_Velocity", kLitres},
        {"ComboMPH_Velocity", kCubicMetres},
        {"ComboLPM_Flow", L"Flow, litres per minute, result"},
        {"ComboMPH_Flow", L"Flow, cubic metres per hour, result"},
        {"ComboDN_Flow", kDiameter},
        {"ComboVelocity_Flow", kVelocity},
        // A mode's frames say the mode: a screen reader names the group the
        // focus enters, so a mode switch is heard.
        {"CalcDN", L"Calculation, DN mode"},
        {"VariabelsDN", L"Variabels, DN mode"},
        {"CalcVelocity", L"Calculation, Velocity mode"},
        {"VariabelsVelocity", L"Variabels, Velocity mode"},
        {"CalcFlow", L"Calculation, Flow mode"},
        {"VariabelsFlow", L"Variabels, Flow mode"},
    }};
    for (const auto& [control, name] : names)
        if (control == controlName)
            return name;
    return {};
}

std::wstring CurrentModeDescription() { return L"Current mode"; }
