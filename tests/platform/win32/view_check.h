#pragma once

#include <string>

class ViewDriver;
class Window;

// The first way the real window differs from its model, or "" when it shows
// exactly what the model holds: each control's text, place and visibility, a
// list's items and choice, what a screen reader reads of it (its name with
// the unit, its role, its value), warnings shown bold and only while they
// say something, and the keyboard focus where the model has it.
std::string CompareViewWithModel(const ViewDriver& driver, const Window& model);
