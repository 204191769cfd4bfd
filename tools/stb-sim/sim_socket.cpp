/*
 * Moves ownership between Fd objects, leaving the source holding -1.
 */
#include "sim_socket.h"

namespace tt::sim {

Fd& Fd::operator=(Fd&& other) noexcept
{
    if (this != &other)
        reset(other.release());
    return *this;
}

int Fd::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

} // namespace tt::sim
