// What the Pipe Run window remembers, what it does with a stored value it
// cannot use, and opening it from the main window.
#include "pipe_run_fixture.h"

#include "modes/modes.h"
#include "modes/pipe_run_opening.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

namespace {

std::string stored(const MemorySettingsStore& store, const std::string& key)
{
    const auto it = store.values.find("Orvandel/PipeRun/" + key);
    return it == store.values.end() ? "(none)" : it->second;
}

TEST(PipeRunSettings, RoundTrip)
{
    MemorySettingsStore store;
    {
        PipeRunSession s{store};
        PipeRun& w = s.window;
        w.start();
        w.choose(w.Series, 1);
        w.choose(w.Units, 1);
        w.type(w.Flow1, "50");
        w.type(w.Temperature, "140");
        w.type(w.Length, "120");
        w.type(w.Fittings, "3,5");
        w.type(w.Roughness, "0.002");
        w.type(w.VelocityLimit, "6");
        w.type(w.LossLimit, "4");
        w.choose(w.PipeSize, 5);
        w.moveWindow(3000, 2000);
        w.click(w.Close);
        EXPECT_EQ(s.recorder.closed.size(), 1u);
    }
    EXPECT_EQ(stored(store, "Units"), "US");
    EXPECT_EQ(stored(store, "Series"), "Steel ASME B36.10M Sch 40");
    EXPECT_EQ(stored(store, "Roughness"), "0.002");
    EXPECT_EQ(stored(store, "Fittings"), "3.5"); // plain, whatever the region

    PipeRunSession again{store};
    PipeRun& w = again.window;
    w.start();
    EXPECT_EQ(w.Units.text(), "US customary");
    EXPECT_EQ(w.Series.text(), "Steel ASME B36.10M Sch 40");
    EXPECT_EQ(w.Temperature.text(), "140");
    EXPECT_EQ(w.Length.text(), "120");
    EXPECT_EQ(w.Fittings.text(), "3.5");
    EXPECT_EQ(w.Roughness.text(), "0.002");
    EXPECT_EQ(w.VelocityLimit.text(), "6");
    EXPECT_EQ(w.LossLimit.text(), "4");
    EXPECT_EQ(w.TemperatureUnit.caption(), "[\u00b0F]");
    EXPECT_EQ(w.geometry().left, 3000);
    EXPECT_EQ(w.geometry().top, 2000);
    // The run at hand is not kept.
    EXPECT_EQ(w.Flow1.text(), "");
    EXPECT_EQ(w.PipeSize.listIndex(), 0);
    // A switch to SI now converts what was loaded (140 °F = 60 °C); it does
    // not bring back the defaults the load replaced.
    w.choose(w.Units, 0);
    EXPECT_EQ(w.Temperature.text(), "60");
}

// The series' own roughness is not stored as an override: a later window
// with another series gets that series' own.
TEST(PipeRunSettings, SeriesRoughnessIsNotAnOverride)
{
    MemorySettingsStore store;
    {
        PipeRunSession s{store};
        s.window.start();
        s.window.close();
    }
    EXPECT_EQ(stored(store, "Roughness"), "");
    store.values["Orvandel/PipeRun/Series"] = "PE100 SDR 11";
    PipeRunSession again{store};
    again.window.start();
    EXPECT_EQ(again.window.Roughness.text(), "0.007");
}

TEST(PipeRunSettings, GarbageFallsBackToTheDefault)
{
    const struct {
        const char* key;
        const char* value;
    } garbage[] = {
        {"Units", "us"},          {"Units", ""},              {"Series", "Steel"},   {"Series", "3"},
        {"Temperature", "abc"},   {"Temperature", "200"},     {"Temperature", "-1"}, {"Length", "-5"},
        {"Length", "1e400"},      {"Fittings", "nan"},        {"Fittings", "1e5"},   {"Roughness", "9"},
        {"Roughness", "0x1"},     {"VelocityLimit", "inf"},   {"VelocityLimit", ""}, {"LossLimit", "12 Pa"},
        {"LossLimit", "-0.1"},    {"Left", "left"},           {"Top", "1e999"},
    };
    MemorySettingsStore fresh;
    PipeRunSession defaults{fresh};
    defaults.window.start();
    for (const auto& g : garbage) {
        MemorySettingsStore store;
        store.values[std::string("Orvandel/PipeRun/") + g.key] = g.value;
        PipeRunSession s{store};
        s.window.start();
        for (const Control* c : s.window.controls())
            EXPECT_EQ(c->displayText(), defaults.window.find(c->name())->displayText())
                << g.key << "=" << g.value << ": " << c->name();
        EXPECT_EQ(s.window.geometry().left, defaults.window.geometry().left) << g.key;
        EXPECT_EQ(s.window.geometry().top, defaults.window.geometry().top) << g.key;
    }
}

// Stored US texts are read in US units: 302 °F is accepted there, not in °C.
TEST(PipeRunSettings, StoredTextsAreInTheStoredUnits)
{
    MemorySettingsStore store;
    store.values["Orvandel/PipeRun/Units"] = "US";
    store.values["Orvandel/PipeRun/Temperature"] = "302";
    PipeRunSession s{store};
    s.window.start();
    EXPECT_EQ(s.window.Temperature.text(), "302");
    store.values["Orvandel/PipeRun/Units"] = "SI";
    PipeRunSession si{store};
    si.window.start();
    EXPECT_EQ(si.window.Temperature.text(), "20");
}

// Entries are stored as plain numbers and shown in the mark of the region the
// window opens in: after a change of region every entry reads as it was
// meant, none keeps the mark it was typed with.
TEST(PipeRunSettings, StoredNumbersFollowTheRegion)
{
    MemorySettingsStore store;
    {
        PipeRunSession s{store, '.'};
        s.window.start();
        s.window.type(s.window.Length, "1,000"); // a thousand metres, in a region writing a point
        s.window.type(s.window.Roughness, "0.05");
        s.window.type(s.window.VelocityLimit, " 1.5 ");
        s.window.close();
    }
    EXPECT_EQ(stored(store, "Length"), "1000");
    EXPECT_EQ(stored(store, "Roughness"), "0.05");
    EXPECT_EQ(stored(store, "VelocityLimit"), "1.5");
    PipeRunSession comma{store, ','};
    comma.window.start();
    EXPECT_EQ(comma.window.Length.text(), "1000");
    EXPECT_EQ(comma.window.Roughness.text(), "0,05");
    EXPECT_EQ(comma.window.VelocityLimit.text(), "1,5");
    EXPECT_EQ(comma.window.Temperature.text(), "20");
    // Texts stored as typed by earlier versions read the same way.
    store.values["Orvandel/PipeRun/LossLimit"] = "250,5";
    PipeRunSession older{store, ','};
    older.window.start();
    EXPECT_EQ(older.window.LossLimit.text(), "250,5");
}

// The main window in each of its modes, and what the Pipe Run window takes
// from it. The main window is not changed by being read.
class OpeningFromTheMainWindow : public ::testing::Test {
protected:
    std::vector<std::string> mainTexts() const
    {
        std::vector<std::string> texts;
        for (const Control* c : main.controls())
            texts.push_back(c->name() + "=" + c->displayText());
        return texts;
    }

    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 main{store, end, '.'};
    Modes modes{main};
    PipeRunSession s{store};
};

TEST_F(OpeningFromTheMainWindow, DnModeGivesItsFlowAndDiameter)
{
    main.start();
    main.type(main.ComboLPM_DN, "100"); // 2 m/s: 32.6 mm, DN 32
    ASSERT_EQ(main.ComboDN_DN.text(), "32");
    const auto before = mainTexts();
    StartFromMainWindow(s.window, s.handlers, main);
    EXPECT_EQ(mainTexts(), before);
    EXPECT_EQ(main.focused(), &main.ComboLPM_DN);
    EXPECT_EQ(s.window.Flow1.text(), "100");
    EXPECT_EQ(s.window.Flow2.text(), "6");
    EXPECT_EQ(s.window.PipeSize.text(), "DN 32");
    EXPECT_EQ(s.window.ResultSize.text(), "DN 32");
    EXPECT_EQ(end.ends, 0);
}

TEST_F(OpeningFromTheMainWindow, VelocityAndFlowModes)
{
    main.start();
    main.click(main.Command_Velocity);
    main.choose(main.ComboDN_Velocity, 5); // DN 50
    main.type(main.ComboLPM_Velocity, "250");
    StartFromMainWindow(s.window, s.handlers, main);
    EXPECT_EQ(s.window.Flow1.text(), "250");
    EXPECT_EQ(s.window.PipeSize.text(), "DN 50");

    PipeRunSession flowMode{store};
    main.click(main.Command_Flow);
    main.choose(main.ComboDN_Flow, 3); // DN 32 at 2 m/s: the main window computes the flow
    ASSERT_FALSE(main.ComboLPM_Flow.text().empty());
    StartFromMainWindow(flowMode.window, flowMode.handlers, main);
    EXPECT_EQ(flowMode.window.Flow1.text(), main.ComboLPM_Flow.text());
    EXPECT_EQ(flowMode.window.PipeSize.text(), "DN 32");
}

// The main window reads a comma as a decimal mark: its "1,000" is 1 l/min,
// and comes over as that number, never as a thousand.
TEST_F(OpeningFromTheMainWindow, ItsFlowComesAsTheNumberItRead)
{
    main.start();
    main.type(main.ComboLPM_DN, "1,000");
    StartFromMainWindow(s.window, s.handlers, main);
    EXPECT_EQ(s.window.Flow1.text(), "1.000");
    EXPECT_EQ(s.window.Flow2.text(), "0.06");

    Form1 commaMain{store, end, ','};
    Modes commaModes{commaMain};
    PipeRunSession comma{store, ','};
    commaMain.start();
    commaMain.type(commaMain.ComboLPM_DN, "12.5");
    StartFromMainWindow(comma.window, comma.handlers, commaMain);
    EXPECT_EQ(comma.window.Flow1.text(), "12,5");
}

// Where the remembered series has no such DN, or US units put l/min second.
TEST_F(OpeningFromTheMainWindow, SeriesWithoutDnAndUsUnits)
{
    store.values["Orvandel/PipeRun/Series"] = "Copper EN 1057";
    store.values["Orvandel/PipeRun/Units"] = "US";
    main.start();
    main.type(main.ComboLPM_DN, "100");
    StartFromMainWindow(s.window, s.handlers, main);
    EXPECT_EQ(s.window.PipeSize.text(), "Smallest within limits");
    EXPECT_EQ(s.window.Flow2.text(), "100");      // l/min
    EXPECT_EQ(s.window.Flow1.text(), "26.4172"); // gpm
    EXPECT_EQ(&s.handlers.leadingFlow(), &s.window.Flow2);
}

} // namespace
