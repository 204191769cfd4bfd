/*
 * Implements the reachability check with one echo request and one second of waiting, through the
 * injected socket opener. When ICMP is not permitted, the check answers true and writes a note to
 * the notes stream.
 */
#include "link/icmp_reachability.h"

#include "base/message_table.h"
#include "link/echo_request.h"

#include <chrono>
#include <utility>

namespace tt {

IcmpReachability::IcmpReachability(IcmpSocketOpener open, std::ostream& notes)
    : m_open(std::move(open)), m_notes(notes)
{
}

bool IcmpReachability::isReachable(const std::string& address)
{
    const auto request = nextEchoRequest();
    const auto result = sendIcmpEcho(address, request, std::chrono::seconds(1), m_open);
    if (result != EchoResult::NotPermitted)
        return result == EchoResult::Answered;
    // The note is written only on this object's first refusal.
    if (!m_noted) {
        m_noted = true;
        m_notes << modelName()
                << ": ICMP echo is not permitted for this user (raw and datagram ICMP sockets "
                   "refused); the receiver check is skipped and the connection decides\n"
                << std::flush;
    }
    return true;
}

} // namespace tt
