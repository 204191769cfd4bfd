/*
 * Turns a system-clock moment into the user's local calendar fields through localtime_r, which
 * fills a caller's struct instead of a shared one.
 */
#include "platform/local_time.h"

#include <ctime>

namespace tt {

LocalTime localTime(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    // On failure the defaults, 1970-01-01 00:00:00, are returned.
    if (!localtime_r(&t, &parts))
        return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

} // namespace tt
