// The view renders a window it has never seen from what its controls say they
// are: a list of its own items, a written number, a bold button that is no
// mode button, names from the spoken name or the caption label, and a client
// area the controls need.
#include "material_window.h"

#include "platform/win32/dpi.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The windows a name change was announced for, by an event hook in this thread.
std::vector<HWND> renamed;

void CALLBACK onNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        renamed.push_back(window);
}

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

} // namespace

TEST(AnyWindow, AChooserListsItsOwnItemsAndIsNamedByItsCaption)
{
    MaterialDriver d;
    HWND list = d.handle(d.model.material);
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
    const wchar_t* items[] = {L"Steel", L"Copper", L"PE-X"};
    for (int i = 0; i < 3; ++i) {
        wchar_t text[32] = {};
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, items[i]);
    }
    EXPECT_EQ(d.focused(), &d.model.material);
    EXPECT_EQ(readAccessible(list).name, L"Material:");
    d.key(VK_DOWN);
    d.key(VK_DOWN);
    EXPECT_EQ(d.model.material.listIndex(), 1);
    EXPECT_EQ(readAccessible(list).value, L"Copper");
}

TEST(AnyWindow, ANewListReplacesTheShownOneWithNothingChosen)
{
    MaterialDriver d;
    HWND list = d.handle(d.model.material);
    d.key(VK_DOWN);
    ASSERT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
    d.model.material.setItems({"Cast iron", "Steel"});
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 2);
    wchar_t text[32] = {};
    SendMessageW(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Steel");
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(readAccessible(list).value, L"");
    d.key(VK_DOWN);
    EXPECT_EQ(d.model.material.displayText(), "Cast iron");
}

TEST(AnyWindow, AWrittenNumberIsAReadOnlyFieldThatReadsAsItsSpokenName)
{
    MaterialDriver d;
    HWND wall = d.handle(d.model.wall);
    EXPECT_EQ(className(wall), L"Edit");
    EXPECT_TRUE(GetWindowLongW(wall, GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(d.text(d.model.wall), L"2.5");
    const AccessibleReading read = readAccessible(wall);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(read.name, L"Wall thickness, millimetres");
    EXPECT_EQ(read.value, L"2.5");
    EXPECT_TRUE(read.state & STATE_SYSTEM_READONLY);
    EXPECT_FALSE(read.state & STATE_SYSTEM_FOCUSABLE);
    // A plain label stays static text.
    EXPECT_EQ(className(d.handle(d.model.wallCaption)), L"Static");
    EXPECT_EQ(readAccessible(d.handle(d.model.wallCaption)).role, ROLE_SYSTEM_STATICTEXT);
}

TEST(AnyWindow, ANewSpokenNameIsReadAndAnnounced)
{
    MaterialDriver d;
    HWND wall = d.handle(d.model.wall);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, onNameChange,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    renamed.clear();
    d.model.wall.describe("Wall thickness, inches", &d.model.wallCaption, Role::WrittenNumber);
    d.pump();
    UnhookWinEvent(hook);
    EXPECT_EQ(readAccessible(wall).name, L"Wall thickness, inches");
    EXPECT_EQ(std::count(renamed.begin(), renamed.end(), wall), 1);
}

TEST(AnyWindow, ABoldButtonOutsideAModeSetIsNotChecked)
{
    MaterialDriver d;
    const AccessibleReading read = readAccessible(d.handle(d.model.apply));
    EXPECT_EQ(read.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(read.name, L"Apply");
    EXPECT_FALSE(read.state & STATE_SYSTEM_CHECKED);
    EXPECT_EQ(readAccessible(d.handle(d.model.box)).name, L"Pipe");
}

TEST(AnyWindow, TheClientAreaHoldsTheControlsAndTheirMargin)
{
    MaterialDriver d;
    // By hand from the design: the button's right and bottom edges (4200, 2375)
    // are the farthest, and 120 twips of margin come after them.
    RECT client;
    GetClientRect(d.window->handle(), &client);
    EXPECT_EQ(client.right, TwipsToPixels(4320, d.window->dpi()));
    EXPECT_EQ(client.bottom, TwipsToPixels(2495, d.window->dpi()));
}
