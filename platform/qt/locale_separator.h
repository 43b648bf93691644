#pragma once

// The decimal separator results are written with, from the user's locale
// (QLocale(), which follows LC_NUMERIC): "," or ".".
char LocaleDecimalSeparator();
