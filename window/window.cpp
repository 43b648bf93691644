/*
 * Implements the toolkit-free window model. setContents flattens the placed controls, with each
 * frame's children after it, into the list that find searches, and stores the tab order. Every
 * user action goes through moveFocus, which is the one place the focus changes. It fires LostFocus
 * on the old entry field, tells the observer, then fires GotFocus on the new one. Once end has
 * run, actions do nothing.
 */
#include "window/window.h"

#include <algorithm>

Window::Window(std::string name, std::string caption, Font font)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_font(std::move(font))
{
}

void Window::setContents(const std::vector<Control*>& onWindow, std::vector<Control*> tabOrder)
{
    // Both lists are cleared first, so a second call replaces the contents instead of adding to
    // them.
    m_controls.clear();
    m_frames.clear();
    for (Control* control : onWindow) {
        m_controls.push_back(control);
        if (auto* frame = dynamic_cast<Frame*>(control)) {
            m_frames.push_back(frame);
            // Only one level is flattened: a frame's children are not checked for being frames
            // themselves.
            m_controls.insert(m_controls.end(), frame->children().begin(), frame->children().end());
        }
    }
    m_tabOrder = std::move(tabOrder);
}

Control* Window::find(const std::string& name) const
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(), [&](const Control* c) { return c->name() == name; });
    return it == m_controls.end() ? nullptr : *it;
}

void Window::start() { moveFocus(nextInTabOrder(+1)); }

bool Window::canTakeFocus(const Control& control) const
{
    return control.isFocusable() && (!control.frame() || control.frame()->isVisible());
}

void Window::SetFocus(Control& control) { moveFocus(&control); }

void Window::moveFocus(Control* target)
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

Control* Window::nextInTabOrder(int step) const
{
    const int count = static_cast<int>(m_tabOrder.size());
    const auto current = std::find(m_tabOrder.begin(), m_tabOrder.end(), m_focus);
    // With no focus in the tab order, the start sits just outside it. With 13 entries and step +1,
    // the first index is (-1+1+13)%13 = 0; with step -1 it is (13-1+13)%13 = 12.
    int index = current == m_tabOrder.end() ? (step > 0 ? -1 : count) : static_cast<int>(current - m_tabOrder.begin());
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (canTakeFocus(*m_tabOrder[static_cast<std::size_t>(index)]))
            return m_tabOrder[static_cast<std::size_t>(index)];
    }
    // Nothing can take the focus; moveFocus ignores a null target.
    return nullptr;
}

void Window::type(EntryField& field, std::string text)
{
    if (m_ended || !canTakeFocus(field))
        return;
    moveFocus(&field);
    field.setText(std::move(text));
}

void Window::choose(Chooser& chooser, int index)
{
    if (m_ended || !canTakeFocus(chooser))
        return;
    moveFocus(&chooser);
    // The focus handlers can end the window, so this is checked again before the choice is
    // applied.
    if (!m_ended)
        chooser.setListIndex(index);
}

void Window::click(Button& button)
{
    if (m_ended || !canTakeFocus(button))
        return;
    // The button takes the focus before its Click.
    moveFocus(&button);
    if (!m_ended)
        button.Click();
}

void Window::focus(Control& control) { moveFocus(&control); }

void Window::pressTab() { moveFocus(nextInTabOrder(+1)); }

void Window::pressShiftTab() { moveFocus(nextInTabOrder(-1)); }

void Window::runCommand(std::size_t index)
{
    if (m_ended || index >= m_commands.size())
        return;
    // The callable is copied, so the call does not rely on m_commands staying unchanged while it
    // runs.
    const std::function<void()> run = m_commands[index].run; // what it opens may outlive this call's window
    run();
}

void Window::close()
{
    if (!m_ended)
        end();
}

void Window::moveWindow(int left, int top)
{
    if (m_ended)
        return;
    m_geometry.left = left;
    m_geometry.top = top;
}
