/*
 * Builds the window's design as one JSON object: the window's name, caption, box, font and client
 * size, then a "controls" array holding each control in the window's list order. Each control is
 * written as names for its kind and role, its box and font, a right-alignment flag, its spoken
 * name, and its frame and caption label as indexes into that same list. JsonWriter places the
 * commas, so each open below needs its matching close.
 */
#include "platform/web/design_json.h"

#include "platform/web/json_writer.h"
#include "window/window.h"
#include "window/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::Button:
        return "Button";
    case ControlKind::Label:
        return "Label";
    case ControlKind::EntryField:
        return "EntryField";
    case ControlKind::Chooser:
        return "Chooser";
    case ControlKind::ResultField:
        return "ResultField";
    }
    return "";
}

std::string_view roleName(Role role)
{
    switch (role) {
    case Role::Plain:
        return "Plain";
    case Role::ModeButton:
        return "ModeButton";
    case Role::EndsProgram:
        return "EndsProgram";
    case Role::WrittenNumber:
        return "WrittenNumber";
    case Role::Status:
        return "Status";
    case Role::ClosesWindow:
        return "ClosesWindow";
    case Role::Warning:
        return "Warning";
    }
    // A role outside the listed ones is written as Plain.
    return "Plain";
}

void writeFont(JsonWriter& json, const Font& font)
{
    json.key("font");
    json.open('{');
    json.field("family", font.family);
    // A point is 20 twips, so the page sizes text and places alike.
    json.field("size", std::lround(font.pointSize * 20));
    json.field("bold", font.bold);
    json.close('}');
}

void writeBox(JsonWriter& json, const Twips& box)
{
    // The casts to long select JsonWriter's long overload; a bare int converts equally well to
    // long and to bool, which makes the call ambiguous.
    json.field("left", static_cast<long>(box.left));
    json.field("top", static_cast<long>(box.top));
    json.field("width", static_cast<long>(box.width));
    json.field("height", static_cast<long>(box.height));
}

} // namespace

std::string DesignJson(const Window& window)
{
    const auto& controls = window.controls();
    // A linear search in the window's list; a null frame or label, or a control not in the list,
    // gives -1.
    const auto indexOf = [&](const Control* control) {
        const auto it = std::find(controls.begin(), controls.end(), control);
        return it == controls.end() ? -1L : static_cast<long>(it - controls.begin());
    };

    JsonWriter json;
    json.open('{');
    json.field("name", window.name());
    json.field("caption", window.caption());
    writeBox(json, window.geometry());
    writeFont(json, window.font());
    const Size client = ClientSize(window);
    json.field("clientWidth", static_cast<long>(client.width));
    json.field("clientHeight", static_cast<long>(client.height));
    json.key("controls");
    json.open('[');
    for (const Control* control : controls) {
        json.open('{');
        json.field("name", control->name());
        json.field("kind", kindName(control->kind()));
        json.field("role", roleName(control->role()));
        json.field("frame", indexOf(control->frame()));
        writeBox(json, control->geometry());
        writeFont(json, control->font());
        const auto* label = dynamic_cast<const Label*>(control);
        // True only for a Label aligned right; every other control writes false.
        json.field("right", label && label->alignment() == Alignment::Right);
        json.field("spoken", control->spokenName());
        json.field("label", indexOf(control->captionLabel()));
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return json.text;
}
