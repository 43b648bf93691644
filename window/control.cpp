/*
 * Holds what every control shares and reports its changes. The constructor adds the control to its
 * frame's children, and each change goes through the window's shared ViewLink. The observer is
 * read at report time, so one attached later still hears later changes.
 */
#include "window/control.h"

#include "window/controls.h"

Control::Control(const ViewLink& link, Frame* frame, std::string name, ControlKind kind, Twips geometry, Font font,
                 Description description)
    : m_geometry(geometry), m_font(std::move(font)), m_link(link), m_frame(frame), m_name(std::move(name)), m_kind(kind),
      m_description(std::move(description))
{
    if (frame)
        frame->adopt(*this);
}

void Control::describe(std::string spokenName, const Label* captionLabel, Role role)
{
    // An identical description reports nothing, so the observer hears only real renames.
    if (spokenName == m_description.spokenName && captionLabel == m_description.captionLabel &&
        role == m_description.role)
        return;
    m_description = {std::move(spokenName), captionLabel, role};
    changed(); // a binding tells assistive technology of the new name
}

bool Control::isFocusable() const
{
    return m_kind == ControlKind::Button || m_kind == ControlKind::EntryField || m_kind == ControlKind::Chooser;
}

void Control::changed() const
{
    // Changes made before any observer is attached are dropped.
    if (m_link.observer)
        m_link.observer->controlChanged(*this);
}
