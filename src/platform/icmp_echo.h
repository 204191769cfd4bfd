#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tt {

// Opens a socket as ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP) does: the
// descriptor, or -1 with errno set. Tests inject one that refuses. On Windows the echo goes
// through IcmpSendEcho, which needs no privilege: the opener is asked once (type 0) and
// only a refusal counts.
using IcmpSocketOpener = std::function<int(int type)>;
int openIcmpSocket(int type);

enum class EchoResult {
    Answered,
    NoAnswer,
    // Neither the raw nor the datagram ICMP socket may be opened (EPERM or EACCES on
    // both): this user cannot send an echo at all.
    NotPermitted,
};

// Sends one ICMP echo request (the packet as given, checksum included) to the address and
// waits at most `wait` for any ICMP datagram. A raw socket is tried first, then the
// unprivileged datagram ICMP socket; a socket that fails to open for another reason is no
// answer. The address text is resolved by the host-name resolver; an empty text means this
// computer (its loopback address, so that no name lookup is made).
EchoResult sendIcmpEcho(const std::string& address, std::span<const std::uint8_t> request,
                        std::chrono::milliseconds wait,
                        const IcmpSocketOpener& open = openIcmpSocket);

// Milliseconds since an arbitrary fixed point (system start), as a 32-bit tick.
std::uint32_t millisecondTick();

} // namespace tt
