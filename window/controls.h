#pragma once

#include "window/control.h"
#include "window/list_controls.h"

#include <string>
#include <vector>

// A captioned frame; hiding it hides everything in it.
class Frame : public Control {
public:
    Frame(const ViewLink& link, std::string name, std::string caption, Twips geometry, Font font,
          Description description = {});

    const std::string& caption() const { return m_caption; }
    std::string displayText() const override { return m_caption; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void move(int left, int top);
    const std::vector<Control*>& children() const { return m_children; }

private:
    friend class Control;
    void adopt(Control& child) { m_children.push_back(&child); }

    std::string m_caption;
    bool m_visible = true;
    std::vector<Control*> m_children;
};

class Button : public Control {
public:
    // What assistive technology says of the checked mode button.
    static constexpr const char* kCurrentModeDescription = "Current mode";

    Button(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
           Description description = {});

    const std::string& caption() const { return m_caption; }
    std::string displayText() const override { return m_caption; }
    bool fontBold() const { return m_font.bold; }
    void setFontBold(bool bold);
    // True for the mode button of the mode showing: the one whose caption is bold.
    bool isChecked() const { return role() == Role::ModeButton && m_font.bold; }

    Event Click;

private:
    std::string m_caption;
};

class Label : public Control {
public:
    Label(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
          Alignment alignment = Alignment::Left, Description description = {});

    const std::string& caption() const { return m_caption; }
    std::string displayText() const override { return m_caption; }
    void setCaption(std::string caption);
    Alignment alignment() const { return m_alignment; }

private:
    std::string m_caption;
    Alignment m_alignment;
};

// A single-line editable field. Any change of its text, typed or written by the
// program, raises Change before the write returns; an unchanged write raises nothing.
class EntryField : public Control {
public:
    EntryField(const ViewLink& link, Frame* frame, std::string name, std::string text, Twips geometry, Font font,
               Description description = {});

    const std::string& text() const { return m_text; }
    std::string displayText() const override { return m_text; }
    void setText(std::string text);

    Event Change;
    Event GotFocus;
    Event LostFocus;

private:
    std::string m_text;
};
