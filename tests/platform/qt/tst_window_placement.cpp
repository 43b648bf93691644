// Placement under a real window manager (run by on-private-display.sh on a
// display of its own): start, close, start, close with positions near every
// screen edge and far off the screen. The frame, title bar included, must end
// up on the screen; the stored values must be the frame's top-left and must not
// change from one run to the next once a correction has been made. With
// ORVANDEL_TEST_SCREENS=2, on two screens side by side, a window off both lands
// on the nearer one.
#include "tests/platform/qt/view_session.h"

#include <QScreen>

#include <algorithm>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Left and Top as the settings file holds them, in twips.
void storePosition(const QString& configFolder, const QString& left, const QString& top)
{
    QSettings file(QtSettingsStore(configFolder).filePath(Form1::kApplication), QSettings::IniFormat);
    file.setValue("Settings/Left", left);
    file.setValue("Settings/Top", top);
}
QPoint storedPosition(const QString& configFolder)
{
    QSettings file(QtSettingsStore(configFolder).filePath(Form1::kApplication), QSettings::IniFormat);
    return {file.value("Settings/Left").toString().toInt(), file.value("Settings/Top").toString().toInt()};
}

int pixels(int twips, const QWidget& window) { return qRound(twips * window.logicalDpiY() / 1440.0); }

// Waits until the window manager has framed the window and the placement has
// settled on it.
bool waitForFrame(const Session& run)
{
    const QWidget& view = *run.view;
    if (!QTest::qWaitForWindowExposed(run.view.get()))
        return false;
    const auto settled = [&] {
        const QPoint stored(pixels(run.form.geometry().left, view), pixels(run.form.geometry().top, view));
        return view.frameGeometry() != view.geometry() && view.frameGeometry().topLeft() == stored;
    };
    if (!QTest::qWaitFor(settled, 5000))
        return false;
    QTest::qWait(150); // a late move from the window manager would show now
    return settled();
}

QList<QScreen*> leftToRight()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(),
              [](QScreen* a, QScreen* b) { return a->geometry().x() < b->geometry().x(); });
    return screens;
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // The run really is at the logical DPI CTest asked for, or it would prove nothing.
        const QWidget probe;
        const int dpi = qEnvironmentVariableIsSet("ORVANDEL_TEST_DPI") ? qEnvironmentVariableIntValue("ORVANDEL_TEST_DPI") : 96;
        QCOMPARE(probe.logicalDpiY(), dpi);
        // The rows are placed against the one screen the display has.
        QCOMPARE(QGuiApplication::screens().size(), 1);
    }
    void cleanup() { QFile::remove(QtSettingsStore(m_config.path()).filePath(Form1::kApplication)); }

    void restartsKeepTheFrameOnScreenAndTheStoredValuesStable_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("fits"); // on the screen as stored, so nothing may change

        QTest::newRow("inside") << "1500" << "1507" << true;
        QTest::newRow("title bar above the top") << "-420" << "0" << false;
        QTest::newRow("over the left edge") << "-1500" << "3000" << false;
        QTest::newRow("client fits the bottom, frame does not") << "4000" << "7260" << false;
        QTest::newRow("client fits the right edge, frame does not") << "9090" << "3000" << false;
        QTest::newRow("below the bottom") << "4000" << "11000" << false;
        QTest::newRow("past the right edge") << "14900" << "2500" << false;
        QTest::newRow("far above and left") << "-50000" << "-50000" << false;
        QTest::newRow("far below and right") << "99999999" << "99999999" << false;
    }

    void restartsKeepTheFrameOnScreenAndTheStoredValuesStable()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, fits);
        storePosition(m_config.path(), left, top);

        QList<QPoint> stored;
        for (int cycle = 1; cycle <= 3; ++cycle) {
            Session run(m_config.path());
            QVERIFY2(waitForFrame(run), qPrintable(QStringLiteral("cycle %1 never settled").arg(cycle)));
            const QWidget& view = *run.view;
            const QRect frame = view.frameGeometry();
            const QRect area = view.screen()->availableGeometry();
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("cycle %1: frame %2,%3 %4x%5")
                                                          .arg(cycle)
                                                          .arg(frame.x())
                                                          .arg(frame.y())
                                                          .arg(frame.width())
                                                          .arg(frame.height())));
            run.view->close();
            QVERIFY(run.form.ended());
            stored.append(storedPosition(m_config.path()));
            // Stored is the frame's top-left, not the client area's.
            QCOMPARE(QPoint(pixels(stored.last().x(), view), pixels(stored.last().y(), view)), frame.topLeft());
        }
        if (fits)
            QCOMPARE(stored.first(), QPoint(left.toInt(), top.toInt()));
        QCOMPARE(stored.at(1), stored.at(0));
        QCOMPARE(stored.at(2), stored.at(0));
    }

    void outerSizeIncludesTheFrameWithoutAnEmptyBand()
    {
        Session run(m_config.path());
        QVERIFY(waitForFrame(run));
        const QWidget& view = *run.view;
        int right = 0;
        int bottom = 0;
        for (const QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            right = std::max(right, child->geometry().right() + 1);
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        }
        // A hidden frame needs its room too, built or not.
        for (const Frame* frame : run.form.frames()) {
            QVERIFY(!frame->isVisible() || run.view->widgetFor(*frame));
            right = std::max(right, pixels(frame->geometry().left, view) + pixels(frame->geometry().width, view));
            bottom = std::max(bottom, pixels(frame->geometry().top, view) + pixels(frame->geometry().height, view));
        }
        const int margin = pixels(120, view);
        const QSize designed(pixels(6250, view), pixels(4230, view));
        const QSize frame = view.frameGeometry().size() - view.size();
        QVERIFY(!frame.isEmpty());
        // The designed outer size where the controls and their margin fit in it;
        // where they do not, just the room they need, and nothing below the footer.
        const QSize needed = QSize(right + margin, bottom + margin) + frame;
        QCOMPARE(view.frameGeometry().size(), designed.expandedTo(needed));
        if (needed.height() >= designed.height())
            QCOMPARE(view.height() - bottom, margin);
        run.view->close();
    }

    void aMoveIsStoredAsTheFramesCornerAndReopensThere()
    {
        {
            Session first(m_config.path());
            QVERIFY(waitForFrame(first));
            first.view->move(100, 50); // the frame's top-left
            QTRY_COMPARE(first.view->frameGeometry().topLeft(), QPoint(100, 50));
            first.view->close();
        }
        const QPoint stored = storedPosition(m_config.path());
        Session second(m_config.path());
        QVERIFY(waitForFrame(second));
        QCOMPARE(second.view->frameGeometry().topLeft(), QPoint(100, 50));
        QCOMPARE(QPoint(pixels(stored.x(), *second.view), pixels(stored.y(), *second.view)), QPoint(100, 50));
        second.view->close();
    }

private:
    QTemporaryDir m_config;
};

// With two screens side by side (ORVANDEL_TEST_SCREENS=2: the CTest variant
// sets them up with xrandr).
class TestTwoScreenPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        const QList<QScreen*> screens = leftToRight();
        QCOMPARE(screens.size(), 2);
        const QRect left = screens.at(0)->geometry();
        const QRect right = screens.at(1)->geometry();
        QVERIFY2(!left.isEmpty() && right.left() == left.right() + 1 && right.top() == left.top(),
                 qPrintable(QStringLiteral("screens at %1,%2 %3x%4 and %5,%6 %7x%8")
                                .arg(left.x())
                                .arg(left.y())
                                .arg(left.width())
                                .arg(left.height())
                                .arg(right.x())
                                .arg(right.y())
                                .arg(right.width())
                                .arg(right.height())));
    }
    void cleanup() { QFile::remove(QtSettingsStore(m_config.path()).filePath(Form1::kApplication)); }

    // A window stored off both screens lands wholly on the nearer one.
    void offEveryScreenLandsOnTheNearest_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("screen"); // in left-to-right order
        QTest::newRow("right of the right screen") << "30000" << "1500" << 1;
        QTest::newRow("below the right screen") << "10500" << "30000" << 1;
        QTest::newRow("left of the left screen") << "-30000" << "1500" << 0;
        QTest::newRow("below the left screen") << "1500" << "30000" << 0;
    }

    void offEveryScreenLandsOnTheNearest()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(int, screen);
        const QList<QScreen*> screens = leftToRight();
        storePosition(m_config.path(), left, top);
        Session run(m_config.path());
        QVERIFY(waitForFrame(run));
        const QRect frame = run.view->frameGeometry();
        const QRect area = screens.at(screen)->availableGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame at %1,%2, screen %3 at %4,%5")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(screen)
                                                      .arg(area.x())
                                                      .arg(area.y())));
        run.view->close();
    }

private:
    QTemporaryDir m_config;
};

// One screen, or two where the run asks for them: each set of cases fails
// rather than passes when the display has another number of screens.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN does
    if (qEnvironmentVariableIntValue("ORVANDEL_TEST_SCREENS") == 2) {
        TestTwoScreenPlacement test;
        return QTest::qExec(&test, argc, argv);
    }
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_placement.moc"
