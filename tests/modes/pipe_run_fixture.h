#pragma once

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

// Every result the window shows, in the order of PipeRunOutcome.
inline std::vector<std::string> shownResults(const PipeRun& w)
{
    return {w.ResultSize.text(), w.OutsideWall.text(),   w.InsideDiameter.text(), w.Velocity.text(),
            w.Reynolds.text(),   w.Regime.text(),        w.FrictionFactor.text(), w.LossPerLength.text(),
            w.RunLoss.text(),    w.Head.text(),          w.SmallestSize.text()};
}

inline std::vector<std::string> outcomeResults(const PipeRunOutcome& o)
{
    return {o.size,           o.outsideByWall, o.insideDiameter, o.velocity, o.reynolds, o.regime,
            o.frictionFactor, o.lossPerLength, o.runLoss,        o.head,     o.smallestSize};
}
