#pragma once

#include "modes/pipe_run_handlers.h"
#include "window/pipe_run.h"

#include <windows.h>

#include <functional>
#include <memory>

class Form1;
class SettingsStore;
class WindowView;

// A Pipe Run window on the screen: the model, its handlers and its view, for
// as long as it is open. Closing it (its close box, its Close button, the end
// of the session, or close() here) stores its settings and hides it; the
// closed handler then runs, after the close, and the program goes on unless
// the handler ends it.
class PipeRunWindow {
public:
    // Started on its own, from the remembered settings, or, with `main`, from
    // the main window's current flow and nominal diameter. Not yet shown.
    PipeRunWindow(SettingsStore& settings, char decimalSeparator, HINSTANCE instance, const Form1* main = nullptr);
    ~PipeRunWindow();
    PipeRunWindow(const PipeRunWindow&) = delete;
    PipeRunWindow& operator=(const PipeRunWindow&) = delete;

    PipeRun& model() { return m_model; }
    const PipeRunHandlers& handlers() const { return m_handlers; }
    WindowView& view() const { return *m_view; }

    // Shows the window, or brings the open one to the front with the keyboard.
    void bringToFront();
    // Closes it as the close box does; nothing once it is closed.
    void close() { m_model.close(); }
    // May take this window down.
    void setClosedHandler(std::function<void()> handler);

private:
    PipeRun m_model;
    PipeRunHandlers m_handlers;
    std::unique_ptr<WindowView> m_view; // after the model: taken down before it
};
