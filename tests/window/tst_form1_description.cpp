// What Form1's controls say they are: what a binding needs to render the
// window without knowing any control by name.
#include "window/accessible_names.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class Described : public ::testing::Test {
protected:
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
    const std::map<Role, std::vector<std::string>> expected = {
        {Role::ModeButton, {"Command_DN", "Command_Velocity", "Command_Flow"}},
        {Role::EndsProgram, {"Exit"}},
        {Role::WrittenNumber, {"Label18"}},
        {Role::Status, {}},
    };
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
        if (kind == ControlKind::EntryField || kind == ControlKind::Chooser || kind == ControlKind::ResultField ||
            control->role() == Role::WrittenNumber) {
            EXPECT_FALSE(control->spokenName().empty());
        }
        if (kind == ControlKind::Frame && control != &form.Frame10) {
            EXPECT_NE(control->spokenName().find(" mode"), std::string::npos); // a mode's frames say the mode
        }
        if (const Label* caption = control->captionLabel()) {
            EXPECT_EQ(caption->frame(), control->frame());
            EXPECT_EQ(caption->geometry().top, control->geometry().top); // on the same row, to the left
            EXPECT_LT(caption->geometry().left, control->geometry().left);
            EXPECT_EQ(caption->captionLabel(), nullptr);
        }
    }
}

TEST_F(Described, DescriptionsAgreeWithTheNamesTheBindingsUseToday)
{
    for (const Control* control : form.controls()) {
        SCOPED_TRACE(control->name());
        EXPECT_EQ(control->spokenName(), AccessibleNames::NameOf(control->name()));
        const Label* caption = control->captionLabel();
        EXPECT_EQ(caption ? caption->name() : "", AccessibleNames::CaptionLabelOf(control->name()));
    }
    EXPECT_EQ(Button::kCurrentModeDescription, AccessibleNames::CurrentModeDescription());
}

TEST_F(Described, OnlyTheShownModesButtonIsChecked)
{
    form.start();
    const std::vector<Button*> modes{&form.Command_DN, &form.Command_Velocity, &form.Command_Flow};
    for (Button* shown : modes) {
        form.click(*shown);
        for (const Button* button : modes)
            EXPECT_EQ(button->isChecked(), button == shown) << shown->name() << " shown, " << button->name();
        EXPECT_FALSE(form.Exit.isChecked());
    }
}

} // namespace
