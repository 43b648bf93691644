// The Pipe Run window's design as any binding reads it: names, captions,
// units, tab order, places, fonts; and its life: position, closing.
#include "window/pipe_run.h"

#include "tests/window/recording_observer.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"
#include "window/window_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// How far apart, in twips, the vertical centres of a label and the field on
// its row are; a label centred on its field is within a pixel (15 twips).
int offCentre(const Control& label, const Control& field)
{
    const Twips& l = label.geometry();
    const Twips& f = field.geometry();
    return std::abs((2 * l.top + l.height) - (2 * f.top + f.height)) / 2;
}

class PipeRunDesign : public ::testing::Test {
protected:
    MemorySettingsStore store;
    PipeRun run{store, '.'};
};

// The unit in brackets beside each field and the words it is spoken in,
// written here from what each unit is called, not from the code.
TEST_F(PipeRunDesign, EveryFieldIsSpokenWithItsUnit)
{
    const std::map<std::string, std::string> spoken = {
        {"Series", "Pipe series"},
        {"PipeSize", "Size"},
        {"Flow1", "Flow, litres per minute"},
        {"Flow2", "Flow, cubic metres per hour"},
        {"Temperature", "Water temperature, degrees Celsius"},
        {"Length", "Length, metres"},
        {"Fittings", "Fittings, sum of loss coefficients"},
        {"Roughness", "Roughness, millimetres"},
        {"VelocityLimit", "Velocity limit, metres per second"},
        {"LossLimit", "Loss limit, pascals per metre"},
        {"Units", "Units"},
        {"ResultSize", "Size, result"},
        {"OutsideWall", "Outside diameter by wall, millimetres, result"},
        {"InsideDiameter", "Inside diameter, millimetres, result"},
        {"Velocity", "Velocity, metres per second, result"},
        {"Reynolds", "Reynolds number, result"},
        {"Regime", "Flow regime, result"},
        {"FrictionFactor", "Friction factor, result"},
        {"LossPerLength", "Loss per metre, pascals per metre, result"},
        {"RunLoss", "Loss of the run, kilopascals, result"},
        {"Head", "Head, metres, result"},
        {"SmallestSize", "Smallest size within limits, result"},
    };
    std::set<std::string> seen;
    for (const Control* c : run.controls()) {
        const bool field = c->kind() == ControlKind::EntryField || c->kind() == ControlKind::Chooser ||
                           c->kind() == ControlKind::ResultField;
        if (!field)
            continue;
        ASSERT_TRUE(spoken.count(c->name())) << c->name() << " has no expected name";
        EXPECT_EQ(c->spokenName(), spoken.at(c->name()));
        seen.insert(c->name());
        // Each is captioned by the label on its own row, left of it; the
        // second flow field shares the row above's, as in the main window.
        if (c->name() == "Flow2") {
            EXPECT_EQ(c->captionLabel(), nullptr);
            continue;
        }
        const Label* caption = c->captionLabel();
        ASSERT_NE(caption, nullptr) << c->name();
        EXPECT_EQ(caption->frame(), c->frame());
        EXPECT_LT(caption->geometry().left + caption->geometry().width, c->geometry().left + 1) << c->name();
        EXPECT_LE(offCentre(*caption, *c), 15) << c->name();
        EXPECT_EQ(caption->caption().back(), ':') << c->name();
    }
    EXPECT_EQ(seen.size(), spoken.size());
    EXPECT_EQ(run.Status.role(), Role::Status);
    EXPECT_EQ(run.Close.role(), Role::ClosesWindow);
    EXPECT_EQ(run.VelocityMark.role(), Role::Warning);
    EXPECT_EQ(run.LossPerLengthMark.role(), Role::Warning);
    EXPECT_EQ(run.name(), "PipeRun");
    EXPECT_EQ(run.caption(), "Pipe Run");
}

TEST_F(PipeRunDesign, UnitsSitRightOfTheirFields)
{
    const std::map<const Control*, std::pair<const Label*, const char*>> units = {
        {&run.Flow1, {&run.Flow1Unit, "[l/min]"}},
        {&run.Flow2, {&run.Flow2Unit, "[m\u00b3/h]"}},
        {&run.Temperature, {&run.TemperatureUnit, "[\u00b0C]"}},
        {&run.Length, {&run.LengthUnit, "[m]"}},
        {&run.Roughness, {&run.RoughnessUnit, "[mm]"}},
        {&run.VelocityLimit, {&run.VelocityLimitUnit, "[m/s]"}},
        {&run.LossLimit, {&run.LossLimitUnit, "[Pa/m]"}},
        {&run.OutsideWall, {&run.OutsideWallUnit, "[mm]"}},
        {&run.InsideDiameter, {&run.InsideDiameterUnit, "[mm]"}},
        {&run.Velocity, {&run.VelocityUnit, "[m/s]"}},
        {&run.LossPerLength, {&run.LossPerLengthUnit, "[Pa/m]"}},
        {&run.RunLoss, {&run.RunLossUnit, "[kPa]"}},
        {&run.Head, {&run.HeadUnit, "[m]"}},
    };
    for (const auto& [field, unit] : units) {
        EXPECT_EQ(unit.first->caption(), unit.second) << field->name();
        EXPECT_GE(unit.first->geometry().left, field->geometry().left + field->geometry().width) << field->name();
        EXPECT_LE(offCentre(*unit.first, *field), 15) << field->name();
    }
}

// Entries top to bottom, then the buttons; nothing else takes the focus.
TEST_F(PipeRunDesign, TabOrderRunsDownTheEntriesThenTheButtons)
{
    const std::vector<Control*>& order = run.tabOrder();
    ASSERT_EQ(order.size(), 13u);
    for (std::size_t i = 1; i + 2 < order.size(); ++i)
        EXPECT_GT(order[i]->geometry().top, order[i - 1]->geometry().top) << order[i]->name();
    EXPECT_EQ(order[order.size() - 2], &run.CopyReport);
    EXPECT_EQ(order.back(), &run.Close);
    std::size_t focusable = 0;
    for (const Control* c : run.controls())
        if (c->isFocusable()) {
            ++focusable;
            EXPECT_NE(std::find(order.begin(), order.end(), c), order.end()) << c->name();
        }
    EXPECT_EQ(focusable, order.size());

    run.start();
    EXPECT_EQ(run.focused(), &run.Series);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        run.pressTab();
        EXPECT_EQ(run.focused(), order[i % order.size()]);
    }
    run.pressShiftTab();
    EXPECT_EQ(run.focused(), &run.Close);
}

// Every control lies inside its frame, the frames and the window's own
// controls inside the client area, and no two controls of a frame overlap.
TEST_F(PipeRunDesign, ControlsFitAndDoNotOverlap)
{
    const Size client = ClientSize(run);
    EXPECT_LE(client.width, run.geometry().width);
    EXPECT_LE(client.height, run.geometry().height);
    const auto overlap = [](const Twips& a, const Twips& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    std::vector<const Control*> onWindow;
    for (const Control* c : run.controls()) {
        const Twips& g = c->geometry();
        EXPECT_GT(g.width, 0) << c->name();
        EXPECT_GT(g.height, 0) << c->name();
        if (const Frame* f = c->frame()) {
            EXPECT_GE(g.left, 0) << c->name();
            EXPECT_GE(g.top, 0) << c->name();
            EXPECT_LE(g.left + g.width, f->geometry().width) << c->name();
            EXPECT_LE(g.top + g.height, f->geometry().height) << c->name();
        } else {
            onWindow.push_back(c);
            EXPECT_LE(g.left + g.width + kClientMarginTwips, client.width) << c->name();
        }
    }
    for (const Frame* f : run.frames())
        for (std::size_t i = 0; i < f->children().size(); ++i)
            for (std::size_t j = i + 1; j < f->children().size(); ++j)
                EXPECT_FALSE(overlap(f->children()[i]->geometry(), f->children()[j]->geometry()))
                    << f->children()[i]->name() << " and " << f->children()[j]->name();
    for (std::size_t i = 0; i < onWindow.size(); ++i)
        for (std::size_t j = i + 1; j < onWindow.size(); ++j)
            EXPECT_FALSE(overlap(onWindow[i]->geometry(), onWindow[j]->geometry()))
                << onWindow[i]->name() << " and " << onWindow[j]->name();
}

// The main window's fonts: Arial 8.25 for the window and its frames, Arial
// 9.75 for fields, buttons and labels.
TEST_F(PipeRunDesign, FontsAreTheMainWindows)
{
    RecordingProgramEnd end;
    Form1 main{store, end, '.'};
    EXPECT_EQ(run.font().family, main.font().family);
    EXPECT_EQ(run.font().pointSize, main.font().pointSize);
    for (const Control* c : run.controls()) {
        const Font& expected = c->kind() == ControlKind::Frame ? main.CalcDN.font() : main.ComboLPM_DN.font();
        EXPECT_EQ(c->font().family, expected.family) << c->name();
        EXPECT_EQ(c->font().pointSize, expected.pointSize) << c->name();
        EXPECT_FALSE(c->font().bold) << c->name();
    }
}

// Closing ends this window only: the position is written, the observer is
// told once, and nothing can end the program (the window has no way to).
TEST_F(PipeRunDesign, CloseEndsTheWindowAndTellsTheObserver)
{
    RecordingObserver recorder;
    run.setObserver(&recorder);
    int unloads = 0;
    run.Unload.bind([&] { ++unloads; });
    run.start();
    run.moveWindow(1234, 567);
    run.click(run.Close);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(unloads, 1);
    ASSERT_EQ(recorder.closed.size(), 1u);
    EXPECT_EQ(recorder.closed[0], &run);
    EXPECT_EQ(store.values.at("Orvandel/PipeRun/Left"), "1234");
    EXPECT_EQ(store.values.at("Orvandel/PipeRun/Top"), "567");
    run.close(); // the close box after Close: nothing more
    EXPECT_EQ(recorder.closed.size(), 1u);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(store.values.count("Orvandel/Settings/Left"), 0u); // the main window's place is its own
}

TEST_F(PipeRunDesign, StoredPositionOrDefault)
{
    const struct {
        const char* left;
        const char* top;
        int expectedLeft, expectedTop;
    } table[] = {
        {"1200", "800", 1200, 800},      {" +1234.6 ", "-500", 1235, -500}, {"abc", "12px", 4400, 2900},
        {"nan", "inf", 4400, 2900},      {"1e400", "", 4400, 2900},         {"1e30", "-1e30", 100000000, -100000000},
    };
    for (const auto& row : table) {
        MemorySettingsStore stored;
        stored.values["Orvandel/PipeRun/Left"] = row.left;
        stored.values["Orvandel/PipeRun/Top"] = row.top;
        PipeRun window{stored, '.'};
        int loads = 0;
        window.Load.bind([&] { ++loads; });
        window.start();
        EXPECT_EQ(window.geometry().left, row.expectedLeft) << row.left;
        EXPECT_EQ(window.geometry().top, row.expectedTop) << row.top;
        EXPECT_EQ(loads, 1);
    }
}

// A changed unit, caption or limit mark reaches the binding, names included.
TEST_F(PipeRunDesign, RowChangesAreHeard)
{
    RecordingObserver recorder;
    run.setObserver(&recorder);
    run.setUnit(run.Temperature, "\u00b0F", "degrees Fahrenheit");
    EXPECT_EQ(run.TemperatureUnit.caption(), "[\u00b0F]");
    EXPECT_EQ(run.Temperature.spokenName(), "Water temperature, degrees Fahrenheit");
    run.setOverLimit(run.Velocity, true);
    EXPECT_EQ(run.VelocityMark.caption(), PipeRun::kOverLimit);
    EXPECT_EQ(run.Velocity.spokenName(), "Velocity, metres per second, result, over the limit");
    EXPECT_TRUE(run.isOverLimit(run.Velocity));
    run.setCaption(run.LossPerLength, "Loss per 100 ft:", "Loss per 100 feet");
    EXPECT_EQ(run.LossPerLengthCaption.caption(), "Loss per 100 ft:");
    const std::vector<const Control*> heardOnes = {&run.Temperature, &run.TemperatureUnit, &run.Velocity,
                                                   &run.VelocityMark, &run.LossPerLength};
    for (const Control* heard : heardOnes)
        EXPECT_TRUE(recorder.heard(*heard)) << heard->name();
    // Writing the same again is not heard.
    recorder.changed.clear();
    run.setOverLimit(run.Velocity, true);
    run.setUnit(run.Temperature, "\u00b0F", "degrees Fahrenheit");
    EXPECT_TRUE(recorder.changed.empty());
    // A row without a limit has no mark to set.
    run.setOverLimit(run.Head, true);
    EXPECT_FALSE(run.isOverLimit(run.Head));
}

} // namespace
