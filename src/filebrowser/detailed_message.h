#pragma once

#include "base/message_table.h"

#include <string>

namespace tt {

// A table message and its detail (usually a path) joined by a blank line: "%s\n\n%s".
inline std::string detailedMessage(Msg message, const std::string& detail)
{
    return messageText(message) + "\n\n" + detail;
}

} // namespace tt
