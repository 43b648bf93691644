#include "widget_session.h"

#include "accessible_check.h"
#include "session_keys.h"
#include "session_texts.h"
#include "window_check.h"

#include "modes/modes.h"
#include "platform/qt/window_view.h"
#include "platform/qt/twips.h"
#include "window/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// No "n" or "i": whatever "inf" or "nan" appears was written by the program.
constexpr std::string_view kCharacters = "0123456789012345678.,.,-+eEdD abxyz";

// A text as a person reads it in a report: line feeds and tabs shown, long
// texts shortened.
std::string shown(const QString& text)
{
    std::string out;
    const std::string utf8 = text.toStdString();
    for (char c : utf8.substr(0, 60)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    if (utf8.size() > 60)
        out += "...(" + std::to_string(utf8.size()) + " characters)";
    return "'" + out + "'";
}

std::string shown(const std::string& text) { return shown(QString::fromStdString(text)); }

// A field the focus reaches by Tab or by the program (a mode button) holds its
// whole text selected, so that typing replaces it; a move by Tab shows where
// the focus went (the style draws the focus frame).
std::string selectionProblem(const Form1& form, const WindowView& view, const Action& action)
{
    const bool tab = action.kind == Action::Tab || action.kind == Action::ShiftTab;
    if (tab && !form.ended() && !view.testAttribute(Qt::WA_KeyboardFocusChange))
        return "the focus moved by Tab, but the window does not draw the focus frame";
    const bool modeButton = action.kind == Action::Click &&
                            (action.target == &form.Command_DN || action.target == &form.Command_Velocity ||
                             action.target == &form.Command_Flow);
    if (form.ended() || !(action.kind == Action::Tab || action.kind == Action::ShiftTab || modeButton))
        return {};
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (!edit || edit->text().isEmpty() || edit->selectedText() == edit->text())
        return {};
    return edit->objectName().toStdString() + " got the focus by Tab or by the program, but its text is not all selected";
}

} // namespace

// One running program: the model with its handlers, the watch on its events,
// the real window and the oracle for this run.
struct WidgetSessionRunner::Live {
    Live(MemorySettingsStore& store, char separator)
        : form(store, end, separator), modes(form), watch(form), oracle(store, end)
    {
    }

    // As the program starts: Load, the window built and shown.
    void start()
    {
        form.start();
        view = std::make_unique<WindowView>(form);
        watch.setView(view.get());
        view->show();
    }

    QWindow* window() const { return view->windowHandle(); }
    // Null for a control of a frame that has not shown yet.
    QWidget* widget(const Control& control) const { return view->widgetFor(control); }
    bool shows(const Control& control) const
    {
        const QWidget* w = widget(control);
        return w && w->isVisible();
    }

    // The control a widget belongs to, null for the window itself.
    Control* controlOf(const QWidget* widget) const
    {
        for (; widget && widget != view.get(); widget = widget->parentWidget())
            for (Control* control : form.controls())
                if (view->widgetFor(*control) == widget)
                    return control;
        return nullptr;
    }

    std::vector<Control*> shownControls() const
    {
        std::vector<Control*> shown;
        for (Control* control : form.controls())
            if (shows(*control))
                shown.push_back(control);
        return shown;
    }

    RecordingProgramEnd end;
    Form1 form;
    Modes modes;
    EventWatch watch;
    SessionOracle oracle;
    std::unique_ptr<WindowView> view;
};

WidgetSessionRunner::WidgetSessionRunner(ChoiceSource& choices) : m_choices(choices) {}

WidgetSessionRunner::~WidgetSessionRunner() = default;

bool WidgetSessionRunner::runSession(int actions)
{
    const char separator = m_choices.below(2) ? ',' : '.';
    Live live(m_store, separator);
    if (m_storedPosition)
        live.oracle.expectPosition(m_storedPosition->first, m_storedPosition->second);

    m_history.clear();
    m_secondClickAt.reset();
    const Snapshot initial = Snapshot::of(live.form);
    live.start();
    if (!QTest::qWaitForWindowActive(live.view.get())) {
        m_failure = "the window did not become active";
        return false;
    }
    // A remembered place that would leave the window partly off the screen is
    // not kept: the window is brought wholly onto it, and that is a move.
    std::string placed;
    {
        const TwipsScale scale(live.view->logicalDpiY());
        const auto [left, top] = m_storedPosition.value_or(std::make_pair(4000, 2500));
        const QRect remembered(QPoint(scale.toPixels(left), scale.toPixels(top)), live.view->frameGeometry().size());
        const QRect screen = live.view->screen()->availableGeometry();
        if (!screen.contains(remembered)) {
            if (!screen.contains(live.view->frameGeometry())) {
                m_failure = "the window was started partly off the screen";
                return false;
            }
            live.oracle.expectPosition(live.form.geometry().left, live.form.geometry().top);
            placed = ", brought onto the screen";
        }
    }
    const Step start{"started the program, session " + std::to_string(++m_sessions) + ", decimal separator '" +
                         separator + "'" + placed,
                     Action::on(Action::Start)};
    if (!check(live, initial, start))
        return false;

    for (int i = 0; i < actions && !live.form.ended(); ++i) {
        const Snapshot before = Snapshot::of(live.form);
        const Step step = nextStep(live);
        if (!check(live, before, step))
            return false;
    }

    if (!live.form.ended()) {
        const Snapshot before = Snapshot::of(live.form);
        Step last;
        switch (m_choices.below(3)) {
        case 0: {
            QWidget* exit = live.widget(live.form.Exit);
            QTest::mouseClick(live.window(), Qt::LeftButton, {}, exit->mapTo(live.view.get(), pointIn(exit)));
            last = {"clicked Exit", Action::on(Action::Click, &live.form.Exit)};
            break;
        }
        case 1:
            last = closeBox(live);
            break;
        default:
            return true; // the store keeps what an earlier run wrote
        }
        if (!check(live, before, last))
            return false;
    }
    m_storedPosition = std::make_pair(live.form.geometry().left, live.form.geometry().top);
    return true;
}

bool WidgetSessionRunner::check(Live& live, const Snapshot& before, const Step& step)
{
    ++m_actionsRun;
    m_history.add(step.words + "   [" + step.action.describe() + "]");

    std::string problem = live.watch.takeProblem();
    const std::vector<std::string> events = live.watch.takeEvents();
    if (m_verbose) {
        std::printf("%s\n   events:", m_history.last().c_str());
        for (const std::string& event : events)
            std::printf(" %s", event.c_str());
        std::printf("\n");
    }
    if (problem.empty() && QApplication::activePopupWidget())
        problem = "a popup is still open";
    if (problem.empty())
        problem = CompareWindowWithModel(live.form, *live.view);
    if (problem.empty())
        problem = CompareAccessibleWithModel(live.form, *live.view);
    if (problem.empty())
        problem = selectionProblem(live.form, *live.view, step.action);
    if (problem.empty())
        problem = live.oracle.check(live.form, before, step.action);
    if (problem.empty())
        return true;

    m_failure = m_history.failure(problem, "last actions, oldest first (what the oracle was told in brackets):");
    m_failure += "\nthe model's events in the last action:";
    for (const std::string& event : events)
        m_failure += " " + event;
    return false;
}

WidgetSessionRunner::Step WidgetSessionRunner::nextStep(Live& live)
{
    if (const auto at = std::exchange(m_secondClickAt, std::nullopt)) {
        // Within the double-click interval of the first click, by the test's clock.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 50;
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, *at);
        Control* button = live.controlOf(live.view->childAt(*at));
        return {"clicked " + button->name() + " again (the second click of a double click)",
                Action::on(Action::Click, button)};
    }
    const unsigned roll = m_choices.below(100);
    if (roll < 45)
        return keystroke(live);
    if (roll < 57) {
        const bool back = m_choices.below(3) == 0;
        QTest::keyClick(live.window(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return {back ? "pressed Shift+Tab" : "pressed Tab", Action::on(back ? Action::ShiftTab : Action::Tab)};
    }
    if (roll < 88)
        return mouseClick(live);
    if (roll < 95)
        return wheel(live);
    if (roll < 97)
        return switchWindows(live);
    return moveWindow(live);
}

WidgetSessionRunner::Step WidgetSessionRunner::keystroke(Live& live)
{
    Control* focused = live.controlOf(QApplication::focusWidget());
    if (!focused) {
        QTest::keyClick(live.window(), '5');
        return {"typed '5' with the focus on no control", Action::on(Action::Focus)};
    }
    switch (focused->kind()) {
    case ControlKind::EntryField: return editingKey(live, *focused);
    case ControlKind::Chooser: return chooserKey(live, *focused);
    default: return buttonKey(live, *focused);
    }
}

WidgetSessionRunner::Step WidgetSessionRunner::editingKey(Live& live, const Control& control)
{
    auto* edit = qobject_cast<QLineEdit*>(live.widget(control));
    Control* field = live.form.find(control.name());
    std::string words;
    if (m_choices.below(100) < 55) {
        const char c = kCharacters[m_choices.below(static_cast<unsigned>(kCharacters.size()))];
        QTest::keyClick(live.window(), c);
        words = std::string("typed '") + c + "' into " + control.name();
    } else {
        const Key& key = kEditingKeys[m_choices.below(kEditingKeys.size())];
        words = std::string("pressed ") + key.name + " in " + control.name();
        const bool paste = IsPaste(key);
        if (paste && m_choices.below(10) < 6) {
            const std::string text = clipboardText();
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
            words += " with the clipboard holding " + shown(text);
        }
        QTest::keyClick(live.window(), key.key, key.modifiers);
    }
    Action action = Action::on(Action::Type, field);
    action.text = edit->text().toStdString();
    return {words, action};
}

WidgetSessionRunner::Step WidgetSessionRunner::chooserKey(Live& live, Control& chooser)
{
    auto* combo = qobject_cast<QComboBox*>(live.widget(chooser));
    const unsigned roll = m_choices.below(100);
    if (roll < 15) {
        const Key& key = kPopupKeys[m_choices.below(kPopupKeys.size())];
        QTest::keyClick(live.window(), key.key, key.modifiers);
        return popupChoice(live, chooser, std::string("pressed ") + key.name + " on " + chooser.name());
    }
    std::string words;
    if (roll < 75) {
        const Key& key = kChooserKeys[m_choices.below(kChooserKeys.size())];
        QTest::keyClick(live.window(), key.key, key.modifiers);
        words = std::string("pressed ") + key.name + " on " + chooser.name();
    } else {
        // Type-ahead: the first item starting with what was typed lately.
        const char c = "12358x"[m_choices.below(6)];
        QTest::keyClick(live.window(), c);
        words = std::string("typed '") + c + "' on " + chooser.name();
    }
    Action action = Action::on(Action::Choose, &chooser);
    action.index = combo->currentIndex();
    return {words + ", which shows item " + std::to_string(action.index), action};
}

WidgetSessionRunner::Step WidgetSessionRunner::buttonKey(Live& live, Control& button)
{
    const unsigned roll = m_choices.below(100);
    if (roll < 70) {
        const Key key = roll < 45   ? Key{Qt::Key_Space, Qt::NoModifier, "Space"}
                        : roll < 63 ? Key{Qt::Key_Return, Qt::NoModifier, "Enter"}
                                    : Key{Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"};
        QTest::keyClick(live.window(), key.key, key.modifiers);
        return {std::string("pressed ") + key.name + " on " + button.name(), Action::on(Action::Click, &button)};
    }
    if (roll < 85) {
        // Arrow keys move between push buttons; Qt hands the move to the
        // window's tab order, which is the model's.
        const bool back = m_choices.below(2) == 0;
        const Qt::Key key = back ? (m_choices.below(2) ? Qt::Key_Up : Qt::Key_Left)
                                 : (m_choices.below(2) ? Qt::Key_Down : Qt::Key_Right);
        QTest::keyClick(live.window(), key);
        return {std::string("pressed an arrow key (") + (back ? "back" : "on") + ") on " + button.name(),
                Action::on(back ? Action::ShiftTab : Action::Tab)};
    }
    const char c = "7a,-"[m_choices.below(4)];
    QTest::keyClick(live.window(), c);
    return {std::string("typed '") + c + "' on " + button.name(), Action::on(Action::Focus, &button)};
}

WidgetSessionRunner::Step WidgetSessionRunner::mouseClick(Live& live)
{
    WindowView* view = live.view.get();
    QPoint at;
    if (m_choices.below(4) == 0) {
        at = QPoint(static_cast<int>(m_choices.below(static_cast<unsigned>(view->width()))),
                    static_cast<int>(m_choices.below(static_cast<unsigned>(view->height()))));
    } else {
        const std::vector<Control*> shown = live.shownControls();
        Control* target = shown[m_choices.below(static_cast<unsigned>(shown.size()))];
        if (target == &live.form.Exit && m_choices.below(4) != 0) // keep sessions long enough to matter
            target = &live.form.Command_Flow;
        const QWidget* widget = live.widget(*target);
        at = widget->mapTo(view, pointIn(widget));
    }
    QWidget* hit = view->childAt(at);
    Control* control = live.controlOf(hit);
    const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
    if (!control) {
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
        return {"clicked the window at " + where + " where there is no control", Action::on(Action::Focus)};
    }
    if (qobject_cast<QLineEdit*>(live.widget(*control))) {
        if (const unsigned roll = m_choices.below(100); roll < 12)
            return contextMenu(live, *control, at);
        else if (roll < 24)
            return dragAcross(live, *control, at);
    }
    switch (control->kind()) {
    case ControlKind::EntryField:
        if (m_choices.below(5) == 0) {
            QTest::mouseDClick(live.window(), Qt::LeftButton, {}, at);
            return {"double-clicked into " + control->name() + " at " + where, Action::on(Action::Focus, control)};
        }
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
        return {"clicked into " + control->name() + " at " + where, Action::on(Action::Focus, control)};
    case ControlKind::Button:
        if (m_choices.below(7) == 0) {
            // Pressed, then let go off the button: it takes the focus but is not clicked.
            QTest::mousePress(live.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(live.window(), Qt::LeftButton, {}, QPoint(2, 2));
            return {"pressed " + control->name() + " and let go off it", Action::on(Action::Focus, control)};
        }
        if (m_choices.below(10) == 0) {
            // A double click is two clicks, each checked on its own: the first
            // moves the focus into the mode's first field, so the second takes
            // it back to the button before its Click.
            QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
            m_secondClickAt = at;
            return {"clicked " + control->name() + " (the first click of a double click)",
                    Action::on(Action::Click, control)};
        }
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
        return {"clicked " + control->name(), Action::on(Action::Click, control)};
    case ControlKind::Chooser:
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
        return popupChoice(live, *control, "clicked " + control->name());
    default:
        QTest::mouseClick(live.window(), Qt::LeftButton, {}, at);
        return {"clicked " + control->name() + " at " + where, Action::on(Action::Focus, control)};
    }
}

WidgetSessionRunner::Step WidgetSessionRunner::contextMenu(Live& live, Control& control, QPoint at)
{
    QTest::mouseClick(live.window(), Qt::RightButton, {}, at);
    const std::string opened = "right-clicked " + control.name();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {opened + ", but no menu opened", actionAfter(live, control)};
    QCoreApplication::processEvents(); // the person sees the menu before choosing from it
    std::vector<QAction*> offered;
    for (QAction* action : menu->actions())
        if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu())
            offered.push_back(action);
    if (offered.empty() || m_choices.below(8) == 0) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        return {opened + " and closed its menu with Escape", actionAfter(live, control)};
    }
    QAction* chosen = offered[m_choices.below(static_cast<unsigned>(offered.size()))];
    std::string words = opened + " and chose '" + chosen->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).toStdString() + "'";
    if (chosen->text().contains(QLatin1String("Paste")) && m_choices.below(10) < 6) {
        const std::string text = clipboardText();
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        words += " with the clipboard holding " + shown(text);
    }
    const QPoint item = menu->actionGeometry(chosen).center();
    QTest::mouseMove(menu->windowHandle(), item);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item);
    return {words, actionAfter(live, control)};
}

WidgetSessionRunner::Step WidgetSessionRunner::dragAcross(Live& live, Control& control, QPoint at)
{
    // Press, move along the text and let go: a selection made with the mouse.
    QWidget* widget = live.widget(control);
    const QPoint to = widget->mapTo(live.view.get(), pointIn(widget));
    QTest::mousePress(live.window(), Qt::LeftButton, {}, at);
    QTest::mouseMove(live.window(), (at + to) / 2);
    QTest::mouseMove(live.window(), to);
    QTest::mouseRelease(live.window(), Qt::LeftButton, {}, to);
    return {"dragged the mouse across " + control.name() + " from " + std::to_string(at.x()) + "," +
                std::to_string(at.y()) + " to " + std::to_string(to.x()) + "," + std::to_string(to.y()),
            actionAfter(live, control)};
}

// What a mouse action on a line edit amounts to: an entry field takes the
// focus and holds whatever the action left in it; a result takes nothing.
Action WidgetSessionRunner::actionAfter(Live& live, Control& control)
{
    if (control.kind() != ControlKind::EntryField)
        return Action::on(Action::Focus, &control);
    Action action = Action::on(Action::Type, &control);
    action.text = qobject_cast<QLineEdit*>(live.widget(control))->text().toStdString();
    return action;
}

WidgetSessionRunner::Step WidgetSessionRunner::popupChoice(Live& live, Control& chooser, const std::string& opened)
{
    auto* combo = qobject_cast<QComboBox*>(live.widget(chooser));
    QAbstractItemView* list = combo->view();
    if (!list->isVisible())
        return {opened + ", but no popup opened", Action::on(Action::Focus, &chooser)};
    QCoreApplication::processEvents(); // the person sees the list laid out before choosing from it
    QWindow* popup = list->window()->windowHandle();
    const auto toPopup = [&](QPoint inViewport) { return list->viewport()->mapTo(list->window(), inViewport); };

    const unsigned roll = m_choices.below(10);
    if (roll < 6) {
        // Items wholly in sight: inside the list's viewport (the list may be
        // wider than it) and on the screen, which the popup can overhang.
        const QRect screen = list->screen()->geometry();
        std::vector<int> rows;
        for (int row = 0; row < combo->count(); ++row) {
            const QRect item = list->visualRect(combo->model()->index(row, 0));
            const QPoint top = list->viewport()->mapToGlobal(QPoint(0, item.top()));
            const QPoint bottom = list->viewport()->mapToGlobal(QPoint(0, item.bottom()));
            if (item.top() >= 0 && item.bottom() < list->viewport()->height() && screen.contains(top) &&
                screen.contains(bottom))
                rows.push_back(row);
        }
        if (rows.empty()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            return {opened + ", saw no item on the screen and pressed Escape", Action::on(Action::Focus, &chooser)};
        }
        const int row = rows[m_choices.below(static_cast<unsigned>(rows.size()))];
        const QRect item = list->visualRect(combo->model()->index(row, 0));
        const QPoint at = toPopup(QPoint(list->viewport()->width() / 2, item.center().y()));
        // The pointer travels from the drop-down to the item. Qt ignores a
        // release near the press that opened the popup until the pointer has
        // moved away or a double-click interval has passed, so that pressing
        // and letting go on the drop-down does not choose at once. Passing the
        // far end of the list in sight on the way makes the click count
        // whatever the timing; where the list in sight is too short for that,
        // the person waits and clicks again.
        const int farRow = std::abs(rows.front() - row) > std::abs(rows.back() - row) ? rows.front() : rows.back();
        const QRect farItem = list->visualRect(combo->model()->index(farRow, 0));
        QTest::mouseMove(popup, toPopup(QPoint(list->viewport()->width() / 2, farItem.center().y())));
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        if (list->isVisible()) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        }
        Action action = Action::on(Action::Choose, &chooser);
        action.index = row;
        return {opened + ", clicked " + chooser.name() + " item " + std::to_string(row) + " in the popup", action};
    }
    if (roll < 7) {
        QTest::keyClick(popup, Qt::Key_Escape);
        return {opened + ", pressed Escape in the popup", Action::on(Action::Focus, &chooser)};
    }
    if (roll < 9) {
        std::string words = opened + ", pressed";
        for (unsigned n = 1 + m_choices.below(3); n > 0; --n) {
            const Key& key = kPopupListKeys[m_choices.below(kPopupListKeys.size())];
            QTest::keyClick(popup, key.key, key.modifiers);
            words += std::string(" ") + key.name;
        }
        QTest::keyClick(popup, Qt::Key_Return);
        Action action = Action::on(Action::Choose, &chooser);
        action.index = combo->currentIndex();
        return {words + " and Enter in the popup, which chose item " + std::to_string(action.index), action};
    }
    // A click elsewhere in the window, off the popup, only closes the popup.
    const QRect popupArea(list->window()->mapToGlobal(QPoint(0, 0)), list->window()->size());
    QPoint at;
    do {
        at = QPoint(static_cast<int>(m_choices.below(static_cast<unsigned>(live.view->width()))),
                    static_cast<int>(m_choices.below(static_cast<unsigned>(live.view->height()))));
    } while (popupArea.contains(live.view->mapToGlobal(at)));
    QTest::mouseClick(live.window(), Qt::LeftButton, {}, at); // Qt hands it to the open popup
    return {opened + ", clicked the window at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                " off the popup",
            Action::on(Action::Focus, &chooser)};
}

WidgetSessionRunner::Step WidgetSessionRunner::wheel(Live& live)
{
    const std::vector<Control*> shown = live.shownControls();
    Control* target = shown[m_choices.below(static_cast<unsigned>(shown.size()))];
    for (Control* chooser : {&live.form.ComboDN_Velocity, &live.form.ComboDN_Flow})
        if (live.shows(*chooser) && m_choices.below(2) == 0)
            target = chooser;
    QWidget* widget = live.widget(*target);
    const QPoint at = widget->mapTo(live.view.get(), pointIn(widget));
    QWidget* hit = live.view->childAt(at);
    if (!hit)
        hit = live.view.get();
    Control* control = live.controlOf(hit);

    const bool up = m_choices.below(2) == 0;
    const unsigned notches = 1 + m_choices.below(3);
    for (unsigned n = 0; n < notches; ++n) {
        // Delivered as the window delivers a wheel turn: to the widget under
        // the pointer, spontaneous, so it gives the focus by the widget's policy.
        const QPointF local = hit->mapFrom(live.view.get(), at);
        QWheelEvent event(local, hit->mapToGlobal(local), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(hit, &event);
    }
    std::string words = "turned the wheel " + std::to_string(notches) + (up ? " notch(es) up over " : " notch(es) down over ") +
                        (control ? control->name() : std::string("the window"));
    // A turn that moves the choice takes the focus; one that cannot (past
    // either end of the list, or with nothing chosen and the wheel turned up)
    // is ignored by Qt and leaves the focus where it was.
    if (control && control->kind() == ControlKind::Chooser && hit->hasFocus()) {
        Action action = Action::on(Action::Choose, control);
        action.index = qobject_cast<QComboBox*>(hit)->currentIndex();
        return {words + ", which shows item " + std::to_string(action.index), action};
    }
    // Nothing else takes the wheel, nor the focus from it.
    return {words, Action::on(Action::Focus)};
}

WidgetSessionRunner::Step WidgetSessionRunner::switchWindows(Live& live)
{
    if (!m_otherWindow) {
        m_otherWindow = std::make_unique<QWidget>();
        m_otherWindow->setWindowTitle(QStringLiteral("another program"));
        m_otherWindow->resize(200, 100);
    }
    m_otherWindow->show();
    m_otherWindow->activateWindow();
    const bool away = QTest::qWaitForWindowActive(m_otherWindow.get());
    live.view->activateWindow();
    const bool back = QTest::qWaitForWindowActive(live.view.get());
    m_otherWindow->hide();
    std::string words = "switched to another window and back";
    if (!away || !back)
        words += away ? " (the window did not become active again)" : " (the other window did not become active)";
    // Nothing changes: the control that had the focus has it again.
    return {words, Action::on(Action::Focus, const_cast<Control*>(live.form.focused()))};
}

WidgetSessionRunner::Step WidgetSessionRunner::moveWindow(Live& live)
{
    const QRect screen = live.view->screen()->availableGeometry();
    const QSize outer = live.view->frameGeometry().size();
    const int x = screen.left() + static_cast<int>(m_choices.below(static_cast<unsigned>(std::max(1, screen.width() - outer.width()))));
    const int y = screen.top() + static_cast<int>(m_choices.below(static_cast<unsigned>(std::max(1, screen.height() - outer.height()))));
    live.view->move(x, y); // as a window manager moves it
    QCoreApplication::processEvents();
    Action action = Action::on(Action::Move);
    const TwipsScale scale(live.view->logicalDpiY());
    action.left = scale.toTwips(x);
    action.top = scale.toTwips(y);
    return {"moved the window to " + std::to_string(x) + "," + std::to_string(y) + " px", action};
}

WidgetSessionRunner::Step WidgetSessionRunner::closeBox(Live& live)
{
    live.window()->close(); // what the close box does: the windowing system asks the window to close
    return {"clicked the close box", Action::on(Action::Close)};
}

std::string WidgetSessionRunner::clipboardText()
{
    switch (m_choices.below(10)) {
    case 0: case 1: case 2:
        return SamplePaste(m_choices);
    case 3:
        return LongNumber(m_choices);
    case 4:
        // Several lines, as copied from a document.
        return RandomNumber(m_choices) + (m_choices.below(2) ? "\n" : "\r\n") + RandomNumber(m_choices);
    case 5:
        if (m_choices.below(8) == 0) // beyond what a line edit holds
            return std::string(40000, '7');
        return std::string(1 + m_choices.below(40), ' ') + RandomNumber(m_choices) + "\n";
    default:
        return RandomNumber(m_choices);
    }
}

// A random point inside a widget, off its outermost pixel.
QPoint WidgetSessionRunner::pointIn(const QWidget* widget)
{
    const QRect r = widget->rect().adjusted(1, 1, -1, -1);
    return {r.left() + static_cast<int>(m_choices.below(static_cast<unsigned>(std::max(1, r.width())))),
            r.top() + static_cast<int>(m_choices.below(static_cast<unsigned>(std::max(1, r.height()))))};
}
