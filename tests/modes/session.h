#pragma once

#include "modes/modes.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>

// A started window with all three modes bound, as the user sees it after launch.
class Session : public ::testing::Test {
protected:
    explicit Session(char separator = '.') : form(store, end, separator) { form.start(); }

    // Measures only what the next action does.
    RecalcStats& freshStats()
    {
        checkNesting();
        form.recalcStats() = {};
        return form.recalcStats();
    }

    // Every chain of Change raised by the program's own writes ends by itself,
    // at most two recalculations deep.
    void checkNesting()
    {
        EXPECT_LE(form.recalcStats().deepest, 2);
        EXPECT_EQ(form.recalcStats().depth, 0);
    }
    void TearDown() override { checkNesting(); }

    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form;
    Modes modes{form};
};

// Every text the window shows, for checks that must hold for all of them.
inline std::string shownTexts(const Form1& form)
{
    std::string all;
    for (const Control* control : form.controls()) {
        if (const auto* field = dynamic_cast<const EntryField*>(control))
            all += field->name() + "=" + field->text() + "\n";
        else if (const auto* list = dynamic_cast<const ListControl*>(control))
            all += list->name() + "=" + list->text() + "\n";
        else if (const auto* label = dynamic_cast<const Label*>(control))
            all += label->name() + "=" + label->caption() + "\n";
    }
    return all;
}
