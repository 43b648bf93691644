/*
 * Builds the model and its handlers, starts the model from the main window or on its own, then
 * makes the view over it.
 */
#include "platform/win32/pipe_run_window.h"

#include "modes/pipe_run_opening.h"
#include "platform/win32/window_view.h"

PipeRunWindow::PipeRunWindow(SettingsStore& settings, char decimalSeparator, HINSTANCE instance, const Form1* main)
    : m_model(settings, decimalSeparator), m_handlers(m_model)
{
    if (main)
        StartFromMainWindow(m_model, m_handlers, *main);
    else
        m_model.start();
    // The view is made only after the model has started, so it is built over the started model.
    m_view = std::make_unique<WindowView>(m_model, instance);
}

PipeRunWindow::~PipeRunWindow() = default;

void PipeRunWindow::bringToFront() { m_view->bringToFront(); }

void PipeRunWindow::setClosedHandler(std::function<void()> handler) { m_view->setClosedHandler(std::move(handler)); }
