// Replays a script of user actions through the models with their handlers and
// prints, after each action, what every control of the window showing shows:
// the same record the page in the browser gives for the same actions, so that
// the browser tests can compare the wasm model with this native one text for
// text. Each action on the main window is also checked by the session oracle.
//
// Script, one action a line (texts with \\, \n, \r and \t escaped):
//   start <decimal separator> [<window>]
//                               a new run (the page keeps nothing between runs):
//                               the main window, or the window named (PipeRun) alone
//   open <window>               opens the window named from the main window; the
//                               actions below act on it until it closes
//   type <field> <text>         the field's text after a keystroke
//   choose <chooser> <index>
//   click <button>
//   focus [<control>]           a click into a control, or on none
//   tab | shifttab
// Output: one JSON object a line, {"window": ..., "focus": ..., "controls":
// {name: {text, visible, bold}}}, with "copied": <text> after an action that
// asked for a text on the clipboard. Exit status 1 when the oracle objects
// (said on stderr), 2 for a script it cannot read.
#include "session_oracle.h"

#include "tests/modes/pipe_run_fixture.h"

#include "modes/modes.h"
#include "modes/pipe_run_handlers.h"
#include "modes/pipe_run_opening.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"
#include "window/pipe_run.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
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

bool shown(const Control& control)
{
    if (control.kind() == ControlKind::Frame)
        return static_cast<const Frame&>(control).isVisible();
    return !control.frame() || control.frame()->isVisible();
}

// What a control shows is its display text (a caption, a field's text, a
// list's choice); a mode button's bold caption is its font's.
std::string record(const Window& window, const std::vector<std::string>& copied)
{
    std::string out = "{\"window\": " + json(window.name()) +
                      ", \"focus\": " + json(window.focused() ? window.focused()->name() : "") + ", \"controls\": {";
    const char* comma = "";
    for (const Control* control : window.controls()) {
        out += comma + json(control->name()) + ": {\"text\": " + json(control->displayText()) +
               ", \"visible\": " + (shown(*control) ? "true" : "false") + ", \"bold\": " +
               (control->font().bold ? "true" : "false") + "}";
        comma = ", ";
    }
    out += "}";
    if (!copied.empty())
        out += ", \"copied\": " + json(copied.back());
    return out + "}";
}

// The main window with its handlers and its oracle.
struct MainWindow {
    MainWindow(MemorySettingsStore& store, RecordingProgramEnd& end, char separator)
        : form(store, end, separator), modes(form), oracle(store, end)
    {
    }
    Form1 form;
    Modes modes;
    SessionOracle oracle;
};

// One run from one "start" to the next: the main window and the Pipe Run
// window opened from it, or the Pipe Run window alone.
struct Run {
    MemorySettingsStore store;
    RecordingProgramEnd end;
    char separator = '.';
    std::optional<MainWindow> main;
    std::optional<PipeRunSession> pipeRun;

    bool pipeRunShowing() const { return pipeRun && (!pipeRun->window.ended() || !main); }
    Window& showing() { return pipeRunShowing() ? static_cast<Window&>(pipeRun->window) : main->form; }
    std::vector<std::string> copied() const { return pipeRun ? pipeRun->recorder.copied : std::vector<std::string>(); }
};

template <typename T>
T* control(const Window& window, const std::string& name, ControlKind kind)
{
    Control* c = window.find(name);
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
            std::string separator, window;
            words >> separator >> window;
            run = std::make_unique<Run>();
            run->separator = separator == "," ? ',' : '.';
            if (window == PipeRun::kSection) {
                run->pipeRun.emplace(run->store, run->separator);
                run->pipeRun->window.start();
            } else if (window.empty()) {
                MainWindow& main = run->main.emplace(run->store, run->end, run->separator);
                const Snapshot before = Snapshot::of(main.form);
                main.form.start();
                const std::string problem = main.oracle.check(main.form, before, Action::on(Action::Start));
                if (!problem.empty()) {
                    std::cerr << "line " << number << " (start): " << problem << "\n";
                    status = 1;
                }
            } else {
                return bad();
            }
            std::cout << record(run->showing(), {}) << "\n";
            continue;
        }
        if (!run)
            return bad();
        words >> name;
        const std::size_t copies = run->copied().size();
        if (verb == "open") {
            if (name != PipeRun::kSection || !run->main)
                return bad();
            if (!run->pipeRunShowing()) {
                run->pipeRun.reset();
                run->pipeRun.emplace(run->store, run->separator);
                StartFromMainWindow(run->pipeRun->window, run->pipeRun->handlers, run->main->form);
            }
            std::cout << record(run->showing(), {}) << "\n";
            continue;
        }
        Window& form = run->showing();
        Action action;
        if (verb == "type") {
            action = Action::on(Action::Type, control<EntryField>(form, name, ControlKind::EntryField));
            const auto at = line.find(' ', line.find(' ') + 1);
            action.text = at == std::string::npos ? "" : unescaped(line.substr(at + 1));
        } else if (verb == "choose") {
            action = Action::on(Action::Choose, control<Chooser>(form, name, ControlKind::Chooser));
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

        Form1* main = run->main && &form == &run->main->form ? &run->main->form : nullptr;
        const Snapshot before = main ? Snapshot::of(*main) : Snapshot();
        switch (action.kind) {
        case Action::Type: form.type(*static_cast<EntryField*>(action.target), action.text); break;
        case Action::Choose: form.choose(*static_cast<Chooser*>(action.target), action.index); break;
        case Action::Click: form.click(*static_cast<Button*>(action.target)); break;
        case Action::Focus:
            if (action.target)
                form.focus(*action.target);
            break;
        case Action::Tab: form.pressTab(); break;
        case Action::ShiftTab: form.pressShiftTab(); break;
        default: break;
        }
        const std::string problem = main ? run->main->oracle.check(*main, before, action) : "";
        if (!problem.empty()) {
            std::cerr << "line " << number << " (" << action.describe() << "): " << problem << "\n";
            status = 1;
        }
        const auto copied = run->copied();
        std::cout << record(run->showing(), copied.size() > copies ? copied : std::vector<std::string>()) << "\n";
    }
    return status;
}
