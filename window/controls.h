#pragma once

#include "window/control.h"

#include <string>
#include <vector>

// A captioned frame; hiding it hides everything in it.
class Frame : public Control {
public:
    Frame(const ViewLink& link, std::string name, std::string caption, Twips geometry, Font font);

    const std::string& caption() const { return m_caption; }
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
    Button(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font);

    const std::string& caption() const { return m_caption; }
    bool fontBold() const { return m_font.bold; }
    void setFontBold(bool bold);

    Event Click;

private:
    std::string m_caption;
};

class Label : public Control {
public:
    Label(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
          Alignment alignment = Alignment::Left);

    const std::string& caption() const { return m_caption; }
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
    EntryField(const ViewLink& link, Frame* frame, std::string name, std::string text, Twips geometry, Font font);

    const std::string& text() const { return m_text; }
    void setText(std::string text);

    Event Change;
    Event GotFocus;
    Event LostFocus;

private:
    std::string m_text;
};

// Something that holds the nominal diameter list and an index into it.
class DnList : public Control {
public:
    using Control::Control;

    static constexpr int kNone = -1;
    // -1 when nothing is chosen, else an index into DN_SERIES.
    int listIndex() const { return m_listIndex; }
    // The chosen label, "" when nothing is chosen (or what was written instead).
    const std::string& text() const { return m_text; }

protected:
    // Chooses label `index`; false, changing nothing, when it is already chosen
    // or lies outside -1..13.
    bool assignIndex(int index);

    int m_listIndex = kNone;
    std::string m_text;
};

// A drop-down of DN_SERIES the user can choose from but not type into. A change
// of its ListIndex, chosen or written, raises Click before the write returns.
class DnChooser : public DnList {
public:
    DnChooser(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font);

    // Indexes outside -1..13 are ignored.
    void setListIndex(int index);

    Event Click;
};

// A read-only display field; writes to it raise nothing.
class ResultField : public DnList {
public:
    ResultField(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font);

    // A written text leaves the field without a chosen index.
    void setText(std::string text);
    // Shows label `index` of DN_SERIES (for the field that shows a nominal
    // diameter); -1 clears the field. Indexes outside -1..13 are ignored.
    void setListIndex(int index);
};
