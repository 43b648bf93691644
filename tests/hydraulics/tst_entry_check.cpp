// The pipe-run entries: each bad entry names its own fault, good ones read
// to the right SI value, and nothing any text can hold makes a result or a
// result text infinite, NaN or written with an exponent.
#include "hydraulics/entry_check.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// One row of kCases: a text typed into one entry under given units, flow unit and decimal mark,
// and either the fault the check must report or, when fault is empty, the SI value it must read.
// name becomes the gtest case name, so it must be unique and made only of letters, digits and
// underscores.
struct EntryCase {
    const char* name;
    RunEntry entry;
    const char* text;
    UnitSystem units;
    FlowUnit flowUnit;
    std::optional<EntryFault> fault;
    double value; // in SI, when there is no fault
    char mark = '.'; // the region's decimal mark
};

constexpr auto Si = UnitSystem::Si;
constexpr auto Us = UnitSystem::Us;
constexpr auto Lpm = FlowUnit::LitresPerMinute;
constexpr auto M3h = FlowUnit::CubicMetresPerHour;
constexpr auto Gpm = FlowUnit::UsGallonsPerMinute;
// An empty optional: the row's text must be accepted and its value compared.
constexpr std::optional<EntryFault> None;
constexpr auto Empty = EntryFault::Empty;
constexpr auto NotANumber = EntryFault::NotANumber;
constexpr auto BelowZero = EntryFault::BelowZero;
constexpr auto OutOfRange = EntryFault::OutOfRange;

// The expected SI values trace the conversions: l/min over 60000 and m³/h over 3600 give m³/s
// (1,234.5 l/min is 0.020575 m³/s), feet times 0.3048 (100 ft is 30.48 m), inches times 25.4 give
// millimetres of roughness, and °F goes through (F − 32) / 1.8, so 302 °F is 150 °C and 212 °F is
// 100 °C. The flow pair 5e-5 and 7e-5 l/min puts the least accepted flow between 8.3e-10 and
// 1.17e-9 m³/s, and 360000 m³/h is exactly 100 m³/s.
const EntryCase kCases[] = {
    {"flow_empty", RunEntry::Flow, "", Si, Lpm, Empty, 0},
    {"flow_blanks", RunEntry::Flow, " \t ", Si, Lpm, Empty, 0},
    {"flow_letters", RunEntry::Flow, "abc", Si, Lpm, NotANumber, 0},
    {"flow_with_unit", RunEntry::Flow, "12 l/min", Si, Lpm, NotANumber, 0},
    // A separator that could group digits is never read as the decimal mark.
    {"flow_grouped", RunEntry::Flow, "1,234.5", Si, Lpm, None, 1234.5 / 60000},
    {"flow_grouped_comma_region", RunEntry::Flow, "1.234,5", Si, Lpm, None, 1234.5 / 60000, ','},
    {"flow_marks_out_of_order", RunEntry::Flow, "1.234,5", Si, Lpm, NotANumber, 0},
    {"flow_grouped_with_exponent", RunEntry::Flow, "1,000e3", Si, Lpm, NotANumber, 0},
    {"flow_grouped_unevenly", RunEntry::Flow, "1,00,000", Si, Lpm, NotANumber, 0},
    {"flow_grouped_then_comma", RunEntry::Flow, "1,000,5", Si, Lpm, NotANumber, 0},
    {"flow_point_in_comma_region", RunEntry::Flow, "36.5", Si, Lpm, None, 36.5 / 60000, ','},
    {"flow_comma_cannot_group", RunEntry::Flow, "1,0005", Si, Lpm, None, 1.0005 / 60000},
    {"flow_comma_after_zero", RunEntry::Flow, "0,045", Si, M3h, None, 0.045 / 3600},
    {"length_thousand_feet", RunEntry::Length, "1,000", Us, Gpm, None, 304.8},
    {"length_thousand_comma_region", RunEntry::Length, "1.000", Si, Lpm, None, 1000, ','},
    {"length_millions", RunEntry::Length, "1,000,000", Si, Lpm, None, 1e6},
    {"length_grouped_negative", RunEntry::Length, "-1,000", Si, Lpm, BelowZero, 0},
    {"temperature_thousand", RunEntry::Temperature, "1,000", Si, Lpm, OutOfRange, 0},
    {"flow_two_points", RunEntry::Flow, "1.2.3", Si, Lpm, NotANumber, 0},
    {"flow_inf", RunEntry::Flow, "inf", Si, Lpm, NotANumber, 0},
    {"flow_nan", RunEntry::Flow, "nan", Si, Lpm, NotANumber, 0},
    {"flow_hex", RunEntry::Flow, "0x10", Si, Lpm, NotANumber, 0},
    {"flow_bare_sign", RunEntry::Flow, "-", Si, Lpm, NotANumber, 0},
    {"flow_bare_point", RunEntry::Flow, ".", Si, Lpm, NotANumber, 0},
    {"flow_bare_exponent", RunEntry::Flow, "1e", Si, Lpm, NotANumber, 0},
    {"flow_two_signs", RunEntry::Flow, "+-1", Si, Lpm, NotANumber, 0},
    {"flow_negative", RunEntry::Flow, "-1", Si, Lpm, BelowZero, 0},
    {"flow_minus_zero", RunEntry::Flow, "-0", Si, Lpm, None, 0},
    {"flow_zero", RunEntry::Flow, "0", Si, Lpm, None, 0},
    {"flow_comma", RunEntry::Flow, " 36,5 ", Si, Lpm, None, 36.5 / 60000},
    {"flow_plus_exponent", RunEntry::Flow, "+1.5e1", Si, M3h, None, 15.0 / 3600},
    {"flow_point_first", RunEntry::Flow, ".5", Si, M3h, None, 0.5 / 3600},
    {"flow_gpm", RunEntry::Flow, "100", Us, Gpm, None, 100 * 3.785411784 / 60000},
    {"flow_beyond_double", RunEntry::Flow, "1e400", Si, Lpm, OutOfRange, 0},
    {"flow_below_double", RunEntry::Flow, "1e-400", Si, Lpm, OutOfRange, 0},
    {"flow_above_100_m3_s", RunEntry::Flow, "360001", Si, M3h, OutOfRange, 0},
    {"flow_at_100_m3_s", RunEntry::Flow, "360000", Si, M3h, None, 100},
    {"flow_below_least", RunEntry::Flow, "5e-5", Si, Lpm, OutOfRange, 0}, // 8.3e-10 m³/s
    {"flow_above_least", RunEntry::Flow, "7e-5", Si, Lpm, None, 7e-5 / 60000},
    {"length_negative", RunEntry::Length, "-5", Si, Lpm, BelowZero, 0},
    {"length_too_long", RunEntry::Length, "2e6", Si, Lpm, OutOfRange, 0},
    {"length_feet", RunEntry::Length, "100", Us, Gpm, None, 30.48},
    {"k_negative", RunEntry::LossCoefficients, "-0.5", Si, Lpm, BelowZero, 0},
    {"k_word", RunEntry::LossCoefficients, "two", Si, Lpm, NotANumber, 0},
    {"k_too_many", RunEntry::LossCoefficients, "10001", Si, Lpm, OutOfRange, 0},
    {"temperature_empty", RunEntry::Temperature, "", Si, Lpm, Empty, 0},
    {"temperature_freezing", RunEntry::Temperature, "0", Si, Lpm, None, 0},
    {"temperature_below_0", RunEntry::Temperature, "-0.1", Si, Lpm, OutOfRange, 0},
    {"temperature_150", RunEntry::Temperature, "150", Si, Lpm, None, 150},
    {"temperature_above_150", RunEntry::Temperature, "150.0001", Si, Lpm, OutOfRange, 0},
    {"temperature_302F", RunEntry::Temperature, "302", Us, Gpm, None, 150},
    {"temperature_303F", RunEntry::Temperature, "303", Us, Gpm, OutOfRange, 0},
    {"temperature_31F", RunEntry::Temperature, "31", Us, Gpm, OutOfRange, 0},
    {"temperature_212F", RunEntry::Temperature, "212", Us, Gpm, None, 100},
    {"roughness_5mm", RunEntry::Roughness, "5", Si, Lpm, None, 5},
    {"roughness_above_5mm", RunEntry::Roughness, "5.001", Si, Lpm, OutOfRange, 0},
    {"roughness_negative", RunEntry::Roughness, "-0.1", Si, Lpm, BelowZero, 0},
    {"roughness_inches", RunEntry::Roughness, "0.0018", Us, Gpm, None, 0.0018 * 25.4},
    {"roughness_too_many_inches", RunEntry::Roughness, "0.2", Us, Gpm, OutOfRange, 0}, // 5.08 mm
    {"velocity_limit_negative", RunEntry::VelocityLimit, "-1", Si, Lpm, BelowZero, 0},
    {"velocity_limit_too_high", RunEntry::VelocityLimit, "101", Si, Lpm, OutOfRange, 0},
    {"velocity_limit_feet", RunEntry::VelocityLimit, "5", Us, Gpm, None, 5 * 0.3048},
    {"loss_limit_too_high", RunEntry::LossLimit, "1e7", Si, Lpm, OutOfRange, 0},
    {"loss_limit_too_high_us", RunEntry::LossLimit, "2e4", Us, Gpm, OutOfRange, 0},
    {"loss_limit_empty", RunEntry::LossLimit, "", Si, Lpm, Empty, 0},
};

// Parameterised over kCases; the fixture adds nothing to the gtest base.
class OneEntry : public ::testing::TestWithParam<EntryCase> {};

// Each entry alone, and the same text in a set of otherwise good entries:
// the check names that entry and that fault, or reads the value.
TEST_P(OneEntry, NamesItsFaultOrReadsItsValue)
{
    // The single-entry check sees the row's text alone and must return the same optional fault,
    // nullopt meaning accepted.
    const EntryCase& c = GetParam();
    EXPECT_EQ(CheckEntry(c.entry, c.text, c.units, c.mark, c.flowUnit), c.fault);

    // Baseline entries in RunEntries' member order (flow, flow unit, length, K, temperature,
    // roughness, velocity limit, loss limit, units, mark), chosen to pass in both unit systems: 68
    // °F is the 20 °C used for SI. Only the field replaced below can then raise a problem.
    RunEntries e{"1", c.flowUnit, "10", "1", c.units == Us ? "68" : "20", "0.045", "1.5", "250", c.units, c.mark};
    // Indexed by the RunEntry value, so this array and read below depend on the enumerators
    // running Flow, Length, LossCoefficients, Temperature, Roughness, VelocityLimit, LossLimit
    // from 0; reordering the enum would swap fields here with no compile error. The fields are
    // string_views pointing at the row's literal texts.
    std::string_view* field[] = {&e.flow, &e.length, &e.lossCoefficients, &e.temperature, &e.roughness,
                                 &e.velocityLimit, &e.lossLimit};
    *field[static_cast<int>(c.entry)] = c.text;
    const EntryCheck check = CheckEntries(e);
    // With every other entry good, the combined check must name this entry and the same fault the
    // single check gave.
    if (c.fault) {
        ASSERT_TRUE(check.problem.has_value());
        EXPECT_EQ(check.problem->entry, c.entry);
        EXPECT_EQ(check.problem->fault, *c.fault);
        return;
    }
    ASSERT_FALSE(check.problem.has_value());
    // Same order as field; the two limits come from check.limits, the rest from check.input, all
    // in SI.
    const double read[] = {check.input.flow, check.input.length, check.input.lossCoefficients,
                           check.input.temperature, check.input.roughness, check.limits.velocity,
                           check.limits.lossPerLength};
    const double got = read[static_cast<int>(c.entry)];
    // The tolerance is relative, so for the zero rows (flow 0 and -0, temperature 0) it is 0 and
    // the value must be exactly zero.
    EXPECT_NEAR(got, c.value, 1e-14 * std::fabs(c.value));
    EXPECT_FALSE(std::signbit(got)); // "-0" reads as 0
}

INSTANTIATE_TEST_SUITE_P(Entries, OneEntry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every entry here is bad in its own way (empty flow, length -1, K "x", temperature 200 °C,
// roughness 9 mm, both limits empty), so the one reported shows the check names the first in field
// order.
TEST(Entries, TheFirstWrongEntryIsNamed)
{
    const EntryCheck check = CheckEntries({"", FlowUnit::LitresPerMinute, "-1", "x", "200", "9", "", "", UnitSystem::Si});
    ASSERT_TRUE(check.problem.has_value());
    EXPECT_EQ(check.problem->entry, RunEntry::Flow);
    EXPECT_EQ(check.problem->fault, EntryFault::Empty);
}

TEST(Entries, UsLossLimitIsHeadOfTheWater)
{
    // 4 ft per 100 ft of 20 °C water (998.3884 kg/m³): 0.04 × 998.3884 × 9.80665 = 391.6338 Pa/m.
    const EntryCheck check = CheckEntries({"10", FlowUnit::UsGallonsPerMinute, "100", "0", "68", "0.0018", "4", "4",
                                           UnitSystem::Us});
    ASSERT_FALSE(check.problem.has_value());
    EXPECT_NEAR(check.limits.lossPerLength, 391.6338, 1e-4);
    // 68 °F reads as 20 °C, the temperature whose density the expected loss limit above is worked
    // with.
    EXPECT_NEAR(check.input.temperature, 20, 1e-12);
}

// xorshift64*: the same garbage on every platform.
std::uint64_t next(std::uint64_t& state)
{
    // Zero is a fixed point of these shifts, so the state must start nonzero, as the seed below
    // does.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ULL;
}

std::string garbage(std::uint64_t& state)
{
    // Each digit appears four times, the marks, signs and e/E twice, space, tab and x once: 56
    // characters, so about 40 of every 60 picks are digits.
    static const std::string alphabet = "0123456789012345678901234567890123456789..,,--++eEeE  \tx";
    std::string text;
    // Length 0 to 11, so one text in 12 is empty.
    const auto length = next(state) % 12;
    for (std::uint64_t i = 0; i < length; ++i) {
        // Picks 56 to 59, 4 in 60, append a raw byte instead of an alphabet character.
        const auto pick = next(state) % (alphabet.size() + 4);
        if (pick < alphabet.size())
            text += alphabet[pick];
        else
            text += static_cast<char>(next(state) % 256); // any byte, NUL and UTF-8 pieces included
    }
    return text;
}

// A number as someone might type it: any sign, digits, the region's decimal
// mark or now and then the other, an exponent now and then; most of them in
// range, many not.
std::string typed(std::uint64_t& state, char mark)
{
    // One text in 8 is negative; the integer part runs from 0 to 999.
    std::string text = next(state) % 8 == 0 ? "-" : "";
    text += std::to_string(next(state) % 1000);
    if (next(state) % 2) {
        // A fraction half the time, written with the region's mark three times in four and with
        // the other mark otherwise.
        text += next(state) % 4 ? mark : (mark == ',' ? '.' : ',');
        text += std::to_string(next(state) % 1000);
    }
    // An exponent from e-20 to e20 in one text of 6.
    if (next(state) % 6 == 0) {
        text += 'e';
        text += std::to_string(static_cast<int>(next(state) % 41) - 20);
    }
    return text;
}

bool readable(const std::string& text)
{
    // A result text passes only if non-empty and made of digits, either mark and minus signs,
    // which rules out inf, nan, an exponent or a plus sign.
    return text.find_first_not_of("0123456789.,-") == std::string::npos && !text.empty();
}

// Random texts in every entry, both unit systems: whatever the check lets
// through runs in every size of every series to finite results and plain
// number texts.
TEST(Entries, GarbageNeverGivesInfNanOrExponent)
{
    // Fixed nonzero seed, so each run draws the same 5000 rounds.
    std::uint64_t state = 0x9e3779b97f4a7c15ULL;
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        // Units alternate each round and the mark every two rounds, so each of the four
        // units-and-mark pairs gets 1250 rounds.
        const UnitSystem units = round % 2 ? UnitSystem::Us : UnitSystem::Si;
        const char mark = round % 4 < 2 ? '.' : ',';
        std::string texts[7];
        for (std::string& t : texts)
            t = next(state) % 8 == 0 ? garbage(state) : typed(state, mark);
        // Typed numbers run to 999 and beyond with exponents, while the table accepts temperature
        // only from 0 to 150 °C and roughness only up to 5 mm; forcing both into range half the
        // time lets enough rounds pass all seven entries. Temperature becomes 0 to 150 °C or 32 to
        // 182 °F, roughness "0.00" followed by 0 to 99, such as 0.0042.
        if (next(state) % 2) { // a temperature and a roughness in range now and then
            texts[3] = std::to_string((units == UnitSystem::Us ? 32 : 0) + next(state) % 151);
            texts[4] = mark == ',' ? "0,00" : "0.00";
            texts[4] += std::to_string(next(state) % 100);
        }
        // Assumes FlowUnit has exactly the values 0, 1 and 2.
        const auto flowUnit = static_cast<FlowUnit>(next(state) % 3);
        const EntryCheck check =
            CheckEntries({texts[0], flowUnit, texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], units, mark});
        // Rejected sets are skipped; only what the check lets through must calculate to finite
        // results.
        if (check.problem)
            continue;
        ++accepted;
        const WaterProperties water = WaterAt(check.input.temperature);
        for (const PipeSeries& series : AllPipeSeries()) {
            for (const PipeSize& size : series.sizes) {
                // Every accepted input runs in every size of every series, so extreme entries meet
                // both the smallest and the largest bores.
                const RunResult r = CalculateRun(check.input, water, size.inside);
                for (double v : {r.velocity, r.reynolds, r.frictionFactor, r.lossPerLength, r.runLoss, r.head})
                    ASSERT_TRUE(std::isfinite(v)) << texts[0] << " in " << series.name;
                // Formatted with a comma mark whatever the round's mark was; readable accepts
                // either mark.
                const RunTexts t = ResultTexts(r, units, ',');
                for (const std::string* s : {&t.insideDiameter, &t.velocity, &t.reynolds, &t.frictionFactor,
                                             &t.lossPerLength, &t.runLoss, &t.head, &t.density, &t.viscosity})
                    ASSERT_TRUE(readable(*s)) << '"' << *s << "\" for flow " << texts[0] << " in " << series.name;
            }
            // The result is not checked; the search only has to run over the series with these
            // inputs and limits.
            SmallestSize(series, check.input, check.limits);
        }
    }
    // Guards the test itself: if the generator drifted so that nearly every set were rejected, the
    // loops above would check almost nothing.
    EXPECT_GT(accepted, 100);
}

// The corners of what the entries accept: the least and greatest flow with
// the extremes of every other entry, in every size.
TEST(Entries, CornersStayFinite)
{
    // 4e-6 m³/h is 1.11e-9 m³/s. K 1e4 and velocity limit 100 sit just below the rejected 10001
    // and 101, and the four loops give 16 corner sets.
    for (const char* flow : {"4e-6", "360000"}) // m³/h: just above 1e-9 m³/s, and 100 m³/s
        for (const char* temperature : {"0", "150"})
            for (const char* roughness : {"0", "5"})
                for (const char* length : {"0", "1e6"}) {
                    const EntryCheck check = CheckEntries({flow, FlowUnit::CubicMetresPerHour, length, "1e4",
                                                           temperature, roughness, "100", "1e6", UnitSystem::Si});
                    // Each corner must be accepted; a rejected one would leave its sizes
                    // unchecked.
                    ASSERT_FALSE(check.problem.has_value()) << flow;
                    for (const PipeSeries& series : AllPipeSeries())
                        for (const PipeSize& size : series.sizes) {
                            const RunResult r = CalculateRun(check.input, WaterAt(check.input.temperature), size.inside);
                            // Only the six computed texts are checked here; the inside diameter,
                            // density and viscosity texts are covered by the garbage test.
                            const RunTexts t = ResultTexts(r, UnitSystem::Si, '.');
                            for (const std::string* s : {&t.velocity, &t.reynolds, &t.frictionFactor,
                                                         &t.lossPerLength, &t.runLoss, &t.head})
                                ASSERT_TRUE(readable(*s)) << '"' << *s << "\" flow " << flow << " in " << series.name;
                        }
                }
}

} // namespace
