/*
 * Compares a live Win32 window with its model, control by control, and stops at the first
 * difference, reported as the control's name followed by a phrase. For each control, compare()
 * runs three checks in order: the text (with a chooser's items and selection), then the look
 * (visibility, bold warnings, placement), then what MSAA reports. A later check runs only when the
 * earlier ones found nothing. ViewCheck keeps one IAccessible per window handle for as long as it
 * lives and releases them all when it is destroyed. Keyboard focus is compared last, after every
 * control has passed.
 */
#include "view_check.h"

#include "window_harness.h"

#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "window/window.h"

#include <oleacc.h>

namespace {

// What a screen reader must hear a control called: its spoken name, else
// the caption beside it, else its own caption; the status line by what it says.
std::string expectedName(const Control& control)
{
    if (!control.spokenName().empty())
        return control.spokenName();
    if (const Label* caption = control.captionLabel())
        return caption->caption();
    return control.displayText();
}

long expectedRole(const Control& control)
{
    // Maps the model's kind to an MSAA role constant, and a Label splits three ways by its model
    // role; any kind not listed falls through to 0.
    switch (control.kind()) {
    case ControlKind::Frame: return ROLE_SYSTEM_GROUPING;
    case ControlKind::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case ControlKind::Chooser: return ROLE_SYSTEM_COMBOBOX;
    case ControlKind::EntryField:
    case ControlKind::ResultField: return ROLE_SYSTEM_TEXT;
    case ControlKind::Label:
        if (control.role() == Role::Status)
            return ROLE_SYSTEM_STATUSBAR;
        return control.role() == Role::WrittenNumber ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_STATICTEXT;
    }
    return 0;
}

std::string compareText(const ViewDriver& d, const Control& c)
{
    HWND h = d.handle(c);
    if (c.kind() == ControlKind::Chooser) {
        const auto& chooser = static_cast<const Chooser&>(c);
        // The counts must agree before any item is read, so the loop below never asks for an index
        // past the combo box's last item.
        if (SendMessageW(h, CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(chooser.items().size()))
            return "lists another number of items";
        for (std::size_t i = 0; i < chooser.items().size(); ++i) {
            wchar_t item[128] = {};
            SendMessageW(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            // `item` is compared by value against the widened model item, so "DN 32" in the box
            // matches a model item "DN 32".
            if (item != W(chooser.items()[i]))
                return "lists '" + Narrow(item) + "' as item " + std::to_string(i);
        }
        // Passes only when the model's listIndex equals CB_GETCURSEL's answer, which is -1 when
        // nothing is selected.
        if (SendMessageW(h, CB_GETCURSEL, 0, 0) != chooser.listIndex())
            return "shows item " + std::to_string(SendMessageW(h, CB_GETCURSEL, 0, 0)) + ", the model item " +
                   std::to_string(chooser.listIndex());
        if (SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0))
            return "still shows its list open";
        return {};
    }
    // Frames and buttons have their window text left out of this comparison.
    if (c.kind() != ControlKind::Frame && c.kind() != ControlKind::Button && d.text(c) != W(c.displayText()))
        return "shows '" + Narrow(d.text(c)) + "', the model '" + c.displayText() + "'";
    return {};
}

std::string compareLook(const ViewDriver& d, const Control& c)
{
    HWND h = d.handle(c);
    // A warning is expected to show only while its text is non-empty, a frame follows its own
    // flag, and every other control starts out as shown; the loop below clears the flag if any
    // enclosing frame is hidden.
    bool shown = c.role() == Role::Warning ? !c.displayText().empty()
                 : c.kind() == ControlKind::Frame ? static_cast<const Frame&>(c).isVisible()
                                                  : true;
    for (const Frame* frame = c.frame(); frame && shown; frame = frame->frame())
        shown = frame->isVisible(); // a hidden frame hides what it holds
    // IsWindowVisible is true only when the window and all its ancestors are visible, so the
    // expectation is ANDed with the view's visibility, and every control must read as hidden while
    // the view is.
    if ((IsWindowVisible(h) != FALSE) != (shown && IsWindowVisible(d.view().handle())))
        return shown ? "is hidden" : "shows";
    if (c.role() == Role::Warning && fontOf(h).lfWeight < FW_BOLD)
        return "is a warning not drawn bold";
    // Placed as designed, in twips at the window's DPI (a list's closed height is the system's).
    RECT r;
    GetWindowRect(h, &r);
    // Treats the RECT as two POINTs and turns both screen corners into the parent's client
    // coordinates, the frame the design's twips are measured in.
    MapWindowPoints(HWND_DESKTOP, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    const Twips& g = c.geometry();
    const UINT dpi = d.view().dpi();
    // A chooser's height is not compared. For the rest, at 96 DPI a 1440-twip width (one inch)
    // must come out as 96 pixels.
    const bool placed = r.left == TwipsToPixels(g.left, dpi) && r.top == TwipsToPixels(g.top, dpi) &&
                        r.right - r.left == TwipsToPixels(g.width, dpi) &&
                        (c.kind() == ControlKind::Chooser || r.bottom - r.top == TwipsToPixels(g.height, dpi));
    return placed ? std::string() : "is not where the design puts it";
}

} // namespace

ViewCheck::~ViewCheck()
{
    // Null entries stand for windows whose lookup failed, so there is nothing to release for them.
    for (const auto& [window, object] : m_accessibles)
        if (object)
            object->Release();
}

IAccessible* ViewCheck::accessibleOf(HWND window)
{
    // The null placeholder goes in only the first time a handle is seen. A failed lookup leaves it
    // null in the map, so the failure is not retried and later calls answer null at once.
    auto [it, added] = m_accessibles.emplace(window, nullptr);
    if (added && FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                   reinterpret_cast<void**>(&it->second))))
        it->second = nullptr;
    return it->second;
}

std::string ViewCheck::compareAccessible(const Control& c)
{
    IAccessible* object = accessibleOf(m_driver.handle(c));
    if (!object)
        return "has no accessible object";
    // Reads the role, state, name and value the object gives for CHILDID_SELF.
    const AccessibleReading read = readAccessible(object);
    if (read.name != W(expectedName(c)))
        return "is read as '" + Narrow(read.name) + "', not '" + expectedName(c) + "'";
    if (read.role != expectedRole(c))
        return "has the role " + std::to_string(read.role);
    // Only text and combo box roles have their value compared with the model's displayText; other
    // roles' values are not looked at.
    const bool hasValue = read.role == ROLE_SYSTEM_TEXT || read.role == ROLE_SYSTEM_COMBOBOX;
    if (hasValue && read.value != W(c.displayText()))
        return "reads its value as '" + Narrow(read.value) + "'";
    return {};
}

std::string ViewCheck::compare()
{
    const ViewDriver& d = m_driver;
    // The model's control order decides which difference is reported when several exist.
    for (const Control* c : m_model.controls()) {
        std::string problem = compareText(d, *c);
        if (problem.empty())
            problem = compareLook(d, *c);
        if (problem.empty())
            problem = compareAccessible(*c);
        if (!problem.empty())
            return c->name() + " " + problem;
    }
    // Focus is compared only while the view is the foreground window; otherwise a difference goes
    // unreported.
    if (GetForegroundWindow() == d.view().handle() && d.focused() != m_model.focused())
        return "the keyboard focus is on " + (d.focused() ? d.focused()->name() : std::string("no control")) +
               ", the model's on " + (m_model.focused() ? m_model.focused()->name() : std::string("none"));
    return {};
}

std::string CompareViewWithModel(const ViewDriver& driver, const Window& model)
{
    // A fresh ViewCheck each time, so no accessible objects are kept from earlier calls; they are
    // released as the temporary goes.
    return ViewCheck(driver, model).compare();
}
