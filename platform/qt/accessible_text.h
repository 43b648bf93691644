#pragma once

#include <QString>

// What a screen reader says for a control: its label and unit. Empty for
// controls whose own text speaks for them.
QString AccessibleName(const QString& controlName);
// A description for controls whose spoken text is their value.
QString AccessibleDescription(const QString& controlName);
