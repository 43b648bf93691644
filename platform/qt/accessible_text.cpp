#include "platform/qt/accessible_text.h"

#include <QHash>

namespace {
const QString kVelocity = QStringLiteral("Velocity, metres per second");
const QString kLitres = QStringLiteral("Flow, litres per minute");
const QString kCubicMetres = QStringLiteral("Flow, cubic metres per hour");
const QString kNominal = QStringLiteral("Nominal diameter");
} // namespace

QString AccessibleName(const QString& controlName)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("ComboVelocity_DN"), kVelocity},
        {QStringLiteral("ComboLPM_DN"), kLitres},
        {QStringLiteral("ComboMPH_DN"), kCubicMetres},
        {QStringLiteral("ComboDN_DN"), QStringLiteral("Nominal diameter, result")},
        {QStringLiteral("ComboVelocity_Velocity"), QStringLiteral("Velocity, metres per second, result")},
        {QStringLiteral("ComboDN_Velocity"), kNominal},
        {QStringLiteral("ComboLPM_Velocity"), kLitres},
        {QStringLiteral("ComboMPH_Velocity"), kCubicMetres},
        {QStringLiteral("ComboLPM_Flow"), QStringLiteral("Flow, litres per minute, result")},
        {QStringLiteral("ComboMPH_Flow"), QStringLiteral("Flow, cubic metres per hour, result")},
        {QStringLiteral("ComboDN_Flow"), kNominal},
        {QStringLiteral("ComboVelocity_Flow"), kVelocity},
    };
    return names.value(controlName);
}

QString AccessibleDescription(const QString& controlName)
{
    if (controlName == QLatin1String("Label18"))
        return QStringLiteral("Calculated inside diameter in millimetres");
    return {};
}
