// The lists of both windows chosen from with the real pointer: an item
// clicked in the open list is chosen, whatever order the list tells of its
// acceptance, its closing and the change in; a list left by a click elsewhere
// shows the model's choice, as does a list whose choice the model refuses.
#include "material_window.h"
#include "pipe_run_driver.h"
#include "pointer_input.h"
#include "view_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using ListCheck = std::function<void(ViewDriver& driver, const Window& model, const Chooser& list)>;

// Runs `check` on every list of both windows, each window shown afresh: the
// main window's diameters in Velocity and in Flow mode, the Pipe Run window's
// series, size and units.
void forEachList(const ListCheck& check)
{
    for (const bool velocity : {true, false}) {
        WindowHarness h;
        h.click(velocity ? h.form.Command_Velocity : h.form.Command_Flow);
        const Chooser& list = velocity ? h.form.ComboDN_Velocity : h.form.ComboDN_Flow;
        SCOPED_TRACE(list.name());
        check(h, h.form, list);
    }
    for (int which = 0; which < 3; ++which) {
        PipeRunHarness p;
        const Chooser* lists[] = {&p.model.Series, &p.model.PipeSize, &p.model.Units};
        SCOPED_TRACE(lists[which]->name());
        check(p, p.model, *lists[which]);
    }
}

// A click on the closed list opens it: the rows then in sight, none when it did not open.
std::vector<int> openByPointer(ViewDriver& d, const Chooser& list)
{
    HWND box = d.handle(list);
    PointerClickAt(ScreenMiddle(box));
    if (!d.pumpUntil([&] { return ListOpen(box); }))
        return {};
    return RowsInSight(box);
}

// The row in sight farthest from the chosen one.
int farthestFrom(const std::vector<int>& rows, int chosen)
{
    return std::abs(rows.back() - chosen) >= std::abs(rows.front() - chosen) ? rows.back() : rows.front();
}

} // namespace

TEST(PointerLists, AnItemClickedInTheOpenListIsChosen)
{
    forEachList([](ViewDriver& d, const Window& model, const Chooser& list) {
        HWND box = d.handle(list);
        const std::vector<int> rows = openByPointer(d, list);
        ASSERT_FALSE(rows.empty()) << "a click did not open the list";
        const int row = farthestFrom(rows, list.listIndex());
        ASSERT_EQ(WindowFromPoint(ItemMiddle(box, row)), ListOf(box));
        PointerClickAt(ItemMiddle(box, row));
        ASSERT_TRUE(d.pumpUntil([&] { return !ListOpen(box); })) << "the click on an item left the list open";
        EXPECT_EQ(list.listIndex(), row);
        EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), row);
        EXPECT_EQ(CompareViewWithModel(d, model), "");
    });
}

TEST(PointerLists, AListLeftByAClickElsewhereShowsTheModelsChoice)
{
    forEachList([](ViewDriver& d, const Window& model, const Chooser& list) {
        HWND box = d.handle(list);
        const int chosen = list.listIndex();
        const std::vector<int> rows = openByPointer(d, list);
        ASSERT_FALSE(rows.empty()) << "a click did not open the list";
        const int row = farthestFrom(rows, chosen);
        PointerMoveTo(ItemMiddle(box, row)); // the open list follows the pointer
        ASSERT_TRUE(d.pumpUntil([&] { return SendMessageW(box, CB_GETCURSEL, 0, 0) == row; }));
        POINT elsewhere{2, 2}; // the window's margin, beside every list
        ClientToScreen(d.view().handle(), &elsewhere);
        PointerClickAt(elsewhere);
        ASSERT_TRUE(d.pumpUntil([&] { return !ListOpen(box); })) << "a click elsewhere left the list open";
        EXPECT_EQ(list.listIndex(), chosen);
        EXPECT_EQ(CompareViewWithModel(d, model), "");
    });
}

TEST(PointerLists, AChoiceTheModelRefusesShowsTheModelsChoice)
{
    MaterialDriver d;
    Chooser& material = d.model.material;
    material.Click.bind([&] { // no PE-X for this run: steel instead
        if (material.listIndex() == 2)
            material.setListIndex(0);
    });
    HWND box = d.handle(material);
    ASSERT_EQ(openByPointer(d, material), (std::vector<int>{0, 1, 2}));
    PointerClickAt(ItemMiddle(box, 2));
    ASSERT_TRUE(d.pumpUntil([&] { return !ListOpen(box); })) << "the click on an item left the list open";
    EXPECT_EQ(material.listIndex(), 0);
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(CompareViewWithModel(d, d.model), "");
}
