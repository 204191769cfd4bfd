#pragma once

#include "base/reachability.h"

namespace tt {

// One ICMP echo request, at most one second of waiting, any ICMP datagram counts as the
// answer. The address is resolved by the host-name resolver; "" is this computer.
class IcmpReachability : public Reachability
{
public:
    bool isReachable(const std::string& address) override;
};

} // namespace tt
