/*
 * Keeps a list control's items, chosen index and shown text in step. Chooser raises Click after an
 * index change, and ResultField also accepts a written text that has no index. Each setter returns
 * early when nothing would change, so changed() and Click fire only for a real change.
 */
#include "window/list_controls.h"

#include "core/pipe_flow.h"

std::vector<std::string> DnSeriesItems() { return {DN_SERIES.begin(), DN_SERIES.end()}; }

ListControl::ListControl(const ViewLink& link, Frame* frame, std::string name, ControlKind kind,
                         std::vector<std::string> items, Twips geometry, Font font, Description description)
    : Control(link, frame, std::move(name), kind, geometry, std::move(font), std::move(description)),
      m_items(std::move(items))
{
}

void ListControl::setItems(std::vector<std::string> items)
{
    // An equal list returns at once and keeps the chosen index.
    if (items == m_items)
        return;
    m_items = std::move(items);
    // A written text that has no index survives a new list.
    if (m_listIndex != kNone) {
        m_listIndex = kNone;
        m_text.clear();
    }
    changed();
}

bool ListControl::assignIndex(int index)
{
    // Repeating the current index is refused, so no Click fires; -1 passes and empties the text.
    if (index == m_listIndex || index < kNone || index >= static_cast<int>(m_items.size()))
        return false;
    m_listIndex = index;
    m_text = index == kNone ? std::string() : m_items[static_cast<std::size_t>(index)];
    return true;
}

Chooser::Chooser(const ViewLink& link, Frame* frame, std::string name, std::vector<std::string> items, Twips geometry,
                 Font font, Description description)
    : ListControl(link, frame, std::move(name), ControlKind::Chooser, std::move(items), geometry, std::move(font),
                  std::move(description))
{
}

void Chooser::setListIndex(int index)
{
    if (!assignIndex(index))
        return;
    changed();
    Click();
}

DnChooser::DnChooser(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font,
                     Description description)
    : Chooser(link, frame, std::move(name), DnSeriesItems(), geometry, std::move(font), std::move(description))
{
}

ResultField::ResultField(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font,
                         Description description)
    : ResultField(link, frame, std::move(name), {}, geometry, std::move(font), std::move(description))
{
}

ResultField::ResultField(const ViewLink& link, Frame* frame, std::string name, std::vector<std::string> items,
                         Twips geometry, Font font, Description description)
    : ListControl(link, frame, std::move(name), ControlKind::ResultField, std::move(items), geometry, std::move(font),
                  std::move(description))
{
}

void ResultField::setText(std::string text)
{
    // When an index is chosen, even the same text goes through: the index drops to -1 and
    // changed() is raised.
    if (text == m_text && m_listIndex == kNone)
        return;
    m_text = std::move(text);
    m_listIndex = kNone;
    changed();
}

void ResultField::setListIndex(int index)
{
    // Unlike Chooser, no Click follows.
    if (assignIndex(index))
        changed();
}
