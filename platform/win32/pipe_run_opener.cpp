/*
 * Keeps at most one Pipe Run window, opened through the main window's command, and drops it when
 * its closed handler runs. The destructor closes any window still open when the opener goes.
 */
#include "platform/win32/pipe_run_opener.h"

#include "platform/win32/pipe_run_window.h"
#include "platform/win32/window_view.h"
#include "window/form1.h"

PipeRunOpener::PipeRunOpener(SettingsStore& settings, const Form1& main, WindowView& mainView, HINSTANCE instance)
    : m_settings(settings), m_main(main), m_mainView(mainView), m_instance(instance)
{
    mainView.addCommand({L"Pipe &Run\u2026", L'R', [this] { open(); }});
}

PipeRunOpener::~PipeRunOpener()
{
    if (m_window)
        m_window->close();
}

void PipeRunOpener::open()
{
    if (m_window && m_window->model().ended())
        m_window.reset(); // closed a moment ago, not yet taken down
    if (!m_window) {
        m_window = std::make_unique<PipeRunWindow>(m_settings, m_main.decimalSeparator(), m_instance, &m_main);
        m_window->setClosedHandler([this] {
            // This drops the window, and with it the view that holds this handler, so the lines
            // after use only the opener's own members.
            m_window.reset();
            // Not whichever window the system would activate next.
            HWND main = m_mainView.handle();
            if (IsWindowVisible(main) && !IsIconic(main))
                SetForegroundWindow(main);
        });
    }
    m_window->bringToFront();
}
