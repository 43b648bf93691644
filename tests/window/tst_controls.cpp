// The generic controls a window is built from, outside any window.
#include "window/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps only the names of changed controls, in the order they are heard; focus moves are ignored.
class Recorder : public WindowObserver {
public:
    void controlChanged(const Control& control) override { changed.push_back(control.name()); }
    void focusChanged(const Control*) override {}

    std::vector<std::string> changed;
};

class Controls : public ::testing::Test {
protected:
    // Every control built on link reports its changes to link's observer, so pointing it at
    // recorder lets the tests read which names changed.
    Controls() { link.observer = &recorder; }

    Recorder recorder;
    ViewLink link;
    Frame frame{link, "Box", "Fittings", {}, {}};
};

TEST_F(Controls, ChooserChoosesOnlyAmongItsOwnItems)
{
    // The chooser holds only the two given items, at indexes 0 and 1.
    Chooser chooser(link, &frame, "Pick", {"elbow", "tee"}, {}, {});
    int clicks = 0;
    chooser.Click.bind([&] { ++clicks; });

    EXPECT_EQ(chooser.kind(), ControlKind::Chooser);
    EXPECT_TRUE(chooser.isFocusable());
    chooser.setListIndex(1);
    EXPECT_EQ(chooser.text(), "tee");
    // Out-of-range indexes, one past the end and below -1, are ignored: the index stays 1 and no
    // Click fires, so clicks count only the move to 1 and the move to -1, giving 2.
    chooser.setListIndex(2); // one past the end
    chooser.setListIndex(-2);
    EXPECT_EQ(chooser.listIndex(), 1);
    // Index -1 clears the choice and leaves empty text; clearing still counts as a change and
    // fires Click.
    chooser.setListIndex(-1);
    EXPECT_EQ(chooser.text(), "");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, NewItemsClearTheChoiceAndAreHeardOnce)
{
    Chooser chooser(link, &frame, "Pick", {"elbow", "tee"}, {}, {});
    chooser.setListIndex(0);
    int clicks = 0;
    chooser.Click.bind([&] { ++clicks; });
    // Drops what construction and choosing index 0 were heard to say, so that only setItems shows
    // up in the check below.
    recorder.changed.clear();

    const std::vector<std::string> valves{"gate", "globe", "check"};
    chooser.setItems(valves);
    // An equal item list is a no-op, so "Pick" is heard once, not twice.
    chooser.setItems(valves); // unchanged: nothing to hear
    EXPECT_EQ(recorder.changed, std::vector<std::string>{"Pick"});
    EXPECT_EQ(chooser.items(), valves);
    EXPECT_EQ(chooser.listIndex(), ListControl::kNone);
    EXPECT_EQ(chooser.text(), "");
    EXPECT_EQ(clicks, 0); // the user chose nothing

    chooser.setListIndex(2);
    EXPECT_EQ(chooser.displayText(), "check");
}

TEST_F(Controls, ResultFieldKeepsAWrittenTextAcrossNewItems)
{
    ResultField result(link, &frame, "Out", {}, {});
    // On an empty list any index is refused and kNone stays.
    result.setListIndex(0); // no items: nothing to show
    EXPECT_EQ(result.listIndex(), ListControl::kNone);

    // A written text survives a new item list while nothing is chosen; once index 1 shows "20",
    // the next setItems clears both the choice and the text.
    result.setText("NA");
    result.setItems({"15", "20"});
    EXPECT_EQ(result.text(), "NA");
    result.setListIndex(1);
    EXPECT_EQ(result.text(), "20");
    result.setItems({"25"});
    EXPECT_EQ(result.text(), "");
}

TEST_F(Controls, EachKindShowsItsOwnText)
{
    Button button(link, &frame, "Go", "Run", {}, {});
    Label label(link, &frame, "Caption", "Length:", {}, {});
    EntryField entry(link, &frame, "Length", "12", {}, {});
    ResultField result(link, &frame, "Loss", {}, {});
    result.setText("3.5");
    // No items are passed, yet index 0 shows "15", so DnChooser comes with its own item list.
    DnChooser dn(link, &frame, "Size", {}, {});
    dn.setListIndex(0);

    const std::vector<std::pair<const Control*, std::string>> shown{
        {&frame, "Fittings"}, {&button, "Run"}, {&label, "Length:"}, {&entry, "12"}, {&result, "3.5"}, {&dn, "15"}};
    for (const auto& [control, text] : shown)
        EXPECT_EQ(control->displayText(), text) << control->name();
}

TEST_F(Controls, OnlyTheBoldModeButtonIsChecked)
{
    // The trailing description gives this button Role::ModeButton; only that role turns a bold
    // font into checked.
    Button mode(link, &frame, "Mode", "Flow", {}, {}, {"", nullptr, Role::ModeButton});
    Button plain(link, &frame, "Plain", "Go", {}, {});
    EXPECT_FALSE(mode.isChecked());
    mode.setFontBold(true);
    plain.setFontBold(true);
    EXPECT_TRUE(mode.isChecked());
    EXPECT_FALSE(plain.isChecked());
}

} // namespace
