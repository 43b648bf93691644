#pragma once

#include "modes/modes.h"
#include "modes/pipe_run_handlers.h"
#include "program/program_windows.h"
#include "window/form1.h"
#include "window/pipe_run.h"

// The program's windows as they run: each model with what drives it.

class LiveMainWindow : public LiveWindow {
public:
    explicit LiveMainWindow(const WindowContext& context);
    Window& window() override { return form; }

    Form1 form;
    Modes modes;
};

class LivePipeRun : public LiveWindow {
public:
    explicit LivePipeRun(const WindowContext& context);
    Window& window() override { return model; }

    PipeRun model;
    PipeRunHandlers handlers;
};
