#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

// Reads df output line by line (line feeds removed) up to the success token line. A line
// beginning with the mount argument is a data line; its fourth field (available 1024-byte
// blocks) is kept, a later data line replacing an earlier one.
class DfReader
{
public:
    explicit DfReader(std::string mountArgument) : m_mountArgument(std::move(mountArgument)) {}

    // False once the success token line was read.
    bool addLine(std::string_view line);

    bool ended() const { return m_ended; }
    // Available blocks × 1024, 0 when no data line matched.
    std::int64_t freeBytes() const;

private:
    std::string m_mountArgument;
    std::string m_available = "0";
    bool m_ended = false;
};

} // namespace tt
