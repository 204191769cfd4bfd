#pragma once

#include "base/clock.h"

namespace tt {

// The steady clock and a real sleep.
class SystemClock : public Clock
{
public:
    std::chrono::steady_clock::time_point now() const override;
    void sleepFor(std::chrono::milliseconds d) override;
};

} // namespace tt
