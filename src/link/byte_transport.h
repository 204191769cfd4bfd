#pragma once

#include <cstddef>

namespace tt {

// Where a connection's bytes go and come from when they do not go over its TCP socket:
// replies served from memory in receives of chosen sizes, to drive the reply readers
// through their own receive path.
class ByteTransport
{
public:
    virtual ~ByteTransport() = default;
    // As TcpSocket::send: the count sent, -1 on a failure.
    virtual long long send(const void* data, std::size_t size) = 0;
    // As TcpSocket::receive: at most size bytes; the count, 0 when closed, -1 on a failure.
    virtual long long receive(void* data, std::size_t size) = 0;
};

} // namespace tt
