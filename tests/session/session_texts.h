#pragma once

#include <string>

class ChoiceSource;

// Texts a user might paste into an entry field, shared by the sessions through
// the model and through the real widgets.

// One of a fixed set of awkward texts: blanks, signs, separators, exponents at
// and beyond single and double precision, letters, line feeds.
std::string SamplePaste(ChoiceSource& choices);
// A number of several hundred digits, far longer than any field shows.
std::string LongNumber(ChoiceSource& choices);
// A number as a person might type it: sign, digits, either separator, now and
// then an exponent or a blank, tab or line feed inside.
std::string RandomNumber(ChoiceSource& choices);
