// The program's windows as every binding hosts them: started from the table,
// one of each at a time, opened by a window's command with what it carries
// over, taken down once closed, and stored as the program ends.
#include "program/live_windows.h"
#include "program/program.h"
#include "tests/window/recording_observer.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a binding hears of the program, and what it would do: watch each
// window it shows.
struct Host : ProgramObserver {
    // Records window names in the order they open and gives each window its own RecordingObserver,
    // which `watchers` keeps alive as long as the Host.
    void windowOpened(Window& window) override
    {
        opened.push_back(window.name());
        auto& watcher = watchers.emplace_back(std::make_unique<RecordingObserver>());
        window.setObserver(watcher.get());
    }
    // Records windows that were brought forward instead of being opened again.
    void windowRaised(Window& window) override { raised.push_back(window.name()); }
    std::vector<std::string> opened;
    std::vector<std::string> raised;
    std::vector<std::unique_ptr<RecordingObserver>> watchers;
};

// Every test here requires the table to hold an entry named PipeRun.
const WindowEntry& pipeRunEntry() { return *WindowEntryNamed("PipeRun"); }

struct Session {
    // store, end and host are declared before program, so all three exist when program is built.
    // The observer is set before any start(), so the first window's opening is heard.
    Session() : program(store, end, '.') { program.setObserver(&host); }
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Host host;
    Program program;
};

TEST(ProgramTable, TheMainWindowFirstThenEachStartedAloneByItsSwitch)
{
    const auto windows = ProgramWindows();
    ASSERT_GE(windows.size(), 2u);
    EXPECT_EQ(windows.front().name, "Form1");
    // Empty arguments pick the first entry, the main window.
    EXPECT_EQ(&WindowEntryToStart({}), &windows.front());
    const std::vector<std::string_view> other = {"orvandel", "--unknown"};
    EXPECT_EQ(&WindowEntryToStart(other), &windows.front()) << "any other argument is ignored";
    // Each entry after the first must be picked by its own switch, found again by its name, and
    // open from a window that is itself in the table.
    for (const WindowEntry& entry : windows.subspan(1)) {
        const std::vector<std::string_view> arguments = {"orvandel", entry.commandLineSwitch};
        EXPECT_EQ(&WindowEntryToStart(arguments), &entry) << entry.name;
        EXPECT_EQ(WindowEntryNamed(entry.name), &entry);
        EXPECT_NE(WindowEntryNamed(entry.openedFrom), nullptr) << entry.name << " opens from a window of the table";
    }
    EXPECT_EQ(WindowEntryNamed("Nothing"), nullptr);
}

TEST(Program, TheMainWindowsCommandOpensOnePipeRunWithItsFlowAndBringsItBack)
{
    Session run;
    auto& main = static_cast<Form1&>(run.program.start(ProgramWindows().front()));
    ASSERT_EQ(main.commands().size(), 1u);
    const WindowCommand& command = main.commands().front();
    EXPECT_EQ(command.text, "Pipe Run\u2026");
    EXPECT_EQ(command.ctrlKey, 'R');
    EXPECT_EQ(command.name, "pipe-run");
    // The flow typed here is what the command carries over: PipeRun's Flow1 shows "100", and its
    // pipe size reads "DN 32".
    main.type(main.ComboLPM_DN, "100");

    main.runCommand(0);
    Window* opened = run.program.find(pipeRunEntry());
    ASSERT_NE(opened, nullptr);
    auto& pipeRun = static_cast<PipeRun&>(*opened);
    EXPECT_EQ(pipeRun.Flow1.text(), "100");
    EXPECT_EQ(pipeRun.PipeSize.text(), "DN 32");
    EXPECT_EQ(run.program.openedFrom(pipeRun), &main);
    EXPECT_EQ(run.program.newest(), &pipeRun);
    EXPECT_TRUE(pipeRun.commands().empty());
    pipeRun.type(pipeRun.Length, "25");

    // A second run raises the open window instead of making a new one, so `opened` stays at two
    // names, `raised` gains PipeRun, and the typed Length survives.
    main.runCommand(0); // again: the open one, as it was
    EXPECT_EQ(run.program.find(pipeRunEntry()), &pipeRun);
    EXPECT_EQ(pipeRun.Length.text(), "25");
    EXPECT_EQ(run.host.opened, (std::vector<std::string>{"Form1", "PipeRun"}));
    EXPECT_EQ(run.host.raised, (std::vector<std::string>{"PipeRun"}));
}

TEST(Program, AClosedWindowIsTakenDownAndTheNextOpenIsANewOne)
{
    Session run;
    Window& main = run.program.start(ProgramWindows().front());
    auto& first = static_cast<PipeRun&>(run.program.open(pipeRunEntry(), main));
    first.type(first.Length, "42");
    // Clicking Close removes the window from find() and newest() at once, while live() still holds
    // it until takeDown().
    first.click(first.Close);
    EXPECT_EQ(run.program.find(pipeRunEntry()), nullptr) << "closed";
    EXPECT_EQ(run.program.newest(), &main);
    EXPECT_NE(run.program.live(first), nullptr) << "kept until its close has returned";
    // Taking it down stores Length under "Orvandel/PipeRun/Length" and ends nothing, because the
    // main window is still open.
    run.program.takeDown(first);
    EXPECT_EQ(run.end.ends, 0);
    EXPECT_EQ(run.store.values["Orvandel/PipeRun/Length"], "42");

    // The new window reads back the Length its predecessor stored.
    auto& again = static_cast<PipeRun&>(run.program.open(pipeRunEntry(), main));
    EXPECT_EQ(again.Length.text(), "42") << "what the last one kept";
    run.program.takeDown(again); // still open: nothing
    EXPECT_EQ(run.program.find(pipeRunEntry()), &again);
}

TEST(Program, AWindowStartedAloneIsTheProgram)
{
    Session run;
    auto& alone = static_cast<PipeRun&>(run.program.start(pipeRunEntry()));
    // Started alone, it is the first window and has no opener, so closing and taking it down ends
    // the program once.
    EXPECT_TRUE(run.program.isFirst(alone));
    EXPECT_EQ(run.program.openedFrom(alone), nullptr);
    EXPECT_EQ(alone.Flow1.text(), "") << "alone it carries nothing over";
    alone.click(alone.Close);
    run.program.takeDown(alone);
    EXPECT_EQ(run.end.ends, 1);
}

TEST(Program, AsTheProgramEndsTheOpenWindowsStoreWhatTheyKeep)
{
    MemorySettingsStore store;
    RecordingProgramEnd end;
    {
        // The separator is ',' here, yet the typed "12,5" is stored as "12.5": stored values
        // always use a point.
        Program program(store, end, ',');
        auto& main = static_cast<Form1&>(program.start(ProgramWindows().front()));
        auto& pipeRun = static_cast<PipeRun&>(program.open(pipeRunEntry(), main));
        pipeRun.type(pipeRun.Length, "12,5");
        // Exit ends the program but does not end PipeRun; leaving the block destroys the program,
        // and that is when the open PipeRun stores its Length.
        main.click(main.Exit);
        EXPECT_EQ(end.ends, 1);
        EXPECT_FALSE(pipeRun.ended()) << "Exit ends the program; the windows go with it";
    }
    EXPECT_EQ(store.values["Orvandel/PipeRun/Length"], "12.5");
}

} // namespace
