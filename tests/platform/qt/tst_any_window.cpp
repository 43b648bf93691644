// The view renders a window model it has never seen, by what its controls
// are: a small window of its own here, with names, items and texts the main
// window does not have, so that anything the view knew of the main window by
// name (a button, a list's items, a caption) would show up wrong here. A
// second small window has the roles of a window that is not the program: a
// status line, a warning, a copy and a button that closes it.
#include "platform/qt/mode_button.h"
#include "platform/qt/number_field.h"
#include "platform/qt/window_view.h"
#include "window/window.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const Font kFont{"Arial", 9.75};
const Font kBold{"Arial", 9.75, true};

class SampleWindow : public Window {
public:
    SampleWindow()
        : Window("Sample", "Sample window", kFont),
          Inputs(m_view, "Inputs", "Pipe", {120, 120, 3000, 1500}, kFont, {"Pipe, inputs"}),
          SeriesCaption(m_view, &Inputs, "SeriesCaption", "Series:", {120, 240, 900, 255}, kFont),
          Series(m_view, &Inputs, "Series", {"Steel", "Copper", "PE 100"}, {1080, 240, 1200, 360}, kFont,
                 {"Pipe series", &SeriesCaption}),
          LengthCaption(m_view, &Inputs, "LengthCaption", "Length:", {120, 720, 900, 255}, kFont),
          Length(m_view, &Inputs, "Length", "12", {1080, 720, 975, 360}, kFont, {"Length, metres", &LengthCaption}),
          LossCaption(m_view, &Inputs, "LossCaption", "Loss:", {120, 1080, 900, 255}, kFont),
          Loss(m_view, &Inputs, "Loss", {1080, 1080, 975, 360}, kFont, {"Pressure loss, result", &LossCaption}),
          Written(m_view, nullptr, "Written", "0", {240, 1800, 615, 255}, kFont, Alignment::Left,
                  {"Inside diameter, result", nullptr, Role::WrittenNumber}),
          First(m_view, nullptr, "First", "One", {3240, 120, 1095, 375}, kBold, {"", nullptr, Role::ModeButton}),
          Second(m_view, nullptr, "Second", "Two", {3240, 600, 1095, 375}, kFont, {"", nullptr, Role::ModeButton}),
          Apply(m_view, nullptr, "Apply", "Apply", {3240, 1080, 1095, 375}, kFont)
    {
        m_geometry = {0, 0, 1500, 900}; // smaller than its controls: they set the size
        setContents({&Inputs, &Written, &First, &Second, &Apply}, {&Length, &Series, &First, &Second, &Apply});
        Apply.Click.bind([this] { Loss.setText("Applied " + Series.text()); });
    }

    Frame Inputs;
    Label SeriesCaption;
    Chooser Series;
    Label LengthCaption;
    EntryField Length;
    Label LossCaption;
    ResultField Loss;
    Label Written;
    Button First;
    Button Second;
    Button Apply;
};

// A window that is not the program, with a status line, a warning in a frame,
// a command that asks for a copy and a button that closes the window.
class NoticeWindow : public Window {
public:
    NoticeWindow()
        : Window("Notice", "Notice window", kFont),
          Checks(m_view, "Checks", "Checks", {120, 120, 3000, 800}, kFont),
          Depth(m_view, &Checks, "Depth", "3", {120, 240, 975, 360}, kFont, {"Depth, metres"}),
          Mark(m_view, &Checks, "Mark", "", {1200, 285, 1500, 255}, kFont, Alignment::Left,
               {"", nullptr, Role::Warning}),
          Line(m_view, nullptr, "Line", "Ready", {120, 1000, 3000, 255}, kFont, Alignment::Left,
               {"", nullptr, Role::Status}),
          Copy(m_view, nullptr, "Copy", "Copy", {120, 1400, 1095, 375}, kFont),
          Done(m_view, nullptr, "Done", "Done", {1335, 1400, 1095, 375}, kFont, {"", nullptr, Role::ClosesWindow})
    {
        setContents({&Checks, &Line, &Copy, &Done}, {&Depth, &Copy, &Done});
        Copy.Click.bind([this] {
            if (m_view.observer)
                m_view.observer->copyRequested("Depth: " + Depth.text() + "\nChecked\n");
        });
        Done.Click.bind([this] { close(); });
    }

    void close() override
    {
        if (ended())
            return;
        end();
        if (m_view.observer)
            m_view.observer->windowClosed(*this);
    }

    Frame Checks;
    EntryField Depth;
    Label Mark;
    Label Line;
    Button Copy;
    Button Done;
};

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class TestAnyWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_model = std::make_unique<SampleWindow>();
        m_model->start();
        m_view = std::make_unique<WindowView>(*m_model);
        m_view->show();
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    }
    void cleanup()
    {
        m_view.reset();
        m_model.reset();
    }

    void eachControlIsRenderedByWhatItIs()
    {
        QCOMPARE(m_view->windowTitle(), QStringLiteral("Sample window"));
        auto* frame = widget<QGroupBox>("Inputs");
        QCOMPARE(frame->title(), QStringLiteral("Pipe"));
        QCOMPARE(frame->accessibleName(), QStringLiteral("Pipe, inputs"));

        auto* series = widget<QComboBox>("Series");
        QCOMPARE(itemsOf(series), QStringList({"Steel", "Copper", "PE 100"}));
        QCOMPARE(series->currentIndex(), -1);
        QCOMPARE(series->accessibleName(), QStringLiteral("Pipe series"));
        QCOMPARE(widget<QLabel>("SeriesCaption")->buddy(), series);
        // An entry is named by its spoken name alone: no caption competes with it.
        auto* length = widget<NumberField>("Length");
        QVERIFY(!length->isReadOnly());
        QCOMPARE(length->text(), QStringLiteral("12"));
        QCOMPARE(length->accessibleName(), QStringLiteral("Length, metres"));
        QCOMPARE(widget<QLabel>("LengthCaption")->buddy(), nullptr);
        QCOMPARE(widget<QLabel>("LossCaption")->buddy(), widget<QWidget>("Loss"));

        // Results and the written number can be selected but never take the focus.
        for (const char* shown : {"Loss", "Written"}) {
            auto* field = widget<NumberField>(shown);
            QVERIFY2(field->isReadOnly() && field->focusPolicy() == Qt::NoFocus, shown);
        }
        QVERIFY(widget<ModeButton>("First")->isCurrent());
        QVERIFY(!widget<ModeButton>("Second")->isCurrent());
        QVERIFY(!qobject_cast<ModeButton*>(widget<QPushButton>("Apply")));
        QCOMPARE(QApplication::focusWidget(), length); // the first in the window's own tab order
    }

    void whatTheModelWritesShows()
    {
        m_model->Series.setItems({"DN 15", "DN 20"});
        QCOMPARE(itemsOf(widget<QComboBox>("Series")), QStringList({"DN 15", "DN 20"}));
        m_model->Series.setListIndex(1);
        QCOMPARE(widget<QComboBox>("Series")->currentText(), QStringLiteral("DN 20"));
        m_model->Written.setCaption("21.7");
        QCOMPARE(widget<NumberField>("Written")->text(), QStringLiteral("21.7"));
        m_model->First.setFontBold(false);
        m_model->Second.setFontBold(true);
        QVERIFY(!widget<ModeButton>("First")->isCurrent());
        QVERIFY(widget<ModeButton>("Second")->isCurrent());
        QVERIFY(widget<QPushButton>("Second")->font().bold());
        m_model->Inputs.setVisible(false);
        QVERIFY(!widget<QWidget>("Inputs")->isVisible());
    }

    void whatThePersonDoesReachesTheModel()
    {
        QTest::keyClicks(widget<QWidget>("Length"), "5");
        QCOMPARE(m_model->Length.text(), std::string("5")); // the text was selected on focus: replaced
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(m_model->focused(), &m_model->Series);
        QTest::keyClick(widget<QWidget>("Series"), Qt::Key_Down);
        QCOMPARE(m_model->Series.listIndex(), 0);
        QTest::mouseClick(widget<QWidget>("Apply"), Qt::LeftButton);
        QCOMPARE(m_model->focused(), &m_model->Apply);
        QCOMPARE(widget<NumberField>("Loss")->text(), QStringLiteral("Applied Steel"));
    }

    void theControlsSetTheSizeWhereTheDesignIsSmaller()
    {
        // At 96 dpi, 15 twips a pixel: the right-most button and the frame's
        // bottom, each with the 120-twip margin.
        QCOMPARE(m_view->size(), QSize((3240 + 1095 + 120) / 15, (1800 + 255 + 120) / 15));
    }

    void aStatusIsANotificationNamedByWhatItSays()
    {
        NoticeWindow model;
        model.start();
        WindowView view(model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* line = view.findChild<QLabel*>(QStringLiteral("Line"));
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(line);
        QCOMPARE(told->role(), QAccessible::Notification);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Ready"));
        model.Line.setCaption("Depth over the limit");
        QCOMPARE(line->text(), QStringLiteral("Depth over the limit"));
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Depth over the limit"));
    }

    void aWarningShowsBoldOnlyWhileItHasWords()
    {
        NoticeWindow model;
        model.start();
        WindowView view(model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* mark = view.findChild<QLabel*>(QStringLiteral("Mark"));
        // Empty, it would be read by the caption of the frame it sits in.
        QVERIFY(mark->isHidden());
        model.Mark.setCaption("Too deep");
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("Too deep"));
        QVERIFY(mark->font().bold());
        QCOMPARE(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name), QStringLiteral("Too deep"));
        model.Mark.setCaption("");
        QVERIFY(mark->isHidden());
    }

    void aNewSpokenNameReachesTheWidget()
    {
        NoticeWindow model;
        model.start();
        WindowView view(model);
        model.Depth.describe("Depth, feet", nullptr, Role::Plain);
        QCOMPARE(view.findChild<QWidget*>(QStringLiteral("Depth"))->accessibleName(), QStringLiteral("Depth, feet"));
    }

    void aCopyGoesToTheClipboardAndClosingTakesOnlyTheWindowDown()
    {
        NoticeWindow model;
        model.start();
        WindowView view(model);
        bool closed = false;
        connect(&view, &WindowView::closed, this, [&closed] { closed = true; });
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("Copy")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Depth: 3\nChecked\n"));
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("Done")), Qt::LeftButton);
        QVERIFY(model.ended());
        QVERIFY(closed);
        QVERIFY(view.isHidden());
    }

private:
    template <typename W>
    W* widget(const char* name) const
    {
        auto* w = m_view->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

    std::unique_ptr<SampleWindow> m_model;
    std::unique_ptr<WindowView> m_view;
};

QTEST_MAIN(TestAnyWindow)
#include "tst_any_window.moc"
