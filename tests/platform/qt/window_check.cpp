/*
 * Checks a running Qt window against its model and watches the model's events as the window raises
 * them. CompareWindowWithModel checks the window as a whole first (caption, fixed size, font,
 * position), then each control in the model's order: a widget of its name, its container, its
 * pixel geometry from twips, its design font and whether it hides. It then runs checks for each
 * kind of control and ends with the active window and Qt's focus, returning the first difference
 * or an empty string. EventWatch puts a recorder in front of the handlers already bound, so each
 * raised event is logged and checked against the focus rules before the earlier handler runs; only
 * the first broken rule is kept until it is taken.
 */
#include "window_check.h"

#include "core/pipe_flow.h"
#include "platform/qt/window_view.h"
#include "platform/qt/number_field.h"
#include "platform/qt/twips.h"
#include "window/form1.h"
#include "window/window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace {

// Streams every part in order into one string; for example say("a", 1, "x") gives "a1x".
template <typename... Parts>
std::string say(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

// Each of the four twips values goes through the same scale, so the widget is expected at exactly
// these pixels.
QRect designRect(const Twips& t, const TwipsScale& scale)
{
    return {scale.toPixels(t.left), scale.toPixels(t.top), scale.toPixels(t.width), scale.toPixels(t.height)};
}

// Writes a rectangle as "x,y widthxheight", for example "10,20 300x40".
std::string rectText(const QRect& r) { return say(r.x(), ",", r.y(), " ", r.width(), "x", r.height()); }

// The font a widget is designed with. A field may draw a long text smaller to
// show it whole; what it is designed with must still be the model's font.
QFont designFont(const QWidget* widget)
{
    // Only a NumberField keeps a design font apart from the font it draws with; for any other
    // widget the two are the same.
    if (const auto* number = qobject_cast<const NumberField*>(widget))
        return number->designFont();
    return widget->font();
}

std::string compareFont(const Control& control, const QWidget* widget)
{
    const QFont f = designFont(widget);
    Font want = control.font();
    want.bold = want.bold || control.role() == Role::Warning; // a warning's words are emphasized
    // Point sizes are floating point, so they agree when they differ by at most 0.01.
    if (f.family() != QString::fromStdString(want.family) || std::fabs(f.pointSizeF() - want.pointSize) > 0.01 ||
        f.bold() != want.bold)
        return say(control.name(), " has the font ", f.family().toStdString(), " ", f.pointSizeF(),
                   f.bold() ? " bold" : "", ", designed ", want.family, " ", want.pointSize, want.bold ? " bold" : "");
    return {};
}

std::string compareText(const Control& control, const QString& shown, const std::string& model)
{
    if (shown == QString::fromStdString(model))
        return {};
    return say(control.name(), " shows ", quoted(shown), ", the model holds ", quoted(QString::fromStdString(model)));
}

// A number is never shown as a different one: whole, perhaps in a smaller
// font, or its start followed by an ellipsis; then the tooltip holds all of it.
std::string compareShownNumber(const Control& control, const QLineEdit* edit)
{
    const auto* number = qobject_cast<const NumberField*>(edit);
    // A plain line edit always shows its whole text, so there is nothing more to compare.
    if (!number)
        return {};
    const QString text = number->text();
    const QString shown = number->shownText();
    const bool cut = shown != text;
    // A cut is allowed only as a prefix followed by the ellipsis U+2026: for text "12345.678", a
    // shown "12345…" passes because "12345" starts the text, while "12346…" fails.
    if (cut && !(shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1))))
        return say(control.name(), " shows ", quoted(shown), " for ", quoted(text));
    const double size = number->font().pointSizeF();
    const double designed = number->designFont().pointSizeF();
    // The drawn size must stay between the design size and the lower of the design size and
    // kMinimumPointSize; a field designed below that minimum may therefore not shrink at all.
    if (size > designed + 0.01 || size < std::min(designed, NumberField::kMinimumPointSize) - 0.01)
        return say(control.name(), " is drawn at ", size, " pt, designed ", designed, " pt");
    // The field's own tip must hold the full text when the field cuts it or draws it smaller, and
    // be empty otherwise; Qt's toolTip must always stay empty.
    const QString tip = cut || size < designed - 0.01 ? text : QString();
    if (number->tip() != tip || !number->toolTip().isEmpty())
        return say(control.name(), "'s tooltip is ", quoted(number->tip()), " for ", quoted(text));
    return {};
}

std::string compareLineEdit(const Control& control, const QWidget* widget, const std::string& text, bool result)
{
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (!edit)
        return say(control.name(), " is no line edit");
    // A result must be read-only and never take the focus; an entry field must be editable,
    // enabled and take the focus on a click.
    if (result && (!edit->isReadOnly() || edit->focusPolicy() != Qt::NoFocus))
        return say(control.name(), " can be edited or focused, but shows a result");
    if (!result && (edit->isReadOnly() || !edit->isEnabled() || !(edit->focusPolicy() & Qt::ClickFocus)))
        return say(control.name(), " cannot be edited");
    // The full text, whether or not the field shows all of it at once.
    if (auto p = compareText(control, edit->text(), text); !p.empty())
        return p;
    return compareShownNumber(control, edit);
}

std::string compareControl(const Control& control, const QWidget* widget)
{
    // Each case first checks the widget's Qt type with qobject_cast, so the static_cast on the
    // model side follows from kind().
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box)
            return say(control.name(), " is no group box");
        // Hidden and visible being equal means they disagree: a hidden box for a visible frame, or
        // the other way round.
        if (box->isHidden() == frame.isVisible())
            return say(control.name(), frame.isVisible() ? " is hidden" : " is shown", " against the model");
        return compareText(control, box->title(), frame.caption());
    }
    case ControlKind::Button: {
        const auto& button = static_cast<const Button&>(control);
        const auto* push = qobject_cast<const QPushButton*>(widget);
        if (!push)
            return say(control.name(), " is no push button");
        return compareText(control, push->text(), button.caption());
    }
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        // Any alignment other than Right is expected to show left-aligned.
        const Qt::Alignment designed = label.alignment() == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
        Qt::Alignment alignment;
        QString text;
        if (const auto* caption = qobject_cast<const QLabel*>(widget)) {
            alignment = caption->alignment();
            text = caption->text();
        } else if (const auto* value = qobject_cast<const QLineEdit*>(widget)) {
            // A label that shows a computed number: selectable, never focused or edited.
            if (!value->isReadOnly() || value->focusPolicy() != Qt::NoFocus)
                return say(control.name(), " can be edited or focused, but shows a result");
            alignment = value->alignment();
            text = value->text();
        } else {
            return say(control.name(), " is neither a label nor a value field");
        }
        // Only the horizontal bits are compared, so the vertical alignment may be anything.
        if ((alignment & Qt::AlignHorizontal_Mask) != designed)
            return say(control.name(), " is aligned ", int(alignment & Qt::AlignHorizontal_Mask), ", designed ",
                       int(designed));
        return compareText(control, text, label.caption());
    }
    case ControlKind::EntryField:
        return compareLineEdit(control, widget, static_cast<const EntryField&>(control).text(), false);
    case ControlKind::ResultField:
        return compareLineEdit(control, widget, static_cast<const ResultField&>(control).text(), true);
    case ControlKind::Chooser: {
        const auto& chooser = static_cast<const Chooser&>(control);
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        if (!combo)
            return say(control.name(), " is no combo box");
        // A list of nominal diameters holds the DN series; any other list, the model's items.
        std::vector<QString> items;
        // The expected items come from DN_SERIES, read as Latin-1, and not from the model's list.
        if (dynamic_cast<const DnChooser*>(&control)) {
            for (const auto& dn : DN_SERIES)
                items.push_back(QString::fromLatin1(dn.data(), static_cast<qsizetype>(dn.size())));
        } else {
            for (const std::string& item : chooser.items())
                items.push_back(QString::fromStdString(item));
        }
        // An editable combo box could show text outside the list, so it fails here as a wrong item
        // count does.
        if (combo->isEditable() || combo->count() != static_cast<int>(items.size()))
            return say(control.name(), " is editable or holds ", combo->count(), " items, not ", items.size());
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) != items[static_cast<std::size_t>(i)])
                return say(control.name(), " item ", i, " reads ", quoted(combo->itemText(i)));
        // The chosen index and the shown text are both checked, so one cannot agree while the
        // other does not.
        if (combo->currentIndex() != chooser.listIndex())
            return say(control.name(), " has item ", combo->currentIndex(), " chosen, the model ", chooser.listIndex());
        return compareText(control, combo->currentText(), chooser.text());
    }
    }
    // A kind with no case here counts as agreeing.
    return {};
}

} // namespace

std::string CompareWindowWithModel(const Window& window, const WindowView& view)
{
    if (view.windowTitle() != QString::fromStdString(window.caption()))
        return say("the window is captioned ", quoted(view.windowTitle()));
    // The window may not be resized: its minimum and maximum sizes must be equal.
    if (view.minimumSize() != view.maximumSize())
        return "the window can be resized";
    if (const QFont f = view.font(); f.family() != QString::fromStdString(window.font().family) ||
                                     std::fabs(f.pointSizeF() - window.font().pointSize) > 0.01)
        return say("the window's font is ", f.family().toStdString(), " ", f.pointSizeF());
    // One scale, taken from the vertical logical DPI, converts both axes.
    const TwipsScale scale(view.logicalDpiY());
    // The frame geometry includes the title bar and border, so the model's left and top are
    // compared with the window's outer corner.
    const QPoint at = view.frameGeometry().topLeft();
    if (at != QPoint(scale.toPixels(window.geometry().left), scale.toPixels(window.geometry().top)))
        return say("the window is at ", at.x(), ",", at.y(), " px, the model at ", window.geometry().left, ",",
                   window.geometry().top, " twips");

    for (const Control* control : window.controls()) {
        const QWidget* widget = view.widgetFor(*control);
        // A frame's widgets are built the first time it shows, then kept.
        const Frame* frame =
            control->kind() == ControlKind::Frame ? static_cast<const Frame*>(control) : control->frame();
        // A control with no widget is skipped only while its frame is hidden and has never been
        // built; anywhere else a missing widget is a difference.
        if (!widget && frame && !frame->isVisible() && !view.widgetFor(*frame))
            continue;
        if (!widget || widget->objectName() != QString::fromStdString(control->name()))
            return say(control->name(), " has no widget of its name");
        // A control outside any frame must sit directly in the view.
        const QWidget* parent = control->frame() ? view.widgetFor(*control->frame()) : &view;
        if (widget->parentWidget() != parent)
            return say(control->name(), " sits in the wrong container");
        if (widget->geometry() != designRect(control->geometry(), scale))
            return say(control->name(), " is at ", rectText(widget->geometry()), ", designed ",
                       rectText(designRect(control->geometry(), scale)));
        if (auto p = compareFont(*control, widget); !p.empty())
            return p;
        // A warning shows only while it has words; nothing else hides by itself.
        const bool hides = control->role() == Role::Warning && control->displayText().empty();
        // Frames are left out here because compareControl already checks their visibility against
        // the model.
        if (widget->isHidden() != hides && control->kind() != ControlKind::Frame)
            return say(control->name(), widget->isHidden() ? " is hidden by itself" : " shows with no words");
        if (auto p = compareControl(*control, widget); !p.empty())
            return p;
    }

    // Activation and focus are checked only while the model runs and the view shows.
    if (window.ended() || !view.isVisible())
        return {};
    if (!view.isActiveWindow())
        return "the window is not active";
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* expected = window.focused() ? view.widgetFor(*window.focused()) : nullptr;
    // Both sides may be null: no focus in Qt and none in the model agree.
    if (focus != expected)
        return say("Qt's focus is on ", focus ? focus->objectName().toStdString() : "nothing", ", the model's on ",
                   window.focused() ? window.focused()->name() : "nothing");
    return {};
}

// Only entry fields, DN choosers and buttons are wrapped, and the casts are tried in that order;
// events of other controls are not watched.
EventWatch::EventWatch(Form1& form, const WindowView* view) : m_form(form), m_view(view)
{
    for (Control* control : form.controls()) {
        if (auto* field = dynamic_cast<EntryField*>(control)) {
            wrap(*field, "Change", field->Change);
            wrap(*field, "GotFocus", field->GotFocus);
            wrap(*field, "LostFocus", field->LostFocus);
        } else if (auto* chooser = dynamic_cast<DnChooser*>(control)) {
            wrap(*chooser, "Click", chooser->Click);
        } else if (auto* button = dynamic_cast<Button*>(control)) {
            wrap(*button, "Click", button->Click);
        }
    }
}

// The handler bound now is copied and called after the recording, so handlers bound after the
// watch replace it; the control is captured by reference and must outlive the watch.
void EventWatch::wrap(const Control& control, const char* name, Event& event)
{
    std::function<void()> inner = event.handler();
    event.bind([this, &control, name, inner] {
        raised(control, name);
        if (inner)
            inner();
    });
}

// Returns true while there is no view or it is hidden, so a GotFocus raised before the window
// shows is not failed on Qt's focus.
bool EventWatch::qtFocusIs(const Control& control) const
{
    // Before the window shows, Qt's focus is only remembered for it.
    if (!m_view || !m_view->isVisible())
        return true;
    return QApplication::focusWidget() == m_view->widgetFor(control);
}

// The event is recorded before any check, so takeEvents lists it even when it breaks a rule.
void EventWatch::raised(const Control& control, const std::string& event)
{
    m_events.push_back(control.name() + "." + event);
    const std::string& name = control.name();
    // A GotFocus needs no other field still holding the focus, and both the model and Qt on this
    // control; then this control becomes the holder.
    if (event == "GotFocus") {
        if (m_holder)
            fail(say(name, ".GotFocus ran while ", m_holder->name(), " had not had its LostFocus"));
        if (m_form.focused() != &control)
            fail(say(name, ".GotFocus ran while the model's focus was elsewhere"));
        if (!qtFocusIs(control))
            fail(say(name, ".GotFocus ran while Qt's focus was elsewhere"));
        m_holder = &control;
    } else if (event == "LostFocus") {
        if (m_holder != &control)
            fail(say(name, ".LostFocus ran without its GotFocus before it"));
        if (m_form.focused() != &control)
            fail(say(name, ".LostFocus ran after the model's focus had moved"));
        m_holder = nullptr;
    } else if (event == "Click" && control.kind() == ControlKind::Button) {
        if (m_holder)
            fail(say(name, ".Click ran while ", m_holder->name(), " had not had its LostFocus"));
        if (m_form.focused() != &control || !qtFocusIs(control))
            fail(say(name, ".Click ran before the button had the focus"));
    }
}

// Later problems are dropped until the first one is taken, so the report shows where things first
// went wrong.
void EventWatch::fail(std::string problem)
{
    if (m_problem.empty())
        m_problem = std::move(problem);
}

// Hands over the problem and leaves it empty, so the next call reports only newer ones.
std::string EventWatch::takeProblem() { return std::exchange(m_problem, {}); }

std::vector<std::string> EventWatch::takeEvents() { return std::exchange(m_events, {}); }
