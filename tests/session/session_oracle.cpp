/*
 * Checks, after each simulated user action, that the window shows what an independent model of it
 * predicts. check() snapshots the window after the action and compares that with the snapshot
 * taken before. It updates the oracle's own mode and per-mode "computed" flags from what the
 * action did and which inputs changed. It then runs the narrower checks in a fixed order: leaving
 * a field, shutdown, mode and focus, unit conversions, carry-over between modes, and last the
 * computed results. Each check returns an empty string on success or a description of the first
 * difference, and check() stops at the first non-empty one.
 */
#include "session_oracle.h"

#include "exact_text.h"

#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace {

// The pipe-flow formulas and the nominal diameter table, written out here apart
// from the program's own so that a slip in either shows up as a difference;
// entry texts are read and results written by exact_text for the same reason.
constexpr double kLitresFactor = 21.221;
// In Flow mode the m³/h result divides v·d² by this factor, just as the l/min result divides it by
// kLitresFactor.
constexpr double kCubicMetresFactor = 353.677;
// kNominal and kUpTo are parallel: kUpTo[i] is the largest computed diameter that still maps to
// kNominal[i]. A diameter of 30 passes 17.5, 22.5 and 28.5 and stops at 36, giving index 3 and the
// label "32"; anything above 325 matches no entry, and checkResults then expects "NA" with index
// -1.
constexpr std::array<int, 14> kNominal = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
constexpr std::array<double, 14> kUpTo = {17.5, 22.5, 28.5, 36, 45, 57.5, 72.5, 90, 112.5, 137.5, 175, 225, 275, 325};

// A register: single precision, nothing when the value does not fit.
using Single = std::optional<float>;

// The negated comparison catches both overflow and NaN, because any comparison with NaN is false;
// an infinite x also exceeds the float maximum. In-range values are only rounded to float by the
// cast.
Single single(double x)
{
    if (!(std::fabs(x) <= std::numeric_limits<float>::max())) // NaN fails too
        return std::nullopt;
    return static_cast<float>(x);
}

// How a register is shown: "" when it holds nothing, "0" for zero where zero
// has its own text.
std::string shown(Single value, exact::Pattern pattern, char separator, bool zeroAsZero)
{
    // Zero is compared as a float, so -0.0f also reads "0" when zeroAsZero is set.
    if (!value)
        return "";
    if (zeroAsZero && *value == 0.0f)
        return "0";
    return exact::FormatPattern(*value, pattern, separator);
}

// A non-finite value gives an empty text rather than a formatted one.
std::string converted(double value, char separator)
{
    return std::isfinite(value) ? exact::FormatPattern(value, exact::Pattern::Flow, separator) : "";
}
// l/min to m³/h: multiply by 60, then divide by 1000, so 100 l/min gives 6.
std::string toCubicMetres(const std::string& litres, char separator)
{
    return converted(exact::EntryValue(litres) * 60 / 1000, separator);
}
// The inverse of toCubicMetres: 6 m³/h divided by 6 is 1, times 100 is 100 l/min.
std::string toLitres(const std::string& cubicMetres, char separator)
{
    return converted(exact::EntryValue(cubicMetres) / 6 * 100, separator);
}

// An index of -1, a chooser with no choice, gives an empty label and the diameter 0; checkResults
// turns a zero diameter into a zero velocity and zero flows.
std::string label(int index) { return index < 0 ? "" : std::to_string(kNominal[static_cast<std::size_t>(index)]); }
double chooserNumber(int index) { return index < 0 ? 0.0 : kNominal[static_cast<std::size_t>(index)]; }

// This order must match entryFields and the order of Snapshot::entries, and modeOf depends on the
// three DN fields coming first, then the two Velocity fields, then the Flow field.
enum Entry { VelocityDN, LitresDN, CubicDN, LitresVelocity, CubicVelocity, VelocityFlow, EntryCount };

std::array<const EntryField*, EntryCount> entryFields(const Form1& f)
{
    return {&f.ComboVelocity_DN, &f.ComboLPM_DN, &f.ComboMPH_DN, &f.ComboLPM_Velocity, &f.ComboMPH_Velocity,
            &f.ComboVelocity_Flow};
}

// Uses the enum order: values up to CubicDN are DN, up to CubicVelocity are Velocity, the rest
// Flow.
Mode modeOf(Entry e) { return e <= CubicDN ? Mode::DN : e <= CubicVelocity ? Mode::Velocity : Mode::Flow; }

// Returns -1 for any control that is not one of the six entry fields, including a null pointer.
int entryIndex(const Form1& f, const Control* c)
{
    const auto fields = entryFields(f);
    for (int i = 0; i < EntryCount; ++i)
        if (fields[static_cast<std::size_t>(i)] == c)
            return i;
    return -1;
}

const char* modeName(Mode m)
{
    switch (m) {
    case Mode::DN: return "DN";
    case Mode::Velocity: return "Velocity";
    case Mode::Flow: return "Flow";
    case Mode::None: break;
    }
    return "none";
}

// Streams every part, left to right, into one string with a fold expression.
template <typename... Parts>
std::string say(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Returns "" on a match, so callers can chain checks with "if (auto p = ...; !p.empty())".
std::string same(const std::string& what, const std::string& actual, const std::string& expected)
{
    return actual == expected ? "" : say(what, " is \"", actual, "\", expected \"", expected, "\"");
}

// Lowercases ASCII letters only, then searches for substrings, so "Inf", "NaN" and "-INF" all
// count.
bool holdsInfOrNan(const std::string& text)
{
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// The tab order and which mode's frames hold each control (None: always shown).
struct TabStop {
    const char* name;
    Mode mode;
};
// Mode::None marks stops reachable in every mode; the others count only while their mode's frames
// are shown.
constexpr std::array<TabStop, 12> kTabOrder = {{
    {"ComboLPM_DN", Mode::DN},
    {"ComboMPH_DN", Mode::DN},
    {"ComboVelocity_DN", Mode::DN},
    {"Command_Flow", Mode::None},
    {"Command_Velocity", Mode::None},
    {"Command_DN", Mode::None},
    {"ComboDN_Velocity", Mode::Velocity},
    {"ComboLPM_Velocity", Mode::Velocity},
    {"ComboMPH_Velocity", Mode::Velocity},
    {"ComboDN_Flow", Mode::Flow},
    {"ComboVelocity_Flow", Mode::Flow},
    {"Exit", Mode::None},
}};

// When from is not in the table, at is left equal to count, so Tab starts the search at position 1
// and Shift+Tab at the last position. Adding count before the modulo keeps the index non-negative:
// Shift+Tab from "ComboLPM_DN" at position 0 wraps to "Exit". Stops of other modes are skipped, so
// Tab from "ComboVelocity_DN" in DN mode gives "Command_Flow".
std::string nextTabStop(const std::string& from, Mode mode, int step)
{
    const int count = static_cast<int>(kTabOrder.size());
    int at = 0;
    while (at < count && from != kTabOrder[static_cast<std::size_t>(at)].name)
        ++at;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        const auto& stop = kTabOrder[static_cast<std::size_t>(at)];
        if (stop.mode == Mode::None || stop.mode == mode)
            return stop.name;
    }
    return "";
}

} // namespace

// Typed text longer than 60 characters is cut to 60 and followed by its full length, keeping
// failure reports short.
std::string Action::describe() const
{
    const std::string name = target ? target->name() : "";
    switch (kind) {
    case Start: return "start";
    case Type: return say("type ", name, " \"", text.size() > 60 ? text.substr(0, 60) + "...(" + std::to_string(text.size()) + ")" : text, "\"");
    case Choose: return say("choose ", name, " ", index);
    case Click: return say("click ", name);
    case Focus: return target ? say("focus ", name) : "click on no control";
    case Tab: return "tab";
    case ShiftTab: return "shift+tab";
    case Move: return say("move window to ", left, ",", top);
    case Close: return "close box";
    }
    return "?";
}

// The mode is set only when exactly one mode has both of its frames visible (the bools add as 0 or
// 1); otherwise it keeps the Snapshot's default.
Snapshot Snapshot::of(const Form1& f)
{
    Snapshot s;
    const bool dn = f.CalcDN.isVisible() && f.VariabelsDN.isVisible();
    const bool velocity = f.CalcVelocity.isVisible() && f.VariabelsVelocity.isVisible();
    const bool flow = f.CalcFlow.isVisible() && f.VariabelsFlow.isVisible();
    if (dn + velocity + flow == 1)
        s.mode = dn ? Mode::DN : velocity ? Mode::Velocity : Mode::Flow;
    s.focused = f.focused() ? f.focused()->name() : "";
    for (const EntryField* field : entryFields(f))
        s.entries.push_back(field->text());
    s.chooserVelocity = f.ComboDN_Velocity.listIndex();
    s.chooserFlow = f.ComboDN_Flow.listIndex();
    s.dnIndex = f.ComboDN_DN.listIndex();
    s.dnText = f.ComboDN_DN.text();
    s.insideDiameter = f.Label18.caption();
    s.velocity = f.ComboVelocity_Velocity.text();
    s.flowLpm = f.ComboLPM_Flow.text();
    s.flowMph = f.ComboMPH_Flow.text();
    return s;
}

// Each check below reads the window again; the oracle's flags are updated before the narrower
// checks, so they judge against the state this action produced.
std::string SessionOracle::check(Form1& form, const Snapshot& before, const Action& action)
{
    const Snapshot after = Snapshot::of(form);
    const bool targetShown = action.target && form.canTakeFocus(*action.target);

    // On start the window must be at the stored position if one was stored, otherwise at
    // 4000,2500, at a fixed size, with the design texts and the focus on ComboLPM_DN.
    if (action.kind == Action::Start) {
        const auto& g = form.geometry();
        const int left = m_positionStored ? m_expectedLeft : 4000;
        const int top = m_positionStored ? m_expectedTop : 2500;
        if (g.left != left || g.top != top || g.width != 6250 || g.height != 4230)
            return say("start-up geometry ", g.left, ",", g.top, " ", g.width, "x", g.height, ", expected ", left, ",",
                       top, " 6250x4230");
        const std::vector<std::string> initial = {"2", "0", "0", "0", "0", "2"};
        if (after.entries != initial || after.insideDiameter != "0" || !after.dnText.empty() || !after.velocity.empty() ||
            !after.flowLpm.empty() || !after.flowMph.empty() || after.chooserVelocity != -1 || after.chooserFlow != -1)
            return "start-up texts differ from the design texts";
        if (after.focused != "ComboLPM_DN")
            return say("start-up focus is on ", after.focused);
    }

    // Runs before the shutdown check, so leaving a field by clicking Exit is still checked for its
    // reset.
    if (auto problem = checkLeavingAField(form, before, action); !problem.empty())
        return problem;
    if (form.ended() || action.kind == Action::Close ||
        (action.kind == Action::Click && action.target == &form.Exit))
        return checkShutdown(form, action);
    // Any program end other than the ones handled just above fails here.
    if (m_programEnd.ends != 0)
        return "the program was ended by something other than Exit or the close box";

    // Actions on controls the user cannot reach change nothing.
    if ((action.kind == Action::Type || action.kind == Action::Choose || action.kind == Action::Focus) && !targetShown &&
        !(after == before))
        return "an action on a control that cannot take the focus changed the window";
    // A move must put the window at the requested coordinates and leave every checked text, index
    // and focus as it was.
    if (action.kind == Action::Move) {
        if (form.geometry().left != action.left || form.geometry().top != action.top)
            return "the window did not take the position it was moved to";
        if (!(after == before))
            return "moving the window changed its contents";
    }

    // Only a click on a shown mode button switches the oracle's mode, and it also marks that
    // mode's results as computed.
    if (action.kind == Action::Click && targetShown) {
        if (action.target == &form.Command_DN)
            m_mode = Mode::DN, m_dnComputed = true;
        else if (action.target == &form.Command_Velocity)
            m_mode = Mode::Velocity, m_velocityComputed = true;
        else if (action.target == &form.Command_Flow)
            m_mode = Mode::Flow, m_flowComputed = true;
    }
    // Any change of a mode's inputs runs its recalculation.
    for (int e = 0; e < EntryCount; ++e) {
        // Any changed entry text marks its mode's results as computed; nothing in this file clears
        // those flags again.
        if (before.entries[static_cast<std::size_t>(e)] == after.entries[static_cast<std::size_t>(e)])
            continue;
        switch (modeOf(static_cast<Entry>(e))) {
        case Mode::DN: m_dnComputed = true; break;
        case Mode::Velocity: m_velocityComputed = true; break;
        default: m_flowComputed = true; break;
        }
    }
    if (before.chooserVelocity != after.chooserVelocity)
        m_velocityComputed = true;
    if (before.chooserFlow != after.chooserFlow)
        m_flowComputed = true;

    // Calls the three member checks through pointers in this order; checkResults runs after them.
    for (auto step : {&SessionOracle::checkModeAndFocus, &SessionOracle::checkConversions, &SessionOracle::checkCarryOver})
        if (auto problem = (this->*step)(form, before, action); !problem.empty())
            return problem;
    if (auto problem = checkResults(form); !problem.empty())
        return problem;

    // Up to two levels of nested recalculation pass; a third fails.
    if (form.recalcStats().deepest > 2)
        return say("recalculations nested ", form.recalcStats().deepest, " deep");
    return {};
}

// Checks, in order, the visible frames, the bold buttons, where the focus is, the four focus
// flags, and finally which control the action should have focused.
std::string SessionOracle::checkModeAndFocus(Form1& form, const Snapshot& before, const Action& action)
{
    const Snapshot after = Snapshot::of(form);
    if (after.mode != m_mode)
        return say("the visible frames show mode ", modeName(after.mode), ", expected ", modeName(m_mode));
    for (const Frame* frame : {&form.CalcDN, &form.VariabelsDN, &form.CalcVelocity, &form.VariabelsVelocity,
                               &form.CalcFlow, &form.VariabelsFlow}) {
        const bool own = (m_mode == Mode::DN && (frame == &form.CalcDN || frame == &form.VariabelsDN)) ||
                         (m_mode == Mode::Velocity && (frame == &form.CalcVelocity || frame == &form.VariabelsVelocity)) ||
                         (m_mode == Mode::Flow && (frame == &form.CalcFlow || frame == &form.VariabelsFlow));
        if (frame->isVisible() != own)
            return say("frame ", frame->name(), " visible=", frame->isVisible());
    }
    if (form.Command_DN.fontBold() != (m_mode == Mode::DN) ||
        form.Command_Velocity.fontBold() != (m_mode == Mode::Velocity) ||
        form.Command_Flow.fontBold() != (m_mode == Mode::Flow) || form.Exit.fontBold())
        return "the bold button is not the current mode's alone";

    const Control* focused = form.focused();
    if (!focused || !form.canTakeFocus(*focused))
        return "the focus is on no control that can hold it";
    // Each of the four flags must be exactly 0 or 1, and it must be 1 exactly when its field holds
    // the focus.
    const std::array<std::pair<std::int16_t, const EntryField*>, 4> flags = {{
        {form.FocusLPM_DN, &form.ComboLPM_DN},
        {form.FocusMPH_DN, &form.ComboMPH_DN},
        {form.FocusLPM_Velocity, &form.ComboLPM_Velocity},
        {form.FocusMPH_Velocity, &form.ComboMPH_Velocity},
    }};
    for (const auto& [flag, field] : flags) {
        if (flag != 0 && flag != 1)
            return say("focus flag of ", field->name(), " holds ", flag);
        if ((flag == 1) != (focused == field))
            return say("focus flag of ", field->name(), " is ", flag, " while the focus is on ", focused->name());
    }

    // Tab and Shift+Tab follow the table from the control and mode before the action. Typing,
    // choosing or focusing moves the focus to the target only when it can take the focus. A click
    // expects the current mode's first field. Any other action accepts whatever is focused.
    std::string expected;
    switch (action.kind) {
    case Action::Tab:
    case Action::ShiftTab:
        expected = nextTabStop(before.focused, before.mode, action.kind == Action::Tab ? +1 : -1);
        break;
    case Action::Type:
    case Action::Choose:
    case Action::Focus:
        expected = action.target && form.canTakeFocus(*action.target) ? action.target->name() : before.focused;
        break;
    case Action::Click:
        expected = m_mode == Mode::DN ? "ComboLPM_DN" : m_mode == Mode::Velocity ? "ComboLPM_Velocity" : "ComboVelocity_Flow";
        break;
    default:
        expected = after.focused;
    }
    return same("the focused control", after.focused, expected);
}

// Each result is recomputed only once its mode is marked computed; until then the design texts are
// expected: "0" for Label18 and empty texts elsewhere.
std::string SessionOracle::checkResults(Form1& form)
{
    const Snapshot s = Snapshot::of(form);
    const char sep = form.decimalSeparator();

    // DN mode: the diameter follows from the velocity and the l/min field alone.
    std::string diameter = "0", nominal;
    int index = -1;
    // A diameter is expected only when both inputs are positive and fit a register; otherwise
    // Label18 and ComboDN_DN must be empty with index -1. The square root is taken in double from
    // the two float registers and then stored back in a register.
    if (m_dnComputed) {
        diameter.clear();
        const double v = exact::EntryValue(s.entries[VelocityDN]);
        const double q = exact::EntryValue(s.entries[LitresDN]);
        const Single rv = single(v), rq = single(q);
        if (v > 0 && q > 0 && rv && rq) {
            if (const Single d = single(std::sqrt(static_cast<double>(*rq) / *rv * kLitresFactor))) {
                diameter = exact::FormatPattern(*d, exact::Pattern::Tenths, sep);
                nominal = "NA";
                for (std::size_t i = 0; i < kUpTo.size(); ++i) {
                    if (static_cast<double>(*d) <= kUpTo[i]) {
                        index = static_cast<int>(i);
                        nominal = label(index);
                        break;
                    }
                }
            }
        }
    }
    if (auto p = same("Label18", s.insideDiameter, diameter); !p.empty())
        return p;
    if (auto p = same("ComboDN_DN", s.dnText, nominal); !p.empty())
        return p;
    if (s.dnIndex != index)
        return say("ComboDN_DN's ListIndex is ", s.dnIndex, ", expected ", index);

    std::string velocity;
    // An entry that does not fit a register leaves v empty, so an empty velocity text is expected;
    // no diameter choice gives "0".
    if (m_velocityComputed) {
        const Single q = single(exact::EntryValue(s.entries[LitresVelocity]));
        const Single d = single(chooserNumber(s.chooserVelocity));
        Single v;
        if (q && d)
            v = *d == 0.0f ? Single(0.0f) : single(*q / (static_cast<double>(*d) * *d) * kLitresFactor);
        velocity = shown(v, exact::Pattern::Tenths, sep, true);
    }
    if (auto p = same("ComboVelocity_Velocity", s.velocity, velocity); !p.empty())
        return p;

    std::string litres, cubicMetres;
    // Both flows are computed from the same velocity and diameter registers; either one that
    // overflows is expected as an empty text.
    if (m_flowComputed) {
        const Single v = single(exact::EntryValue(s.entries[VelocityFlow]));
        const Single d = single(chooserNumber(s.chooserFlow));
        Single q, qq;
        if (v && d) {
            q = single(static_cast<double>(*v) * *d * *d / kLitresFactor);
            qq = single(static_cast<double>(*v) * *d * *d / kCubicMetresFactor);
        }
        litres = shown(q, exact::Pattern::Flow, sep, true);
        cubicMetres = shown(qq, exact::Pattern::Flow, sep, true);
    }
    if (auto p = same("ComboLPM_Flow", s.flowLpm, litres); !p.empty())
        return p;
    if (auto p = same("ComboMPH_Flow", s.flowMph, cubicMetres); !p.empty())
        return p;

    // Each chooser's text must be the label of its list index, and an empty text when it has no
    // choice.
    if (auto p = same("ComboDN_Velocity", form.ComboDN_Velocity.text(), label(s.chooserVelocity)); !p.empty())
        return p;
    if (auto p = same("ComboDN_Flow", form.ComboDN_Flow.text(), label(s.chooserFlow)); !p.empty())
        return p;

    // The session types no "n" or "i", so any "inf" or "nan" was written by the program.
    for (const std::string* text : {&s.dnText, &s.insideDiameter, &s.velocity, &s.flowLpm, &s.flowMph})
        if (holdsInfOrNan(*text))
            return say("a result reads \"", *text, "\"");
    for (const std::string& text : s.entries)
        if (holdsInfOrNan(text))
            return say("an entry reads \"", text, "\"");
    return {};
}

// Checks that a choice lands on the requested index, and that typing puts the typed text in its
// field and, where the rules say so, converts it into the partner field while every other field
// keeps its text.
std::string SessionOracle::checkConversions(Form1& form, const Snapshot& before, const Action& action)
{
    const Snapshot after = Snapshot::of(form);
    const char sep = form.decimalSeparator();
    const auto unchangedExcept = [&](std::initializer_list<int> allowed) -> std::string {
        for (int e = 0; e < EntryCount; ++e) {
            bool ok = false;
            for (int a : allowed)
                ok = ok || a == e;
            if (!ok && before.entries[static_cast<std::size_t>(e)] != after.entries[static_cast<std::size_t>(e)])
                return say(entryFields(form)[static_cast<std::size_t>(e)]->name(), " changed from \"",
                           before.entries[static_cast<std::size_t>(e)], "\" to \"",
                           after.entries[static_cast<std::size_t>(e)], "\"");
        }
        return {};
    };

    if (action.kind == Action::Choose && form.canTakeFocus(*action.target)) {
        const int chosen = action.target == &form.ComboDN_Velocity ? after.chooserVelocity : after.chooserFlow;
        if (chosen != action.index)
            return say(action.target->name(), " holds index ", chosen, " after choosing ", action.index);
        // The chooser holds the focus, so nothing is converted; no mode with a
        // chooser resets a field it leaves.
        return unchangedExcept({});
    }
    if (action.kind != Action::Type || !form.canTakeFocus(*action.target))
        return {};

    const int target = entryIndex(form, action.target);
    if (auto p = same(action.target->name(), after.entries[static_cast<std::size_t>(target)], action.text); !p.empty())
        return p;
    // Only a keystroke into the field that already had the focus is checked
    // closely: a focus move first resets the field that is left.
    if (before.focused != action.target->name())
        return {};
    if (before.entries[static_cast<std::size_t>(target)] == action.text)
        return after == before ? "" : "a keystroke that left the text as it was changed the window";

    // In DN mode the l/min and m³/h fields convert into each other only while the DN velocity is
    // positive; in Velocity mode they always do.
    const bool moving = exact::EntryValue(after.entries[VelocityDN]) > 0;
    switch (target) {
    case LitresDN:
        if (!moving)
            return unchangedExcept({LitresDN});
        if (auto p = same("ComboMPH_DN", after.entries[CubicDN], toCubicMetres(after.entries[LitresDN], sep)); !p.empty())
            return p;
        return unchangedExcept({LitresDN, CubicDN});
    case CubicDN:
        if (!moving)
            return unchangedExcept({CubicDN});
        if (auto p = same("ComboLPM_DN", after.entries[LitresDN], toLitres(after.entries[CubicDN], sep)); !p.empty())
            return p;
        return unchangedExcept({LitresDN, CubicDN});
    case LitresVelocity:
        if (auto p = same("ComboMPH_Velocity", after.entries[CubicVelocity], toCubicMetres(after.entries[LitresVelocity], sep));
            !p.empty())
            return p;
        return unchangedExcept({LitresVelocity, CubicVelocity});
    case CubicVelocity:
        if (auto p = same("ComboLPM_Velocity", after.entries[LitresVelocity], toLitres(after.entries[CubicVelocity], sep));
            !p.empty())
            return p;
        return unchangedExcept({LitresVelocity, CubicVelocity});
    default: // a velocity field is never converted
        return unchangedExcept({target});
    }
}

// When the focus leaves a DN-mode field whose value is 0 or less, that field must read "0,0"
// afterwards. If that reset changed its text and the DN velocity is positive, the partner flow
// field must hold the conversion of "0,0"; leaving the velocity field has no partner to check.
std::string SessionOracle::checkLeavingAField(Form1& form, const Snapshot& before, const Action& action)
{
    if (action.kind != Action::Focus && action.kind != Action::Tab && action.kind != Action::ShiftTab &&
        action.kind != Action::Click)
        return {};
    const Snapshot after = Snapshot::of(form);
    const int left = entryIndex(form, form.find(before.focused));
    const bool moved = after.focused != before.focused || form.ended();
    const char sep = form.decimalSeparator();

    if (moved && left >= 0 && modeOf(static_cast<Entry>(left)) == Mode::DN &&
        exact::EntryValue(before.entries[static_cast<std::size_t>(left)]) <= 0) {
        if (auto p = same(before.focused + " after it was left", after.entries[static_cast<std::size_t>(left)], "0,0");
            !p.empty())
            return p;
        // The reset's recalculation still sees the flag of the field being left.
        const bool reset = before.entries[static_cast<std::size_t>(left)] != "0,0";
        if (reset && exact::EntryValue(after.entries[VelocityDN]) > 0) {
            if (left == LitresDN)
                return same("ComboMPH_DN after the reset", after.entries[CubicDN], toCubicMetres("0,0", sep));
            if (left == CubicDN)
                return same("ComboLPM_DN after the reset", after.entries[LitresDN], toLitres("0,0", sep));
        }
        return {};
    }
    if (action.kind == Action::Click)
        return {}; // the carry-over check covers the rest
    // A focus move that resets nothing changes no text.
    if (after.entries != before.entries)
        return "a focus move changed an entry text without a reset";
    return {};
}

// A click on a mode button may copy values from the mode being left into the new mode; every field
// not copied must keep its text.
std::string SessionOracle::checkCarryOver(Form1& form, const Snapshot& before, const Action& action)
{
    if (action.kind != Action::Click)
        return {};
    const Snapshot after = Snapshot::of(form);
    const auto& e = after.entries;
    const auto keeps = [&](std::initializer_list<int> fields) -> std::string {
        for (int f : fields)
            if (before.entries[static_cast<std::size_t>(f)] != e[static_cast<std::size_t>(f)])
                return say(entryFields(form)[static_cast<std::size_t>(f)]->name(), " changed from \"",
                           before.entries[static_cast<std::size_t>(f)], "\" to \"", e[static_cast<std::size_t>(f)],
                           "\" though nothing was to be carried over");
        return {};
    };
    const auto copied = [&](const char* what, const std::string& actual, const std::string& source) {
        return same(std::string(what) + " after the carry-over", actual, source);
    };
    const Mode from = before.mode;
    std::string p;

    if (action.target == &form.Command_DN) {
        if (from == Mode::Velocity && after.chooserFlow != -1) {
            // The chained assignments stop at the first copy that differs, so p holds only that
            // one failure.
            if ((p = copied("ComboVelocity_DN", e[VelocityDN], form.ComboVelocity_Velocity.text())).empty() &&
                (p = copied("ComboLPM_DN", e[LitresDN], e[LitresVelocity])).empty())
                p = copied("ComboMPH_DN", e[CubicDN], e[CubicVelocity]);
        } else if (from == Mode::Flow && after.chooserVelocity != -1) {
            if ((p = copied("ComboVelocity_DN", e[VelocityDN], form.ComboVelocity_Flow.text())).empty() &&
                (p = copied("ComboLPM_DN", e[LitresDN], form.ComboLPM_Flow.text())).empty())
                p = copied("ComboMPH_DN", e[CubicDN], form.ComboMPH_Flow.text());
        } else if (from != Mode::DN) {
            p = keeps({VelocityDN, LitresDN, CubicDN});
        }
        if (p.empty())
            p = keeps({LitresVelocity, CubicVelocity, VelocityFlow});
    } else if (action.target == &form.Command_Velocity) {
        // Leaving DN mode with a nominal choice: the velocity chooser must take the same index and
        // both flow fields must be copied.
        if (from == Mode::DN && after.dnIndex != -1) {
            if (after.chooserVelocity != after.dnIndex)
                p = "ComboDN_Velocity did not take ComboDN_DN's choice";
            else if ((p = copied("ComboLPM_Velocity", e[LitresVelocity], e[LitresDN])).empty())
                p = copied("ComboMPH_Velocity", e[CubicVelocity], e[CubicDN]);
        } else if (from == Mode::Flow && after.chooserFlow != -1) {
            if (after.chooserVelocity != after.chooserFlow)
                p = "ComboDN_Velocity did not take ComboDN_Flow's choice";
            else if ((p = copied("ComboLPM_Velocity", e[LitresVelocity], form.ComboLPM_Flow.text())).empty())
                p = copied("ComboMPH_Velocity", e[CubicVelocity], form.ComboMPH_Flow.text());
        } else {
            p = keeps({LitresVelocity, CubicVelocity});
            if (p.empty() && after.chooserVelocity != before.chooserVelocity)
                p = "ComboDN_Velocity changed though nothing was to be carried over";
        }
        if (p.empty())
            p = keeps({VelocityFlow});
        // Leaving DN mode can reset the DN field that held the focus, which checkLeavingAField has
        // already checked, so the DN fields are compared only when coming from another mode.
        if (p.empty() && from != Mode::DN)
            p = keeps({VelocityDN, LitresDN, CubicDN});
    } else if (action.target == &form.Command_Flow) {
        // Leaving DN mode with a nominal choice: the flow chooser must take the same index and the
        // DN velocity is copied.
        if (from == Mode::DN && after.dnIndex != -1) {
            if (after.chooserFlow != after.dnIndex)
                p = "ComboDN_Flow did not take ComboDN_DN's choice";
            else
                p = copied("ComboVelocity_Flow", e[VelocityFlow], e[VelocityDN]);
        } else if (from == Mode::Velocity && after.chooserVelocity != -1) {
            if (after.chooserFlow != after.chooserVelocity)
                p = "ComboDN_Flow did not take ComboDN_Velocity's choice";
            else
                p = copied("ComboVelocity_Flow", e[VelocityFlow], form.ComboVelocity_Velocity.text());
        } else {
            p = keeps({VelocityFlow});
            if (p.empty() && after.chooserFlow != before.chooserFlow)
                p = "ComboDN_Flow changed though nothing was to be carried over";
        }
        if (p.empty())
            p = keeps({LitresVelocity, CubicVelocity});
        if (p.empty() && from != Mode::DN)
            p = keeps({VelocityDN, LitresDN, CubicDN});
    }
    return p;
}

// The program must have ended exactly once, and only through Exit or the close box. The stored Top
// and Left must equal the final window position as decimal text; a missing key reads "(nothing)"
// and so never matches.
std::string SessionOracle::checkShutdown(Form1& form, const Action& action)
{
    const bool ending = action.kind == Action::Close || (action.kind == Action::Click && action.target == &form.Exit);
    if (!ending)
        return "the program ended without Exit or the close box";
    if (!form.ended() || m_programEnd.ends != 1)
        return say("the program was ended ", m_programEnd.ends, " times");
    const auto stored = [&](const char* key) {
        const auto it = m_store.values.find(std::string("Orvandel/Settings/") + key);
        return it == m_store.values.end() ? std::string("(nothing)") : it->second;
    };
    if (auto p = same("the stored Top", stored("Top"), std::to_string(form.geometry().top)); !p.empty())
        return p;
    return same("the stored Left", stored("Left"), std::to_string(form.geometry().left));
}
