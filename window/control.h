#pragma once

#include <functional>
#include <string>
#include <utility>

class Control;
class Frame;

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

enum class ControlKind { Frame, Button, Label, EntryField, DnChooser, ResultField };
enum class Alignment { Left, Right };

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

// Whoever shows the model (the toolkit binding) hears of every change to what a
// control shows, and of every focus move.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(const Control& control) = 0;
    virtual void focusChanged(const Control* focused) = 0;
};

// The one observer slot a window's controls share.
struct ViewLink {
    FormObserver* observer = nullptr;
};

class Control {
public:
    Control(const ViewLink& link, Frame* frame, std::string name, ControlKind kind, Twips geometry, Font font);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    // The frame holding the control; null for controls placed on the window itself.
    Frame* frame() const { return m_frame; }
    const Twips& geometry() const { return m_geometry; }
    const Font& font() const { return m_font; }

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
};
