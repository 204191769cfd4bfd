#pragma once

#include "base/clock.h"

#include <vector>

namespace tt::test {

// Records every wait and moves its time forward by it, without sleeping.
class FakeClock : public Clock
{
public:
    std::chrono::steady_clock::time_point now() const override { return m_now; }
    void sleepFor(std::chrono::milliseconds d) override
    {
        sleeps.push_back(d);
        m_now += d;
    }

    std::vector<std::chrono::milliseconds> sleeps;

private:
    std::chrono::steady_clock::time_point m_now{};
};

} // namespace tt::test
