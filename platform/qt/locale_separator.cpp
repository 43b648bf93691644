/*
 * Gives the decimal separator derived from the default locale's decimal point.
 */
#include "platform/qt/locale_separator.h"

#include "core/numeric_text.h"

#include <QLocale>

char LocaleDecimalSeparator() { return DecimalSeparatorFrom(QLocale().decimalPoint().toStdString()); }
