#include "modes/modes.h"
#include "platform/qt/locale_separator.h"
#include "platform/qt/pipe_run_opener.h"
#include "platform/qt/pipe_run_window.h"
#include "platform/qt/program_end.h"
#include "platform/qt/session_end.h"
#include "platform/qt/settings_store.h"
#include "platform/qt/window_view.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// The window icon from raw RGBA pixels stored uncompressed in the program
// (scripts/render-icon.sh makes them from the PNGs): no image decoder or
// format plugin is loaded for it, which made up half of what the program's
// start-up cost beyond its window's.
QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QResource raw(QStringLiteral(":/icons/orvandel-%1.rgba").arg(size));
        if (raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != qint64(size) * size * 4)
            continue;
        // The pixels live in the binary for the whole run; QPixmap copies them anyway.
        const QImage image(raw.data(), size, size, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// The main window, the program as it always was; its fields' menus and Ctrl+R open the Pipe Run window.
int runMainWindow()
{
    QtSettingsStore settings;
    QtProgramEnd programEnd(settings);
    Form1 form(settings, programEnd, LocaleDecimalSeparator());
    Modes modes(form);
    form.start();

    WindowView view(form);
    PipeRunOpener pipeRun(settings, form, view);
    // Ended by the session rather than the close box: stored as the close box stores.
    SessionEnd sessionEnd([&form] { form.close(); });
    view.show();
    return QApplication::exec();
}

// The Pipe Run window alone (--pipe-run): closing it ends the program.
int runPipeRun()
{
    QApplication::setDesktopFileName(QStringLiteral("orvandel-pipe-run"));
    QtSettingsStore settings;
    QtProgramEnd programEnd(settings);
    PipeRunWindow window(settings, LocaleDecimalSeparator());
    QObject::connect(&window, &PipeRunWindow::closed, [&programEnd] { programEnd.endProgram(); });
    SessionEnd sessionEnd([&window] { window.close(); });
    window.bringToFront();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv); // takes Qt's own platform options out of the arguments
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANDEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orvandel"));
    QApplication::setWindowIcon(windowIcon());
    // Any other argument is ignored, as it always was.
    if (QCoreApplication::arguments().contains(QStringLiteral("--pipe-run")))
        return runPipeRun();
    return runMainWindow();
}
