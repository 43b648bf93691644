#pragma once

#include "window/window.h"

#include <algorithm>
#include <string>
#include <vector>

// What a binding hears of a window, in order: the controls that changed, the
// texts it is asked to copy, the windows that closed.
class RecordingObserver : public WindowObserver {
public:
    void controlChanged(const Control& control) override { changed.push_back(&control); }
    void focusChanged(const Control*) override {}
    void copyRequested(const std::string& text) override { copied.push_back(text); }
    void windowClosed(const Window& window) override { closed.push_back(&window); }

    bool heard(const Control& control) const
    {
        return std::find(changed.begin(), changed.end(), &control) != changed.end();
    }

    std::vector<const Control*> changed;
    std::vector<std::string> copied;
    std::vector<const Window*> closed;
};
