// Reaching the Pipe Run window from the main window: every field's context
// menu ends with "Pipe Run…" and its shortcut, Ctrl+R does the same, and
// either opens the window with the main window's flow and nominal diameter
// (again: brings the open one back) and leaves the main window as it was.
#include "pipe_run_driver.h"
#include "view_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kPipeRunItem = L"Pipe &Run\u2026\tCtrl+R";

// What a person sees of the main window: every control's text and which mode shows.
std::vector<std::wstring> mainShown(const MainWindowHarness& h)
{
    std::vector<std::wstring> shown;
    for (const Control* control : h.form.controls())
        shown.push_back(h.text(*control) + (IsWindowVisible(h.handle(*control)) ? L"" : L" (hidden)"));
    return shown;
}

} // namespace

TEST(PipeRunOpening, AnEntrysMenuIsTheSystemsWithPipeRunLast)
{
    MainWindowHarness h;
    h.type(L"100");
    WindowHarness::setClipboardText(L"12");
    const std::vector<std::wstring> menu = h.contextMenu(h.form.ComboLPM_DN);
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(menu.back(), kPipeRunItem);
    EXPECT_EQ(menu[menu.size() - 2], L"") << "a separator before the window's command";

    // Before it, the very items of the system's own menu of an entry (the
    // Pipe Run window's entries have it) in the same state.
    PipeRunHarness other;
    other.key(VK_TAB);
    other.key(VK_TAB); // its l/min field, selected whole: "" has nothing to select
    other.type(L"100");
    const std::vector<std::wstring> system = other.contextMenu(other.model.Flow1);
    EXPECT_EQ(std::vector<std::wstring>(menu.begin(), menu.end() - 2), system);
}

TEST(PipeRunOpening, EachFieldsMenuOpensItWithTheMainWindowsFlowAndDiameter)
{
    // By hand (README): 100 l/min at 2 m/s needs 32.6 mm, DN 32.
    struct Case {
        const char* field;
        std::vector<std::wstring> ownItems; // before the separator and Pipe Run
    };
    const Case cases[] = {
        {"ComboLPM_DN", {}}, // the system's items, checked above
        {"ComboDN_DN", {L"&Copy", L"Select &All"}},
        {"Label18", {L"&Copy", L"Select &All"}}, // the inside diameter, a written number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        MainWindowHarness h;
        h.type(L"100");
        const std::vector<std::wstring> before = mainShown(h);
        const Control& field = *h.form.find(c.field);
        const std::vector<std::wstring> menu = h.contextMenu(field, L'r');
        ASSERT_GE(menu.size(), 2u);
        EXPECT_EQ(menu.back(), kPipeRunItem);
        if (!c.ownItems.empty()) {
            std::vector<std::wstring> expected = c.ownItems;
            expected.insert(expected.end(), {L"", kPipeRunItem});
            EXPECT_EQ(menu, expected);
        }
        LivePipeRun* opened = h.pipeRun();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(GetForegroundWindow(), h.pipeRunView()->handle());
        EXPECT_EQ(opened->model.Flow1.text(), "100");
        EXPECT_EQ(opened->model.PipeSize.text(), "DN 32");
        // 100 l/min through EN 10255 DN 32's bore of 42.4 - 2 × 3.2 = 36.0 mm: 1.637 m/s.
        EXPECT_EQ(opened->model.Velocity.text(), "1.64");
        PipeRunDriver p(opened->model, *h.pipeRunView());
        EXPECT_EQ(CompareViewWithModel(p, p.model), "");
        EXPECT_EQ(mainShown(h), before) << "the main window changed";
        EXPECT_EQ(h.programEnd.ends, 0);
    }
}

TEST(PipeRunOpening, CtrlROpensItAndAgainBringsTheOpenOneBack)
{
    MainWindowHarness h;
    h.key(VK_TAB); // the m³/h field
    h.type(L"3");  // 50 l/min
    const std::vector<std::wstring> before = mainShown(h);
    h.key('R', false, true, 0x12);
    LivePipeRun* first = h.pipeRun();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model.Flow1.text(), "50.0");
    {
        PipeRunDriver p(first->model, *h.pipeRunView());
        p.key(VK_TAB);
        p.key(VK_TAB);
        p.key(VK_TAB); // the m³/h field
        p.type(L"4");
    }
    ASSERT_EQ(first->model.Flow2.text(), "4");
    SetForegroundWindow(h.view().handle());
    h.pump();
    ASSERT_EQ(h.focused(), &h.form.ComboMPH_DN);

    h.key('R', false, true, 0x12);
    EXPECT_EQ(h.pipeRun(), first) << "a second window";
    EXPECT_EQ(GetForegroundWindow(), h.pipeRunView()->handle());
    EXPECT_EQ(first->model.Flow2.text(), "4") << "what was typed is kept";
    EXPECT_EQ(mainShown(h), before) << "Ctrl+R typed into the main window or changed it";
    EXPECT_EQ(h.form.ComboMPH_DN.text(), "3");
}

TEST(PipeRunOpening, ClosedItGoesAndTheMainWindowStays)
{
    MainWindowHarness h;
    h.key('R', false, true, 0x12);
    ASSERT_NE(h.pipeRun(), nullptr);
    HWND pipeRun = h.pipeRunView()->handle();
    SendMessageW(pipeRun, WM_CLOSE, 0, 0); // its close box
    h.pump();
    EXPECT_EQ(h.pipeRun(), nullptr);
    EXPECT_FALSE(IsWindow(pipeRun));
    EXPECT_EQ(h.programEnd.ends, 0);
    EXPECT_TRUE(IsWindowVisible(h.view().handle()));
    EXPECT_EQ(GetForegroundWindow(), h.view().handle());
    EXPECT_FALSE(h.memory.values["Orvandel/PipeRun/Left"].empty());

    // The main window still takes input, and opens a new one.
    h.type(L"100");
    EXPECT_EQ(h.text(h.form.ComboDN_DN), L"32");
    h.key('R', false, true, 0x12);
    ASSERT_NE(h.pipeRun(), nullptr);
    EXPECT_EQ(h.pipeRun()->model.PipeSize.text(), "DN 32");
}

TEST(PipeRunOpening, EndingTheProgramStoresAnOpenPipeRunWindow)
{
    MemorySettingsStore kept;
    {
        MainWindowHarness h(&kept);
        h.key('R', false, true, 0x12);
        PipeRunDriver p(h.pipeRun()->model, *h.pipeRunView());
        for (int i = 0; i < 5; ++i)
            p.key(VK_TAB); // the length
        p.type(L"42");
        SetForegroundWindow(h.view().handle());
        h.pump();
        h.click(h.form.Exit);
        EXPECT_EQ(h.programEnd.ends, 1);
    } // the program returns from its message loop: the host goes first
    EXPECT_EQ(kept.values["Orvandel/PipeRun/Length"], "42");
    EXPECT_FALSE(kept.values["Orvandel/Settings/Left"].empty());
}
