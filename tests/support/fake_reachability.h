#pragma once

#include "base/reachability.h"

#include <string>
#include <vector>

namespace tt::test {

// Answers every check with a fixed result and records the addresses asked about.
class FakeReachability : public Reachability
{
public:
    explicit FakeReachability(bool answers = true) : answers(answers) {}
    bool isReachable(const std::string& address) override
    {
        asked.push_back(address);
        return answers;
    }

    bool answers;
    std::vector<std::string> asked;
};

} // namespace tt::test
