#pragma once

#include "program/program.h"

#include <QObject>

#include <memory>
#include <unordered_map>

class Window;
class WindowView;

// Shows the program's windows with Qt: a view for each window the program
// opens (its commands in every field's menu and on their keys), an open one
// brought to the front when asked for again, and a closed one taken down
// once its close has returned.
class ProgramHost : public QObject, private ProgramObserver {
    Q_OBJECT

public:
    explicit ProgramHost(Program& program);
    // However the program ends (Exit, the main window's close box, the end of
    // the session), the windows still open store what they keep as they go.
    ~ProgramHost() override;

    // The view of an open window, or null.
    WindowView* viewOf(const Window& window) const;

private:
    void windowOpened(Window& window) override;
    void windowRaised(Window& window) override;
    void takeDown(Window& window);

    Program& m_program;
    std::unordered_map<const Window*, std::unique_ptr<WindowView>> m_views;
};
