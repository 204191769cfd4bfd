#pragma once

#include "base/clock.h"

#include <thread>

namespace tt {

// The real clock: the steady clock and a real sleep.
class SystemClock : public Clock
{
public:
    std::chrono::steady_clock::time_point now() const override
    {
        return std::chrono::steady_clock::now();
    }
    void sleepFor(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
};

} // namespace tt
