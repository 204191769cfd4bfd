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

// One ICMP echo request, at most one second of waiting, any ICMP datagram counts as the
// answer. The address is resolved by the host-name resolver; "" is this computer.
class IcmpReachability : public Reachability
{
public:
    bool isReachable(const std::string& address) override;
};

} // namespace tt
