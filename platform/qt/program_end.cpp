/*
 * Marks the end, flushes every settings file, then leaves the event loop.
 */
#include "platform/qt/program_end.h"

#include "platform/qt/settings_store.h"

#include <QCoreApplication>

void QtProgramEnd::endProgram()
{
    m_ended = true;
    m_store.sync();
    QCoreApplication::exit(0);
}
