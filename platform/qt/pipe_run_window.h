#pragma once

#include "modes/pipe_run_handlers.h"
#include "window/pipe_run.h"

#include <QObject>

#include <memory>

class Form1;
class SettingsStore;
class WindowView;

// A Pipe Run window on the screen: the model, its handlers and its view, for
// as long as it is open. Closing it (its close box, its Close button, or
// close() here) stores its settings and emits closed(); the program goes on
// unless whoever holds it ends it.
class PipeRunWindow : public QObject {
    Q_OBJECT

public:
    // Started on its own, from the remembered settings, or, with `main`, from
    // the main window's current flow and nominal diameter. Not yet shown.
    PipeRunWindow(SettingsStore& settings, char decimalSeparator, const Form1* main = nullptr);
    ~PipeRunWindow() override;

    PipeRun& model() { return m_model; }
    const PipeRunHandlers& handlers() const { return m_handlers; }
    WindowView& view() const { return *m_view; }

    // Shows the window, or brings it to the front and gives it the keyboard.
    void bringToFront();
    // Closes it as the close box does; nothing once it is closed.
    void close();

signals:
    void closed();

private:
    PipeRun m_model;
    PipeRunHandlers m_handlers;
    std::unique_ptr<WindowView> m_view; // after the model: taken down before it
};
