#pragma once

#include "window_harness.h"

#include "platform/win32/pipe_run_opener.h"
#include "platform/win32/pipe_run_window.h"

// The main window with the opener the program gives it.
class MainWindowHarness : public WindowHarness {
public:
    // Settings from `store` when given, else from an empty store in memory.
    explicit MainWindowHarness(SettingsStore* store = nullptr)
        : WindowHarness('.', store), opener(store ? *store : memory, form, *window, GetModuleHandleW(nullptr))
    {
    }
    PipeRunOpener opener; // goes before the main window, storing an open Pipe Run window
};

// Drives a Pipe Run window shown by the binding, wherever it was opened.
class PipeRunDriver : public ViewDriver {
public:
    explicit PipeRunDriver(PipeRunWindow& window) : live(window), model(window.model())
    {
        drive(window.model(), window.view());
    }
    PipeRunWindow& live;
    PipeRun& model;
};

// A Pipe Run window started on its own, as --pipe-run starts it, shown and driven.
class PipeRunHarness : public ViewDriver {
public:
    explicit PipeRunHarness(char separator = '.')
        : live(memory, separator, GetModuleHandleW(nullptr)), model(live.model())
    {
        live.setClosedHandler([this] { ++closedHandled; });
        live.bringToFront();
        drive(live.model(), live.view());
    }
    MemorySettingsStore memory;
    PipeRunWindow live;
    PipeRun& model;
    int closedHandled = 0;
};
