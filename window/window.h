#pragma once

#include "window/controls.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A command of the window as a whole, such as opening another window: the
// bindings end every field's context menu with it and run it on Ctrl and
// its key wherever the window's focus is.
struct WindowCommand {
    std::string name;   // what tests and scripts find it by: "pipe-run"
    std::string text;   // the menu's words: "Pipe Run\u2026"
    char accessKey = 0; // the letter a menu underlines, found in the text: 'R'
    char ctrlKey = 0;   // held with Ctrl: 'R' for Ctrl+R; 0 for none
    std::function<void()> run;
};

// A window as a model without a toolkit: its controls, the focus and the
// user's actions on them. A binding renders any window from what it holds
// (controls, frames, their descriptions) and feeds the actions below back.
// Each window derives from this and adds its own start-up and handlers.
class Window {
public:
    Window(std::string name, std::string caption, Font font);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The design name of the window ("Form1").
    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    const Font& font() const { return m_font; }
    // The outer place and size, in twips.
    const Twips& geometry() const { return m_geometry; }

    // Every control: each control placed on the window in design order, a
    // frame followed by its own controls.
    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<Frame*>& frames() const { return m_frames; }
    const std::vector<Control*>& tabOrder() const { return m_tabOrder; }
    Control* find(const std::string& name) const;

    void setObserver(WindowObserver* observer) { m_view.observer = observer; }

    // The window's commands, in the order their menus list them.
    const std::vector<WindowCommand>& commands() const { return m_commands; }
    void addCommand(WindowCommand command) { m_commands.push_back(std::move(command)); }

    // Shows the window: by default the focus goes to the first control in the tab order.
    virtual void start();
    // True once the window (for the main window: the program) has been ended;
    // after that no action is handled.
    bool ended() const { return m_ended; }

    // User actions. Each first moves the focus where the user's action puts it.
    void type(EntryField& field, std::string text); // the text after one keystroke, paste, cut or undo
    void choose(Chooser& chooser, int index);
    void click(Button& button);
    void focus(Control& control); // a click into a control
    void pressTab();
    void pressShiftTab();
    void runCommand(std::size_t index); // from a menu or its key; nothing once the window has ended
    virtual void close(); // the close box; by default the window ends
    virtual void moveWindow(int left, int top); // the user moved the window (twips)

    // Operations handlers use.
    void SetFocus(Control& control);
    const Control* focused() const { return m_focus; }
    // Whether the control can take the focus now: a focusable kind, not in a hidden frame.
    bool canTakeFocus(const Control& control) const;

protected:
    // The window's contents: the controls placed on the window itself, in
    // design order (each frame brings its own controls after it), and the tab order.
    void setContents(const std::vector<Control*>& onWindow, std::vector<Control*> tabOrder);
    // Moves the focus to `target` if it can take it, with LostFocus of the old
    // control before GotFocus of the new one.
    void moveFocus(Control* target);
    // The next control that can take the focus, `step` +1 forwards or -1 backwards.
    Control* nextInTabOrder(int step) const;
    // From now on no action is handled.
    void end() { m_ended = true; }

    ViewLink m_view; // built before any control of a derived window: every control refers to it
    Twips m_geometry;

private:
    std::string m_name;
    std::string m_caption;
    Font m_font;
    bool m_ended = false;
    Control* m_focus = nullptr;
    std::vector<Control*> m_controls;
    std::vector<Frame*> m_frames;
    std::vector<Control*> m_tabOrder;
    std::vector<WindowCommand> m_commands;
};
