// What Form1's controls say they are: what a binding needs to render the
// window without knowing any control by name.
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class Described : public ::testing::Test {
protected:
    // Lists the names of controls with the given role, in controls() order, so the expected lists
    // below check that order too.
    std::vector<std::string> withRole(Role role) const
    {
        std::vector<std::string> names;
        for (const Control* control : form.controls())
            if (control->role() == role)
                names.push_back(control->name());
        return names;
    }

    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form{store, end, '.'};
};

TEST_F(Described, RolesPickOutTheModeButtonsExitAndTheWrittenNumber)
{
    // The empty Status list checks that no Form1 control claims that role.
    const std::map<Role, std::vector<std::string>> expected = {
        {Role::ModeButton, {"Command_DN", "Command_Velocity", "Command_Flow"}},
        {Role::EndsProgram, {"Exit"}},
        {Role::WrittenNumber, {"Label18"}},
        {Role::Status, {}},
    };
    // The role is cast to int only so that it can be printed on failure.
    for (const auto& [role, names] : expected)
        EXPECT_EQ(withRole(role), names) << static_cast<int>(role);
    // The written number is the inside diameter, captioned so.
    EXPECT_EQ(form.Label18.captionLabel(), &form.Label19);
}

TEST_F(Described, EveryFieldIsNamedAndItsCaptionSitsBesideItInItsFrame)
{
    for (const Control* control : form.controls()) {
        SCOPED_TRACE(control->name());
        const ControlKind kind = control->kind();
        // Every entry, chooser and result field, and the label holding the written number, must
        // carry a spoken name.
        if (kind == ControlKind::EntryField || kind == ControlKind::Chooser || kind == ControlKind::ResultField ||
            control->role() == Role::WrittenNumber) {
            EXPECT_FALSE(control->spokenName().empty());
        }
        // Frame10 is shown in every mode; each other frame belongs to one mode and must say which.
        if (kind == ControlKind::Frame && control != &form.Frame10) {
            EXPECT_NE(control->spokenName().find(" mode"), std::string::npos); // a mode's frames say the mode
        }
        if (const Label* caption = control->captionLabel()) {
            EXPECT_EQ(caption->frame(), control->frame());
            EXPECT_EQ(caption->geometry().top, control->geometry().top); // on the same row, to the left
            EXPECT_LT(caption->geometry().left, control->geometry().left);
            // A caption is never captioned itself, so captions do not chain.
            EXPECT_EQ(caption->captionLabel(), nullptr);
        }
    }
}

TEST_F(Described, SpokenNamesAndCaptionsAreTheWordsScreenReadersHaveAlwaysSaid)
{
    // Written out here, apart from the design, so a slip in either shows.
    const std::map<std::string, std::pair<std::string, std::string>> said = {
        {"ComboDN_Velocity", {"Nominal Diameter", "Label12"}},
        {"ComboDN_Flow", {"Nominal Diameter", "Label9"}},
        {"ComboVelocity_DN", {"Velocity, metres per second", "Label27"}},
        {"ComboLPM_DN", {"Flow, litres per minute", "Label25"}},
        {"ComboMPH_DN", {"Flow, cubic metres per hour", ""}},
        {"ComboDN_DN", {"Nominal diameter, result", "Label26"}},
        {"Label18", {"Calculated inside diameter, millimetres, result", "Label19"}},
        {"ComboVelocity_Velocity", {"Velocity, metres per second, result", "Label11"}},
        {"ComboLPM_Velocity", {"Flow, litres per minute", "Label13"}},
        {"ComboMPH_Velocity", {"Flow, cubic metres per hour", ""}},
        {"ComboLPM_Flow", {"Flow, litres per minute, result", "Label8"}},
        {"ComboMPH_Flow", {"Flow, cubic metres per hour, result", ""}},
        {"ComboVelocity_Flow", {"Velocity, metres per second", "Label10"}},
        {"CalcDN", {"Calculation, DN mode", ""}},
        {"VariabelsDN", {"Variabels, DN mode", ""}},
        {"CalcVelocity", {"Calculation, Velocity mode", ""}},
        {"VariabelsVelocity", {"Variabels, Velocity mode", ""}},
        {"CalcFlow", {"Calculation, Flow mode", ""}},
        {"VariabelsFlow", {"Variabels, Flow mode", ""}},
    };
    // Controls missing from the table must have an empty spoken name and no caption, so any name
    // added to the design fails here until it is written into the table.
    for (const Control* control : form.controls()) {
        SCOPED_TRACE(control->name());
        const auto it = said.find(control->name());
        // A missing name compares against a pair of empty strings.
        const auto& [name, captionName] = it == said.end() ? std::pair<std::string, std::string>{} : it->second;
        EXPECT_EQ(control->spokenName(), name);
        const Label* caption = control->captionLabel();
        // An empty expected caption name stands for no caption at all.
        EXPECT_EQ(caption ? caption->name() : "", captionName);
    }
    EXPECT_STREQ(Button::kCurrentModeDescription, "Current mode");
}

TEST_F(Described, OnlyTheShownModesButtonIsChecked)
{
    form.start();
    const std::vector<Button*> modes{&form.Command_DN, &form.Command_Velocity, &form.Command_Flow};
    for (Button* shown : modes) {
        // Each mode is clicked in turn, DN first although it is already shown; after each click
        // only that button is checked, and Exit never is.
        form.click(*shown);
        for (const Button* button : modes)
            EXPECT_EQ(button->isChecked(), button == shown) << shown->name() << " shown, " << button->name();
        EXPECT_FALSE(form.Exit.isChecked());
    }
}

} // namespace
