// What screen readers are told about each control, and of each change to it.
#include "platform/win32/window_view.h"

#include "core/pipe_flow.h"
#include "platform/win32/utf.h"
#include "window/accessible_names.h"
#include "window/form1.h"

#include <oleacc.h>

bool WindowView::accessibleFacts(HWND window, AccessibleFacts& facts) const
{
    const Item* found = nullptr;
    for (const auto& [control, item] : m_items)
        if (item.handle == window || item.groupBox == window)
            found = &item;
    if (!found)
        return false;
    const Control& control = *found->control;
    facts.name = Widen(AccessibleNames::NameOf(control.name()));
    switch (control.kind()) {
    case ControlKind::Frame:
        // The container and the box drawn in it are one group, named by its
        // caption (and a mode's frames by their mode). The container, which
        // holds the controls, is the one screen readers meet; the box is
        // hidden from them, or they would list the frame twice.
        facts.role = ROLE_SYSTEM_GROUPING;
        if (facts.name.empty())
            facts.name = Widen(static_cast<const Frame&>(control).caption());
        facts.removedStates = STATE_SYSTEM_FOCUSABLE;
        if (window == found->groupBox)
            facts.addedStates = STATE_SYSTEM_INVISIBLE;
        break;
    case ControlKind::Button: {
        const auto& button = static_cast<const Button&>(control);
        facts.role = ROLE_SYSTEM_PUSHBUTTON;
        facts.name = Widen(button.caption());
        if (button.fontBold()) { // the model marks the current mode's button so
            facts.addedStates = STATE_SYSTEM_CHECKED;
            facts.description = Widen(AccessibleNames::CurrentModeDescription());
        }
        break;
    }
    case ControlKind::EntryField:
        facts.role = ROLE_SYSTEM_TEXT;
        facts.value = Widen(modelText(control)); // whole, also where it is shown cut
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
        facts.value = Widen(modelText(control));
        facts.hasValue = true;
        facts.addedStates = STATE_SYSTEM_READONLY;
        facts.removedStates = STATE_SYSTEM_FOCUSABLE; // results never take the focus
        break;
    case ControlKind::DnChooser: {
        facts.role = ROLE_SYSTEM_COMBOBOX;
        const int index = static_cast<const DnChooser&>(control).listIndex();
        if (index >= 0 && index < static_cast<int>(DN_SERIES.size()))
            facts.value = Widen(DN_SERIES[static_cast<std::size_t>(index)]);
        facts.hasValue = true;
        break;
    }
    }
    return true;
}

void WindowView::announceChange(Item& item)
{
    AccessibleFacts facts;
    if (!accessibleFacts(item.handle, facts))
        return;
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
