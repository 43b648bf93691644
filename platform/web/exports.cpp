// The small C interface the page calls (mirrored by model.js). Controls are
// numbered by their place in the window's list; texts are UTF-8 and stay valid
// until the next call.
#include "platform/web/exports.h"

#include "core/numeric_text.h"
#include "platform/web/design_json.h"
#include "platform/web/json_writer.h"
#include "platform/web/window_view.h"
#include "window/window.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

std::unique_ptr<PageRun> run;
std::string returned; // the text the last call returned

const char* give(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

template <typename Kind>
Kind* controlAs(int index)
{
    return run ? dynamic_cast<Kind*>(run->view().control(index)) : nullptr;
}

bool visible(const Control& control)
{
    if (const auto* frame = dynamic_cast<const Frame*>(&control))
        return frame->isVisible();
    return !control.frame() || control.frame()->isVisible();
}

} // namespace

extern "C" {

// A new run, ending any earlier one: the window is loaded and the focus is in
// its first field. Results use the decimal separator of `localeSeparator`
// (the browser language's) by the desktop rule. `window` names the window
// that is the program, "" for the main window.
EMSCRIPTEN_KEEPALIVE void orvandel_start(const char* localeSeparator, const char* window)
{
    run.reset();
    run = StartRun(DecimalSeparatorFrom(localeSeparator), window);
}

// Opens the window named `window` from the one showing (or leaves it showing
// when it is open); 0 when the run has no such window.
EMSCRIPTEN_KEEPALIVE int orvandel_open(const char* window) { return run && run->open(window); }

EMSCRIPTEN_KEEPALIVE const char* orvandel_design() { return give(run ? DesignJson(run->view().window()) : ""); }

// A short digest of the design's text (FNV-1a), so that the page takes over
// only markup the build made from the same design; reckoned here, as the
// page's script took milliseconds over it at start.
EMSCRIPTEN_KEEPALIVE const char* orvandel_design_digest()
{
    std::uint32_t hash = 0x811c9dc5u;
    for (const unsigned char byte : run ? DesignJson(run->view().window()) : std::string())
        hash = (hash ^ byte) * 0x01000193u;
    std::string hex(8, '0');
    for (int digit = 7; digit >= 0; --digit, hash >>= 4)
        hex[digit] = "0123456789abcdef"[hash & 0xf];
    return give(hex);
}

EMSCRIPTEN_KEEPALIVE const char* orvandel_text(int control)
{
    const Control* c = controlAs<Control>(control);
    return give(c ? c->displayText() : "");
}

// What assistive technology is told a control is called; it changes with
// units and limits, so the page reads it on every change.
EMSCRIPTEN_KEEPALIVE const char* orvandel_spoken(int control)
{
    const Control* c = controlAs<Control>(control);
    return give(c ? c->spokenName() : "");
}

EMSCRIPTEN_KEEPALIVE int orvandel_list_index(int control)
{
    const auto* list = controlAs<ListControl>(control);
    return list ? list->listIndex() : ListControl::kNone;
}

// A list's items, as a JSON array of texts ("[]" for any other control).
EMSCRIPTEN_KEEPALIVE const char* orvandel_items(int control)
{
    JsonWriter json;
    json.open('[');
    if (const auto* list = controlAs<ListControl>(control))
        for (const std::string& item : list->items())
            json.element(item);
    json.close(']');
    return give(std::move(json.text));
}

EMSCRIPTEN_KEEPALIVE int orvandel_visible(int control)
{
    const Control* c = controlAs<Control>(control);
    return c && visible(*c);
}

// A control's place in twips; frames move when their mode shows.
EMSCRIPTEN_KEEPALIVE int orvandel_left(int control)
{
    const Control* c = controlAs<Control>(control);
    return c ? c->geometry().left : 0;
}

EMSCRIPTEN_KEEPALIVE int orvandel_top(int control)
{
    const Control* c = controlAs<Control>(control);
    return c ? c->geometry().top : 0;
}

EMSCRIPTEN_KEEPALIVE int orvandel_bold(int control)
{
    const Control* c = controlAs<Control>(control);
    return c && c->font().bold;
}

// Whether a button shows the mode that is showing.
EMSCRIPTEN_KEEPALIVE int orvandel_checked(int control)
{
    const auto* button = controlAs<Button>(control);
    return button && button->isChecked();
}

EMSCRIPTEN_KEEPALIVE int orvandel_focused() { return run ? run->view().indexOf(run->view().window().focused()) : -1; }

// The user's actions, as the desktop bindings feed them.
EMSCRIPTEN_KEEPALIVE void orvandel_type(int control, const char* text)
{
    if (auto* field = controlAs<EntryField>(control))
        run->view().window().type(*field, text);
}

EMSCRIPTEN_KEEPALIVE void orvandel_choose(int control, int index)
{
    if (auto* chooser = controlAs<Chooser>(control))
        run->view().window().choose(*chooser, index);
}

EMSCRIPTEN_KEEPALIVE void orvandel_click(int control)
{
    if (auto* button = controlAs<Button>(control))
        run->view().window().click(*button);
}

EMSCRIPTEN_KEEPALIVE void orvandel_focus(int control)
{
    if (auto* c = controlAs<Control>(control))
        run->view().window().focus(*c);
}

EMSCRIPTEN_KEEPALIVE void orvandel_tab(int forward)
{
    if (!run)
        return;
    if (forward)
        run->view().window().pressTab();
    else
        run->view().window().pressShiftTab();
}

} // extern "C"
