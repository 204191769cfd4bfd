#pragma once

#include <QString>

#include <string>

namespace tt {

// A message as the lower layers composed it (table texts, details, paths), in the user's
// language: each line that is a marked text, "text : value" or one of the message formats
// is translated; paths, numbers and anything else stay as they are.
QString messageUiText(const std::string& english);

// One marked text of a lower layer in the user's language.
QString uiText(const char* context, const std::string& english);

// A count with its noun as tr("%n file(s)", nullptr, n) gave it. English has no translation
// file, so the source's "(s)" would stay: there the text is one or many ("%1 file",
// "%1 files") with the count.
QString countUiText(const QString& shown, int n, const char* one, const char* many);

// A value (a size, a path, a name) to put into a translated text. In a right-to-left
// language it is isolated, taking its direction from its own first letter, so that it keeps
// its order: "4.0 GB" would otherwise read "GB 4.0" in an Arabic sentence.
QString valueText(const QString& value);

// A file dialog's filter ("Channel Backup File(*.ech)") as the dialog shows it: in a
// right-to-left language the pattern in parentheses stays a left-to-right value after the
// translated name, "(*.ech)" and not "(ech.*)". Qt still finds the pattern at the end.
QString fileFilterText(const QString& filter);

} // namespace tt
