// The Pipe Run window through its real Win32 controls: shown as its model
// holds it, its status and warnings told to screen readers, its report on
// the clipboard with Windows' line ends, and closed while the program goes on.
#include "pipe_run_driver.h"
#include "view_check.h"

#include "modes/pipe_run_report.h"
#include "pipe_run_check.h"
#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The hand-worked run of docs/pipe-run.md: steel EN 10255 DN 25, 2 m³/h of
// water at 70 °C through 30 m with fittings of ΣK 5, typed from the keyboard
// (the focus starts on the series).
void typeWorkedExample(ViewDriver& d)
{
    d.key(VK_TAB); // the size
    for (int i = 0; i < 3; ++i)
        d.key(VK_DOWN); // past "Smallest within limits", DN 15 and DN 20
    d.key(VK_TAB);
    d.key(VK_TAB); // the second flow field, in m³/h
    d.type(L"2");
    d.key(VK_TAB);
    d.type(L"70");
    d.key(VK_TAB);
    d.type(L"30");
    d.key(VK_TAB);
    d.type(L"5");
}

// The windows a name change was announced for, by an event hook in this thread.
std::vector<HWND> renamed;

void CALLBACK onNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        renamed.push_back(window);
}

} // namespace

TEST(PipeRunView, ShowsTheWorkedExampleAsItsModelHoldsIt)
{
    PipeRunHarness p;
    EXPECT_EQ(p.focused(), &p.model.Series);
    EXPECT_EQ(CompareViewWithModel(p, p.model), "");
    typeWorkedExample(p);
    const PipeRun& m = p.model;
    EXPECT_EQ(m.PipeSize.text(), "DN 25");
    // By hand in docs/pipe-run.md.
    const std::pair<const Control*, const wchar_t*> shown[] = {
        {&m.InsideDiameter, L"27.3"}, {&m.Velocity, L"0.95"},         {&m.Reynolds, L"62800"},
        {&m.Regime, L"Turbulent"},    {&m.FrictionFactor, L"0.0251"}, {&m.LossPerLength, L"405"},
        {&m.RunLoss, L"14.35"},       {&m.Head, L"1.50"},             {&m.SmallestSize, L"DN 32"},
        {&m.Status, L"Loss over the limit"}, {&m.LossPerLengthMark, L"Over the limit"},
    };
    for (const auto& [control, text] : shown)
        EXPECT_EQ(p.text(*control), text) << control->name();
    EXPECT_EQ(readAccessible(p.handle(m.LossPerLength)).name,
              L"Loss per metre, pascals per metre, result, over the limit");
    EXPECT_EQ(CompareViewWithModel(p, p.model), "");
}

TEST(PipeRunView, WarningsShowBoldWordsOnlyWhileOverTheLimit)
{
    PipeRunHarness p;
    HWND mark = p.handle(p.model.LossPerLengthMark);
    EXPECT_FALSE(IsWindowVisible(mark)) << "an empty warning is met as a nameless text";
    typeWorkedExample(p);
    EXPECT_TRUE(IsWindowVisible(mark));
    EXPECT_EQ(p.text(p.model.LossPerLengthMark), L"Over the limit");
    EXPECT_EQ(fontOf(mark).lfWeight, FW_BOLD);
    EXPECT_EQ(fontOf(p.handle(p.model.LossPerLength)).lfWeight, FW_NORMAL);
    for (int i = 0; i < 3; ++i)
        p.key(VK_TAB); // from the fittings over the roughness and the velocity limit to the loss limit
    ASSERT_EQ(p.focused(), &p.model.LossLimit);
    p.type(L"500");
    EXPECT_FALSE(IsWindowVisible(mark));
    EXPECT_EQ(readAccessible(p.handle(p.model.LossPerLength)).name, L"Loss per metre, pascals per metre, result");
}

TEST(PipeRunView, EachNewStatusIsReadAndAnnounced)
{
    PipeRunHarness p;
    HWND status = p.handle(p.model.Status);
    AccessibleReading read = readAccessible(status);
    EXPECT_EQ(read.role, ROLE_SYSTEM_STATUSBAR);
    EXPECT_EQ(read.name, L"Enter the flow");
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, onNameChange,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    renamed.clear();
    p.key(VK_TAB);
    p.key(VK_TAB); // the flow in l/min
    p.type(L"6");  // a size within the limits is found
    EXPECT_EQ(readAccessible(status).name, L"Within limits");
    p.type(L"x"); // "6x": the flow to mend
    const std::wstring mend = readAccessible(status).name;
    EXPECT_NE(mend.find(L"flow"), std::wstring::npos) << Narrow(mend);
    p.key(VK_BACK, false, false, L'\b');
    EXPECT_EQ(readAccessible(status).name, L"Within limits");
    p.pump();
    UnhookWinEvent(hook);
    EXPECT_EQ(std::count(renamed.begin(), renamed.end(), status), 3) << "once for each of the three changes";
}

TEST(PipeRunView, CopyReportPutsTheReportOnTheClipboardWithWindowsLineEnds)
{
    PipeRunHarness p;
    typeWorkedExample(p);
    WindowHarness::setClipboardText(L"before");
    p.click(p.model.CopyReport);
    const std::wstring copied = WindowHarness::clipboardText();
    const PipeRunEntries entries = ShownPipeRunEntries(p.model, p.live.handlers());
    std::wstring expected;
    for (wchar_t c : W(PipeRunReport(entries, CalculatePipeRun(entries)))) {
        if (c == L'\n')
            expected += L'\r';
        expected += c;
    }
    EXPECT_EQ(copied, expected);
    EXPECT_NE(copied.find(L"\r\n"), std::wstring::npos);
    for (std::size_t at = copied.find(L'\n'); at != std::wstring::npos; at = copied.find(L'\n', at + 1))
        ASSERT_EQ(copied[at - 1], L'\r') << "a line ends without a carriage return";
    EXPECT_EQ(p.focused(), &p.model.CopyReport);
}

TEST(PipeRunView, CloseTheCloseBoxAndEscapeStoreAndHideWithoutEndingTheProgram)
{
    enum class Way { Close, CloseBox, Escape };
    for (Way way : {Way::Close, Way::CloseBox, Way::Escape}) {
        PipeRunHarness p;
        const int left = TwipsToPixels(2000, p.view().dpi());
        const int top = TwipsToPixels(1000, p.view().dpi());
        SetWindowPos(p.view().handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // the person drags it
        p.pump();
        if (way == Way::CloseBox)
            SendMessageW(p.view().handle(), WM_CLOSE, 0, 0);
        else if (way == Way::Escape)
            p.key(VK_ESCAPE, false, false, 0x1b); // on its first list, closed, where the window opens with the focus
        else
            p.click(p.model.Close);
        p.pump();
        EXPECT_TRUE(p.model.ended()) << "way " << static_cast<int>(way);
        EXPECT_FALSE(IsWindowVisible(p.view().handle())) << "way " << static_cast<int>(way);
        EXPECT_EQ(p.closedHandled, 1) << "way " << static_cast<int>(way);
        EXPECT_EQ(p.memory.values["Orvandel/PipeRun/Left"], std::to_string(PixelsToTwips(left, p.view().dpi())));
        EXPECT_EQ(p.memory.values["Orvandel/PipeRun/Top"], std::to_string(PixelsToTwips(top, p.view().dpi())));
    }
}

TEST(PipeRunView, AListLeftWithEscapeShowsTheModelsChoice)
{
    // The pointer resting over another item of the open list, and Escape:
    // nothing is chosen, and the list shows the model's choice again.
    PipeRunHarness p;
    HWND series = p.handle(p.model.Series);
    p.key(VK_DOWN);
    ASSERT_EQ(p.model.Series.listIndex(), 1);
    p.key(VK_F4); // opens its list
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(series, &info));
    ASSERT_TRUE(SendMessageW(series, CB_GETDROPPEDSTATE, 0, 0));
    RECT item;
    SendMessageW(info.hwndList, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
    PostMessageW(info.hwndList, WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2));
    p.pump();
    p.key(VK_ESCAPE, false, false, 0x1b);
    EXPECT_FALSE(SendMessageW(series, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(p.model.ended()) << "Escape closed the window with its list";
    EXPECT_EQ(p.model.Series.listIndex(), 1);
    EXPECT_EQ(CompareViewWithModel(p, p.model), "");
}

// The main window has no button that closes it: Escape never ends the program.
TEST(PipeRunView, EscapeLeavesTheMainWindowAsItIs)
{
    WindowHarness h;
    h.type(L"100");
    h.key(VK_ESCAPE, false, false, 0x1b);
    EXPECT_FALSE(h.form.ended());
    EXPECT_EQ(h.programEnd.ends, 0);
    EXPECT_EQ(h.text(h.form.ComboLPM_DN), L"100");
}
