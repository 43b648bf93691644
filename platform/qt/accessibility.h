#pragma once

#include <QString>

struct QMetaObject;

// The model's accessible texts (window/accessible_names.h) as Qt strings.
// What a screen reader says for a field: its caption and unit; for a mode's
// frame: its caption and mode. Empty for other controls, which Qt names by
// their own text.
QString AccessibleName(const QString& controlName);
// The label whose caption names a control, or empty.
QString CaptionLabel(const QString& controlName);
// The part of a control's whole text between two offsets, as assistive
// technology asks for it: an end past the text, or negative, means its end.
QString TextBetween(const QString& whole, int startOffset, int endOffset);

// Makes assistive technology see a top-level widget of the given class as a
// frame named by its title, where Qt would publish a plain widget as a filler.
// The view names its own class, so nothing here depends on the view.
void InstallWindowAccessible(const QMetaObject& windowClass);
