#pragma once

#include <functional>
#include <string>
#include <utility>

class Control;
class Frame;
class Label;
class Window;

// A handler slot: each event of each control has at most one handler, and
// raising an event without one does nothing.
class Event {
public:
    void bind(std::function<void()> handler) { m_handler = std::move(handler); }
    // The bound handler, so that a test can wrap it to watch the order of events.
    const std::function<void()>& handler() const { return m_handler; }
    void operator()() const
    {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

enum class ControlKind { Frame, Button, Label, EntryField, Chooser, ResultField };
enum class Alignment { Left, Right };

// What a control is for, beyond its kind, so that a binding can render any
// window without knowing its controls by name.
enum class Role {
    Plain,
    ModeButton,    // one of a set of buttons that each show a mode; the current one is checked
    EndsProgram,   // a button that ends the program
    WrittenNumber, // a label the program writes a number into, to be selected and copied
    Status,        // a line that reports what the window is doing
    ClosesWindow,  // a button that closes its window (not the program, unless the window is the program)
    Warning,       // a label that says, in words, that something is wrong (a result over its limit) while it
                   // has a caption; a binding may add emphasis, never instead of the words
};

// Position and size in twips (1/1440 inch), relative to the container.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string family;
    double pointSize = 0;
    bool bold = false;
};

// What assistive technology is told about a control, the same in every binding.
struct Description {
    // The name with its unit, where the visible caption alone does not say it
    // all; empty where the caption (its label's, or its own) says the same.
    std::string spokenName;
    // The label whose caption names the control on screen, or null.
    const Label* captionLabel = nullptr;
    Role role = Role::Plain;
};

// Whoever shows the model (the toolkit binding) hears of every change to what a
// control shows, and of every focus move.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void controlChanged(const Control& control) = 0;
    virtual void focusChanged(const Control* focused) = 0;
    // The window asks for `text` to be put on the clipboard.
    virtual void copyRequested(const std::string& /*text*/) {}
    // The window has closed; for a window that is not the program, the binding
    // takes its view down and the program goes on.
    virtual void windowClosed(const Window& /*window*/) {}
};

// The one observer slot a window's controls share.
struct ViewLink {
    WindowObserver* observer = nullptr;
};

class Control {
public:
    Control(const ViewLink& link, Frame* frame, std::string name, ControlKind kind, Twips geometry, Font font,
            Description description = {});
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    // The frame holding the control; null for controls placed on the window itself.
    Frame* frame() const { return m_frame; }
    const Twips& geometry() const { return m_geometry; }
    const Font& font() const { return m_font; }

    void describe(std::string spokenName, const Label* captionLabel, Role role);
    const std::string& spokenName() const { return m_description.spokenName; }
    const Label* captionLabel() const { return m_description.captionLabel; }
    Role role() const { return m_description.role; }

    // The text the control shows: a caption, an entry's text, a list's choice.
    virtual std::string displayText() const = 0;

    // Buttons, entry fields and choosers can hold the focus; labels, frames and
    // result fields never do.
    bool isFocusable() const;

protected:
    void changed() const;
    Twips m_geometry;
    Font m_font;

private:
    const ViewLink& m_link;
    Frame* m_frame;
    std::string m_name;
    ControlKind m_kind;
    Description m_description;
};
