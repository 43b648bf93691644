#include "platform/qt/accessible_text.h"

#include <QHash>

namespace {
const QString kVelocity = QStringLiteral("Velocity, metres per second");
const QString kLitres = QStringLiteral("Flow, litres per minute");
const QString kCubicMetres = QStringLiteral("Flow, cubic metres per hour");
} // namespace

QString AccessibleName(const QString& controlName)
{
    // The choosers are named by their "Nominal Diameter:" captions.
    static const QHash<QString, QString> names = {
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
    };
    return names.value(controlName);
}

QString CaptionLabel(const QString& controlName)
{
    // The caption to the left of each field on its row. The m³/h fields share
    // the "Flow:" caption of the row above and keep only their own names.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("ComboDN_DN"), QStringLiteral("Label26")},
        {QStringLiteral("Label18"), QStringLiteral("Label19")},
        {QStringLiteral("ComboVelocity_DN"), QStringLiteral("Label27")},
        {QStringLiteral("ComboLPM_DN"), QStringLiteral("Label25")},
        {QStringLiteral("ComboVelocity_Velocity"), QStringLiteral("Label11")},
        {QStringLiteral("ComboDN_Velocity"), QStringLiteral("Label12")},
        {QStringLiteral("ComboLPM_Velocity"), QStringLiteral("Label13")},
        {QStringLiteral("ComboLPM_Flow"), QStringLiteral("Label8")},
        {QStringLiteral("ComboDN_Flow"), QStringLiteral("Label9")},
        {QStringLiteral("ComboVelocity_Flow"), QStringLiteral("Label10")},
    };
    return captions.value(controlName);
}

QString CurrentModeDescription() { return QStringLiteral("Current mode"); }
