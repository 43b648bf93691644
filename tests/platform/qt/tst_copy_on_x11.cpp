// Copying results with the keyboard on a real X display with a window manager:
// a result selected with the mouse goes to the clipboard on Ctrl+C, as another
// program reads it, and selecting moves no focus and changes no text.
#include "platform/qt/number_field.h"
#include "tests/platform/qt/view_session.h"
#include "tests/platform/qt/x11_clipboard.h"

#include <QClipboard>
#include <QMenu>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts focus moves anywhere in the program: the model hears of one only
// through these events. The window manager activating the window again is no
// move of the person's.
class FocusEvents : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            ++count;
        return false;
    }
};

void enter(Session& s, const char* name, const QString& text)
{
    auto* field = s.widget<QLineEdit>(name);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Everything the model shows, to see that nothing changed.
QStringList modelTexts(const Form1& form)
{
    QStringList texts;
    for (const Control* control : form.controls()) {
        if (const auto* entry = dynamic_cast<const EntryField*>(control))
            texts << QString::fromStdString(entry->text());
        else if (const auto* list = dynamic_cast<const ListControl*>(control))
            texts << QString::fromStdString(list->text());
        else if (const auto* label = dynamic_cast<const Label*>(control))
            texts << QString::fromStdString(label->caption());
    }
    return texts;
}

// Right-clicks a field and chooses the menu item of the given object name
// ("edit-copy", "select-all") with the mouse; false when it is missing or greyed out.
bool chooseFromMenu(QWidget* field, const char* item)
{
    // Through the window, as the windowing system delivers it: that makes the context menu event.
    QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, {},
                      field->mapTo(field->window(), field->rect().center()));
    QMenu* menu = nullptr;
    QDeadlineTimer deadline(5000);
    while (!(menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) && !deadline.hasExpired())
        QTest::qWait(10);
    if (!menu)
        return false;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(item))
            chosen = action;
    if (!chosen || !chosen->isEnabled()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return false;
    }
    const QPoint at = menu->actionGeometry(chosen).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    return true;
}

} // namespace

class TestCopyOnX11 : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
    }

    void ctrlCCopiesTheResultSelectedWithTheMouse_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("inside diameter") << "" << "ComboLPM_DN" << "100" << "Label18";
        QTest::newRow("inside diameter, cut") << "" << "ComboLPM_DN" << "1e38" << "Label18";
        QTest::newRow("nominal diameter") << "" << "ComboLPM_DN" << "100" << "ComboDN_DN";
        QTest::newRow("velocity") << "Command_Velocity" << "ComboLPM_Velocity" << "100" << "ComboVelocity_Velocity";
        QTest::newRow("flow, l/min") << "Command_Flow" << "ComboVelocity_Flow" << "2.5" << "ComboLPM_Flow";
        QTest::newRow("flow, m3/h") << "Command_Flow" << "ComboVelocity_Flow" << "2.5" << "ComboMPH_Flow";
    }

    void ctrlCCopiesTheResultSelectedWithTheMouse()
    {
        QFETCH(QString, mode);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, field);

        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        if (!mode.isEmpty()) {
            QTest::keyClicks(s.widget("ComboLPM_DN"), QStringLiteral("100")); // DN 32 arrives in the other modes
            QTest::mouseClick(s.widget("Command_Velocity"), Qt::LeftButton);
            if (mode == "Command_Flow")
                QTest::mouseClick(s.widget(mode.toLatin1()), Qt::LeftButton);
        }
        enter(s, input.toLatin1(), value);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QCOMPARE(ClipboardOfX(), QStringLiteral("before"));

        auto* result = s.widget<NumberField>(field.toLatin1());
        const QString text = result->text();
        QVERIFY(!text.isEmpty());
        const QStringList textsBefore = modelTexts(s.form);
        const QString focusBefore = s.focused();
        const Control* modelFocusBefore = s.form.focused();
        FocusEvents focusEvents;
        qApp->installEventFilter(&focusEvents);

        // A double-click takes the whole number.
        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(result->textArea().left() + 2, result->height() / 2));
        QCOMPARE(result->selectedText(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), text);

        // A drag takes what it covers, unless the number is cut: then all of it.
        const QString half = text.left(std::max<qsizetype>(1, text.size() / 2));
        const QPoint start(result->textArea().left() + 1, result->height() / 2);
        const QPoint end(result->textArea().left() + QFontMetrics(result->font()).horizontalAdvance(half),
                         result->height() / 2);
        QTest::mousePress(result, Qt::LeftButton, {}, start);
        QTest::mouseMove(result, end);
        QTest::mouseRelease(result, Qt::LeftButton, {}, end);
        const QString dragged = result->selectedText();
        QVERIFY(!dragged.isEmpty());
        QVERIFY(text.startsWith(dragged));
        if (result->isCut())
            QCOMPARE(dragged, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), dragged);

        qApp->removeEventFilter(&focusEvents);
        QCOMPARE(focusEvents.count, 0);
        QCOMPARE(s.focused(), focusBefore);
        QCOMPARE(s.form.focused(), modelFocusBefore);
        QCOMPARE(modelTexts(s.form), textsBefore);
        QCOMPARE(result->text(), text);
    }

    void ctrlCCopiesTheSelectionMadeLast()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* litres = s.widget<QLineEdit>("ComboLPM_DN");
        QTest::keyClicks(litres, QStringLiteral("100"));
        auto* inside = s.widget<NumberField>("Label18");
        auto* nominal = s.widget<NumberField>("ComboDN_DN");

        // Selected in a result after the last keystroke: the result's.
        QTest::keyClick(litres, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(litres->selectedText(), QStringLiteral("100"));
        QTest::mouseDClick(inside, Qt::LeftButton, {}, inside->rect().center());
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("32.6"));

        // A later selection in another result wins, and only one stays highlighted.
        QTest::mouseDClick(nominal, Qt::LeftButton, {}, nominal->rect().center());
        QVERIFY(!inside->hasSelectedText());
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("32"));

        // A keystroke in the entry field afterwards: the field's own selection.
        QTest::keyClick(litres, Qt::Key_End);
        QTest::keyClick(litres, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(litres->selectedText(), QStringLiteral("0"));
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("0"));
        QCOMPARE(litres->text(), QStringLiteral("100"));
    }

    void theHighlightedTextIsWhatCopyCopies()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* litres = s.widget<QLineEdit>("ComboLPM_DN");
        QTest::keyClicks(litres, QStringLiteral("100"));
        auto* inside = s.widget<NumberField>("Label18");
        auto* nominal = s.widget<NumberField>("ComboDN_DN");
        const auto highlighted = [&] {
            QStringList fields;
            for (QLineEdit* edit : s.view->findChildren<QLineEdit*>())
                if (edit->hasSelectedText())
                    fields << edit->objectName();
            return fields;
        };

        // Nothing highlighted in a result: its menu's Copy copies the whole number.
        QTest::keyClick(litres, Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(chooseFromMenu(inside, "edit-copy"));
        QTRY_COMPARE(ClipboardOfX(), QStringLiteral("32.6"));
        QCOMPARE(highlighted(), QStringList{"ComboLPM_DN"});

        // Select All in a result that has no focus: the one highlight, and what Ctrl+C and Copy copy.
        QVERIFY(chooseFromMenu(nominal, "select-all"));
        QTRY_COMPARE(highlighted(), QStringList{"ComboDN_DN"});
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("32"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(chooseFromMenu(nominal, "edit-copy"));
        QTRY_COMPARE(ClipboardOfX(), QStringLiteral("32"));

        // A selection made in another result replaces it.
        QTest::mouseDClick(inside, Qt::LeftButton, {}, inside->rect().center());
        QCOMPARE(highlighted(), QStringList{"Label18"});
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("32.6"));

        // Selecting in the focused field again clears the result's highlight.
        QTest::keyClick(litres, Qt::Key_End);
        QTest::keyClick(litres, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(highlighted(), QStringList{"ComboLPM_DN"});
        QTest::keyClick(litres, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardOfX(), QStringLiteral("0"));
        QCOMPARE(litres->text(), QStringLiteral("100"));
    }

    void tabDrawsTheFocusOnAButton()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        auto* flow = s.widget<QPushButton>("Command_Flow");
        const QImage before = flow->grab().toImage();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(s.focused(), QStringLiteral("Command_Flow"));
        QVERIFY(flow->grab().toImage() != before);
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestCopyOnX11)
#include "tst_copy_on_x11.moc"
