/*
 * Holds the platform-independent part of TcpSocket. The descriptor is moved out of the other
 * socket, and closed on destruction or reassignment. waitReady is the bounded, interruptible wait
 * that each platform's send and receive enter once the socket is full or empty. It waits in slices
 * through the platform's waitReadable or waitWritable and asks the interruption check between
 * them.
 */
#include "platform/tcp_socket.h"

#include <algorithm>
#include <utility>

namespace tt {

TcpSocket::~TcpSocket()
{
    close();
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_ioLimit(other.m_ioLimit),
      m_interruption(std::move(other.m_interruption))
{
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept
{
    // A self-move would be lost: close() sets m_fd to -1 before the value is taken from the same
    // object.
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_ioLimit = other.m_ioLimit;
        m_interruption = std::move(other.m_interruption);
    }
    return *this;
}

void TcpSocket::close()
{
    if (m_fd >= 0)
        closeNative(m_fd);
    m_fd = -1;
}

bool TcpSocket::waitReady(bool forWrite)
{
    // In slices, with the check between them; the check's own time moves the deadline, and
    // so does every byte the peer took from the send queue meanwhile.
    auto deadline = std::chrono::steady_clock::now() + m_ioLimit;
    long long unsent = unsentBytes();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        const auto slice = std::min(left, kInterruptionCheck);
        if (forWrite ? waitWritable(m_fd, slice) : waitReadable(m_fd, slice))
            return true;
        if (m_interruption) {
            const auto asked = std::chrono::steady_clock::now();
            if (m_interruption())
                return false;
            deadline += std::chrono::steady_clock::now() - asked;
        }
        const long long still = unsentBytes();
        // Example: 5000 bytes queued before a slice and 3000 after it mean the peer is still
        // taking bytes, so the full I/O limit restarts from now.
        if (still >= 0 && still < unsent)
            deadline = std::chrono::steady_clock::now() + m_ioLimit;
        unsent = still;
    }
}

} // namespace tt
