#pragma once

#include <QString>

struct QMetaObject;

// The part of a control's whole text between two offsets, as assistive
// technology asks for it: an end past the text, or negative, means its end.
QString TextBetween(const QString& whole, int startOffset, int endOffset);

// Makes assistive technology see a top-level widget of the given class as a
// frame named by its title, where Qt would publish a plain widget as a filler.
// The view names its own class, so nothing here depends on the view.
void InstallWindowAccessible(const QMetaObject& windowClass);
