#include "platform/qt/accessible_text.h"

#include <QHash>

namespace {
const QString kVelocity = QStringLiteral("Velocity, metres per second");
const QString kLitres = QStringLiteral("Flow, litres per minute");
const QString kCubicMetres = QStringLiteral("Flow, cubic metres per hour");
} // namespace

QString AccessibleName(const QString& controlName)
{
    // Every field has a name of its own: one left without would be named after
    // its frame by Qt, even for the moment between being built and being linked
    // to its caption.
    static const QHash<QString, QString> names = {
        {QStringLiteral("ComboDN_Velocity"), QStringLiteral("Nominal Diameter")},
        {QStringLiteral("ComboDN_Flow"), QStringLiteral("Nominal Diameter")},
        {QStringLiteral("ComboVelocity_DN"), kVelocity},
        {QStringLiteral("ComboLPM_DN"), kLitres},
        {QStringLiteral("ComboMPH_DN"), kCubicMetres},
        {QStringLiteral("ComboDN_DN"), QStringLiteral("Nominal diameter, result")},
        {QStringLiteral("Label18"), QStringLiteral("Calculated inside diameter, millimetres, result")},
        {QStringLiteral("ComboVelocity_Velocity"), QStringLiteral("Velocity, metres per second, result")},
        {QStringLiteral("ComboLPM_Velocity"), kLitres},
        {QStringLiteral("ComboMPH_Velocity"), kCubicMetres},
        {QStringLiteral("ComboLPM_Flow"), QStringLiteral("Flow, litres per minute, result")},
        {QStringLiteral("ComboMPH_Flow"), QStringLiteral("Flow, cubic metres per hour, result")},
        {QStringLiteral("ComboVelocity_Flow"), kVelocity},
        // A mode's frames say the mode, so that entering one after a mode
        // switch tells which mode is now current.
        {QStringLiteral("CalcDN"), QStringLiteral("Calculation, DN mode")},
        {QStringLiteral("VariabelsDN"), QStringLiteral("Variabels, DN mode")},
        {QStringLiteral("CalcVelocity"), QStringLiteral("Calculation, Velocity mode")},
        {QStringLiteral("VariabelsVelocity"), QStringLiteral("Variabels, Velocity mode")},
        {QStringLiteral("CalcFlow"), QStringLiteral("Calculation, Flow mode")},
        {QStringLiteral("VariabelsFlow"), QStringLiteral("Variabels, Flow mode")},
    };
    return names.value(controlName);
}

QString CaptionLabel(const QString& controlName)
{
    // The caption to the left of each field on its row. Entries have none: a
    // screen reader speaks a field's caption instead of its name, and only the
    // name says the unit ("Flow, litres per minute" where the caption says
    // "Flow:"). The m³/h fields share the "Flow:" caption of the row above.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("ComboDN_DN"), QStringLiteral("Label26")},
        {QStringLiteral("Label18"), QStringLiteral("Label19")},
        {QStringLiteral("ComboVelocity_Velocity"), QStringLiteral("Label11")},
        {QStringLiteral("ComboDN_Velocity"), QStringLiteral("Label12")},
        {QStringLiteral("ComboLPM_Flow"), QStringLiteral("Label8")},
        {QStringLiteral("ComboDN_Flow"), QStringLiteral("Label9")},
    };
    return captions.value(controlName);
}
