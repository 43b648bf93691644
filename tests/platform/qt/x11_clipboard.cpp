/*
 * Reads the X clipboard with an xclip process and returns its text as UTF-8, or a reason in angle
 * brackets.
 */
#include "x11_clipboard.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

QString ClipboardOfX()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForStarted())
        return QStringLiteral("<xclip did not start>");
    // The event loop must run meanwhile: this program serves the selection.
    QDeadlineTimer deadline(5000);
    // Waits in 10 ms steps, for at most five seconds, until xclip ends.
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    if (xclip.state() != QProcess::NotRunning)
        return QStringLiteral("<xclip did not finish>");
    // Only standard output is read; xclip's error output is left out.
    return QString::fromUtf8(xclip.readAllStandardOutput());
}
