// Replays a script of user actions through the model with the mode handlers and
// prints, after each action, what every control shows: the same record the page
// in the browser gives for the same actions, so that the browser tests can
// compare the wasm model with this native one text for text. Each action is also
// checked by the session oracle.
//
// Script, one action a line (texts with \\, \n, \r and \t escaped):
//   start <decimal separator>   a new window (the page keeps nothing between runs)
//   type <field> <text>         the field's text after a keystroke
//   choose <chooser> <index>
//   click <button>
//   focus [<control>]           a click into a control, or on none
//   tab | shifttab
// Output: one JSON object a line, {"focus": ..., "controls": {name: {text,
// visible, bold}}}. Exit status 1 when the oracle objects (said on stderr),
// 2 for a script it cannot read.
#include "session_oracle.h"

#include "modes/modes.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: out += text[i];
        }
    }
    return out;
}

std::string json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// What a control shows: its caption, or its text for fields and lists.
std::string shownText(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::Frame: return static_cast<const Frame&>(control).caption();
    case ControlKind::Button: return static_cast<const Button&>(control).caption();
    case ControlKind::Label: return static_cast<const Label&>(control).caption();
    case ControlKind::EntryField: return static_cast<const EntryField&>(control).text();
    case ControlKind::DnChooser:
    case ControlKind::ResultField: return static_cast<const DnList&>(control).text();
    }
    return {};
}

bool shown(const Control& control)
{
    if (control.kind() == ControlKind::Frame)
        return static_cast<const Frame&>(control).isVisible();
    return !control.frame() || control.frame()->isVisible();
}

bool bold(const Control& control)
{
    if (control.kind() == ControlKind::Button)
        return static_cast<const Button&>(control).fontBold();
    return control.font().bold;
}

std::string record(const Form1& form)
{
    std::string out = "{\"focus\": " + json(form.focused() ? form.focused()->name() : "") + ", \"controls\": {";
    const char* comma = "";
    for (const Control* control : form.controls()) {
        out += comma + json(control->name()) + ": {\"text\": " + json(shownText(*control)) +
               ", \"visible\": " + (shown(*control) ? "true" : "false") + ", \"bold\": " +
               (bold(*control) ? "true" : "false") + "}";
        comma = ", ";
    }
    return out + "}}";
}

// One window with its handlers and its oracle, from one "start" to the next.
struct Run {
    explicit Run(char separator) : form(store, end, separator), modes(form), oracle(store, end) {}
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form;
    Modes modes;
    SessionOracle oracle;
};

template <typename T>
T* control(const Form1& form, const std::string& name, ControlKind kind)
{
    Control* c = form.find(name);
    return c && c->kind() == kind ? static_cast<T*>(c) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    std::ifstream file;
    if (argc > 1)
        file.open(argv[1]);
    std::istream& in = argc > 1 ? static_cast<std::istream&>(file) : std::cin;
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }

    std::unique_ptr<Run> run;
    int status = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string verb, name;
        words >> verb;
        const auto bad = [&] {
            std::cerr << "line " << number << ": cannot read \"" << line << "\"\n";
            return 2;
        };
        if (verb.empty())
            continue;
        if (verb == "start") {
            std::string separator;
            words >> separator;
            run = std::make_unique<Run>(separator == "," ? ',' : '.');
            const Snapshot before = Snapshot::of(run->form);
            run->form.start();
            const std::string problem = run->oracle.check(run->form, before, Action::on(Action::Start));
            if (!problem.empty()) {
                std::cerr << "line " << number << " (start): " << problem << "\n";
                status = 1;
            }
            std::cout << record(run->form) << "\n";
            continue;
        }
        if (!run)
            return bad();
        Form1& form = run->form;
        words >> name;
        Action action;
        if (verb == "type") {
            action = Action::on(Action::Type, control<EntryField>(form, name, ControlKind::EntryField));
            const auto at = line.find(' ', line.find(' ') + 1);
            action.text = at == std::string::npos ? "" : unescaped(line.substr(at + 1));
        } else if (verb == "choose") {
            action = Action::on(Action::Choose, control<DnChooser>(form, name, ControlKind::DnChooser));
            if (!(words >> action.index))
                return bad();
        } else if (verb == "click") {
            action = Action::on(Action::Click, control<Button>(form, name, ControlKind::Button));
        } else if (verb == "focus") {
            action = Action::on(Action::Focus, name.empty() ? nullptr : form.find(name));
            if (!name.empty() && !action.target)
                return bad();
        } else if (verb == "tab" || verb == "shifttab") {
            action = Action::on(verb == "tab" ? Action::Tab : Action::ShiftTab);
        } else {
            return bad();
        }
        if (verb != "focus" && verb != "tab" && verb != "shifttab" && !action.target)
            return bad();

        const Snapshot before = Snapshot::of(form);
        switch (action.kind) {
        case Action::Type: form.type(*static_cast<EntryField*>(action.target), action.text); break;
        case Action::Choose: form.choose(*static_cast<DnChooser*>(action.target), action.index); break;
        case Action::Click: form.click(*static_cast<Button*>(action.target)); break;
        case Action::Focus:
            if (action.target)
                form.focus(*action.target);
            break;
        case Action::Tab: form.pressTab(); break;
        case Action::ShiftTab: form.pressShiftTab(); break;
        default: break;
        }
        const std::string problem = run->oracle.check(form, before, action);
        if (!problem.empty()) {
            std::cerr << "line " << number << " (" << action.describe() << "): " << problem << "\n";
            status = 1;
        }
        std::cout << record(form) << "\n";
    }
    return status;
}
