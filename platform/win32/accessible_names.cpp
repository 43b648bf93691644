#include "platform/win32/accessible_names.h"

#include "platform/win32/utf.h"
#include "window/accessible_names.h"

// The words are the model's (window/accessible_names.h), shared by every binding.

std::wstring AccessibleName(std::string_view controlName)
{
    return Widen(AccessibleNames::NameOf(std::string(controlName)));
}

std::wstring CurrentModeDescription() { return Widen(AccessibleNames::CurrentModeDescription()); }
