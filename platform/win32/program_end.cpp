/*
 * Ends the program by posting WM_QUIT to the message loop.
 */
#include "platform/win32/program_end.h"

#include <windows.h>

void Win32ProgramEnd::endProgram() { PostQuitMessage(0); }
