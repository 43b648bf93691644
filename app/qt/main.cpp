#include "platform/qt/locale_separator.h"
#include "platform/qt/program_end.h"
#include "platform/qt/program_host.h"
#include "platform/qt/session_end.h"
#include "platform/qt/settings_store.h"
#include "program/program.h"
#include "window/window.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <string>
#include <string_view>
#include <vector>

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv); // takes Qt's own platform options out of the arguments
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdString());
    const std::vector<std::string_view> words(arguments.begin(), arguments.end());
    const WindowEntry& first = WindowEntryToStart(words);

    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANDEL_VERSION));
    QApplication::setDesktopFileName(QString::fromUtf8(first.launcherId.data(), qsizetype(first.launcherId.size())));
    QApplication::setWindowIcon(windowIcon());

    QtSettingsStore settings;
    QtProgramEnd programEnd(settings);
    Program program(settings, programEnd, LocaleDecimalSeparator());
    ProgramHost host(program);
    Window& window = program.start(first);
    // Ended by the session rather than the close box: stored as the close box stores.
    SessionEnd sessionEnd([&window] { window.close(); });
    return QApplication::exec();
}
