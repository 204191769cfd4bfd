#pragma once

#include "base/clock.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tt::test {

// A FakeClock that several threads may use at once (a worker and an animation): records
// every wait and moves its time forward by it, without sleeping.
class ThreadedFakeClock : public Clock
{
public:
    std::chrono::steady_clock::time_point now() const override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void sleepFor(std::chrono::milliseconds d) override
    {
        std::lock_guard lock(m_mutex);
        m_sleeps.push_back(d);
        m_now += d;
    }
    std::vector<std::chrono::milliseconds> sleeps() const
    {
        std::lock_guard lock(m_mutex);
        return m_sleeps;
    }
    long count(std::chrono::milliseconds d) const
    {
        std::lock_guard lock(m_mutex);
        return std::count(m_sleeps.begin(), m_sleeps.end(), d);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::chrono::milliseconds> m_sleeps;
    std::chrono::steady_clock::time_point m_now{};
};

} // namespace tt::test
