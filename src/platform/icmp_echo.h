#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace tt {

// Sends one ICMP echo request (the packet as given, checksum included) to the address and
// waits at most `wait` for any ICMP datagram. A raw socket is tried first, then the
// unprivileged datagram ICMP socket; when neither may be opened the answer is no.
// The address text is resolved by the host-name resolver; an empty text means this computer
// (its loopback address, so that no name lookup is made).
bool icmpEchoAnswered(const std::string& address, std::span<const std::uint8_t> request,
                      std::chrono::milliseconds wait);

// Milliseconds since an arbitrary fixed point (system start), as a 32-bit tick.
std::uint32_t millisecondTick();

} // namespace tt
