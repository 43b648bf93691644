#include "window/accessible_names.h"

#include <map>

namespace {
const std::string kVelocity = "Velocity, metres per second";
const std::string kLitres = "Flow, litres per minute";
const std::string kCubicMetres = "Flow, cubic metres per hour";

std::string lookUp(const std::map<std::string, std::string>& table, const std::string& key)
{
    const auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}
} // namespace

std::string AccessibleNames::NameOf(const std::string& controlName)
{
    // Every field has a name of its own: one left without would be named
    // after its frame by some toolkits, even for the moment between being
    // built and being linked to its caption.
    static const std::map<std::string, std::string> names = {
        {"ComboDN_Velocity", "Nominal Diameter"},
        {"ComboDN_Flow", "Nominal Diameter"},
        {"ComboVelocity_DN", kVelocity},
        {"ComboLPM_DN", kLitres},
        {"ComboMPH_DN", kCubicMetres},
        {"ComboDN_DN", "Nominal diameter, result"},
        {"Label18", "Calculated inside diameter, millimetres, result"},
        {"ComboVelocity_Velocity", "Velocity, metres per second, result"},
        {"ComboLPM_Velocity", kLitres},
        {"ComboMPH_Velocity", kCubicMetres},
        {"ComboLPM_Flow", "Flow, litres per minute, result"},
        {"ComboMPH_Flow", "Flow, cubic metres per hour, result"},
        {"ComboVelocity_Flow", kVelocity},
        // A mode's frames say the mode, so that entering one after a mode
        // switch tells which mode is now current.
        {"CalcDN", "Calculation, DN mode"},
        {"VariabelsDN", "Variabels, DN mode"},
        {"CalcVelocity", "Calculation, Velocity mode"},
        {"VariabelsVelocity", "Variabels, Velocity mode"},
        {"CalcFlow", "Calculation, Flow mode"},
        {"VariabelsFlow", "Variabels, Flow mode"},
    };
    return lookUp(names, controlName);
}

std::string AccessibleNames::CaptionLabelOf(const std::string& controlName)
{
    // The caption to the left of each field on its row. The m³/h fields share
    // the "Flow:" caption of the row above and keep only their own names.
    static const std::map<std::string, std::string> captions = {
        {"ComboDN_DN", "Label26"},
        {"Label18", "Label19"},
        {"ComboVelocity_DN", "Label27"},
        {"ComboLPM_DN", "Label25"},
        {"ComboVelocity_Velocity", "Label11"},
        {"ComboDN_Velocity", "Label12"},
        {"ComboLPM_Velocity", "Label13"},
        {"ComboLPM_Flow", "Label8"},
        {"ComboDN_Flow", "Label9"},
        {"ComboVelocity_Flow", "Label10"},
    };
    return lookUp(captions, controlName);
}

std::string AccessibleNames::CurrentModeDescription() { return "Current mode"; }
