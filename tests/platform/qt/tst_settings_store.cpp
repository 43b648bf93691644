// Broken settings never stop the program from starting on a screen or from
// closing, and a store that cannot be written leaves the old file as it was.
#include "modes/modes.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program_end.h"
#include "platform/qt/qt_settings_store.h"
#include "window/form1.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program on the store, checks the window lies on the screen, closes it.
void runOnce(QtSettingsStore& settings)
{
    QtProgramEnd end(settings);
    Form1 form(settings, end, '.');
    Modes modes(form);
    form.start();
    FormView view(form);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(view.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4").arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height())));
    view.close();
    QVERIFY(end.hasEnded());
}

QString appFolder(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("Orvandel")); }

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
        QtSettingsStore settings(dir.path());
        const QByteArray old = "[Settings]\nTop=3000\nLeft=3000\n";
        {
            QVERIFY(QDir().mkpath(appFolder(dir)));
            QFile file(settings.filePath("Orvandel"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // An immutable folder refuses every write, even to root.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), appFolder(dir)}) != 0)
            QSKIP("this file system cannot make a folder immutable");
        QtProgramEnd end(settings);
        Form1 form(settings, end, '.');
        Modes modes(form);
        form.start();
        form.moveWindow(1500, 1500);
        form.close();
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), appFolder(dir)});
        QVERIFY(end.hasEnded());
        QFile file(settings.filePath("Orvandel"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
