/*
 * Implements Clock with the monotonic steady clock and a sleep that really blocks the calling
 * thread.
 */
#include "platform/system_clock.h"

#include <thread>

namespace tt {

std::chrono::steady_clock::time_point SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SystemClock::sleepFor(std::chrono::milliseconds d)
{
    std::this_thread::sleep_for(d);
}

} // namespace tt
