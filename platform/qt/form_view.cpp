/*
 * Builds one Qt widget for each control of the form model and keeps the two in step in both
 * directions. The constructor creates every widget, putting a frame's children in that frame's
 * group box. It then pulls each control's state and registers itself as the model's observer. From
 * then on, controlChanged and focusChanged push model changes into the widgets, while clicks,
 * edits, choices, focus moves and Tab are passed to the model. Two maps link controls and widgets,
 * and m_settingFocus stops a focus the view sets itself from being reported back.
 */
#include "platform/qt/form_view.h"

#include "core/pipe_flow.h"
#include "platform/qt/accessible_text.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_placement.h"
#include "window/form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>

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

// Each edge is converted on its own at the window's DPI.
QRect pixels(const Twips& t, const TwipsScale& scale)
{
    return {scale.toPixels(t.left), scale.toPixels(t.top), scale.toPixels(t.width), scale.toPixels(t.height)};
}

// Read-only, never focused, but selectable so a result can be copied; the
// tooltip colours of the Inactive group keep it legible under dark themes too.
void makeResultField(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    // Both colours are copied into all three groups, so the field's look does not change when the
    // window is activated or disabled.
    const QColor base = palette.color(QPalette::Inactive, QPalette::ToolTipBase);
    const QColor text = palette.color(QPalette::Inactive, QPalette::ToolTipText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    edit->setPalette(palette);
}

} // namespace

// Only a title and a close button are requested, and the last hint asks Windows for a fixed-size
// frame.
FormView::FormView(Form1& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_form(form), m_twips(logicalDpiY()) // the DPI the window's fonts are sized with
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(form.caption()));
    setFont(qFont(form.font()));

    // A frame must come before its children in controls(): at() throws when the frame's widget
    // does not exist yet.
    for (Control* control : form.controls()) {
        QWidget* container = control->frame() ? m_widgets.at(control->frame()) : this;
        createWidget(*control, container);
    }
    // This second pass runs once every widget exists. It copies texts, choices, fonts and frame
    // visibility from the model.
    for (Control* control : form.controls())
        controlChanged(*control);

    new WindowPlacement(*this, form, m_twips); // owned by this window
    // The observer is set only after every widget exists, so a callback never meets a control
    // without a widget; the destructor clears it again.
    form.setObserver(this);
    // A focus the model already holds is applied here, because no change will be reported for it.
    if (form.focused())
        focusChanged(form.focused());
}

FormView::~FormView() { m_form.setObserver(nullptr); }

QWidget* FormView::widgetFor(const Control& control) const
{
    // Null for a control that has no widget, and controlChanged relies on that to ignore such
    // controls.
    const auto it = m_widgets.find(&control);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* FormView::createWidget(Control& control, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::Frame:
        widget = new QGroupBox(qs(static_cast<Frame&>(control).caption()), parent);
        break;
    case ControlKind::Button: {
        auto& button = static_cast<Button&>(control);
        auto* push = new QPushButton(qs(button.caption()), parent);
        // The button is captured by reference, so the model's control must outlive this
        // connection.
        connect(push, &QPushButton::clicked, this, [this, &button] { m_form.click(button); });
        widget = push;
        break;
    }
    case ControlKind::Label: {
        auto& label = static_cast<Label&>(control);
        auto* text = new QLabel(parent);
        const Qt::Alignment horizontal = label.alignment() == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
        text->setAlignment(horizontal | Qt::AlignTop);
        widget = text;
        break;
    }
    case ControlKind::EntryField: {
        auto& field = static_cast<EntryField&>(control);
        auto* edit = new QLineEdit(parent);
        // textEdited covers keystrokes, paste, cut, undo and drops, never our own setText.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &field](const QString& text) { m_form.type(field, text.toStdString()); });
        widget = edit;
        break;
    }
    case ControlKind::DnChooser: {
        auto& chooser = static_cast<DnChooser&>(control);
        auto* combo = new QComboBox(parent);
        for (std::string_view label : DN_SERIES)
            combo->addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
        // activated fires only on the person's choice, not on setCurrentIndex. The index follows
        // the order the DN_SERIES items were added in.
        connect(combo, &QComboBox::activated, this, [this, &chooser](int index) { m_form.choose(chooser, index); });
        widget = combo;
        break;
    }
    case ControlKind::ResultField: {
        auto* edit = new QLineEdit(parent);
        makeResultField(edit);
        widget = edit;
        break;
    }
    }

    const QString name = qs(control.name());
    widget->setObjectName(name);
    widget->setFont(qFont(control.font()));
    widget->setGeometry(pixels(control.geometry(), m_twips));
    // Left unset when the text is empty, where the caption already gives the same words.
    if (const QString spoken = AccessibleName(name); !spoken.isEmpty())
        widget->setAccessibleName(spoken);
    if (const QString description = AccessibleDescription(name); !description.isEmpty())
        widget->setAccessibleDescription(description);
    // Only focusable controls are watched, so only they report focus moves to the model.
    if (control.isFocusable())
        widget->installEventFilter(this);
    // One map serves lookups by control in widgetFor, and the other serves lookups by widget in
    // eventFilter.
    m_widgets[&control] = widget;
    m_controls[widget] = &control;
    return widget;
}

void FormView::controlChanged(const Control& control)
{
    QWidget* widget = widgetFor(control);
    if (!widget)
        return;
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        // Only a frame's position and visibility follow the model; its size stays as it was
        // created.
        widget->move(m_twips.toPixels(frame.geometry().left), m_twips.toPixels(frame.geometry().top));
        widget->setVisible(frame.isVisible());
        break;
    }
    case ControlKind::Button:
        widget->setFont(qFont(control.font()));
        break;
    case ControlKind::Label:
        static_cast<QLabel*>(widget)->setText(qs(static_cast<const Label&>(control).caption()));
        break;
    case ControlKind::EntryField:
    case ControlKind::ResultField: {
        // Only a real difference is written, so the caret of an unchanged field stays put.
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = control.kind() == ControlKind::EntryField
                                 ? qs(static_cast<const EntryField&>(control).text())
                                 : qs(static_cast<const ResultField&>(control).text());
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
        break;
    }
    case ControlKind::DnChooser: {
        auto* combo = static_cast<QComboBox*>(widget);
        const int index = static_cast<const DnChooser&>(control).listIndex();
        if (combo->currentIndex() != index) {
            // Signals are blocked while the model's index is written, so listeners on the combo
            // hear only the person's choices.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
        }
        break;
    }
    }
}

void FormView::focusChanged(const Control* focused)
{
    QWidget* widget = focused ? widgetFor(*focused) : nullptr;
    // Nothing is done when the widget already has the focus, as when the model's focus came from a
    // Qt focus move that eventFilter reported.
    if (!widget || widget->hasFocus())
        return;
    // The flag is set around setFocus, so eventFilter does not report back to the model a focus it
    // already holds.
    m_settingFocus = true;
    widget->setFocus(Qt::OtherFocusReason);
    m_settingFocus = false;
    // Focus that arrives by Tab or by the program selects the entry, so typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    // Report focus moves made by Qt (mouse, window activation) to the model; the
    // event itself goes on to the widget.
    if (event->type() == QEvent::FocusIn && !m_settingFocus) {
        // A widget with no control entry is passed over.
        const auto it = m_controls.find(watched);
        if (it != m_controls.end())
            m_form.focus(*it->second);
    }
    return QWidget::eventFilter(watched, event);
}

// Returning true tells Qt the move is handled. The widget focus follows only when the model
// reports its new focus through focusChanged.
bool FormView::focusNextPrevChild(bool next)
{
    // The tab order is the model's.
    if (next)
        m_form.pressTab();
    else
        m_form.pressShiftTab();
    return true;
}

void FormView::closeEvent(QCloseEvent* event)
{
    m_form.close(); // stores the position and ends the program; closing is never refused
    event->accept();
}
