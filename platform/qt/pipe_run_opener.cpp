#include "platform/qt/pipe_run_opener.h"

#include "platform/qt/pipe_run_window.h"
#include "platform/qt/window_view.h"
#include "window/form1.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

PipeRunOpener::PipeRunOpener(SettingsStore& settings, const Form1& main, QWidget& mainView)
    : m_settings(settings), m_main(main), m_action(new QAction(&mainView))
{
    const QKeySequence shortcut(Qt::CTRL | Qt::Key_R);
    // The shortcut written into the text, as the line edit's own items have
    // it: the menu shows it the same, and a screen reader reads it with the name.
    m_action->setText(QStringLiteral("Pipe Run\u2026\t") + shortcut.toString(QKeySequence::NativeText));
    m_action->setObjectName(QStringLiteral("pipe-run"));
    m_action->setShortcut(shortcut);
    m_action->setShortcutContext(Qt::WindowShortcut);
    connect(m_action, &QAction::triggered, this, &PipeRunOpener::open);
    mainView.addAction(m_action);
}

// However the program ends (Exit, the main window's close box, the end of the
// session), an open Pipe Run window stores its settings as it goes.
PipeRunOpener::~PipeRunOpener() { closeOpenWindow(); }

void PipeRunOpener::open()
{
    if (!m_window) {
        m_window = std::make_unique<PipeRunWindow>(m_settings, m_main.decimalSeparator(), &m_main);
        connect(m_window.get(), &PipeRunWindow::closed, this, [this] {
            // Taken down once the close that told us has returned.
            QTimer::singleShot(0, this, [this] {
                if (m_window && m_window->model().ended())
                    m_window.reset();
            });
        });
    }
    m_window->bringToFront();
}

void PipeRunOpener::closeOpenWindow()
{
    if (m_window)
        m_window->close();
}
