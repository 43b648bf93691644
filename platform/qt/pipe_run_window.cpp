/*
 * Builds a Pipe Run window from a settings store and a decimal separator, starts its model, and
 * only then makes the view over it. The view's closed signal is passed on as this object's own
 * closed().
 */
#include "platform/qt/pipe_run_window.h"

#include "modes/pipe_run_opening.h"
#include "platform/qt/window_view.h"

PipeRunWindow::PipeRunWindow(SettingsStore& settings, char decimalSeparator, const Form1* main)
    : m_model(settings, decimalSeparator), m_handlers(m_model)
{
    // Given a main window, the start goes through StartFromMainWindow with both model and
    // handlers; otherwise the model starts alone.
    if (main)
        StartFromMainWindow(m_model, m_handlers, *main);
    else
        m_model.start();
    m_view = std::make_unique<WindowView>(m_model);
    connect(m_view.get(), &WindowView::closed, this, &PipeRunWindow::closed);
}

PipeRunWindow::~PipeRunWindow() = default;

void PipeRunWindow::bringToFront()
{
    if (m_view->isVisible())
        m_view->raise(); // a new window shows on top anyway
    m_view->show();
    m_view->activateWindow();
}

// Closing goes to the model; the view's closed signal then reaches closed().
void PipeRunWindow::close() { m_model.close(); }
