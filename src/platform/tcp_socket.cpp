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

bool TcpSocket::waitToReceive()
{
    if (!m_interruption)
        return waitReadable(m_fd, m_ioLimit);
    // In slices, with the check between them; the check's own time moves the deadline.
    auto deadline = std::chrono::steady_clock::now() + m_ioLimit;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        if (waitReadable(m_fd, std::min(left, kInterruptionCheck)))
            return true;
        const auto asked = std::chrono::steady_clock::now();
        if (m_interruption())
            return false;
        deadline += std::chrono::steady_clock::now() - asked;
    }
}

} // namespace tt
