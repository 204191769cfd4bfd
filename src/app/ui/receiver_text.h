#pragma once

#include <QString>

#include <string>

namespace tt {

// Names in the receiver's files (channels, satellites, user lists, conditional-access
// systems) are single-byte Latin-1 texts, not UTF-8.
inline QString receiverText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tt
