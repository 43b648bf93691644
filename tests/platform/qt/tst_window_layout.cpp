// The window's layout at the logical DPI the test runs at (ORVANDEL_TEST_DPI,
// which CTest sets together with the DPI itself): positions follow the design
// in twips, every caption fits its control, and the window has its designed
// outer size wherever the controls and their margin fit in it.
#include "tests/platform/qt/view_session.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a caption needs against the room its control gives it, in pixels.
struct Fit {
    QString name;
    int needed = 0;
    int room = 0;
};

QList<Fit> captionFits(const QWidget& window)
{
    QList<Fit> fits;
    for (const QLabel* label : window.findChildren<QLabel*>())
        fits.append({label->objectName(), QFontMetrics(label->font(), label).horizontalAdvance(label->text()),
                     label->contentsRect().width()});
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fits.append({button->objectName(), QFontMetrics(button->font(), button).horizontalAdvance(button->text()),
                     contents.width()});
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title's own room, and that room inside the frame.
        fits.append({box->objectName(), QFontMetrics(box->font(), box).horizontalAdvance(box->title()), label.width()});
        fits.append({box->objectName() + QStringLiteral(" (in its frame)"), label.right() + 1, box->width()});
    }
    return fits;
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_dpi = qEnvironmentVariableIsSet("ORVANDEL_TEST_DPI") ? qEnvironmentVariableIntValue("ORVANDEL_TEST_DPI") : 96;
        QVERIFY(m_config.isValid());
        m_run = std::make_unique<Session>(m_config.path());
        QVERIFY(QTest::qWaitForWindowExposed(m_run->view.get()));
        // The run really is at the DPI it tests, or it would prove nothing.
        QCOMPARE(m_run->view->logicalDpiY(), m_dpi);
    }

    void controlsSitWhereTheDesignPutsThemInTwips()
    {
        const auto px = [this](int twips) { return qRound(twips * m_dpi / 1440.0); };
        // A mode's widgets are built when it first shows: check each mode once shown.
        forEachMode([&] {
            for (const Control* control : m_run->form.controls()) {
                const QWidget* widget = m_run->view->widgetFor(*control);
                const Frame* frame = control->kind() == ControlKind::Frame ? static_cast<const Frame*>(control)
                                                                            : control->frame();
                if (frame && !frame->isVisible() && !widget)
                    continue;
                QVERIFY2(widget, control->name().c_str());
                const Twips& t = control->geometry();
                QCOMPARE(widget->geometry(), QRect(px(t.left), px(t.top), px(t.width), px(t.height)));
            }
        });
        if (m_dpi == 96) // Qt's default scaling: pixel for pixel as the window always was
            QCOMPARE(m_run->view->findChild<QWidget*>("ComboLPM_DN")->geometry(), QRect(168, 64, 65, 24));
    }

    void everyCaptionFitsItsControl()
    {
        QList<Fit> fits;
        forEachMode([&] { fits += captionFits(*m_run->view); });
        QVERIFY(fits.size() > 20);
        for (const Fit& fit : fits)
            QVERIFY2(fit.needed <= fit.room, qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                            .arg(fit.name)
                                                            .arg(fit.needed)
                                                            .arg(fit.room)));
    }

    void outerSizeIsTheDesignedOneWhereTheControlsFit()
    {
        const auto px = [this](int twips) { return qRound(twips * m_dpi / 1440.0); };
        int right = 0;
        int bottom = 0;
        for (const Control* control : m_run->form.controls()) {
            if (control->frame())
                continue;
            const Twips& t = control->geometry();
            right = std::max(right, t.left + t.width);
            bottom = std::max(bottom, t.top + t.height);
        }
        const QWidget& view = *m_run->view;
        const QSize frame = view.frameGeometry().size() - view.size();
        const QSize needed = QSize(px(right) + px(120), px(bottom) + px(120)) + frame;
        QCOMPARE(view.frameGeometry().size(), QSize(px(6250), px(4230)).expandedTo(needed));
    }

private:
    // Shows each mode in turn, ending in DN mode as at start-up.
    template <typename Check>
    void forEachMode(Check check)
    {
        Form1& form = m_run->form;
        for (Button* mode : {&form.Command_Velocity, &form.Command_Flow, &form.Command_DN}) {
            form.click(*mode);
            check();
        }
    }

    int m_dpi = 96;
    QTemporaryDir m_config;
    std::unique_ptr<Session> m_run;
};

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
