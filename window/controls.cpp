#include "window/controls.h"

#include "core/pipe_flow.h"

Frame::Frame(const ViewLink& link, std::string name, std::string caption, Twips geometry, Font font)
    : Control(link, nullptr, std::move(name), ControlKind::Frame, geometry, std::move(font)),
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
    m_geometry.left = left;
    m_geometry.top = top;
    changed();
}

Button::Button(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font)
    : Control(link, frame, std::move(name), ControlKind::Button, geometry, std::move(font)),
      m_caption(std::move(caption))
{
}

void Button::setFontBold(bool bold)
{
    if (bold == m_font.bold)
        return;
    m_font.bold = bold;
    changed();
}

Label::Label(const ViewLink& link, Frame* frame, std::string name, std::string caption, Twips geometry, Font font,
             Alignment alignment)
    : Control(link, frame, std::move(name), ControlKind::Label, geometry, std::move(font)),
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

EntryField::EntryField(const ViewLink& link, Frame* frame, std::string name, std::string text, Twips geometry, Font font)
    : Control(link, frame, std::move(name), ControlKind::EntryField, geometry, std::move(font)), m_text(std::move(text))
{
}

void EntryField::setText(std::string text)
{
    if (text == m_text)
        return; // an unchanged write raises nothing: this is what ends the nested recalculations
    m_text = std::move(text);
    changed();
    Change();
}

bool DnList::assignIndex(int index)
{
    if (index == m_listIndex || index < kNone || index >= static_cast<int>(DN_SERIES.size()))
        return false;
    m_listIndex = index;
    m_text = index == kNone ? std::string() : std::string(DN_SERIES[static_cast<std::size_t>(index)]);
    return true;
}

DnChooser::DnChooser(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font)
    : DnList(link, frame, std::move(name), ControlKind::DnChooser, geometry, std::move(font))
{
}

void DnChooser::setListIndex(int index)
{
    if (!assignIndex(index))
        return;
    changed();
    Click();
}

ResultField::ResultField(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font)
    : DnList(link, frame, std::move(name), ControlKind::ResultField, geometry, std::move(font))
{
}

void ResultField::setText(std::string text)
{
    if (text == m_text && m_listIndex == kNone)
        return;
    m_text = std::move(text);
    m_listIndex = kNone;
    changed();
}

void ResultField::setListIndex(int index)
{
    if (assignIndex(index))
        changed();
}
