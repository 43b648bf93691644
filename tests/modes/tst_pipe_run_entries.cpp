// Wrong entries, the status that names them, and the conversions of entry
// texts between units. The bounds in the messages are worked out here from
// the accepted ranges entry_check.h documents and the exact unit factors
// (1e-9 m³/s = 6e-5 l/min; 100 m³/s = 1585032.3 gpm; 1e6 m = 3280839.9 ft;
// 5 mm = 0.19685 in; 100 m/s = 328.084 ft/s), rounded into the range.
#include "modes/pipe_run_calculation.h"
#include "modes/pipe_run_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

PipeRunEntries goodEntries(UnitSystem units = UnitSystem::Si)
{
    PipeRunEntries e;
    e.units = units;
    e.flowUnit = FlowUnitsOf(units)[0];
    e.flow = "100";
    e.temperature = units == UnitSystem::Us ? "68" : "20";
    e.length = "10";
    e.lossCoefficients = "0";
    e.roughness = units == UnitSystem::Us ? "0.0018" : "0.045";
    e.velocityLimit = units == UnitSystem::Us ? "5" : "1.5";
    e.lossLimit = units == UnitSystem::Us ? "2.5" : "250";
    return e;
}

void expectNoResults(const PipeRunOutcome& o)
{
    for (const std::string* text : {&o.size, &o.outsideByWall, &o.insideDiameter, &o.velocity, &o.reynolds, &o.regime,
                                    &o.frictionFactor, &o.lossPerLength, &o.runLoss, &o.head, &o.density,
                                    &o.viscosity, &o.smallestSize})
        EXPECT_EQ(*text, "");
    EXPECT_FALSE(o.velocityOverLimit || o.lossOverLimit || o.noSizeWithinLimits);
}

// A wrong text typed into one field, and the entry the status must then name.
struct BadEntry {
    const char* name;
    std::string PipeRunEntries::*typedInto;
    RunEntry entry;
    UnitSystem units;
    FlowUnit flowUnit;
    const char* text;
    const char* status;
};

void PrintTo(const BadEntry& b, std::ostream* os) { *os << b.name; }

using E = PipeRunEntries; // where each wrong text is typed
constexpr auto Si = UnitSystem::Si;
constexpr auto Us = UnitSystem::Us;
constexpr auto Lpm = FlowUnit::LitresPerMinute;
constexpr auto Cmh = FlowUnit::CubicMetresPerHour;
constexpr auto Gpm = FlowUnit::UsGallonsPerMinute;

const BadEntry kBadEntries[] = {
    {"flow_empty", &E::flow, RunEntry::Flow, Si, Lpm, "  ", "Enter the flow"},
    {"flow_text", &E::flow, RunEntry::Flow, Si, Lpm, "12 l", "The flow must be a number"},
    {"flow_inf", &E::flow, RunEntry::Flow, Si, Lpm, "inf", "The flow must be a number"},
    {"flow_separators_out_of_order", &E::flow, RunEntry::Flow, Si, Lpm, "1.234,5", "The flow must be a number"},
    {"flow_grouping_or_decimal", &E::flow, RunEntry::Flow, Si, Lpm, "1,000e3", "The flow must be a number"},
    {"flow_negative", &E::flow, RunEntry::Flow, Si, Lpm, "-1", "The flow cannot be below 0"},
    {"flow_too_small_lpm", &E::flow, RunEntry::Flow, Si, Lpm, "0.00001",
     "The flow must be 0 or 0.00006 to 6000000 l/min"},
    // 1e-9 m³/s is 3.6e-6 m³/h, but 3.6e-6 / 3600 falls just below 1e-9 in binary: the next figure up.
    {"flow_too_large_cmh", &E::flow, RunEntry::Flow, Si, Cmh, "400000",
     "The flow must be 0 or 0.00000361 to 360000 m\u00b3/h"},
    {"flow_too_large_gpm", &E::flow, RunEntry::Flow, Us, Gpm, "2e6", "The flow must be 0 or 0.0000159 to 1580000 gpm"},
    {"flow_beyond_double", &E::flow, RunEntry::Flow, Si, Lpm, "1e400",
     "The flow must be 0 or 0.00006 to 6000000 l/min"},
    {"temperature_empty", &E::temperature, RunEntry::Temperature, Si, Lpm, "", "Enter the water temperature"},
    {"temperature_below", &E::temperature, RunEntry::Temperature, Si, Lpm, "-1",
     "The water temperature must be 0 to 150 \u00b0C"},
    {"temperature_above", &E::temperature, RunEntry::Temperature, Si, Lpm, "150.01",
     "The water temperature must be 0 to 150 \u00b0C"},
    {"temperature_us", &E::temperature, RunEntry::Temperature, Us, Gpm, "20",
     "The water temperature must be 32 to 302 \u00b0F"},
    {"length_text", &E::length, RunEntry::Length, Si, Lpm, "ten", "The length must be a number"},
    {"length_negative", &E::length, RunEntry::Length, Si, Lpm, "-0.5", "The length cannot be below 0"},
    {"length_huge", &E::length, RunEntry::Length, Si, Lpm, "2e6", "The length must be 0 to 1000000 m"},
    {"length_huge_us", &E::length, RunEntry::Length, Us, Gpm, "4e6", "The length must be 0 to 3280000 ft"},
    {"fittings_empty", &E::lossCoefficients, RunEntry::LossCoefficients, Si, Lpm, "", "Enter the fittings' \u03a3K"},
    {"fittings_huge", &E::lossCoefficients, RunEntry::LossCoefficients, Si, Lpm, "10001",
     "The fittings' \u03a3K must be 0 to 10000"},
    {"roughness_negative", &E::roughness, RunEntry::Roughness, Si, Lpm, "-0.01", "The roughness cannot be below 0"},
    {"roughness_huge", &E::roughness, RunEntry::Roughness, Si, Lpm, "6", "The roughness must be 0 to 5 mm"},
    {"roughness_huge_us", &E::roughness, RunEntry::Roughness, Us, Gpm, "0.2", "The roughness must be 0 to 0.196 in"},
    {"velocity_limit_text", &E::velocityLimit, RunEntry::VelocityLimit, Si, Lpm, "0x10",
     "The velocity limit must be a number"},
    {"velocity_limit_huge_us", &E::velocityLimit, RunEntry::VelocityLimit, Us, Gpm, "400",
     "The velocity limit must be 0 to 328 ft/s"},
    {"loss_limit_empty", &E::lossLimit, RunEntry::LossLimit, Si, Lpm, "", "Enter the loss limit"},
    {"loss_limit_huge", &E::lossLimit, RunEntry::LossLimit, Si, Lpm, "1e7", "The loss limit must be 0 to 1000000 Pa/m"},
    {"loss_limit_huge_us", &E::lossLimit, RunEntry::LossLimit, Us, Gpm, "1e5",
     "The loss limit must be 0 to 10000 ft/100 ft"},
};

class WrongEntry : public ::testing::TestWithParam<BadEntry> {};

TEST_P(WrongEntry, EmptiesTheResultsAndNamesTheEntry)
{
    const BadEntry& b = GetParam();
    PipeRunEntries e = goodEntries(b.units);
    e.flowUnit = b.flowUnit;
    e.flow = std::string(EntryText(FlowIn(b.flowUnit, 100.0 / 60000), '.'));
    ASSERT_FALSE(CalculatePipeRun(e).problem) << "the other entries must be good";
    e.*b.typedInto = b.text;
    const PipeRunOutcome o = CalculatePipeRun(e);
    ASSERT_TRUE(o.problem);
    EXPECT_EQ(o.problem->entry, b.entry);
    EXPECT_EQ(o.status, b.status);
    expectNoResults(o);
}

INSTANTIATE_TEST_SUITE_P(Table, WrongEntry, ::testing::ValuesIn(kBadEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// Every number an out-of-range message states is one the entry accepts, in
// every unit, so that typing what the message says always helps.
TEST(WrongEntry, StatedBoundsAreAccepted)
{
    for (const UnitSystem units : {Si, Us})
        for (const FlowUnit flowUnit : {Lpm, Cmh, Gpm})
            for (const RunEntry entry : kPipeRunEntryOrder) {
                const std::string text = ProblemText({entry, EntryFault::OutOfRange}, units, flowUnit, '.');
                const auto from = text.find(" be ") + 4;
                std::string rest = text.substr(from);
                if (rest.starts_with("0 or "))
                    rest.erase(0, 5);
                const std::string least = rest.substr(0, rest.find(" to "));
                std::string most = rest.substr(rest.find(" to ") + 4);
                most = most.substr(0, most.find(' '));
                for (const std::string& bound : {least, most})
                    EXPECT_FALSE(CheckEntry(entry, bound, units, '.', flowUnit)) << text << ": " << bound;
            }
}

// Two wrong entries: the status names the one higher up in the window, the
// temperature before the length (the reverse of RunEntry's order).
TEST(WrongEntry, TheFirstInTheWindowIsNamed)
{
    PipeRunEntries e = goodEntries();
    e.length = "x";
    e.temperature = "200";
    EXPECT_EQ(CalculatePipeRun(e).problem->entry, RunEntry::Temperature);
    e.flow = "";
    EXPECT_EQ(CalculatePipeRun(e).status, "Enter the flow");
}

// Choices out of range are read as the defaults, never as a crash.
TEST(WrongEntry, ChoicesOutOfRange)
{
    PipeRunEntries e = goodEntries();
    e.size = 99;
    const PipeRunOutcome smallest = CalculatePipeRun(e);
    e.size = kSmallestWithinLimits;
    EXPECT_EQ(smallest.size, CalculatePipeRun(e).size);
    e.series = 99;
    EXPECT_FALSE(CalculatePipeRun(e).problem);
}

struct FlowConversion {
    const char* text;
    FlowUnit from, to;
    char separator;
    const char* expected;
};

TEST(FlowConversion, TheOtherFieldShowsTheSameFlow)
{
    const FlowConversion table[] = {
        {"100", Lpm, Cmh, '.', "6"},                 // × 60/1000
        {"1", Cmh, Lpm, '.', "16.6667"},             // × 1000/60 to six figures
        {"2,5", Cmh, Lpm, ',', "41,6667"},
        {" 0.1 ", Lpm, Cmh, '.', "0.006"},           // not 0.006000000000000001
        {"1", Gpm, Lpm, '.', "3.78541"},             // 3.785411784 l
        {"3.785411784", Lpm, Gpm, '.', "1"},
        {"1234567", Lpm, Cmh, '.', "74074"},         // 74074.02
        {"0", Lpm, Cmh, '.', "0"},
        {"abc", Lpm, Cmh, '.', ""},
        {"-1", Lpm, Cmh, '.', ""},
        {"", Cmh, Lpm, '.', ""},
        {"1e-300", Lpm, Cmh, '.', ""},
    };
    for (const FlowConversion& c : table)
        EXPECT_EQ(ConvertedFlowText(c.text, c.from, c.to, c.separator), c.expected) << c.text;
}

TEST(UnitSwitch, EntriesAreConvertedToTheSameQuantity)
{
    struct Case {
        RunEntry entry;
        const char* si;
        const char* us;
        bool backAsTyped; // six figures each way give the typed text back
    };
    // 30 m = 98.42520 ft; 0.045 mm = 0.001771654 in; 1.5 m/s = 4.921260 ft/s;
    // 250 Pa/m at 20 °C (ρ = 998.3884) = 2.553406 ft per 100 ft.
    // Back, 0.00177165 in is 0.04499991 mm: the window keeps the texts of
    // the other units to give them back unchanged.
    const Case table[] = {
        {RunEntry::Length, "30", "98.4252", true},
        {RunEntry::Temperature, "20", "68", true},
        {RunEntry::Temperature, "150", "302", true},
        {RunEntry::Roughness, "0.045", "0.00177165", false},
        {RunEntry::VelocityLimit, "1.5", "4.92126", true},
        {RunEntry::LossLimit, "250", "2.55341", true},
        {RunEntry::LossCoefficients, "5", "5", true},
    };
    for (const Case& c : table) {
        EXPECT_EQ(ConvertedEntryText(c.entry, c.si, Si, Us, "20", '.'), c.us) << c.si;
        if (c.backAsTyped) {
            EXPECT_EQ(ConvertedEntryText(c.entry, c.us, Us, Si, "68", '.'), c.si) << c.us;
        }
    }
    // The loss limit's feet of head depend on the water: at 80 °C (ρ = 971.98)
    // 250 Pa/m is 2.622778 ft per 100 ft; a wrong temperature counts as 20 °C.
    EXPECT_EQ(ConvertedEntryText(RunEntry::LossLimit, "250", Si, Us, "80", '.'), "2.62278");
    EXPECT_EQ(ConvertedEntryText(RunEntry::LossLimit, "250", Si, Us, "hot", '.'), "2.55341");
    // What is not a value the entry accepts stays as typed.
    for (const char* kept : {"", "abc", "-3", "1e9"})
        EXPECT_EQ(ConvertedEntryText(RunEntry::Length, kept, Si, Us, "20", '.'), kept);
}

// A value at the very top of its range stays accepted in the other units,
// where six figures would round it over (1e6 m is 3280839.895 ft), and is
// still written in six figures at most.
TEST(UnitSwitch, BoundsStayAcceptedInSixFigures)
{
    const auto figures = [](std::string text) {
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        const auto first = text.find_first_not_of('0');
        return first == std::string::npos ? std::size_t{0} : text.find_last_not_of('0') - first + 1;
    };
    for (const RunEntry entry : {RunEntry::Length, RunEntry::Roughness, RunEntry::VelocityLimit, RunEntry::Temperature})
        for (const char* text : {"1000000", "5", "100", "150", "0"}) {
            if (CheckEntry(entry, text, Si, '.'))
                continue;
            const std::string us = ConvertedEntryText(entry, text, Si, Us, "20", '.');
            EXPECT_FALSE(CheckEntry(entry, us, Us, '.')) << text << " -> " << us;
            EXPECT_LE(figures(us), 6u) << text << " -> " << us;
        }
    EXPECT_EQ(ConvertedEntryText(RunEntry::Length, "1000000", Si, Us, "20", '.'), "3280830");
}

} // namespace
