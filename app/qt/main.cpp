#include "modes/modes.h"
#include "platform/qt/form_view.h"
#include "platform/qt/locale_separator.h"
#include "platform/qt/qt_program_end.h"
#include "platform/qt/qt_settings_store.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv); // Qt's own platform options only; the program reads no arguments
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANDEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orvandel"));
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/orvandel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QtSettingsStore settings;
    QtProgramEnd programEnd(settings);
    Form1 form(settings, programEnd, LocaleDecimalSeparator());
    Modes modes(form);
    form.start();

    FormView view(form);
    view.show();
    return QApplication::exec();
}
