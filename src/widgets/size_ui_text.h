#pragma once

#include <QLocale>
#include <QString>

namespace tt {

// The locale the windows write numbers in: the language's decimal sign, no group separator,
// and Western digits in every language (the digits of channel numbers and of the values typed
// into the dialogs).
QLocale numberLocale();
// The language the numbers follow ("de", "ar", ...); the window language sets it.
void setNumberLanguage(const QString& code);

// A size as the windows show it: the language's unit names and decimal sign, the largest
// unit below 1024 of it, whole bytes without a decimal ("120 bytes", "1,5 Ko").
// decimals is 0 or 1 for the units above bytes.
QString sizeUiText(double bytes, int decimals);

// A size as the lower layers write it in English ("1.5 KB", "0.0 Byte") in the windows'
// form; null when english is no size.
QString sizeUiTextFromEnglish(const QString& english);

} // namespace tt
