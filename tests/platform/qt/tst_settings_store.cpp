// Broken settings never stop the program from starting on a screen or from
// closing, and a store that cannot be written leaves the old file as it was.
#include "modes/modes.h"
#include "platform/qt/window_view.h"
#include "platform/qt/program_end.h"
#include "platform/qt/settings_store.h"
#include "window/form1.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

namespace {

// Starts the program on the store, checks the window lies on the screen, closes it.
void runOnce(QtSettingsStore& settings)
{
    QtProgramEnd end(settings);
    Form1 form(settings, end, '.');
    Modes modes(form);
    form.start();
    WindowView view(form);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(view.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4").arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height())));
    view.close();
    QVERIFY(end.hasEnded());
}

QString appFolder(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("Orvandel")); }

// Starts the program on the store, moves the window, closes it; whether it ended.
bool closeMovedTo(QtSettingsStore& settings, int twips)
{
    QtProgramEnd end(settings);
    Form1 form(settings, end, '.');
    Modes modes(form);
    form.start();
    form.moveWindow(twips, twips);
    form.close();
    return end.hasEnded();
}

// While it lives, no file of this process can grow by a byte, as on a full
// disk, root included: a write fails (EFBIG) instead of raising SIGXFSZ.
class NoFileCanGrow {
public:
    NoFileCanGrow()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileCanGrow()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    NoFileCanGrow(const NoFileCanGrow&) = delete;
    NoFileCanGrow& operator=(const NoFileCanGrow&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void storedPositionsThatMakeNoSense_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("text") << "abc" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("trailing letters") << "120px" << true;
        QTest::newRow("nan") << "nan" << true;
        QTest::newRow("inf") << "inf" << true;
        QTest::newRow("list") << "1,2" << true;
        QTest::newRow("huge") << "1e30" << false;
        QTest::newRow("negative") << "-99999" << false;
        QTest::newRow("far off screen") << "900000" << false;
    }

    void storedPositionsThatMakeNoSense()
    {
        QFETCH(QString, value);
        QFETCH(bool, isDefault);
        QTemporaryDir dir;
        QtSettingsStore settings(dir.path());
        {
            QFile file(settings.filePath("Orvandel"));
            QVERIFY(QDir().mkpath(appFolder(dir)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("[Settings]\nTop=%1\nLeft=%1\n").arg(value).toUtf8());
        }
        runOnce(settings);

        // What is stored afterwards is a position that opens on the screen again.
        QSettings file(settings.filePath("Orvandel"), QSettings::IniFormat);
        bool topOk = false, leftOk = false;
        const int top = file.value("Settings/Top").toString().toInt(&topOk);
        const int left = file.value("Settings/Left").toString().toInt(&leftOk);
        QVERIFY(topOk && leftOk);
        if (isDefault) {
            QCOMPARE(top, 2500);
            QCOMPARE(left, 4000);
        }
        QtSettingsStore again(dir.path());
        runOnce(again);
    }

    void aSettingsFileThatIsAFolderIsIgnored()
    {
        QTemporaryDir dir;
        QtSettingsStore settings(dir.path());
        QVERIFY(QDir().mkpath(settings.filePath("Orvandel")));
        runOnce(settings);
        QVERIFY(QFileInfo(settings.filePath("Orvandel")).isDir());
    }

    void aConfigFolderThatCannotBeCreatedIsIgnored()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("config")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QtSettingsStore settings(blocker.fileName()); // a file where the folder should be
        runOnce(settings);
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    void aFailedWriteLeavesTheOldFileIntact()
    {
        QTemporaryDir dir;
        const QString path = QtSettingsStore(dir.path()).filePath("Orvandel");
        const QByteArray old = "[Settings]\nTop=3000\nLeft=3000\n";
        {
            QVERIFY(QDir().mkpath(appFolder(dir)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // The whole run, the store's last write when it goes included, on a
        // disk where no file can grow.
        {
            NoFileCanGrow full;
            QFile probe(dir.filePath(QStringLiteral("probe")));
            QVERIFY(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QVERIFY2(probe.write("x") != 1, "a write went through: the fault is not in effect");
            probe.close();
            probe.remove();
            QtSettingsStore settings(dir.path());
            QVERIFY(closeMovedTo(settings, 1500));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        file.close();

        // The same run where writes go through changes the file: the one above
        // did try to write.
        {
            QtSettingsStore settings(dir.path());
            QVERIFY(closeMovedTo(settings, 1500));
        }
        QSettings stored(path, QSettings::IniFormat);
        QCOMPARE(stored.value("Settings/Top").toString(), QStringLiteral("1500"));
        QCOMPARE(stored.value("Settings/Left").toString(), QStringLiteral("1500"));
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
