#pragma once

#include <chrono>

namespace tt {

// Every fixed wait goes through this, so tests can run them without sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    virtual void sleepFor(std::chrono::milliseconds d) = 0;
};

} // namespace tt
