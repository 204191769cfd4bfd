#pragma once

#include <chrono>

namespace tt {

// A moment as the user's clock shows it.
struct LocalTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime localTime(std::chrono::system_clock::time_point when);

} // namespace tt
