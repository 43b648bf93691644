/*
 * Turns the model's accessible texts for controls into Qt strings, and cuts a text between two
 * offsets for text interfaces.
 */
#include "platform/qt/accessible_text.h"

#include "window/accessible_names.h"

#include <algorithm>

// The texts are the model's (window/accessible_names.h), shared by every binding.

QString AccessibleName(const QString& controlName)
{
    return QString::fromStdString(AccessibleNames::NameOf(controlName.toStdString()));
}

QString CaptionLabel(const QString& controlName)
{
    return QString::fromStdString(AccessibleNames::CaptionLabelOf(controlName.toStdString()));
}

QString TextBetween(const QString& whole, int startOffset, int endOffset)
{
    if (endOffset < 0 || endOffset > whole.size())
        endOffset = int(whole.size());
    // An out-of-range end means the text's end, and the start is clamped to at most the end, so
    // (3, 1) on "7.25" gives an empty string.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}
