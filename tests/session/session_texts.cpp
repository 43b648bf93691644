/*
 * Builds entry-field texts from a ChoiceSource in one of three ways: a pick from a fixed table of
 * awkward pastes, a run of hundreds of random digits, or a short number with optional sign,
 * separator, exponent and stray blank. Every decision is a call to choices.below(n), whose result
 * also serves as an index into a table of n entries, so the same sequence of choices rebuilds the
 * same text.
 */
#include "session_texts.h"

#include "choice_source.h"

#include <array>

namespace {

constexpr std::array<const char*, 52> kPastes = {
    "", " ", "0", "0,0", "0.0", "-", "+", "abc", "12abc", "1e39", "-1e39", "1e400", "-1e400", "1e-400",
    "1e-50", "3.4e38", "3.5e38", "3,4028235e38", "3.4028236e38", "-3.4028235E38", "1e308",
    "1.7976931348623157e308", "-1.7976931348623157e308", "1e-45", "1.4e-45", "7e-46", "2 5", "1.2.3", "1,5",
    "1.5,3", " \t-1 ,\n5", "2D2", "25d-1", "1E+2", "3e", "3e-", "--5", "5-3", "0x10", "100", "36", "3", "2",
    "0.1", "1000", "-5", "1e20", "1e-7", "99999999999999999999", "0,005", "17,5", "0.00499999"};

} // namespace

std::string SamplePaste(ChoiceSource& choices) { return kPastes[choices.below(kPastes.size())]; }

std::string LongNumber(ChoiceSource& choices)
{
    // The nines only set the length, 250 plus the draw; the loop then overwrites each one with a
    // drawn digit.
    std::string digits(250 + choices.below(300), '9');
    for (char& d : digits)
        d = static_cast<char>('0' + choices.below(10));
    // The separator goes before a drawn existing digit, never after the last one.
    if (choices.below(2))
        digits.insert(choices.below(static_cast<unsigned>(digits.size())), 1, choices.below(2) ? ',' : '.');
    return digits;
}

std::string RandomNumber(ChoiceSource& choices)
{
    std::string text;
    // Draws 0 to 2 give a minus, 3 a plus, and the rest no sign.
    if (const unsigned s = choices.below(20); s < 3)
        text += '-';
    else if (s == 3)
        text += '+';
    for (unsigned i = choices.below(7); i > 0; --i)
        text += static_cast<char>('0' + choices.below(10));
    if (choices.below(2)) {
        text += choices.below(2) ? ',' : '.';
        for (unsigned i = choices.below(5); i > 0; --i)
            text += static_cast<char>('0' + choices.below(10));
    }
    if (choices.below(7) == 0) {
        text += "eEdD"[choices.below(4)];
        if (const unsigned s = choices.below(3); s < 2)
            text += s ? '-' : '+';
        // One exponent in ten lies from 300 to 419, past double range; the others run from 0 to
        // 45.
        text += std::to_string(choices.below(10) == 0 ? 300 + choices.below(120) : choices.below(46));
    }
    if (!text.empty() && choices.below(20) == 0)
        text.insert(choices.below(static_cast<unsigned>(text.size())), 1, " \t\n"[choices.below(3)]);
    return text;
}
