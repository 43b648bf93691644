/*
 * Connects a Form1 run to the page through JavaScript functions on Module. The observer is set
 * only after start(), so whatever start() changes is not sent through it. From then on, each
 * control change and focus move reaches the page as the control's index in the form's list, and
 * the end of the program as a call with no arguments.
 */
#include "platform/web/web_session.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// The page (platform/web/site/page.js) sets Module.orvandelView before it
// starts a run; these reach it from the model.
EM_JS(void, notifyControlChanged, (int control), { Module["orvandelView"]["controlChanged"](control); });
EM_JS(void, notifyFocusChanged, (int control), { Module["orvandelView"]["focusChanged"](control); });
EM_JS(void, notifyEnded, (), { Module["orvandelView"]["ended"](); });

WebSession::WebSession(char decimalSeparator) : m_form(m_settings, *this, decimalSeparator), m_modes(m_form)
{
    m_form.start();
    m_form.setObserver(this);
}

int WebSession::indexOf(const Control* control) const
{
    const auto& controls = m_form.controls();
    const auto it = std::find(controls.begin(), controls.end(), control);
    // A null or unknown control gives -1, which is what a focus move to no control sends.
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

Control* WebSession::control(int index) const
{
    const auto& controls = m_form.controls();
    // Any index outside 0 to size minus 1, such as the -1 from indexOf, gives null.
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<std::size_t>(index)] : nullptr;
}

void WebSession::endProgram() { notifyEnded(); }

void WebSession::controlChanged(const Control& control) { notifyControlChanged(indexOf(&control)); }

void WebSession::focusChanged(const Control* focused) { notifyFocusChanged(indexOf(focused)); }
