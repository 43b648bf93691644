#pragma once

#include <QObject>

#include <memory>

class Form1;
class PipeRunWindow;
class QAction;
class QWidget;
class SettingsStore;

// Opens the Pipe Run window from the main window: its command "Pipe Run…"
// (Ctrl+R) is one of the main window's own, so every field's context menu
// offers it and the shortcut works anywhere in that window. One Pipe Run
// window at a time: opening it again brings the open one to the front. An
// open one is closed, its settings stored, when the opener goes, as the
// program ends.
class PipeRunOpener : public QObject {
    Q_OBJECT

public:
    // `mainView` shows `main`; both outlive the opener.
    PipeRunOpener(SettingsStore& settings, const Form1& main, QWidget& mainView);
    ~PipeRunOpener() override;

    QAction* action() const { return m_action; }
    // The open Pipe Run window, or null.
    PipeRunWindow* window() const { return m_window.get(); }

    // Opens the window with the main window's current flow and nominal
    // diameter, or brings the open one to the front.
    void open();

private:
    void closeOpenWindow();

    SettingsStore& m_settings;
    const Form1& m_main;
    QAction* m_action;
    std::unique_ptr<PipeRunWindow> m_window;
};
