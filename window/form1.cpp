#include "window/form1.h"

#include <algorithm>

bool Form1::canTakeFocus(const Control& control) const
{
    return control.isFocusable() && (!control.frame() || control.frame()->isVisible());
}

void Form1::SetFocus(Control& control) { moveFocus(&control); }

void Form1::moveFocus(Control* target)
{
    if (m_ended || !target || target == m_focus || !canTakeFocus(*target))
        return;
    // LostFocus of the old control runs before GotFocus of the new one.
    if (auto* field = dynamic_cast<EntryField*>(m_focus))
        field->LostFocus();
    m_focus = target;
    if (m_view.observer)
        m_view.observer->focusChanged(m_focus);
    if (auto* field = dynamic_cast<EntryField*>(target))
        field->GotFocus();
}

Control* Form1::nextInTabOrder(int step) const
{
    const int count = static_cast<int>(m_tabOrder.size());
    const auto current = std::find(m_tabOrder.begin(), m_tabOrder.end(), m_focus);
    int index = current == m_tabOrder.end() ? (step > 0 ? -1 : count) : static_cast<int>(current - m_tabOrder.begin());
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (canTakeFocus(*m_tabOrder[static_cast<std::size_t>(index)]))
            return m_tabOrder[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

void Form1::type(EntryField& field, std::string text)
{
    if (m_ended || !canTakeFocus(field))
        return;
    moveFocus(&field);
    field.setText(std::move(text));
}

void Form1::choose(DnChooser& chooser, int index)
{
    if (m_ended || !canTakeFocus(chooser))
        return;
    moveFocus(&chooser);
    if (!m_ended)
        chooser.setListIndex(index);
}

void Form1::click(Button& button)
{
    if (m_ended || !canTakeFocus(button))
        return;
    // The button takes the focus before its Click.
    moveFocus(&button);
    if (!m_ended)
        button.Click();
}

void Form1::focus(Control& control) { moveFocus(&control); }

void Form1::pressTab() { moveFocus(nextInTabOrder(+1)); }

void Form1::pressShiftTab() { moveFocus(nextInTabOrder(-1)); }

void Form1::close()
{
    if (!m_ended)
        shutdown();
}

void Form1::moveWindow(int left, int top)
{
    if (m_ended)
        return;
    m_geometry.left = left;
    m_geometry.top = top;
}

Control* Form1::find(const std::string& name) const
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(), [&](const Control* c) { return c->name() == name; });
    return it == m_controls.end() ? nullptr : *it;
}

RecalcScope::RecalcScope(Form1& form) : m_stats(form.recalcStats())
{
    ++m_stats.runs;
    m_stats.deepest = std::max(m_stats.deepest, ++m_stats.depth);
}

RecalcScope::~RecalcScope() { --m_stats.depth; }
