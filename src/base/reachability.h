#pragma once

#include <string>

namespace tt {

// The check made before every receiver connection: does the address answer at all?
class Reachability
{
public:
    virtual ~Reachability() = default;
    virtual bool isReachable(const std::string& address) = 0;
};

} // namespace tt
