#pragma once

#include <string>

class Form1;

// The window as designed, as JSON, for the page to build its elements from
// once: the window's caption, size and font; for each control (in the model's
// order, frames before their controls) its name, kind, frame, place and size
// in twips, font, alignment, accessible name and caption label; the
// chooser's list. Texts, and whatever else changes, are read
// through the page's exported calls.
std::string DesignJson(const Form1& form);
