/*
 * Builds one page run around either the Pipe Run window alone or the main window, which can open
 * Pipe Run later through open(). Both share the run's settings, program end and decimal separator.
 * view() hands the page whichever window is showing, and pipeRunClosed() ends the program only
 * when no main window exists to fall back to.
 */
#include "app/web/web_session.h"

#include "modes/pipe_run_opening.h"

WebSession::WebSession(char decimalSeparator, const std::string& window) : m_separator(decimalSeparator)
{
    if (window == kPipeRun) {
        m_pipeRun.emplace(m_settings, m_separator);
        m_pipeRun->window.start();
        m_pipeRun->view.emplace(m_pipeRun->window, [this] { pipeRunClosed(); });
        return;
    }
    m_main.emplace(m_settings, m_programEnd, m_separator);
    m_main->form.start();
    m_main->view.emplace(m_main->form);
}

WindowView& WebSession::view()
{
    // The main view wins unless a Pipe Run window exists and has not ended; with no main window,
    // the constructor has always made the Pipe Run one.
    if (m_main && !(m_pipeRun && !m_pipeRun->window.ended()))
        return *m_main->view;
    return *m_pipeRun->view;
}

bool WebSession::open(const std::string& name)
{
    if (name != kPipeRun || !m_main)
        return false;
    if (m_pipeRun && !m_pipeRun->window.ended())
        return true; // already the one showing
    m_pipeRun.reset();
    m_pipeRun.emplace(m_settings, m_separator);
    StartFromMainWindow(m_pipeRun->window, m_pipeRun->handlers, m_main->form);
    m_pipeRun->view.emplace(m_pipeRun->window, [this] { pipeRunClosed(); });
    return true;
}

void WebSession::pipeRunClosed()
{
    // Alone it is the program; opened from the main window, the main window shows again.
    if (!m_main)
        m_programEnd.endProgram();
}

std::unique_ptr<PageRun> StartRun(char decimalSeparator, const std::string& window)
{
    return std::make_unique<WebSession>(decimalSeparator, window);
}
