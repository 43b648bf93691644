#pragma once

#include <string>
#include <string_view>

// What a screen reader calls a field: its caption and unit, and for a result
// that it is one, where the captions beside it do not say it all (the m³/h
// rows have no caption of their own, the units stand apart); and a mode's
// frame: its caption and the mode. The same words as every binding's.
// Empty for a control whose own text names it.
std::wstring AccessibleName(std::string_view controlName);
// The description of the button of the mode that is showing.
std::wstring CurrentModeDescription();
