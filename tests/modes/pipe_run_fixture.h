#pragma once

#include "tests/window/recording_observer.h"

#include "modes/pipe_run_handlers.h"
#include "window/pipe_run.h"

class SettingsStore;

// A Pipe Run window with its handlers, as a binding builds it, not yet
// started, and what the binding hears of it.
struct PipeRunSession {
    explicit PipeRunSession(SettingsStore& settings, char separator = '.') : window(settings, separator), handlers(window)
    {
        window.setObserver(&recorder);
    }
    PipeRun window;
    PipeRunHandlers handlers;
    RecordingObserver recorder;
};
