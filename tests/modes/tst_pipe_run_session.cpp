// Random sessions of the Pipe Run window: thousands of actions, bad input
// among them. After every action nothing shows inf or nan, nothing throws,
// the results are exactly a fresh calculation from what the window shows,
// the two flow fields agree, and an over-limit mark shows in words and in
// the spoken name together. PIPE_RUN_SEED repeats a run; a failure prints
// the seed and the actions that led to it.
#include "pipe_run_check.h"
#include "pipe_run_fixture.h"

#include "core/typed_number.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

namespace {

// Texts a user may type or paste: good numbers in both separators and every
// range, bounds, and what is wrong in every way the entries tell apart.
const char* const kTexts[] = {
    "", " ", "0", "1", "2", "7,2", "12.5", "20", "68", "100", "150", "151", "302", "0.045", "0,0015", "1.5", "250",
    "1e3", "2E-2", "1e-9", "1e-300", "1e400", "-0", "-1", "-0.5", "+3", "999999", "1000000", "1e6", "5", "6",
    "1234567", "0.00006", "6000000", "360000", "abc", "12 m", "1,234.5", "0x10", "inf", "nan", "--1", ".", ",5",
    "5.", "1e", "\t42\t", "\u00b0", "3\n4",
};

class Driver {
public:
    explicit Driver(unsigned seed) : m_random(seed) {}

    // One random action on the window; a line saying what it was.
    std::string act(PipeRun& w)
    {
        EntryField* const entries[] = {&w.Flow1, &w.Flow2, &w.Temperature, &w.Length, &w.Fittings,
                                       &w.Roughness, &w.VelocityLimit, &w.LossLimit};
        const int kind = pick(100);
        std::ostringstream line;
        if (kind < 55) {
            EntryField& field = *entries[pick(std::size(entries))];
            std::string text = kTexts[pick(std::size(kTexts))];
            if (pick(4) == 0) // a keystroke more or less on what is there
                text = pick(2) ? field.text() + text.substr(0, 1) : field.text().substr(0, field.text().size() / 2);
            line << "type " << field.name() << " '" << text << "'";
            w.type(field, text);
        } else if (kind < 65) {
            const int index = pick(int(w.Series.items().size()) + 2) - 1;
            line << "choose Series " << index;
            w.choose(w.Series, index);
        } else if (kind < 80) {
            const int index = pick(int(w.PipeSize.items().size()) + 2) - 1;
            line << "choose PipeSize " << index;
            w.choose(w.PipeSize, index);
        } else if (kind < 88) {
            const int index = pick(4) - 1;
            line << "choose Units " << index;
            w.choose(w.Units, index);
        } else if (kind < 94) {
            line << "tab";
            pick(2) ? w.pressTab() : w.pressShiftTab();
        } else {
            line << "copy report";
            w.click(w.CopyReport);
        }
        return line.str();
    }

private:
    int pick(std::size_t n) { return pick(static_cast<int>(n)); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    std::mt19937 m_random;
};

TEST(PipeRunSession, RandomActionsKeepTheWindowTrue)
{
    const char* fromEnvironment = std::getenv("PIPE_RUN_SEED");
    const unsigned seed = fromEnvironment ? static_cast<unsigned>(std::strtoul(fromEnvironment, nullptr, 10))
                                          : std::random_device{}();
    constexpr int kSessions = 20;
    constexpr int kActions = 400;
    for (int session = 0; session < kSessions; ++session) {
        MemorySettingsStore store;
        PipeRunSession s{store, session % 2 ? ',' : '.'};
        s.window.start();
        Driver driver(seed + static_cast<unsigned>(session));
        std::vector<std::string> history;
        for (int step = 0; step < kActions; ++step) {
            ASSERT_NO_THROW(history.push_back(driver.act(s.window)));
            const std::string problem = PipeRunBroken(s.window, s.handlers);
            if (!problem.empty()) {
                std::string trail;
                for (std::size_t i = history.size() > 12 ? history.size() - 12 : 0; i < history.size(); ++i)
                    trail += "\n  " + history[i];
                FAIL() << "PIPE_RUN_SEED=" << seed << " session " << session << " step " << step << ": " << problem
                       << "\nlast actions:" << trail;
            }
        }
        // What the session leaves behind reads back to the same window.
        s.window.close();
        PipeRunSession again{store, session % 2 ? ',' : '.'};
        again.window.start();
        const UnitSystem units = ShownPipeRunEntries(s.window, s.handlers).units;
        const struct {
            const EntryField& field;
            RunEntry entry;
        } kept[] = {{s.window.Temperature, RunEntry::Temperature},
                    {s.window.Length, RunEntry::Length},
                    {s.window.Fittings, RunEntry::LossCoefficients},
                    {s.window.VelocityLimit, RunEntry::VelocityLimit},
                    {s.window.LossLimit, RunEntry::LossLimit},
                    {s.window.Roughness, RunEntry::Roughness}};
        for (const auto& k : kept) {
            // The same number, written plainly: grouping and blanks are not kept.
            const char mark = s.window.decimalSeparator();
            if (!CheckEntry(k.entry, k.field.text(), units, mark)) {
                EXPECT_EQ(again.window.find(k.field.name())->displayText(),
                          RegionalNumber(*PlainNumber(k.field.text(), mark), mark))
                    << k.field.name();
            }
        }
        EXPECT_EQ(again.window.Series.text(), s.window.Series.text());
        EXPECT_EQ(again.window.Units.text(), s.window.Units.text());
    }
}

} // namespace
