// The window position kept in the registry: first run, a move stored and
// restored, bad values, a window off every monitor; and the placement rule.
#include "window_harness.h"

#include "platform/win32/dpi.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The registry store on a key of the test's own, removed afterwards.
class RegistryPosition : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = L"Software\\OrvandelTests\\" + std::to_wstring(GetCurrentProcessId());
        RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str()); }

    void put(const wchar_t* name, const std::wstring& value)
    {
        HKEY key;
        RegCreateKeyExW(HKEY_CURRENT_USER, (base + L"\\Orvandel\\Settings").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr);
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    void putNumber(const wchar_t* name, DWORD value)
    {
        HKEY key;
        RegCreateKeyExW(HKEY_CURRENT_USER, (base + L"\\Orvandel\\Settings").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr);
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
    }
    std::wstring get(const wchar_t* name)
    {
        wchar_t value[64] = {};
        DWORD bytes = sizeof value;
        DWORD type = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, (base + L"\\Orvandel\\Settings").c_str(), name, RRF_RT_ANY, &type, value,
                         &bytes) != ERROR_SUCCESS)
            return L"<absent>";
        return type == REG_SZ ? value : L"<not a string>";
    }
    // One run: start, optionally drag, close with Exit; the outer top-left it opened at.
    POINT run(POINT dragTo = {-1, -1})
    {
        RegistrySettingsStore store(base);
        WindowHarness h('.', &store);
        GetWindowRect(h.window->handle(), &outer);
        if (dragTo.x >= 0) {
            SetWindowPos(h.window->handle(), nullptr, dragTo.x, dragTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            h.pump();
        }
        h.click(h.form.Exit);
        EXPECT_EQ(h.programEnd.ends, 1);
        dpi = h.window->dpi();
        return {outer.left, outer.top};
    }

    std::wstring base;
    UINT dpi = 96;
    RECT outer{}; // where the last run opened, frame included
};

TEST_F(RegistryPosition, FirstRunOpensAtTheDefaultAndCreatesBothValues)
{
    const POINT at = run();
    EXPECT_EQ(at.x, TwipsToPixels(4000, dpi));
    EXPECT_EQ(at.y, TwipsToPixels(2500, dpi));
    EXPECT_EQ(get(L"Left"), L"4000");
    EXPECT_EQ(get(L"Top"), L"2500");
}

TEST_F(RegistryPosition, AMovedWindowIsStoredAndRestored)
{
    run({150, 120});
    EXPECT_EQ(get(L"Left"), std::to_wstring(PixelsToTwips(150, dpi)));
    EXPECT_EQ(get(L"Top"), std::to_wstring(PixelsToTwips(120, dpi)));
    const POINT at = run();
    EXPECT_EQ(at.x, 150);
    EXPECT_EQ(at.y, 120);
}

TEST_F(RegistryPosition, ValuesThatAreNoWholeFiniteNumberReadAsTheDefault)
{
    struct Row {
        const wchar_t* left;
        const wchar_t* top;
    };
    for (const Row& row : {Row{L"abc", L"12abc"}, Row{L"", L"1e999"}, Row{L"nan", L"inf"}}) {
        put(L"Left", row.left);
        put(L"Top", row.top);
        const POINT at = run();
        EXPECT_EQ(at.x, TwipsToPixels(4000, dpi)) << row.left;
        EXPECT_EQ(at.y, TwipsToPixels(2500, dpi)) << row.top;
    }
    putNumber(L"Left", 1500);
    putNumber(L"Top", 1500);
    const POINT at = run();
    EXPECT_EQ(at.x, TwipsToPixels(4000, dpi));
    EXPECT_EQ(at.y, TwipsToPixels(2500, dpi));
    EXPECT_EQ(get(L"Left"), L"4000"); // written back as a string
}

TEST_F(RegistryPosition, AWindowOffEveryMonitorComesWhollyOntoAWorkAreaAndStaysThere)
{
    for (const wchar_t* value : {L"-99999", L"99999999"}) {
        put(L"Left", value);
        put(L"Top", value);
        run();
        const std::wstring left = get(L"Left");
        const std::wstring top = get(L"Top");
        const POINT at = run(); // opens where the correction put it, and stores the same again
        EXPECT_EQ(get(L"Left"), left) << value;
        EXPECT_EQ(get(L"Top"), top) << value;
        EXPECT_EQ(at.x, TwipsToPixels(std::stoi(left), dpi)) << value;
        // Wholly on the work area of the monitor its corner is on: a corner
        // on no monitor fails here rather than checking against nothing.
        MONITORINFO info{};
        info.cbSize = sizeof info;
        POINT corner = at;
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTONULL), &info)) << value;
        EXPECT_GE(at.x, info.rcWork.left) << value;
        EXPECT_GE(at.y, info.rcWork.top) << value;
        EXPECT_LE(outer.right, info.rcWork.right) << value;
        EXPECT_LE(outer.bottom, info.rcWork.bottom) << value;
    }
}

// The shared rule over Win32 rectangles, which give right and bottom edges, not sizes.
TEST(WindowPlacement, KeepsTheTitleBarOnTheNearestWorkArea)
{
    const std::vector<Rect> areas = {{0, 0, 1000, 700}, {1000, 0, 1000, 700}};
    struct Row {
        RECT outer;
        POINT expected;
    };
    const Row rows[] = {
        {{100, 100, 500, 400}, {100, 100}},     // already whole on a monitor
        {{1100, 100, 1500, 400}, {1100, 100}},  // on the second one
        {{-500, -300, -100, 0}, {0, 0}},        // above and left of everything
        {{1900, 600, 2300, 900}, {1600, 400}},  // over the far corner
        {{800, 100, 1200, 400}, {600, 100}},    // across the seam: onto the first of two as near
        {{100, 100, 1300, 900}, {0, 0}},        // larger than the area: the title bar first
    };
    for (const Row& row : rows) {
        const POINT p = PlaceOnWorkArea(row.outer, areas);
        EXPECT_EQ(p.x, row.expected.x) << row.outer.left << "," << row.outer.top;
        EXPECT_EQ(p.y, row.expected.y) << row.outer.left << "," << row.outer.top;
    }
}

TEST(RegistrySettingsStore, KeepsTextAsWritten)
{
    const std::wstring base = L"Software\\OrvandelTests\\store" + std::to_wstring(GetCurrentProcessId());
    RegistrySettingsStore store(base);
    EXPECT_EQ(store.read("Orvandel", "Settings", "Top", "2500"), "2500");
    store.write("Orvandel", "Settings", "Top", "-1234");
    store.write("Orvandel", "Settings", "Left", "Größe 1,5");
    EXPECT_EQ(store.read("Orvandel", "Settings", "Top", "2500"), "-1234");
    EXPECT_EQ(store.read("Orvandel", "Settings", "Left", "4000"), "Größe 1,5");
    RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
}
