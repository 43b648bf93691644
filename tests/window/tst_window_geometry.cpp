// The size and placement rules every binding shares, as tables. Units are
// pixels here; the rules do not care.
#include "window/window_geometry.h"

#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placement {
    std::string name;
    std::vector<Rect> areas;
    Rect window;
    Rect expected;
};

// Two 1920×1040 work areas side by side (a task bar under each), and a third,
// smaller, to the left and higher, at negative coordinates.
const Rect kLeft{0, 0, 1920, 1040};
const Rect kRight{1920, 0, 1920, 1040};
const Rect kHigh{-1280, -300, 1280, 984};

const std::vector<Placement> kPlacements = {
    {"no work areas: unchanged", {}, {-5000, 9000, 640, 480}, {-5000, 9000, 640, 480}},
    {"inside one area: unchanged", {kLeft}, {100, 200, 640, 480}, {100, 200, 640, 480}},
    {"filling the area exactly: unchanged", {kLeft}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
    {"right and bottom edges on the area's: unchanged", {kLeft}, {1280, 560, 640, 480}, {1280, 560, 640, 480}},
    {"one past the right edge", {kLeft}, {1281, 560, 640, 480}, {1280, 560, 640, 480}},
    {"one past the bottom edge", {kLeft}, {1280, 561, 640, 480}, {1280, 560, 640, 480}},
    {"above and left of the only area", {kLeft}, {-700, -30, 640, 480}, {0, 0, 640, 480}},
    {"far below and right of the only area", {kLeft}, {90000, 70000, 640, 480}, {1280, 560, 640, 480}},
    {"wider and taller than the area: top-left on it", {kLeft}, {300, 200, 2000, 1100}, {0, 0, 2000, 1100}},
    {"wider only: left edge on it, bottom inside", {kLeft}, {-50, 900, 2000, 400}, {0, 640, 2000, 400}},
    {"inside the second area: unchanged", {kLeft, kRight}, {3000, 100, 640, 480}, {3000, 100, 640, 480}},
    {"straddling two, centre on the right", {kLeft, kRight}, {1700, 100, 640, 480}, {1920, 100, 640, 480}},
    {"straddling two, centre on the left", {kLeft, kRight}, {1500, 100, 640, 480}, {1280, 100, 640, 480}},
    {"centre on the shared edge: the first", {kLeft, kRight}, {1600, 100, 640, 480}, {1280, 100, 640, 480}},
    {"same, areas listed the other way", {kRight, kLeft}, {1600, 100, 640, 480}, {1920, 100, 640, 480}},
    {"below both, nearer the right", {kLeft, kRight}, {2600, 1300, 640, 480}, {2600, 560, 640, 480}},
    // Centre (-1090, -360): 60 above the high area, 1090 left of and 360 above the left one.
    {"off every area, nearest the negative one", {kLeft, kRight, kHigh}, {-1410, -600, 640, 480},
     {-1280, -300, 640, 480}},
    // Centre (80, 700): inside the left area, 80 right of and 16 below the high one.
    {"centre in the left area, corner in the high one", {kLeft, kRight, kHigh}, {-240, 460, 640, 480},
     {0, 460, 640, 480}},
    // Centre (-20, 1240): 556 below the high area, 20 left of and 200 below the left one.
    {"below the gap between two areas", {kHigh, kLeft, kRight}, {-340, 1000, 640, 480}, {0, 560, 640, 480}},
    {"bigger than the negative area", {kHigh}, {-1400, -400, 1400, 1000}, {-1280, -300, 1400, 1000}},
};

TEST(WindowGeometry, PlaceOnWorkAreas)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const Rect placed = PlaceOnWorkAreas(p.window, p.areas);
        EXPECT_EQ(placed.left, p.expected.left);
        EXPECT_EQ(placed.top, p.expected.top);
        EXPECT_EQ(placed.width, p.window.width);
        EXPECT_EQ(placed.height, p.window.height);
    }
}

TEST(WindowGeometry, ClientSizeInFrame)
{
    struct Row {
        const char* name;
        Size outer, frame, least, expected;
    };
    const Row rows[] = {
        {"the outer size less the frame", {417, 282}, {16, 39}, {400, 200}, {401, 243}},
        {"never smaller than the controls need", {417, 282}, {16, 39}, {420, 265}, {420, 265}},
        {"no frame", {417, 282}, {0, 0}, {10, 10}, {417, 282}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ClientSizeInFrame(r.outer, r.frame, r.least), r.expected);
    }
}

class TwoControls : public Window {
public:
    TwoControls() : Window("TwoControls", "Two controls", {})
    {
        setContents({&box, &note}, {});
        box.setVisible(false); // a hidden frame still needs its room
    }
    Frame box{m_view, "Box", "Box", {300, 60, 900, 700}, {}};
    Label inside{m_view, &box, "Inside", "far inside", {5000, 5000, 100, 100}, {}}; // relative to the box
    Label note{m_view, nullptr, "Note", "", {-40, 800, 400, 200}, {}};
};

TEST(WindowGeometry, ClientSizeHoldsTheWindowsOwnControlsAndAMargin)
{
    EXPECT_EQ(ClientSize(TwoControls()), (Size{300 + 900 + 120, 800 + 200 + 120}));

    // Form1 once loaded: the Flow frames reach furthest right (1560 + 4575), the
    // two labels at the bottom lowest (3600 + 255).
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form(store, end, '.');
    form.start();
    EXPECT_EQ(ClientSize(form), (Size{1560 + 4575 + 120, 3600 + 255 + 120}));
}

} // namespace
