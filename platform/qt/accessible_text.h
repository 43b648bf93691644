#pragma once

#include <QString>

// The model's accessible texts (window/accessible_names.h) as Qt strings.
// What a screen reader says for a control: its caption and unit, where the
// visible caption alone does not say it all. Empty where the caption (the
// control's buddy label) gives the same words.
QString AccessibleName(const QString& controlName);
// The label whose caption names a control, or empty.
QString CaptionLabel(const QString& controlName);
// The description of the button of the mode that is showing.
QString CurrentModeDescription();
