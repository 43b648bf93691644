#include "platform/web/design_json.h"

#include "core/pipe_flow.h"
#include "platform/web/json_writer.h"
#include "window/accessible_names.h"
#include "window/form1.h"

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
    case ControlKind::DnChooser:
        return "Chooser";
    case ControlKind::ResultField:
        return "ResultField";
    }
    return "";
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
    json.field("left", static_cast<long>(box.left));
    json.field("top", static_cast<long>(box.top));
    json.field("width", static_cast<long>(box.width));
    json.field("height", static_cast<long>(box.height));
}

// What a control is for, beyond its kind.
std::string_view roleOf(const Form1& form, const Control& control)
{
    if (&control == &form.Exit)
        return "EndsProgram";
    if (control.kind() == ControlKind::Button)
        return "ModeButton";
    if (&control == &form.Label18)
        return "WrittenNumber";
    return "Plain";
}

// The client area holds every control placed on the window and a margin, as on the desktop.
Twips clientSize(const Form1& form)
{
    Twips size;
    for (const Control* control : form.controls()) {
        if (control->frame())
            continue;
        const Twips& box = control->geometry();
        size.width = std::max(size.width, box.left + box.width);
        size.height = std::max(size.height, box.top + box.height);
    }
    size.width += 120;
    size.height += 120;
    return size;
}

} // namespace

std::string DesignJson(const Form1& form)
{
    const auto& controls = form.controls();
    const auto indexOf = [&](const Control* control) {
        const auto it = std::find(controls.begin(), controls.end(), control);
        return it == controls.end() ? -1L : static_cast<long>(it - controls.begin());
    };

    JsonWriter json;
    json.open('{');
    json.field("name", "Form1");
    json.field("caption", form.caption());
    writeBox(json, form.geometry());
    writeFont(json, form.font());
    const Twips client = clientSize(form);
    json.field("clientWidth", static_cast<long>(client.width));
    json.field("clientHeight", static_cast<long>(client.height));
    json.key("controls");
    json.open('[');
    for (const Control* control : controls) {
        json.open('{');
        json.field("name", control->name());
        json.field("kind", kindName(control->kind()));
        json.field("role", roleOf(form, *control));
        json.field("frame", indexOf(control->frame()));
        writeBox(json, control->geometry());
        writeFont(json, control->font());
        const auto* label = dynamic_cast<const Label*>(control);
        json.field("right", label && label->alignment() == Alignment::Right);
        json.field("spoken", AccessibleNames::NameOf(control->name()));
        json.field("label", indexOf(form.find(AccessibleNames::CaptionLabelOf(control->name()))));
        if (dynamic_cast<const DnList*>(control)) {
            json.key("items");
            json.open('[');
            for (std::string_view item : DN_SERIES)
                json.element(item);
            json.close(']');
        }
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return json.text;
}
