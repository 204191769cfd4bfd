#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace tt::sim {

// A socket descriptor closed when it goes. On Windows it holds a SOCKET, whose value fits
// an int (kernel handles carry 32 significant bits).
class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

// A pipe (on Windows a connected loopback socket pair) whose read end becomes readable once
// wake() was called, so that blocking waits on sockets can be interrupted by stop().
class WakePipe
{
public:
    WakePipe();
    bool valid() const { return m_read.valid() && m_write.valid(); }
    int readFd() const { return m_read.get(); }
    void wake();

private:
    Fd m_read;
    Fd m_write;
};

enum class WaitResult { Ready, Woken, TimedOut, Error };

// Waits until fd is readable (or writable), the wake pipe fired, or the time is up
// (a negative time waits without limit).
WaitResult waitFor(int fd, bool forWrite, int wakeFd, std::chrono::milliseconds limit);

// Sends every byte unless the peer goes away or the wake pipe fires; false then.
bool sendAll(int fd, std::string_view bytes, int wakeFd);

// A listening TCP socket on address:port with SO_REUSEADDR; invalid Fd on failure, with
// the reason in error.
Fd listenOn(const char* address, unsigned short port, std::string& error);

// The next connection waiting on a listening socket; invalid when it went away.
Fd acceptConnection(int listener);

// Receives up to size bytes: how many, 0 when the peer closed, negative on an error.
long long receiveSome(int fd, char* buffer, std::size_t size);

// Makes the coming close of fd a reset (a zero linger time).
void resetOnClose(int fd);

} // namespace tt::sim
