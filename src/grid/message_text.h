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

} // namespace tt
