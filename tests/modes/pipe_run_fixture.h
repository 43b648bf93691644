#pragma once

#include "pipe_run_check.h"

#include "modes/pipe_run_calculation.h"
#include "modes/pipe_run_handlers.h"
#include "window/memory_settings_store.h"
#include "window/pipe_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a binding hears of a Pipe Run window.
class PipeRunRecorder : public WindowObserver {
public:
    void controlChanged(const Control& control) override { changed.push_back(&control); }
    void focusChanged(const Control*) override {}
    void copyRequested(const std::string& text) override { copied.push_back(text); }
    void windowClosed(const Window&) override { ++closed; }
    std::vector<const Control*> changed;
    std::vector<std::string> copied;
    int closed = 0;
};

// A Pipe Run window with its handlers, as a binding builds it, not yet started.
struct PipeRunSession {
    explicit PipeRunSession(MemorySettingsStore& settings, char separator = '.')
        : window(settings, separator), handlers(window)
    {
        window.setObserver(&recorder);
    }
    PipeRun window;
    PipeRunHandlers handlers;
    PipeRunRecorder recorder;
};
