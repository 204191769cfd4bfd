#pragma once

#include "base/reachability.h"
#include "platform/icmp_echo.h"

#include <iostream>

namespace tt {

// One ICMP echo request, at most one second of waiting, any ICMP datagram counts as the
// answer. The address is resolved by the host-name resolver; "" is this computer.
// A user who may open neither ICMP socket cannot send an echo at all, where the receiver's
// own platform needs no privilege for it: the check is then skipped (the connection, with
// its own time limit, decides), and one line on `notes` says so, once.
class IcmpReachability : public Reachability
{
public:
    explicit IcmpReachability(IcmpSocketOpener open = openIcmpSocket,
                              std::ostream& notes = std::cerr);
    bool isReachable(const std::string& address) override;

private:
    IcmpSocketOpener m_open;
    std::ostream& m_notes;
    bool m_noted = false;
};

} // namespace tt
