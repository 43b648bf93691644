#pragma once

#include <windows.h>

#include <memory>

class Form1;
class PipeRunWindow;
class SettingsStore;
class WindowView;

// Opens the Pipe Run window from the main window: its command "Pipe Run…"
// (Ctrl+R) is one of the main window's own, so every field's context menu
// offers it and the shortcut works wherever that window's focus is. One Pipe
// Run window at a time: opening it again brings the open one to the front,
// and closing it brings the main window back.
// An open one is closed, its settings stored, when the opener goes (the
// program ends).
class PipeRunOpener {
public:
    // `mainView` shows `main`; both outlive the opener.
    PipeRunOpener(SettingsStore& settings, const Form1& main, WindowView& mainView, HINSTANCE instance);
    ~PipeRunOpener();
    PipeRunOpener(const PipeRunOpener&) = delete;
    PipeRunOpener& operator=(const PipeRunOpener&) = delete;

    // The open Pipe Run window, or null.
    PipeRunWindow* window() const { return m_window.get(); }

    // Opens the window with the main window's current flow and nominal
    // diameter, or brings the open one to the front.
    void open();

private:
    SettingsStore& m_settings;
    const Form1& m_main;
    const WindowView& m_mainView;
    HINSTANCE m_instance;
    std::unique_ptr<PipeRunWindow> m_window;
};
