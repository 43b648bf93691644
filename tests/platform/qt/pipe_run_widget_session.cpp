/*
 * Plays randomized sessions from the seeded PipeRunSessions base on a PipeRun window built from
 * real Qt widgets. It sends keys and clicks through QTest to the window handle and returns each
 * action as a sentence. ShownPipeRun owns the live window and its view. open() must come before
 * the other calls, since they dereference m_live, and shut() destroys it again. listOpen() stores
 * the chooser's combo box in m_openList, which the later list calls use. viewProblem() compares
 * the view with the model, first the widgets and then accessibility.
 */
#include "pipe_run_widget_session.h"

#include "accessible_check.h"
#include "session_keys.h"
#include "window_check.h"

#include "platform/qt/window_view.h"
#include "program/live_windows.h"
#include "window/settings_store.h"
#include "window/pipe_run.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

// The window as the program's table makes and starts it, and its view.
class ShownPipeRun {
public:
    // The members are built in their declared order. m_noEnd already exists when open() receives
    // it, and m_view is built last from m_live's window.
    ShownPipeRun(SettingsStore& store, char separator, const Form1* main)
        : m_live(WindowEntryNamed("PipeRun")->open({store, m_noEnd, separator}, main)),
          m_view(m_live->window())
    {
    }
    // The static_cast relies on the "PipeRun" table entry opening a LivePipeRun.
    PipeRun& model() { return static_cast<LivePipeRun&>(*m_live).model; }
    const PipeRunHandlers& handlers() { return static_cast<LivePipeRun&>(*m_live).handlers; }
    WindowView& view() { return m_view; }

private:
    struct : ProgramEnd {
        void endProgram() override {}
    } m_noEnd; // a window opened from another never ends the program
    std::unique_ptr<LiveWindow> m_live;
    WindowView m_view;
};

PipeRunWidgetSessions::PipeRunWidgetSessions(std::uint64_t seed) : PipeRunSessions(seed) {}

PipeRunWidgetSessions::~PipeRunWidgetSessions() = default;

std::string PipeRunWidgetSessions::open(MemorySettingsStore& store, char separator, const Form1* main)
{
    m_live = std::make_unique<ShownPipeRun>(store, separator, main);
    // Forwards the view's closed signal to the base class's windowClosed().
    QObject::connect(&m_live->view(), &WindowView::closed, [this] { windowClosed(); });
    m_live->view().show();
    m_live->view().activateWindow();
    // Returns an empty string on success, or a message if the window is not active within QTest's
    // wait.
    if (!QTest::qWaitForWindowActive(&m_live->view()))
        return "the window did not become active";
    return {};
}

// Destroys the view and the model together. m_live stays null until the next open().
void PipeRunWidgetSessions::shut() { m_live.reset(); }

PipeRun& PipeRunWidgetSessions::model() { return m_live->model(); }

const PipeRunHandlers& PipeRunWidgetSessions::handlers() { return m_live->handlers(); }

bool PipeRunWidgetSessions::hidden() { return !m_live->view().isVisible(); }

std::string PipeRunWidgetSessions::viewProblem()
{
    // A list or menu left open counts as a problem before any comparison.
    if (QApplication::activePopupWidget())
        return "a popup is still open";
    std::string problem = CompareWindowWithModel(m_live->model(), m_live->view());
    // Accessibility is only compared once the widgets agree, so a single problem is reported.
    if (problem.empty())
        problem = CompareAccessibleWithDescriptions(m_live->model(), m_live->view());
    return problem;
}

std::string PipeRunWidgetSessions::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void PipeRunWidgetSessions::setClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The control a widget belongs to, null for the window itself.
const Control* PipeRunWidgetSessions::controlOf(const QWidget* widget)
{
    // Walks up the parent chain until it reaches the view. At each level it scans every control
    // for the one owning that widget, so a click on an inner child widget maps to its control.
    for (; widget && widget != &m_live->view(); widget = widget->parentWidget())
        for (const Control* control : m_live->model().controls())
            if (m_live->view().widgetFor(*control) == widget)
                return control;
    return nullptr;
}

const Control* PipeRunWidgetSessions::focused() { return controlOf(QApplication::focusWidget()); }

bool PipeRunWidgetSessions::shows(const Control& control)
{
    const QWidget* widget = m_live->view().widgetFor(control);
    return widget && widget->isVisible();
}

void PipeRunWidgetSessions::pressTab(bool back)
{
    // Shift+Backtab moves backwards, as the keyboard sends it.
    QTest::keyClick(m_live->view().windowHandle(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
}

void PipeRunWidgetSessions::pressEnterOrSpace(bool enter)
{
    QTest::keyClick(m_live->view().windowHandle(), enter ? Qt::Key_Return : Qt::Key_Space);
}

void PipeRunWidgetSessions::typeCharacter(char c) { QTest::keyClick(m_live->view().windowHandle(), c); }

void PipeRunWidgetSessions::clickClose()
{
    const QWidget* close = m_live->view().widgetFor(m_live->model().Close);
    // Clicks a random point inside Close, mapped into window coordinates.
    QTest::mouseClick(m_live->view().windowHandle(), Qt::LeftButton, {}, close->mapTo(&m_live->view(), pointIn(close)));
}

void PipeRunWidgetSessions::clickCloseBox() { m_live->view().windowHandle()->close(); }

PipeRunSessions::Room PipeRunWidgetSessions::roomToMove()
{
    const QRect screen = m_live->view().screen()->availableGeometry();
    const QSize outer = m_live->view().frameGeometry().size();
    // The room left is the available screen area minus the framed window. A 1920-pixel-wide area
    // and an 800-pixel-wide frame leave 1120 pixels to move across.
    return {screen.left(), screen.top(), screen.width() - outer.width(), screen.height() - outer.height()};
}

void PipeRunWidgetSessions::moveTo(int x, int y)
{
    m_live->view().move(x, y); // as a window manager moves it
    // Lets the move be handled before the next step reads the position.
    QCoreApplication::processEvents();
}

std::string PipeRunWidgetSessions::editingKey(const Control& field)
{
    const Key& key = kEditingKeys[below(kEditingKeys.size())];
    // The sentence is built before the keystroke. When the key is a paste, it may include the
    // clipboard text.
    const std::string words = std::string("pressed ") + key.name + " in " + field.name() + pastedSometimes(IsPaste(key));
    QTest::keyClick(m_live->view().windowHandle(), key.key, key.modifiers);
    return words;
}

std::string PipeRunWidgetSessions::chooserKey(const Control& chooser)
{
    // One press in five opens the list with a popup key, and inOpenList continues inside it. The
    // others send an ordinary chooser key.
    if (below(100) < 20) {
        const Key& key = kPopupKeys[below(kPopupKeys.size())];
        QTest::keyClick(m_live->view().windowHandle(), key.key, key.modifiers);
        return std::string("pressed ") + key.name + " on " + chooser.name() + inOpenList(chooser, 6, false);
    }
    const Key& key = kChooserKeys[below(kChooserKeys.size())];
    QTest::keyClick(m_live->view().windowHandle(), key.key, key.modifiers);
    return std::string("pressed ") + key.name + " on " + chooser.name();
}

std::string PipeRunWidgetSessions::mouse()
{
    WindowView& view = m_live->view();
    const QWidget* widget = view.widgetFor(aimedControl());
    const QPoint at = widget->mapTo(&view, pointIn(widget));
    // The point is aimed at one control, but childAt decides what is really hit, which may be
    // another control or the bare window. The sentence names what was hit.
    const Control* hit = controlOf(view.childAt(at));
    const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
    if (!hit) {
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
        return "clicked the window at " + where;
    }
    // On line edits, 15 clicks in 100 open the context menu instead.
    if (qobject_cast<QLineEdit*>(view.widgetFor(*hit)) && below(100) < 15)
        return contextMenu(*hit, at);
    if (hit->kind() == ControlKind::Button)
        expectReport(hit->role() != Role::ClosesWindow);
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
    std::string words = "clicked " + hit->name() + " at " + where;
    if (hit->kind() == ControlKind::Chooser)
        words += inOpenList(*hit, 6, true);
    return words;
}

std::string PipeRunWidgetSessions::contextMenu(const Control& field, QPoint at)
{
    QTest::mouseClick(m_live->view().windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const std::string opened = "right-clicked " + field.name();
    if (!menu)
        return opened + ", but no menu opened";
    QCoreApplication::processEvents();
    std::vector<QAction*> offered;
    for (QAction* action : menu->actions())
        if (action->isEnabled() && action->isVisible() && !action->isSeparator())
            offered.push_back(action);
    // Escape closes the menu when nothing is offered, and in one case in six otherwise.
    if (offered.empty() || below(6) == 0) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        return opened + " and closed its menu with Escape";
    }
    QAction* chosen = offered[below(static_cast<unsigned>(offered.size()))];
    // Drops the mnemonic ampersand and the shortcut after the tab, so "&Paste\tCtrl+V" is reported
    // as "Paste".
    std::string words = opened + " and chose '" + chosen->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).toStdString() + "'";
    if (chosen->text().contains(QLatin1String("Paste")))
        words += " with the clipboard holding " + pasteText();
    const QPoint item = menu->actionGeometry(chosen).center();
    // Moving first highlights the item, as a person's pointer would, before the click.
    QTest::mouseMove(menu->windowHandle(), item);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item);
    return words;
}

bool PipeRunWidgetSessions::listOpen(const Control& chooser)
{
    m_openList = qobject_cast<QComboBox*>(m_live->view().widgetFor(chooser));
    // m_openList is set even when the list turns out to be closed.
    if (!m_openList->view()->isVisible())
        return false;
    QCoreApplication::processEvents(); // the person sees the list before choosing from it
    return true;
}

std::string PipeRunWidgetSessions::pressListKey()
{
    const Key& key = kPopupListKeys[below(kPopupListKeys.size())];
    QTest::keyClick(m_openList->view()->window()->windowHandle(), key.key, key.modifiers);
    return key.name;
}

void PipeRunWidgetSessions::pressListEscape()
{
    QTest::keyClick(m_openList->view()->window()->windowHandle(), Qt::Key_Escape);
}

void PipeRunWidgetSessions::pressListEnter()
{
    QTest::keyClick(m_openList->view()->window()->windowHandle(), Qt::Key_Return);
}

std::vector<int> PipeRunWidgetSessions::itemsInSight(const Control&)
{
    QAbstractItemView* list = m_openList->view();
    std::vector<int> rows;
    for (int row = 0; row < m_openList->count(); ++row) {
        const QRect item = list->visualRect(m_openList->model()->index(row, 0));
        // Only rows lying wholly within the viewport's height count. Partly visible rows are left
        // out.
        if (item.top() >= 0 && item.bottom() < list->viewport()->height())
            rows.push_back(row);
    }
    return rows;
}

// Qt ignores a release close to the press that opened the list until the
// pointer has moved away or a double-click interval has passed: the pointer
// passes the list's top first.
void PipeRunWidgetSessions::clickItem(const Control&, int row, const std::vector<int>& inSight)
{
    QAbstractItemView* list = m_openList->view();
    QWindow* popup = list->window()->windowHandle();
    const auto at = [&](int r) {
        const int y = list->visualRect(m_openList->model()->index(r, 0)).center().y();
        return list->viewport()->mapTo(list->window(), QPoint(list->viewport()->width() / 2, y));
    };
    const QPoint item = at(row);
    // The pointer passes the first and last visible rows before settling on the item.
    QTest::mouseMove(popup, at(inSight.front()));
    QTest::mouseMove(popup, at(inSight.back()));
    QTest::mouseMove(popup, item);
    QTest::mouseClick(popup, Qt::LeftButton, {}, item);
    // If the first release was ignored, waits longer than a double-click interval and clicks
    // again.
    if (list->isVisible()) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(popup, Qt::LeftButton, {}, item);
    }
}

std::string PipeRunWidgetSessions::wheel()
{
    const Control& chooser = wheelTarget();
    QWidget* box = m_live->view().widgetFor(chooser);
    const QPoint local = pointIn(box);
    const bool up = below(2) == 0;
    // As the window delivers a wheel turn: to the widget under the pointer, spontaneous.
    QWheelEvent event(local, box->mapToGlobal(local), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked spontaneous so the combo box handles it as coming from the window system.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(box, &event);
    return std::string("turned the wheel ") + (up ? "up" : "down") + " over " + chooser.name();
}

QPoint PipeRunWidgetSessions::pointIn(const QWidget* widget)
{
    // Shrinks the rect by a pixel on each side so the point never lands on the border. max(1, …)
    // keeps the bound passed to below() at least 1 for tiny widgets. A 100×20 widget gives x from
    // 1 within a width of 98.
    const QRect r = widget->rect().adjusted(1, 1, -1, -1);
    return {r.left() + static_cast<int>(below(static_cast<unsigned>(std::max(1, r.width())))),
            r.top() + static_cast<int>(below(static_cast<unsigned>(std::max(1, r.height()))))};
}
