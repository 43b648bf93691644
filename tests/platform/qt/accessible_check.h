#pragma once

#include <string>

class Form1;
class Window;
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

// The same for any window, from what its model says of each control: each
// control that shows is named by its spoken name (else its caption label's
// caption without the colon, else its own text) and never by a frame's
// caption; entries and results carry the model's text as value and text,
// results read-only and never focused; a chooser's value is its choice; a
// status line is told as a notification.
std::string CompareAccessibleWithDescriptions(const Window& window, const WindowView& view);
