#include "platform/win32/locale_separator.h"

#include "core/numeric_text.h"
#include "platform/win32/utf.h"

#include <windows.h>

char LocaleDecimalSeparator()
{
    wchar_t separator[8] = {}; // the locale allows up to three characters and the terminator
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0)
        return '.';
    return DecimalSeparatorFrom(Narrow(separator));
}
