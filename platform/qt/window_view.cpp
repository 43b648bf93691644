#include "platform/qt/window_view.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/chooser_box.h"
#include "platform/qt/mode_button.h"
#include "platform/qt/number_field.h"
#include "platform/qt/status_line.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_placement.h"
#include "window/window.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont qFont(const Font& font)
{
    QFont f(qs(font.family));
    f.setStyleHint(QFont::SansSerif); // Arial's metric-compatible stand-in where Arial is absent
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    return f;
}

QRect pixels(const Twips& t, const TwipsScale& scale)
{
    return {scale.toPixels(t.left), scale.toPixels(t.top), scale.toPixels(t.width), scale.toPixels(t.height)};
}

// Read-only and never focused (focus leaving a field runs its handlers), but
// selectable with the mouse so a result can be copied.
void makeDisplay(NumberField* field, const QBrush& base, const QColor& text)
{
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    field->setPalette(palette);
}

// The tooltip colours of the Inactive group keep a result legible under dark themes too.
void makeResultField(NumberField* field)
{
    const QPalette palette = field->palette();
    makeDisplay(field, palette.brush(QPalette::Inactive, QPalette::ToolTipBase),
                palette.color(QPalette::Inactive, QPalette::ToolTipText));
}

// A computed value shown as a label: no frame, the window's own colours.
void makeValueLabel(NumberField* field, Alignment alignment)
{
    makeDisplay(field, Qt::transparent, field->palette().color(QPalette::WindowText));
    field->setLabelLook((alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

// A list's items, written only where they differ so that an unchanged list
// keeps its choice. The box's own signals stay quiet: the choice that goes
// with the new items is set right after.
void showItems(QComboBox* box, const std::vector<std::string>& items)
{
    bool same = box->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i) == qs(items[static_cast<std::size_t>(i)]);
    if (same)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    for (const std::string& item : items)
        box->addItem(qs(item));
}

// A warning's words drawn bold: emphasis beside what they say, never instead of it.
void emphasize(QWidget* warning)
{
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
}

} // namespace

WindowView::WindowView(Window& window, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_window(window), m_twips(logicalDpiY()) // the DPI the window's fonts are sized with
{
    InstallWindowAccessible(staticMetaObject); // before anything asks Qt how this window is seen
    setObjectName(qs(window.name()));
    setWindowTitle(qs(window.caption()));
    setFont(qFont(window.font()));

    // Only what shows is built now; a hidden frame is built when it first shows.
    for (Control* control : window.controls()) {
        if (control->frame())
            continue; // built with its frame
        if (control->kind() == ControlKind::Frame)
            controlChanged(*control);
        else
            createWidget(*control, this);
    }
    for (Control* control : window.controls())
        if (!control->frame() && control->kind() != ControlKind::Frame)
            controlChanged(*control);
    linkCaptions();

    addCommands();
    new WindowPlacement(*this, window, m_twips); // owned by this window
    window.setObserver(this);
    if (window.focused())
        focusChanged(window.focused());
}

WindowView::~WindowView() { m_window.setObserver(nullptr); }

void WindowView::addCommands()
{
    const auto& commands = m_window.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const WindowCommand& command = commands[i];
        auto* action = new QAction(this);
        QString text = qs(command.text);
        if (command.ctrlKey) {
            const QKeySequence shortcut(Qt::CTRL | Qt::Key(command.ctrlKey));
            // The shortcut written into the text, as the line edit's own items
            // have it: the menu shows it the same, and a screen reader reads it with the name.
            text += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
            action->setShortcut(shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        action->setText(text);
        action->setObjectName(qs(command.name));
        connect(action, &QAction::triggered, this, [this, i] { m_window.runCommand(i); });
        addAction(action);
    }
}

QWidget* WindowView::widgetFor(const Control& control) const
{
    const auto it = m_widgets.find(&control);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* WindowView::createWidget(Control& control, QWidget* parent)
{
    const QString text = qs(control.displayText());
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::Frame:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        auto* push = control.role() == Role::ModeButton ? new ModeButton(text, parent) : new QPushButton(text, parent);
        connect(push, &QPushButton::clicked, this, [this, &button] { m_window.click(button); });
        widget = push;
        break;
    }
    case ControlKind::Label: {
        const Alignment alignment = static_cast<Label&>(control).alignment();
        if (control.role() == Role::WrittenNumber) {
            // A number the program writes: shown whole or marked cut, and
            // selectable for copying like any result.
            auto* value = new NumberField(parent);
            makeValueLabel(value, alignment);
            watchSelection(value);
            widget = value;
            break;
        }
        auto* label = control.role() == Role::Status ? new StatusLine(parent) : new QLabel(parent);
        label->setAlignment((alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        widget = label;
        break;
    }
    case ControlKind::EntryField: {
        auto& field = static_cast<EntryField&>(control);
        auto* edit = new NumberField(parent);
        // textEdited covers keystrokes, paste, cut, undo and drops, never our own setText.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &field](const QString& typed) { m_window.type(field, typed.toStdString()); });
        widget = edit;
        break;
    }
    case ControlKind::Chooser: {
        auto& chooser = static_cast<Chooser&>(control);
        auto* box = new ChooserBox(parent);
        showItems(box, chooser.items());
        connect(box, &QComboBox::activated, this, [this, &chooser](int index) { m_window.choose(chooser, index); });
        widget = box;
        break;
    }
    case ControlKind::ResultField: {
        auto* result = new NumberField(parent);
        makeResultField(result);
        watchSelection(result);
        widget = result;
        break;
    }
    }

    widget->setObjectName(qs(control.name()));
    if (auto* number = qobject_cast<NumberField*>(widget))
        number->setDesignFont(qFont(control.font()));
    else
        widget->setFont(qFont(control.font()));
    if (control.role() == Role::Warning)
        emphasize(widget);
    widget->setGeometry(pixels(control.geometry(), m_twips));
    if (!control.spokenName().empty())
        widget->setAccessibleName(qs(control.spokenName()));
    if (control.isFocusable())
        widget->installEventFilter(this);
    m_widgets[&control] = widget;
    m_controls[widget] = &control;
    return widget;
}

void WindowView::buildFrame(Frame& frame)
{
    QWidget* box = createWidget(frame, this);
    // Among the window's children in the model's order, as if built with the rest.
    const auto& controls = m_window.controls();
    const auto after = std::find(controls.begin(), controls.end(), &frame);
    for (auto it = after; it != controls.end(); ++it) {
        if ((*it)->frame())
            continue;
        if (QWidget* next = widgetFor(**it); next && next != box) {
            box->stackUnder(next);
            break;
        }
    }
    for (Control* control : frame.children())
        createWidget(*control, box);
    // What the model wrote while the frame was hidden shows now, the frame
    // itself last so its controls show their state from the first paint.
    for (Control* control : frame.children())
        controlChanged(*control);
    controlChanged(frame);
    linkCaptions();
}

void WindowView::linkCaptions()
{
    // Buddy labels tell assistive technology which caption labels which
    // control. Entries get none: Orca speaks a field's buddy caption instead
    // of its name, and only the name says the unit where the caption does not.
    for (const auto& [control, widget] : m_widgets) {
        if (!control->captionLabel() || control->kind() == ControlKind::EntryField)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widgetFor(*control->captionLabel())))
            label->setBuddy(widget);
    }
}

void WindowView::controlChanged(const Control& control)
{
    QWidget* widget = widgetFor(control);
    if (!widget) {
        // A hidden frame's controls are not built; the first show builds them.
        if (control.kind() == ControlKind::Frame && static_cast<const Frame&>(control).isVisible()) {
            const auto& frames = m_window.frames();
            const auto it = std::find(frames.begin(), frames.end(), &control);
            if (it != frames.end())
                buildFrame(**it);
        }
        return;
    }
    // A spoken name changes with the units and the limits, as the text does.
    if (const QString spoken = qs(control.spokenName()); widget->accessibleName() != spoken)
        widget->setAccessibleName(spoken);
    const QString text = qs(control.displayText());
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        auto* box = static_cast<QGroupBox*>(widget);
        if (box->title() != text)
            box->setTitle(text);
        widget->move(m_twips.toPixels(frame.geometry().left), m_twips.toPixels(frame.geometry().top));
        widget->setVisible(frame.isVisible());
        break;
    }
    case ControlKind::Button: {
        auto* push = static_cast<QPushButton*>(widget);
        if (push->text() != text)
            push->setText(text);
        widget->setFont(qFont(control.font()));
        // The checked mode button is drawn with a bold caption; say so to assistive technology too.
        if (auto* mode = qobject_cast<ModeButton*>(widget))
            mode->setCurrent(static_cast<const Button&>(control).isChecked());
        break;
    }
    case ControlKind::Label:
        if (auto* value = qobject_cast<NumberField*>(widget))
            showText(value, text);
        else if (auto* status = qobject_cast<StatusLine*>(widget))
            status->showStatus(text);
        else
            static_cast<QLabel*>(widget)->setText(text);
        // A warning shows only while it says something: an empty label in a
        // group box would be read by the box's caption.
        if (control.role() == Role::Warning)
            widget->setVisible(!text.isEmpty());
        break;
    case ControlKind::EntryField:
    case ControlKind::ResultField:
        showText(static_cast<NumberField*>(widget), text);
        break;
    case ControlKind::Chooser: {
        const auto& chooser = static_cast<const Chooser&>(control);
        auto* box = static_cast<QComboBox*>(widget);
        showItems(box, chooser.items());
        if (box->currentIndex() != chooser.listIndex()) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(chooser.listIndex());
        }
        break;
    }
    }
}

void WindowView::showText(NumberField* field, const QString& text)
{
    // Only a real difference is written, so the caret of an unchanged field stays put.
    if (field->text() == text)
        return;
    field->setText(text); // raises textChanged only, never textEdited: the model hears nothing
    // A field the program writes while the person types elsewhere shows its
    // start, as a number is read; the caret of the field being edited is theirs.
    if (!field->hasFocus())
        field->home(false);
}
