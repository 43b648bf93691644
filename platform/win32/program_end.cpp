#include "platform/win32/win32_program_end.h"

#include <windows.h>

void Win32ProgramEnd::endProgram()
{
    m_ended = true;
    PostQuitMessage(0);
}
