#pragma once

#include "window_harness.h"

#include "platform/win32/program_host.h"
#include "program/live_windows.h"
#include "program/program.h"

// The program as it starts: its main window, opened by the program's table
// and shown by the program's host, which opens the Pipe Run window from it.
class MainWindowHarness : public ViewDriver {
public:
    // Settings from `store` when given, else from an empty store in memory.
    explicit MainWindowHarness(SettingsStore* store = nullptr)
        : program(store ? *store : memory, programEnd, '.'), host(program, GetModuleHandleW(nullptr)),
          form(static_cast<Form1&>(program.start(ProgramWindows().front())))
    {
        drive(form, *host.viewOf(form));
    }
    // The open Pipe Run window, or null; and its view.
    LivePipeRun* pipeRun() const
    {
        const Window* open = program.find(*WindowEntryNamed("PipeRun"));
        return open ? static_cast<LivePipeRun*>(program.live(*open)) : nullptr;
    }
    WindowView* pipeRunView() const { return pipeRun() ? host.viewOf(pipeRun()->model) : nullptr; }

    MemorySettingsStore memory;
    RecordingProgramEnd programEnd;
    Program program;
    ProgramHost host; // goes before the windows, storing those still open
    Form1& form;
};

// A Pipe Run window as the program's table makes and starts it (alone, as
// --pipe-run starts it, or from a main window), with a view of its own.
class ShownPipeRun {
public:
    ShownPipeRun(SettingsStore& store, char separator, const Form1* main = nullptr)
        : m_live(WindowEntryNamed("PipeRun")->open({store, m_noEnd, separator}, main)),
          m_view(m_live->window(), GetModuleHandleW(nullptr))
    {
    }
    PipeRun& model() { return static_cast<LivePipeRun&>(*m_live).model; }
    const PipeRunHandlers& handlers() { return static_cast<LivePipeRun&>(*m_live).handlers; }
    WindowView& view() { return m_view; }

private:
    RecordingProgramEnd m_noEnd; // the holder ends the program, if anyone
    std::unique_ptr<LiveWindow> m_live;
    WindowView m_view; // after the model: taken down before it
};

// Drives a Pipe Run window shown by the binding, wherever it was opened.
class PipeRunDriver : public ViewDriver {
public:
    PipeRunDriver(PipeRun& window, WindowView& view) : model(window) { drive(window, view); }
    PipeRun& model;
};

// A Pipe Run window started on its own, as --pipe-run starts it, shown and driven.
class PipeRunHarness : public ViewDriver {
public:
    explicit PipeRunHarness(char separator = '.') : live(memory, separator), model(live.model())
    {
        live.view().setClosedHandler([this] { ++closedHandled; });
        live.view().bringToFront();
        drive(live.model(), live.view());
    }
    MemorySettingsStore memory;
    ShownPipeRun live;
    PipeRun& model;
    int closedHandled = 0;
};
