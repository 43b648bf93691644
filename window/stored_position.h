#pragma once

#include <string>

// A window position as stored in the settings, in twips: the whole text must
// be a finite number (blanks around it and one leading "+" allowed), else
// `fallback`. A number far beyond any desktop is held at ±100,000,000 twips
// (the binding then brings the window onto a screen); the rest is rounded to
// the nearest twip in single precision, as the main window has always read it.
int StoredPosition(const std::string& text, int fallback);
