/*
 * Turns df output into a free-byte count: addLine keeps the available-blocks field of the last
 * line starting with the mount argument and stops at the success token, and freeBytes converts the
 * kept text.
 */
#include "filebrowser/df_parser.h"

#include "base/conversions.h"
#include "filebrowser/spooled_lines.h"

#include <algorithm>
#include <limits>

namespace tt {

bool DfReader::addLine(std::string_view raw)
{
    if (m_ended)
        return false;
    const std::string line = withoutLineFeeds(raw);
    if (line.rfind("SIG_COMMAND_SUCCESS", 0) == 0) {
        m_ended = true;
        return false;
    }
    if (m_mountArgument.empty() || line.rfind(m_mountArgument, 0) != 0)
        return true;
    std::string_view rest = line;
    std::string_view field;
    // After four takeField calls, field holds the fourth blank-separated field; a line with fewer
    // fields keeps the earlier value.
    for (int i = 0; i < 4; ++i) {
        field = takeField(rest);
        if (field.empty())
            return true;
    }
    m_available = std::string(field);
    return true;
}

std::int64_t DfReader::freeBytes() const
{
    const auto blocks = std::max<std::int64_t>(0, leadingDecimal64(m_available));
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // A block count above max/1024 saturates to the largest int64 instead of overflowing.
    return blocks > kMax / 1024 ? kMax : blocks * 1024;
}

} // namespace tt
