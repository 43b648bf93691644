#include "platform/qt/window_view.h"

#include "platform/qt/number_field.h"
#include "window/window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

// What the person does in the window: focus moves, keys, clicks and the
// selection that Ctrl+C copies. Everything that changes a value goes to the model.

namespace {

bool isCopyKey(const QKeyEvent* key) { return key->matches(QKeySequence::Copy); }

bool isBareModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

void WindowView::watchSelection(NumberField* field)
{
    // One selection highlighted at a time, and it is what Ctrl+C copies: a
    // selection in a result, by the mouse or by its menu's Select All, clears
    // any other.
    connect(field, &QLineEdit::selectionChanged, this, [this, field] {
        if (!field->hasSelectedText() || m_copySource == field)
            return;
        if (m_copySource)
            m_copySource->deselect();
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget()); focused && focused != field)
            focused->deselect();
        m_copySource = field;
    });
}

void WindowView::dropCopySource()
{
    // The person works in the focused control again: its own selection is the one that counts.
    if (m_copySource)
        m_copySource->deselect();
    m_copySource = nullptr;
}

void WindowView::focusChanged(const Control* focused)
{
    QWidget* widget = focused ? widgetFor(*focused) : nullptr;
    if (!widget || widget->hasFocus())
        return;
    m_settingFocus = true;
    // A move by Tab is a keyboard focus change, so the style draws its focus
    // indication, as it does for Qt's own Tab handling.
    if (m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(m_focusReason);
    m_settingFocus = false;
    // Focus that arrives by Tab or by the program selects the entry, so typing
    // replaces it. The caret goes to the start: the number shows from its
    // start, and a screen reader reads the line at the caret, which Qt 6.4
    // gives one character short when the caret is at the end.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
}

bool WindowView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Report focus moves made by Qt (mouse, window activation) to the
        // model; the event itself goes on to the widget.
        dropCopySource();
        if (!m_settingFocus) {
            const auto it = m_controls.find(watched);
            if (it != m_controls.end())
                m_window.focus(*it->second);
        }
        break;
    case QEvent::MouseButtonPress:
        dropCopySource(); // a click or selection in the focused field is newer than a result's
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isCopyKey(key)) {
            // The person selected in a result after their last keystroke or
            // selection here: that is what they mean to copy.
            if (m_copySource && m_copySource->hasSelectedText()) {
                m_copySource->copy();
                return true;
            }
            break;
        }
        if (!isBareModifier(key->key()))
            dropCopySource();
        // Enter and keypad Enter press a focused button, as Space does.
        auto* button = qobject_cast<QPushButton*>(watched);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (button && enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool WindowView::focusNextPrevChild(bool next)
{
    // The tab order is the model's; the focus it moves arrives as Qt's own Tab would.
    m_focusReason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (next)
        m_window.pressTab();
    else
        m_window.pressShiftTab();
    m_focusReason = Qt::OtherFocusReason;
    return true;
}

void WindowView::closeEvent(QCloseEvent* event)
{
    // The model stores what it keeps and ends its window (the main window: the
    // program); closing is never refused.
    m_window.close();
    event->accept();
}

void WindowView::windowClosed(const Window&)
{
    hide();
    emit closed();
}

void WindowView::copyRequested(const std::string& text)
{
    // Lines end in '\n', as on this platform.
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
