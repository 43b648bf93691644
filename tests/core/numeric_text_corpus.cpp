// Prints the texts the core makes of a fixed, large set of numbers and the
// values it reads from a fixed set of texts, one a line. Every build (Linux,
// Windows, the browser's WebAssembly) must print the same bytes;
// scripts/test-wasm.sh compares them.
#include "core/numeric_text.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// xorshift64*: the same sequence on every platform.
std::uint64_t next(std::uint64_t& state)
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ULL;
}

template <typename Float>
void printTexts(Float value, std::uint64_t bits)
{
    std::printf("%016" PRIx64, bits);
    for (Pattern pattern : {Pattern::Flow, Pattern::Tenths})
        for (char separator : {'.', ','})
            std::printf(" %s|%s", FormatPattern(value, pattern, separator).c_str(),
                        ResultText(value, pattern, separator).c_str());
    std::printf("\n");
}

void printDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    printTexts(value, bits);
}

void printFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    printTexts(value, bits);
}

void printReading(const std::string& text)
{
    const double entry = EntryValue(text);
    const double chooser = ChooserValue(text);
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, &entry, sizeof a);
    std::memcpy(&b, &chooser, sizeof b);
    std::printf("[%s] %016" PRIx64 " %016" PRIx64 "\n", text.c_str(), a, b);
}

} // namespace

int main()
{
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    // Any bit pattern: every magnitude, subnormals, infinities and NaNs.
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t bits = next(state);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        printDouble(d);
        const auto narrow = static_cast<std::uint32_t>(bits >> 32);
        float f;
        std::memcpy(&f, &narrow, sizeof f);
        printFloat(f);
    }
    // Values people type and the program computes, with their rounding ties.
    for (int i = -20000; i <= 20000; ++i) {
        printDouble(i / 1000.0);
        printDouble(i / 7.0);
        printFloat(static_cast<float>(i) / 200.0f);
        printFloat(static_cast<float>(i) * 0.05f + 0.005f);
    }
    // Texts: digits, points, commas, signs, exponents and blanks in any order.
    const char alphabet[] = "0123456789.,-+eEdD 9005";
    for (int i = 0; i < 30000; ++i) {
        std::string text;
        const auto length = next(state) % 24;
        for (std::uint64_t k = 0; k < length; ++k)
            text += alphabet[next(state) % (sizeof alphabet - 1)];
        printReading(text);
    }
    for (const char* text : {"1e400", "-1e400", "1e-400", "2.4703282292062328e-324", "2.4703282292062327e-324",
                             "1.7976931348623158e308", "1.7976931348623157e308", "0.1", "3,4028235e38"})
        printReading(text);
    return 0;
}
