// Any bytes as an entry text or a chooser text: no crash, never NaN, the
// reading rules hold against each other, and both readings give the very
// double the session oracle's exact reading gives.
#include "core/numeric_text.h"

#include "exact_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s for text of %zu bytes\n", what, text.size());
    std::abort();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double entry = EntryValue(text);
    const double chooser = ChooserValue(text);
    if (std::isnan(entry) || std::isnan(chooser))
        fail("NaN", text);
    if (!sameBits(entry, exact::EntryValue(text)) || !sameBits(chooser, exact::ChooserValue(text)))
        fail("differs from the exact reading", text);

    // The comma step is the only difference between the two readings.
    std::string dotted(text);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    if (ChooserValue(dotted) != entry)
        fail("EntryValue differs from ChooserValue of the dotted text", text);

    // Blanks are ignored wherever they stand.
    std::string solid;
    std::copy_if(dotted.begin(), dotted.end(), std::back_inserter(solid), [](char c) { return !isBlank(c); });
    if (EntryValue(solid) != entry)
        fail("blanks changed the value", text);

    // A leading minus negates a number that has no sign of its own.
    if (!solid.empty() && solid.front() != '-' && solid.front() != '+' && EntryValue("-" + solid) != -entry)
        fail("a leading minus did not negate", text);
    return 0;
}
