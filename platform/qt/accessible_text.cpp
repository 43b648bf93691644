#include "platform/qt/accessible_text.h"

#include "window/accessible_names.h"

// The texts are the model's (window/accessible_names.h), shared by every binding.

QString AccessibleName(const QString& controlName)
{
    return QString::fromStdString(AccessibleNames::NameOf(controlName.toStdString()));
}

QString CaptionLabel(const QString& controlName)
{
    return QString::fromStdString(AccessibleNames::CaptionLabelOf(controlName.toStdString()));
}
