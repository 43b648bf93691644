#include "platform/qt/window_view.h"

#include "core/pipe_flow.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/chooser_box.h"
#include "platform/qt/mode_button.h"
#include "platform/qt/number_field.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_placement.h"
#include "window/form1.h"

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

} // namespace

WindowView::WindowView(Form1& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_form(form), m_twips(logicalDpiY()) // the DPI the window's fonts are sized with
{
    InstallWindowAccessible(staticMetaObject); // before anything asks Qt how this window is seen
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(form.caption()));
    setFont(qFont(form.font()));

    // Only what shows is built now; a hidden frame is built when it first shows.
    for (Control* control : form.controls()) {
        if (control->frame())
            continue; // built with its frame
        if (control->kind() == ControlKind::Frame)
            controlChanged(*control);
        else
            createWidget(*control, this);
    }
    for (Control* control : form.controls())
        if (!control->frame() && control->kind() != ControlKind::Frame)
            controlChanged(*control);
    linkCaptions();

    new WindowPlacement(*this, form, m_twips); // owned by this window
    form.setObserver(this);
    if (form.focused())
        focusChanged(form.focused());
}

WindowView::~WindowView() { m_form.setObserver(nullptr); }

QWidget* WindowView::widgetFor(const Control& control) const
{
    const auto it = m_widgets.find(&control);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* WindowView::createWidget(Control& control, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::Frame:
        widget = new QGroupBox(qs(static_cast<Frame&>(control).caption()), parent);
        break;
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        const bool mode = &button == &m_form.Command_DN || &button == &m_form.Command_Velocity ||
                          &button == &m_form.Command_Flow;
        auto* push = mode ? new ModeButton(qs(button.caption()), parent) : new QPushButton(qs(button.caption()), parent);
        connect(push, &QPushButton::clicked, this, [this, &button] { m_form.click(button); });
        widget = push;
        break;
    }
    case ControlKind::Label: {
        auto& label = static_cast<Label&>(control);
        if (&label == &m_form.Label18) {
            // The inside diameter is a number the program writes: shown whole
            // or marked cut, and selectable for copying like any result.
            auto* value = new NumberField(parent);
            makeValueLabel(value, label.alignment());
            watchSelection(value);
            widget = value;
            break;
        }
        auto* text = new QLabel(parent);
        const Qt::Alignment horizontal = label.alignment() == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
        text->setAlignment(horizontal | Qt::AlignTop);
        widget = text;
        break;
    }
    case ControlKind::EntryField: {
        auto& field = static_cast<EntryField&>(control);
        auto* edit = new NumberField(parent);
        // textEdited covers keystrokes, paste, cut, undo and drops, never our own setText.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &field](const QString& text) { m_form.type(field, text.toStdString()); });
        widget = edit;
        break;
    }
    case ControlKind::DnChooser: {
        auto& chooser = static_cast<DnChooser&>(control);
        auto* combo = new ChooserBox(parent);
        for (std::string_view label : DN_SERIES)
            combo->addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
        connect(combo, &QComboBox::activated, this, [this, &chooser](int index) { m_form.choose(chooser, index); });
        widget = combo;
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

    const QString name = qs(control.name());
    widget->setObjectName(name);
    if (auto* number = qobject_cast<NumberField*>(widget))
        number->setDesignFont(qFont(control.font()));
    else
        widget->setFont(qFont(control.font()));
    widget->setGeometry(pixels(control.geometry(), m_twips));
    if (const QString spoken = AccessibleName(name); !spoken.isEmpty())
        widget->setAccessibleName(spoken);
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
    const auto& controls = m_form.controls();
    const auto after = std::find(controls.begin(), controls.end(), &frame);
    for (auto it = after; it != controls.end(); ++it) {
        if ((*it)->frame())
            continue;
        if (QWidget* next = widgetFor(**it); next && next != box) {
            box->stackUnder(next);
            break;
        }
    }
    for (Control* control : controls)
        if (control->frame() == &frame)
            createWidget(*control, box);
    // What the model wrote while the frame was hidden shows now, the frame
    // itself last so its controls show their state from the first paint.
    for (Control* control : controls)
        if (control->frame() == &frame)
            controlChanged(*control);
    controlChanged(frame);
    linkCaptions();
}

void WindowView::linkCaptions()
{
    // Buddy labels tell assistive technology which caption labels which field.
    // Entries get none: Orca speaks a field's buddy caption instead of its
    // name, and only the name says the unit ("Flow, litres per minute" where
    // the caption says "Flow:").
    for (const auto& [control, widget] : m_widgets) {
        if (const auto* field = qobject_cast<NumberField*>(widget); field && !field->isReadOnly())
            continue;
        const QString caption = CaptionLabel(widget->objectName());
        if (caption.isEmpty())
            continue;
        if (auto* label = findChild<QLabel*>(caption))
            label->setBuddy(widget);
    }
}

void WindowView::controlChanged(const Control& control)
{
    QWidget* widget = widgetFor(control);
    if (!widget) {
        // A hidden frame's controls are not built; the first show builds them.
        if (control.kind() == ControlKind::Frame && static_cast<const Frame&>(control).isVisible()) {
            const auto& frames = m_form.frames();
            const auto it = std::find(frames.begin(), frames.end(), &control);
            if (it != frames.end())
                buildFrame(**it);
        }
        return;
    }
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        widget->move(m_twips.toPixels(frame.geometry().left), m_twips.toPixels(frame.geometry().top));
        widget->setVisible(frame.isVisible());
        break;
    }
    case ControlKind::Button: {
        const auto& button = static_cast<const Button&>(control);
        widget->setFont(qFont(control.font()));
        // The bold caption marks the mode that shows; say so to assistive technology too.
        if (auto* mode = qobject_cast<ModeButton*>(widget))
            mode->setCurrent(button.fontBold());
        break;
    }
    case ControlKind::Label:
        if (auto* value = qobject_cast<NumberField*>(widget))
            showText(value, qs(static_cast<const Label&>(control).caption()));
        else
            static_cast<QLabel*>(widget)->setText(qs(static_cast<const Label&>(control).caption()));
        break;
    case ControlKind::EntryField:
        showText(static_cast<NumberField*>(widget), qs(static_cast<const EntryField&>(control).text()));
        break;
    case ControlKind::ResultField:
        showText(static_cast<NumberField*>(widget), qs(static_cast<const ResultField&>(control).text()));
        break;
    case ControlKind::DnChooser: {
        auto* combo = static_cast<QComboBox*>(widget);
        const int index = static_cast<const DnChooser&>(control).listIndex();
        if (combo->currentIndex() != index) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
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
