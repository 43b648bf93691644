/*
 * Gives each concrete control its own state and setters. Each setter compares first and returns
 * without a report when nothing differs; otherwise it stores the value and calls changed.
 */
#include "window/controls.h"

// A frame passes no frame to Control, so it always sits on the window itself and is never adopted
// by another frame.
Frame::Frame(const ViewLink& link, std::string name, std::string caption, Twips geometry, Font font,
             Description description)
    : Control(link, nullptr, std::move(name), ControlKind::Frame, geometry, std::move(font), std::move(description)),
      m_caption(std::move(caption))
{
}

void Frame::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed();
}

void Frame::move(int left, int top)
{
    if (left == m_geometry.left && top == m_geometry.top)
        return;
    // Only the position moves; width and height stay as built.
    m_geometry.left = left;
    m_geometry.top = top;
    changed();
}

Button::Button(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
               Description description)
    : Control(link, frame, std::move(name), ControlKind::Button, geometry, std::move(font), std::move(description)),
      m_caption(std::move(caption))
{
}

void Button::setFontBold(bool bold)
{
    // isChecked reads this flag, so making a mode button bold is what checks it.
    if (bold == m_font.bold)
        return;
    m_font.bold = bold;
    changed();
}

Label::Label(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
             Alignment alignment, Description description)
    : Control(link, frame, std::move(name), ControlKind::Label, geometry, std::move(font), std::move(description)),
      m_caption(std::move(caption)), m_alignment(alignment)
{
}

void Label::setCaption(std::string caption)
{
    if (caption == m_caption)
        return;
    m_caption = std::move(caption);
    changed();
}

EntryField::EntryField(const ViewLink& link, Frame* frame, std::string name, std::string text, Twips geometry, Font font,
                       Description description)
    : Control(link, frame, std::move(name), ControlKind::EntryField, geometry, std::move(font), std::move(description)),
      m_text(std::move(text))
{
}

void EntryField::setText(std::string text)
{
    if (text == m_text)
        return; // an unchanged write raises nothing: this is what ends the nested recalculations
    m_text = std::move(text);
    // The observer hears the new text before Change runs. A handler that writes the same text back
    // stops at the check above.
    changed();
    Change();
}
