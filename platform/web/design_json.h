#pragma once

#include <string>

class Window;

// The window as designed, as JSON, for the page to build its elements from
// once: the window's name, caption, size, client size and font; for each
// control (in the window's order, frames before their controls) its name,
// kind, role, place and size in twips, font, alignment, spoken name, and its
// frame and caption label by index (-1 for none). Texts, a list's items, and
// whatever else changes, are read through the page's exported calls.
std::string DesignJson(const Window& window);
