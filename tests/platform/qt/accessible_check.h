#pragma once

#include <string>

class Form1;
class WindowView;

// What assistive technology is told of each control that shows, compared
// with the model: the window a frame named by its caption; every field named
// by its caption and unit, never by its frame, with the model's text as its
// value and nothing as its description; results read-only and never focused;
// each chooser named "Nominal Diameter", its chosen diameter as value and as
// text, its drop-down list its only child, expandable and closed; the mode
// buttons checked exactly while their mode shows. An empty string when all
// agree, else the first difference.
std::string CompareAccessibleWithModel(const Form1& form, const WindowView& view);
