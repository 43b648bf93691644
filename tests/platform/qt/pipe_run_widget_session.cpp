#include "pipe_run_widget_session.h"

#include "accessible_check.h"
#include "pipe_run_check.h"
#include "session_keys.h"
#include "window_check.h"

#include "modes/modes.h"
#include "modes/pipe_run_report.h"
#include "platform/qt/pipe_run_window.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_view.h"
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
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kHistoryKept = 30;

// Typed one key at a time: digits, both separators, signs, exponents, a space
// and letters. No "n" or "i": an "inf" or "nan" anywhere was written by the program.
constexpr std::string_view kCharacters = "0123456789012345.,.,-+eE xyz";

// Pasted whole: good numbers in both separators, bounds, and what is wrong in
// every way the entries tell apart.
constexpr std::array<const char*, 22> kPasted = {
    "", " ", "0", "7,2", "12.5", "150", "151", "302", "0.045", "1e3", "1e-300", "1e400", "-1", "abc",
    "1,234.5", "\t42\t", "3\n4", "1000000", "0.00006", "99999999999999999999999999", "\u00b0C", "2,5 ",
};

std::string shown(const std::string& text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return "'" + out + (text.size() > 40 ? "...'" : "'");
}

// The control a widget belongs to, null for the window itself.
const Control* controlOf(PipeRunWindow& live, const QWidget* widget)
{
    for (; widget && widget != &live.view(); widget = widget->parentWidget())
        for (const Control* control : live.model().controls())
            if (live.view().widgetFor(*control) == widget)
                return control;
    return nullptr;
}

// A model that never ends the program: the main window here is only read.
class NoEnd : public ProgramEnd {
public:
    void endProgram() override {}
};

} // namespace

bool PipeRunWidgetSessions::runSession(int actions)
{
    const char separator = below(2) ? ',' : '.';
    m_history.clear();
    // Half the sessions open from a main window showing a flow and perhaps a diameter.
    MemorySettingsStore mainSettings;
    NoEnd noEnd;
    Form1 main(mainSettings, noEnd, separator);
    Modes modes(main);
    main.start();
    const bool fromMain = below(2) == 0;
    if (fromMain) {
        if (below(2)) {
            main.click(main.Command_Velocity);
            main.choose(main.ComboDN_Velocity, static_cast<int>(below(14)));
        }
        EntryField& flow = main.CalcVelocity.isVisible() ? main.ComboLPM_Velocity : main.ComboLPM_DN;
        main.type(flow, kPasted[below(kPasted.size())]);
    }
    auto live = std::make_unique<PipeRunWindow>(m_store, separator, fromMain ? &main : nullptr);
    bool closed = false;
    QObject::connect(live.get(), &PipeRunWindow::closed, [&closed] { closed = true; });
    live->bringToFront();
    if (!QTest::qWaitForWindowActive(&live->view())) {
        m_failure = "the window did not become active";
        return false;
    }
    if (!check(*live, "opened the window" + std::string(fromMain ? " from the main window" : "") + ", session " +
                          std::to_string(++m_sessions) + ", decimal separator '" + separator + "'"))
        return false;

    for (int i = 0; i < actions && !live->model().ended(); ++i)
        if (!check(*live, act(*live)))
            return false;
    if (!live->model().ended() && below(3) != 0) {
        const bool box = below(2);
        if (box) {
            live->view().windowHandle()->close(); // what the close box does
        } else {
            const QWidget* close = live->view().widgetFor(*live->model().find("Close"));
            QTest::mouseClick(live->view().windowHandle(), Qt::LeftButton, {}, close->mapTo(&live->view(), pointIn(close)));
        }
        if (!check(*live, box ? "clicked the close box" : "clicked Close"))
            return false;
    }
    if (live->model().ended()) {
        // Closed: the view is down, the program told, the position kept; the program goes on.
        const std::string left = m_store.read("Orvandel", "PipeRun", "Left", "");
        if (!closed || live->view().isVisible() || left != std::to_string(live->model().geometry().left)) {
            m_failure = "the window closed, but did not hide, tell of it, or store its position";
            return false;
        }
    }
    return true;
}

bool PipeRunWidgetSessions::check(PipeRunWindow& live, const std::string& words)
{
    ++m_actionsRun;
    m_history.push_back(words);
    if (m_history.size() > kHistoryKept)
        m_history.pop_front();
    if (m_verbose)
        std::printf("%s\n", words.c_str());

    const PipeRun& model = live.model();
    std::string problem = PipeRunBroken(model, live.handlers());
    if (problem.empty() && QApplication::activePopupWidget())
        problem = "a popup is still open";
    if (problem.empty())
        problem = CompareWindowWithModel(model, live.view());
    if (problem.empty())
        problem = CompareAccessibleWithDescriptions(model, live.view());
    if (problem.empty() && std::exchange(m_copied, false)) {
        const PipeRunEntries entries = ShownPipeRunEntries(model, live.handlers());
        const std::string report = PipeRunReport(entries, CalculatePipeRun(entries));
        if (QGuiApplication::clipboard()->text().toStdString() != report)
            problem = "the clipboard holds " + shown(QGuiApplication::clipboard()->text().toStdString()) +
                      ", not the window's report";
    }
    if (problem.empty())
        return true;
    m_failure = problem + "\nlast actions, oldest first:";
    for (const std::string& line : m_history)
        m_failure += "\n  " + line;
    return false;
}

std::string PipeRunWidgetSessions::act(PipeRunWindow& live)
{
    const unsigned roll = below(100);
    if (roll < 50)
        return keystroke(live);
    if (roll < 62) {
        const bool back = below(3) == 0;
        QTest::keyClick(live.view().windowHandle(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? "pressed Shift+Tab" : "pressed Tab";
    }
    if (roll < 92)
        return mouse(live);
    if (roll < 97)
        return wheel(live);
    return moveWindow(live);
}

std::string PipeRunWidgetSessions::keystroke(PipeRunWindow& live)
{
    const Control* focused = controlOf(live, QApplication::focusWidget());
    if (!focused)
        return "found the focus on no control";
    if (focused->kind() == ControlKind::EntryField)
        return entryKey(live, *focused);
    if (focused->kind() == ControlKind::Chooser)
        return chooserKey(live, *focused);
    // A button: Close ends the session, so it is pressed less often.
    if (focused->role() == Role::ClosesWindow && below(4) != 0) {
        QTest::keyClick(live.view().windowHandle(), Qt::Key_Tab);
        return "pressed Tab on Close";
    }
    const bool enter = below(2);
    m_copied = focused->role() != Role::ClosesWindow;
    QTest::keyClick(live.view().windowHandle(), enter ? Qt::Key_Return : Qt::Key_Space);
    return std::string(enter ? "pressed Enter on " : "pressed Space on ") + focused->name();
}

std::string PipeRunWidgetSessions::entryKey(PipeRunWindow& live, const Control& field)
{
    if (below(100) < 55) {
        const char c = kCharacters[below(static_cast<unsigned>(kCharacters.size()))];
        QTest::keyClick(live.view().windowHandle(), c);
        return std::string("typed '") + c + "' into " + field.name();
    }
    const Key& key = kEditingKeys[below(kEditingKeys.size())];
    std::string words = std::string("pressed ") + key.name + " in " + field.name();
    if (IsPaste(key) && below(10) < 7)
        words += " with the clipboard holding " + pasteText();
    QTest::keyClick(live.view().windowHandle(), key.key, key.modifiers);
    return words;
}

std::string PipeRunWidgetSessions::chooserKey(PipeRunWindow& live, const Control& chooser)
{
    if (below(100) < 20) {
        const Key& key = kPopupKeys[below(kPopupKeys.size())];
        QTest::keyClick(live.view().windowHandle(), key.key, key.modifiers);
        return std::string("pressed ") + key.name + " on " + chooser.name() + inPopup(live, chooser, false);
    }
    const Key& key = kChooserKeys[below(kChooserKeys.size())];
    QTest::keyClick(live.view().windowHandle(), key.key, key.modifiers);
    return std::string("pressed ") + key.name + " on " + chooser.name();
}

std::string PipeRunWidgetSessions::mouse(PipeRunWindow& live)
{
    WindowView& view = live.view();
    std::vector<const Control*> shownControls;
    for (const Control* control : live.model().controls())
        if (const QWidget* w = view.widgetFor(*control); w && w->isVisible() && control->kind() != ControlKind::Frame)
            shownControls.push_back(control);
    // Mostly what takes input; now and then a caption, a result or a warning.
    const Control* target = nullptr;
    do
        target = shownControls[below(static_cast<unsigned>(shownControls.size()))];
    while (!target->isFocusable() && below(3) != 0);
    if (target->role() == Role::ClosesWindow && below(4) != 0) // keep sessions long enough to matter
        target = live.model().find("CopyReport");
    const QWidget* widget = view.widgetFor(*target);
    const QPoint at = widget->mapTo(&view, pointIn(widget));
    const Control* hit = controlOf(live, view.childAt(at));
    const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
    if (!hit) {
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
        return "clicked the window at " + where;
    }
    if (qobject_cast<QLineEdit*>(view.widgetFor(*hit)) && below(100) < 15)
        return contextMenu(live, *hit, at);
    if (hit->kind() == ControlKind::Button)
        m_copied = hit->role() != Role::ClosesWindow;
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
    std::string words = "clicked " + hit->name() + " at " + where;
    if (hit->kind() == ControlKind::Chooser)
        words += inPopup(live, *hit, true);
    return words;
}

std::string PipeRunWidgetSessions::contextMenu(PipeRunWindow& live, const Control& field, QPoint at)
{
    QTest::mouseClick(live.view().windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const std::string opened = "right-clicked " + field.name();
    if (!menu)
        return opened + ", but no menu opened";
    QCoreApplication::processEvents();
    std::vector<QAction*> offered;
    for (QAction* action : menu->actions())
        if (action->isEnabled() && action->isVisible() && !action->isSeparator())
            offered.push_back(action);
    if (offered.empty() || below(6) == 0) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        return opened + " and closed its menu with Escape";
    }
    QAction* chosen = offered[below(static_cast<unsigned>(offered.size()))];
    std::string words = opened + " and chose '" + chosen->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).toStdString() + "'";
    if (chosen->text().contains(QLatin1String("Paste")))
        words += " with the clipboard holding " + pasteText();
    const QPoint item = menu->actionGeometry(chosen).center();
    QTest::mouseMove(menu->windowHandle(), item);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item);
    return words;
}

std::string PipeRunWidgetSessions::inPopup(PipeRunWindow& live, const Control& chooser, bool byMouse)
{
    auto* combo = qobject_cast<QComboBox*>(live.view().widgetFor(chooser));
    QAbstractItemView* list = combo->view();
    if (!list->isVisible())
        return ", but no list opened";
    QCoreApplication::processEvents(); // the person sees the list before choosing from it
    QWindow* popup = list->window()->windowHandle();
    const unsigned roll = below(10);
    if (roll < 2) {
        QTest::keyClick(popup, Qt::Key_Escape);
        return ", then Escape in the list";
    }
    if (roll < 6 || !byMouse) {
        std::string words = ", then";
        for (unsigned n = 1 + below(3); n > 0; --n) {
            const Key& key = kPopupListKeys[below(kPopupListKeys.size())];
            QTest::keyClick(popup, key.key, key.modifiers);
            words += std::string(" ") + key.name;
        }
        QTest::keyClick(popup, Qt::Key_Return);
        return words + " and Enter in the list";
    }
    // A click on an item wholly in sight. Qt ignores a release close to the
    // press that opened the list until the pointer has moved away or a
    // double-click interval has passed: the pointer passes the list's top first.
    std::vector<int> rows;
    for (int row = 0; row < combo->count(); ++row) {
        const QRect item = list->visualRect(combo->model()->index(row, 0));
        if (item.top() >= 0 && item.bottom() < list->viewport()->height())
            rows.push_back(row);
    }
    if (rows.empty()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        return ", saw no item and pressed Escape";
    }
    const int row = rows[below(static_cast<unsigned>(rows.size()))];
    const auto inPopupAt = [&](int y) { return list->viewport()->mapTo(list->window(), QPoint(list->viewport()->width() / 2, y)); };
    const QPoint at = inPopupAt(list->visualRect(combo->model()->index(row, 0)).center().y());
    QTest::mouseMove(popup, inPopupAt(list->visualRect(combo->model()->index(rows.front(), 0)).center().y()));
    QTest::mouseMove(popup, inPopupAt(list->visualRect(combo->model()->index(rows.back(), 0)).center().y()));
    QTest::mouseMove(popup, at);
    QTest::mouseClick(popup, Qt::LeftButton, {}, at);
    if (list->isVisible()) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
    }
    return ", then clicked item " + std::to_string(row) + " in the list";
}

std::string PipeRunWidgetSessions::wheel(PipeRunWindow& live)
{
    const char* const choosers[] = {"Series", "PipeSize", "Units"};
    const Control* chooser = live.model().find(choosers[below(3)]);
    QWidget* box = live.view().widgetFor(*chooser);
    const QPoint local = pointIn(box);
    const bool up = below(2) == 0;
    // As the window delivers a wheel turn: to the widget under the pointer, spontaneous.
    QWheelEvent event(local, box->mapToGlobal(local), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(box, &event);
    return std::string("turned the wheel ") + (up ? "up" : "down") + " over " + chooser->name();
}

std::string PipeRunWidgetSessions::moveWindow(PipeRunWindow& live)
{
    WindowView& view = live.view();
    const QRect screen = view.screen()->availableGeometry();
    const QSize outer = view.frameGeometry().size();
    const int x = screen.left() + static_cast<int>(below(static_cast<unsigned>(std::max(1, screen.width() - outer.width()))));
    const int y = screen.top() + static_cast<int>(below(static_cast<unsigned>(std::max(1, screen.height() - outer.height()))));
    view.move(x, y); // as a window manager moves it
    QCoreApplication::processEvents();
    return "moved the window to " + std::to_string(x) + "," + std::to_string(y) + " px";
}

std::string PipeRunWidgetSessions::pasteText()
{
    const std::string text = kPasted[below(kPasted.size())];
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    return shown(text);
}

QPoint PipeRunWidgetSessions::pointIn(const QWidget* widget)
{
    const QRect r = widget->rect().adjusted(1, 1, -1, -1);
    return {r.left() + static_cast<int>(below(static_cast<unsigned>(std::max(1, r.width())))),
            r.top() + static_cast<int>(below(static_cast<unsigned>(std::max(1, r.height()))))};
}
