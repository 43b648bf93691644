/*
 * Asks Qt's accessibility layer about the window and about the widget of each control that shows,
 * and compares what it reports with the model. Each check returns the first mismatch as a sentence
 * starting with the control's name, or an empty string when all agree. CompareAccessibleWithModel
 * works on Form1, with fixed frame captions and checks for the inside-diameter label and the mode
 * buttons. CompareAccessibleWithDescriptions works on any Window and takes the expected names and
 * frame captions from the model. compareField and compareChooser hold the checks that fields and
 * diameter choosers share.
 */
#include "accessible_check.h"

#include "platform/qt/window_view.h"
#include "window/form1.h"
#include "window/window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QStringList>

namespace {

std::string quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

// Prefixes the control's name, so every message says which control failed.
std::string problem(const Control& control, const std::string& what) { return control.name() + ' ' + what; }

const QStringList& frameCaptions()
{
    // Built once on first use. A control whose accessible name matches one of these has been given
    // its enclosing frame's caption instead of its own name.
    static const QStringList captions = {QStringLiteral("Variabels"), QStringLiteral("Selection"),
                                         QStringLiteral("Calculation")};
    return captions;
}

// The checks run in order, and the first one that fails returns: the value, then an empty
// description, then the text interface's full text from 0 to characterCount(). Last comes the
// state. A result must be read-only, neither focusable nor focused. An entry must be editable and
// focusable.
std::string compareField(const Control& control, QAccessibleInterface* a, const std::string& text, bool result)
{
    if (a->text(QAccessible::Value) != QString::fromStdString(text))
        return problem(control, "has the value " + quoted(a->text(QAccessible::Value)) + " for \"" + text + '"');
    if (!a->text(QAccessible::Description).isEmpty())
        return problem(control, "is described as " + quoted(a->text(QAccessible::Description)));
    QAccessibleTextInterface* t = a->textInterface();
    // A widget with no text interface fails here just as one with the wrong text does.
    if (!t || t->text(0, t->characterCount()) != QString::fromStdString(text))
        return problem(control, "offers no text, or another than its value");
    const QAccessible::State s = a->state();
    if (result && (!s.readOnly || s.focusable || s.focused))
        return problem(control, "is a result that can be edited or focused");
    if (!result && (s.readOnly || !s.focusable))
        return problem(control, "is an entry that cannot be edited");
    return {};
}

// combo is the chooser's own widget, so its child can be matched against combo->view().
std::string compareChooser(const DnChooser& chooser, QAccessibleInterface* a, const QComboBox* combo)
{
    const QString chosen = QString::fromStdString(chooser.text());
    if (a->role() != QAccessible::ComboBox || a->text(QAccessible::Name) != QStringLiteral("Nominal Diameter"))
        return problem(chooser, "is no combo box named \"Nominal Diameter\"");
    if (a->text(QAccessible::Value) != chosen)
        return problem(chooser, "has the value " + quoted(a->text(QAccessible::Value)) + " for " + quoted(chosen));
    // What reaches a screen reader on Linux, where a combo box's value is not published.
    QAccessibleTextInterface* t = a->textInterface();
    if (!t || t->text(0, t->characterCount()) != chosen)
        return problem(chooser, "offers no text, or another than the chosen diameter");
    // Requires exactly one child, the popup view, at index 0. That child's parent must lead back
    // to the combo, so the tree holds in both directions.
    if (a->childCount() != 1 || !a->child(0) || a->child(0)->object() != combo->view() ||
        a->indexOfChild(a->child(0)) != 0 || a->child(0)->parent()->object() != combo)
        return problem(chooser, "does not have its drop-down list as its only child");
    const QAccessible::State s = a->state();
    // The expected state follows whether the popup is visible at this moment, so the check holds
    // with the list open or closed. expanded must equal open, and collapsed must be its opposite.
    const bool open = combo->view()->isVisible();
    if (!s.expandable || s.expanded != open || s.collapsed == open)
        return problem(chooser, "is not told as an expandable list that is " + std::string(open ? "open" : "closed"));
    return {};
}

} // namespace

std::string CompareAccessibleWithModel(const Form1& form, const WindowView& view)
{
    // queryAccessibleInterface takes a non-const object, hence the const_cast.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(const_cast<WindowView*>(&view));
    if (!window || window->role() != QAccessible::Window ||
        window->text(QAccessible::Name) != QString::fromStdString(form.caption()))
        return "the window is not told as a frame named by its caption";

    for (const Control* control : form.controls()) {
        QWidget* widget = view.widgetFor(*control);
        // Controls without a widget, or hidden within the window, are skipped rather than
        // reported.
        if (!widget || !widget->isVisibleTo(const_cast<WindowView*>(&view)))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        if (!a)
            return problem(*control, "has no accessible interface");
        const QString name = a->text(QAccessible::Name);
        if (name.isEmpty())
            return problem(*control, "has no accessible name");
        // Frames are exempt, since a frame legitimately carries one of these captions.
        if (control->kind() != ControlKind::Frame && frameCaptions().contains(name))
            return problem(*control, "is named after a frame: " + quoted(name));
        std::string p;
        switch (control->kind()) {
        case ControlKind::EntryField:
            p = compareField(*control, a, static_cast<const EntryField*>(control)->text(), false);
            break;
        case ControlKind::ResultField:
            p = compareField(*control, a, static_cast<const ResultField*>(control)->text(), true);
            break;
        case ControlKind::Label:
            // Other labels are only checked for a non-empty name and against frame captions.
            if (control == &form.Label18) // the inside diameter: a result
                p = compareField(*control, a, static_cast<const Label*>(control)->caption(), true);
            break;
        case ControlKind::Chooser:
            p = compareChooser(*static_cast<const DnChooser*>(control), a, static_cast<QComboBox*>(widget));
            break;
        case ControlKind::Button: {
            const auto* button = static_cast<const Button*>(control);
            // Every button except Exit is a mode button. A mode button must be checkable and
            // checked exactly when its font is bold. Exit must be neither checkable nor checked.
            const bool mode = button != &form.Exit;
            const QAccessible::State s = a->state();
            if (s.checkable != mode || s.checked != (mode && button->fontBold()))
                p = problem(*control, "is told as checked or checkable against its mode");
            else if (!a->text(QAccessible::Description).isEmpty())
                p = problem(*control, "is described as " + quoted(a->text(QAccessible::Description)));
            break;
        }
        case ControlKind::Frame:
            // A frame only needs a non-empty accessible name.
            break;
        }
        if (!p.empty())
            return p;
    }
    return {};
}

std::string CompareAccessibleWithDescriptions(const Window& model, const WindowView& view)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(const_cast<WindowView*>(&view));
    if (!window || window->role() != QAccessible::Window ||
        window->text(QAccessible::Name) != QString::fromStdString(model.caption()))
        return "the window is not told as a frame named by its caption";
    // This local list hides the fixed frameCaptions() and is filled from the model's frames.
    QStringList frameCaptions;
    for (const Frame* frame : model.frames())
        frameCaptions << QString::fromStdString(frame->caption());

    for (const Control* control : model.controls()) {
        QWidget* widget = view.widgetFor(*control);
        if (!widget || !widget->isVisibleTo(const_cast<WindowView*>(&view)))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        if (!a)
            return problem(*control, "has no accessible interface");
        const QString name = a->text(QAccessible::Name);
        // The spoken name where the model gives one, else what the control or its caption says.
        QString expected = QString::fromStdString(control->spokenName());
        // Falls back in order: spoken name, then caption label, then the control's own text. A
        // caption label "Flow:" gives the expected name "Flow".
        if (expected.isEmpty() && control->captionLabel()) {
            expected = QString::fromStdString(control->captionLabel()->caption());
            if (expected.endsWith(QLatin1Char(':')))
                expected.chop(1);
        }
        if (expected.isEmpty())
            expected = QString::fromStdString(control->displayText());
        if (control->kind() != ControlKind::Frame && name != expected)
            return problem(*control, "is named " + quoted(name) + ", not " + quoted(expected));
        // Frames are again exempt, both here and in the name check above.
        if (control->kind() != ControlKind::Frame && frameCaptions.contains(name))
            return problem(*control, "is named after a frame: " + quoted(name));
        std::string p;
        switch (control->kind()) {
        case ControlKind::EntryField:
            p = compareField(*control, a, control->displayText(), false);
            break;
        case ControlKind::ResultField:
            p = compareField(*control, a, control->displayText(), true);
            break;
        case ControlKind::Chooser:
            // Only role and value are checked for a chooser here. The child and expanded checks of
            // compareChooser apply on Form1 only.
            if (a->role() != QAccessible::ComboBox || a->text(QAccessible::Value) != QString::fromStdString(control->displayText()))
                p = problem(*control, "is no combo box with its choice as value");
            break;
        case ControlKind::Label:
            // Only labels whose role is Role::Status are checked, and they must be told as a
            // notification.
            if (control->role() == Role::Status && a->role() != QAccessible::Notification)
                p = problem(*control, "is a status line, but not told as a notification");
            break;
        case ControlKind::Button:
        case ControlKind::Frame:
            break;
        }
        if (!p.empty())
            return p;
    }
    return {};
}
