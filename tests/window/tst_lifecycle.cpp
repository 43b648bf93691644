/*
 * Checks Form1 from start to end against an in-memory settings store. It covers the default place
 * and DN layout on a first run, writing Top and Left when the window ends through Exit or the
 * close box, reading them back on the next start, ignoring every action after the end, and reading
 * odd stored texts as a position. RecordingProgramEnd counts how often the program is told to end;
 * store.values and store.writes show what reached the settings.
 */
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The keys the main window's position is stored under; tests seed and read them directly.
const std::string kTop = "Orvandel/Settings/Top";
const std::string kLeft = "Orvandel/Settings/Left";

// The store and end outlive every Form1 built in a test, so a second form reads what the first one
// wrote.
class Lifecycle : public ::testing::Test {
protected:
    MemorySettingsStore store;
    RecordingProgramEnd end;
};

TEST_F(Lifecycle, FirstRunOpensAtTheDefaultPlaceInDnMode)
{
    Form1 form(store, end, '.');
    form.start();

    EXPECT_EQ(form.caption(), "Orvandel");
    EXPECT_EQ(form.geometry().top, 2500);
    EXPECT_EQ(form.geometry().left, 4000);
    EXPECT_EQ(form.geometry().width, 6250);
    EXPECT_EQ(form.geometry().height, 4230);
    EXPECT_TRUE(store.values.empty()); // nothing is written before shutdown

    // All three Calc frames share one place and all three Variabels frames share another, so
    // whichever mode is shown sits in the same spot.
    for (Frame* frame : {&form.CalcDN, &form.CalcFlow, &form.CalcVelocity}) {
        EXPECT_EQ(frame->geometry().left, 1560) << frame->name();
        EXPECT_EQ(frame->geometry().top, 120) << frame->name();
    }
    for (Frame* frame : {&form.VariabelsDN, &form.VariabelsFlow, &form.VariabelsVelocity}) {
        EXPECT_EQ(frame->geometry().left, 1560) << frame->name();
        EXPECT_EQ(frame->geometry().top, 1560) << frame->name();
    }
    EXPECT_TRUE(form.Frame10.isVisible());
    EXPECT_TRUE(form.CalcDN.isVisible());
    EXPECT_TRUE(form.VariabelsDN.isVisible());
    for (Frame* frame : {&form.CalcFlow, &form.VariabelsFlow, &form.CalcVelocity, &form.VariabelsVelocity})
        EXPECT_FALSE(frame->isVisible()) << frame->name();
}

TEST_F(Lifecycle, ExitStoresThePositionAndEndsTheProgram)
{
    Form1 form(store, end, '.');
    form.start();
    // Exit writes the default position as decimal text and ends the program once.
    form.click(form.Exit);

    EXPECT_EQ(store.values.at(kTop), "2500");
    EXPECT_EQ(store.values.at(kLeft), "4000");
    EXPECT_EQ(end.ends, 1);
    EXPECT_TRUE(form.ended());
}

TEST_F(Lifecycle, MovedWindowClosedWithTheCloseBoxOpensThereNextTime)
{
    {
        Form1 form(store, end, '.');
        form.start();
        // moveWindow takes left, then top, as the stored values show; a negative left is kept.
        form.moveWindow(-300, 7200);
        form.close();
        EXPECT_EQ(end.ends, 1);
    }
    EXPECT_EQ(store.values.at(kLeft), "-300");
    EXPECT_EQ(store.values.at(kTop), "7200");

    Form1 next(store, end, '.');
    next.start();
    EXPECT_EQ(next.geometry().left, -300);
    EXPECT_EQ(next.geometry().top, 7200);
}

TEST_F(Lifecycle, NothingIsHandledAfterTheEnd)
{
    Form1 form(store, end, '.');
    form.start();
    int changes = 0;
    form.ComboLPM_DN.Change.bind([&] { ++changes; });
    form.click(form.Exit);
    // The counts are taken after the first end, so any later write or end shows as a difference.
    const int writes = store.writes;
    const Control* focused = form.focused();

    // Each call below would otherwise end, write, move, change text, shift the focus or switch
    // mode; all of them are ignored.
    form.close();
    form.click(form.Exit);
    form.moveWindow(10, 10);
    form.type(form.ComboLPM_DN, "36");
    form.pressTab();
    form.focus(form.ComboMPH_DN);
    form.click(form.Command_Flow);

    EXPECT_EQ(end.ends, 1);
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.focused(), focused);
    // The move after the end was dropped, so left keeps the default 4000.
    EXPECT_EQ(form.geometry().left, 4000);
    EXPECT_TRUE(form.CalcDN.isVisible());
}

// How a stored text must be read: as a given number, as the default place, clamped far to one
// side, or anywhere that round-trips.
enum class Reads { AsNumber, AsDefault, FarRight, FarLeft, Somewhere };

struct StoredCase {
    const char* name;
    const char* text;
    Reads reads;
    // The expected position, used only for AsNumber.
    int number = 0;
};

class StoredPosition : public Lifecycle, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredPosition, ReadsAsTheNumberOrTheDefault)
{
    const StoredCase& c = GetParam();
    // Top and Left get the same text, so both must be read the same way.
    store.values[kTop] = c.text;
    store.values[kLeft] = c.text;
    Form1 form(store, end, '.');
    form.start();

    // Far: clamped well off any desktop on that side, for the toolkit to bring
    // back. Somewhere: any position, as long as it survives the next shutdown.
    if (c.reads == Reads::FarRight) {
        EXPECT_GT(form.geometry().top, 1'000'000);
        EXPECT_GT(form.geometry().left, 1'000'000);
    } else if (c.reads == Reads::FarLeft) {
        EXPECT_LT(form.geometry().top, -1'000'000);
        EXPECT_LT(form.geometry().left, -1'000'000);
    } else if (c.reads == Reads::AsNumber) {
        EXPECT_EQ(form.geometry().top, c.number);
        EXPECT_EQ(form.geometry().left, c.number);
    } else if (c.reads == Reads::AsDefault) {
        EXPECT_EQ(form.geometry().top, 2500);
        EXPECT_EQ(form.geometry().left, 4000);
    }
    // Whatever was read, whether rounded, defaulted or clamped, must come back unchanged from the
    // decimal text written at close.
    const int top = form.geometry().top;
    form.close();

    // Whatever was read is written back as plain decimal text that reads the same.
    const std::string& written = store.values.at(kTop);
    EXPECT_EQ(written, std::to_string(top));
    Form1 next(store, end, '.');
    next.start();
    EXPECT_EQ(next.geometry().top, top);
}

// Fractions round to nearest (1234.6 to 1235) and surrounding blanks are allowed. Letters, empty
// text and non-finite values give the default. 1e-50 reads as 0, and magnitudes past int clamp far
// to their side. 1e400 is checked only for the round trip.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredPosition,
    ::testing::Values(StoredCase{"plain", "1234", Reads::AsNumber, 1234},
                      StoredCase{"negative", "-500", Reads::AsNumber, -500},
                      StoredCase{"blanks_around", " 3000 ", Reads::AsNumber, 3000},
                      StoredCase{"fraction", "1234.6", Reads::AsNumber, 1235},
                      StoredCase{"exponent", "1.5e3", Reads::AsNumber, 1500},
                      StoredCase{"letters", "abc", Reads::AsDefault},
                      StoredCase{"empty", "", Reads::AsDefault},
                      StoredCase{"number_then_letters", "12px", Reads::AsDefault},
                      StoredCase{"nan", "nan", Reads::AsDefault},
                      StoredCase{"inf", "inf", Reads::AsDefault},
                      StoredCase{"negative_inf", "-inf", Reads::AsDefault},
                      StoredCase{"tiny", "1e-50", Reads::AsNumber, 0},
                      StoredCase{"huge", "1e30", Reads::FarRight},
                      StoredCase{"huge_negative", "-1e30", Reads::FarLeft},
                      StoredCase{"many_digits", "99999999999999999999999", Reads::FarRight},
                      StoredCase{"beyond_float", "1e39", Reads::FarRight},
                      StoredCase{"beyond_float_negative", "-1e39", Reads::FarLeft},
                      StoredCase{"beyond_double", "1e400", Reads::Somewhere}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
