#pragma once

#include <string>

// What assistive technology says for a control, the same in every binding.
namespace AccessibleNames {

// The control's name with its unit, where the visible caption alone does not
// say it all; empty where the caption (its label) gives the same words.
std::string NameOf(const std::string& controlName);
// The label whose caption names a control, or empty.
std::string CaptionLabelOf(const std::string& controlName);
// The description of the button of the mode that is showing.
std::string CurrentModeDescription();

} // namespace AccessibleNames
