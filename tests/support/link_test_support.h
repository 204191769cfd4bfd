#pragma once

#include "base/failure.h"
#include "link/link_options.h"

#include <chrono>
#include <string>

namespace tt::test {

// The handshake command that opens every channel and streaming exchange.
inline const std::string kHandshakeCommand = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";

// "127.<a>.<b>.1": each receiver test case listens on an address of its own.
std::string loopbackAddress(int a, int b);

// Link limits for tests: a receive waits at most `receive`, a connect at most 2 s.
LinkOptions quickLink(std::chrono::milliseconds receive = std::chrono::seconds(3));

// The text a caller would show for a failure; "" for none.
inline std::string shownText(const MaybeFailure& failure)
{
    return failure ? failure->text : std::string();
}

// A plain blocking TCP connection to address:7777, for the benchmarks' baselines; the
// descriptor is returned whether or not the connect succeeded.
int connectPlain(const char* address);

// True when this user may open a raw or a datagram ICMP socket.
bool icmpAllowed();

} // namespace tt::test
