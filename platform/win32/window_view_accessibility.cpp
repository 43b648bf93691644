// What screen readers are told about each control, and of each change to it.
#include "platform/win32/window_view.h"

#include "platform/win32/utf.h"
#include "window/window.h"

#include <oleacc.h>

namespace {

// What a screen reader calls a control: its spoken name where the model gives
// one, else the caption that labels it on screen, else a frame's or button's
// own caption. Empty leaves the standard answer (a label's own text).
std::wstring nameOf(const Control& control)
{
    if (!control.spokenName().empty())
        return Widen(control.spokenName());
    if (const Label* caption = control.captionLabel())
        return Widen(caption->caption());
    if (control.kind() == ControlKind::Frame || control.kind() == ControlKind::Button)
        return Widen(control.displayText());
    return {};
}

} // namespace

bool WindowView::accessibleFacts(HWND window, AccessibleFacts& facts) const
{
    const Item* found = nullptr;
    for (const auto& [control, item] : m_items)
        if (item.handle == window || item.groupBox == window)
            found = &item;
    if (!found)
        return false;
    const Control& control = *found->control;
    facts.name = nameOf(control);
    switch (control.kind()) {
    case ControlKind::Frame:
        // The container and the box drawn in it are one group. The container,
        // which holds the controls, is the one screen readers meet; the box is
        // hidden from them, or they would list the frame twice.
        facts.role = ROLE_SYSTEM_GROUPING;
        facts.removedStates = STATE_SYSTEM_FOCUSABLE;
        if (window == found->groupBox)
            facts.addedStates = STATE_SYSTEM_INVISIBLE;
        break;
    case ControlKind::Button:
        facts.role = ROLE_SYSTEM_PUSHBUTTON;
        if (static_cast<const Button&>(control).isChecked()) { // the button of the mode showing
            facts.addedStates = STATE_SYSTEM_CHECKED;
            facts.description = Widen(Button::kCurrentModeDescription);
        }
        break;
    case ControlKind::EntryField:
        facts.role = ROLE_SYSTEM_TEXT;
        facts.value = Widen(control.displayText()); // whole, also where it is shown cut
        facts.hasValue = true;
        break;
    case ControlKind::ResultField:
    case ControlKind::Label:
        if (!isSelectable(*found)) { // a caption or unit: text to read, never focused
            facts.role = ROLE_SYSTEM_STATICTEXT;
            facts.removedStates = STATE_SYSTEM_FOCUSABLE;
            break;
        }
        facts.role = ROLE_SYSTEM_TEXT;
        facts.value = Widen(control.displayText());
        facts.hasValue = true;
        facts.addedStates = STATE_SYSTEM_READONLY;
        facts.removedStates = STATE_SYSTEM_FOCUSABLE; // results never take the focus
        break;
    case ControlKind::Chooser:
        facts.role = ROLE_SYSTEM_COMBOBOX;
        facts.value = Widen(control.displayText()); // the chosen item, empty when none is
        facts.hasValue = true;
        break;
    }
    return true;
}

void WindowView::announceChange(Item& item)
{
    AccessibleFacts facts;
    if (!accessibleFacts(item.handle, facts))
        return;
    if (facts.name != item.announcedName) { // the model renamed it (a new unit, a result over its limit)
        item.announcedName = facts.name;
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, item.handle, OBJID_CLIENT, CHILDID_SELF);
    }
    if (facts.hasValue && facts.value != item.announcedValue) {
        item.announcedValue = facts.value;
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, item.handle, OBJID_CLIENT, CHILDID_SELF);
    }
    const bool current = (facts.addedStates & STATE_SYSTEM_CHECKED) != 0;
    if (current != item.announcedCurrent) {
        item.announcedCurrent = current;
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, item.handle, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, item.handle, OBJID_CLIENT, CHILDID_SELF);
    }
}
