/*
 * Runs ScriptedPeer's script on a worker thread. The constructor opens the listener and starts the
 * thread, which accepts one connection and plays the steps. It then records trailing bytes until
 * the client closes. Results live behind m_mutex and are read from the test thread through the
 * accessors. The atomic m_stop lets the destructor end every wait, and m_finished lets
 * waitFinished see the end. Each wait polls in kPoll slices, so a stop is noticed within about 20
 * ms.
 */
#include "support/scripted_peer.h"

#include "sim_socket.h"
#include "support/peer_socket.h"

#include <stdexcept>
#include <string>

namespace tt::test {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr auto kAcceptLimit = std::chrono::seconds(30);
constexpr auto kWaitReadLimit = std::chrono::seconds(10);

// Readable (or ended) within one poll interval.
bool readable(int fd)
{
    return sim::waitFor(fd, false, -1, kPoll) == sim::WaitResult::Ready;
}

} // namespace

ScriptedPeer::Step ScriptedPeer::expect(std::string command)
{
    return {Step::Kind::Expect, std::move(command), 0, {}};
}

ScriptedPeer::Step ScriptedPeer::expectBytes(std::size_t count)
{
    return {Step::Kind::ExpectBytes, {}, count, {}};
}

ScriptedPeer::Step ScriptedPeer::send(std::string bytes)
{
    return {Step::Kind::Send, std::move(bytes), 0, {}};
}

ScriptedPeer::Step ScriptedPeer::pause(std::chrono::milliseconds time)
{
    return {Step::Kind::Pause, {}, 0, time};
}

ScriptedPeer::Step ScriptedPeer::waitRead()
{
    return {Step::Kind::WaitRead, {}, 0, {}};
}

ScriptedPeer::Step ScriptedPeer::shutClientSends()
{
    return {Step::Kind::ShutClientSends, {}, 0, {}};
}

ScriptedPeer::Step ScriptedPeer::run(std::function<void()> action)
{
    // The action is assigned after construction; the initializer sets only the first four fields.
    Step step{Step::Kind::Run, {}, 0, {}};
    step.action = std::move(action);
    return step;
}

ScriptedPeer::Step ScriptedPeer::close()
{
    return {Step::Kind::Close, {}, 0, {}};
}

ScriptedPeer::ScriptedPeer(const std::string& address, std::vector<Step> steps)
    : m_steps(std::move(steps))
{
    std::string error;
    // The listening descriptor is taken out of its owner and closed by the destructor. Throwing
    // here happens before any thread exists, so none is left to join.
    m_listen = sim::listenOn(address.c_str(), 7777, error).release();
    if (m_listen < 0)
        throw std::runtime_error("scripted peer: " + error);
    // Started last, once m_listen and m_steps are set, because run reads both.
    m_thread = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    // The stop flag ends whatever loop the thread is in; joining before closing the listener keeps
    // the thread from using a closed socket.
    m_stop = true;
    m_thread.join();
    closePeerSocket(m_listen);
}

// Asks for at most the missing byte count, so bytes meant for the next step stay queued. Returns
// false on a stop, an end of stream or an error, leaving the partial bytes in out. A count of 0
// returns true at once.
bool ScriptedPeer::readExactly(int fd, std::size_t count, std::string& out)
{
    out.clear();
    std::string buffer(64 * 1024, '\0');
    while (out.size() < count) {
        if (m_stop)
            return false;
        if (!readable(fd))
            continue;
        const auto n =
            sim::receiveSome(fd, buffer.data(), std::min(buffer.size(), count - out.size()));
        if (n <= 0)
            return false;
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return true;
}

void ScriptedPeer::run()
{
    const auto acceptDeadline = std::chrono::steady_clock::now() + kAcceptLimit;
    int fd = -1;
    // The thread gives up after 30 s or a stop; fd then stays -1 and the peer finishes without
    // running any step.
    while (!m_stop && std::chrono::steady_clock::now() < acceptDeadline) {
        if (readable(m_listen)) {
            fd = acceptPeer(m_listen);
            break;
        }
    }
    if (fd < 0) {
        m_finished = true;
        return;
    }
    // Disabling Nagle sends each small send at once instead of holding it for an acknowledgement.
    setNoDelay(fd);

    bool open = true;
    for (const auto& step : m_steps) {
        if (!open || m_stop)
            break;
        switch (step.kind) {
        case Step::Kind::Expect:
        case Step::Kind::ExpectBytes: {
            // Expect reads exactly as many bytes as the expected text.
            const auto count = step.kind == Step::Kind::Expect ? step.bytes.size() : step.count;
            std::string got;
            const bool complete = readExactly(fd, count, got);
            std::lock_guard lock(m_mutex);
            // A short read or a different text goes to m_unexpected and ends the script. The code
            // then falls through to the silent recording loop.
            if (!complete || (step.kind == Step::Kind::Expect && got != step.bytes)) {
                m_matched = false;
                m_unexpected += got;
                open = false;
            } else {
                m_received.push_back(std::move(got));
            }
            break;
        }
        case Step::Kind::Send:
            if (!sendOnce(fd, step.bytes))
                open = false;
            break;
        case Step::Kind::Pause: {
            const auto until = std::chrono::steady_clock::now() + step.pause;
            while (!m_stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            break;
        }
        case Step::Kind::WaitRead: {
            // Everything sent was taken in by the client's end (nothing unacknowledged here)
            // and read from it (nothing queued there).
            const int client = clientEnd(fd);
            const auto until = std::chrono::steady_clock::now() + kWaitReadLimit;
            while (client >= 0 && !m_stop && std::chrono::steady_clock::now() < until) {
                bool failed = false;
                // A failed ioctl ends the wait instead of spinning for the full 10 s.
                if (clientReadAll(fd, client, failed) || failed)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            break;
        }
        case Step::Kind::Run:
            step.action();
            break;
        case Step::Kind::ShutClientSends:
            shutSends(clientEnd(fd));
            break;
        // Closing returns at once and skips the silent recording loop.
        case Step::Kind::Close:
            closePeerSocket(fd);
            fd = -1;
            m_finished = true;
            return;
        }
    }
    // Silent from here on: record anything else until the client closes.
    std::string buffer(64 * 1024, '\0');
    // This ends when the client closes (0) or a receive fails.
    while (!m_stop) {
        if (!readable(fd))
            continue;
        const auto n = sim::receiveSome(fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        std::lock_guard lock(m_mutex);
        m_unexpected.append(buffer.data(), static_cast<std::size_t>(n));
    }
    closePeerSocket(fd);
    // Set only after the socket is closed, so waitFinished never reports success while the
    // connection is still open.
    m_finished = true;
}

bool ScriptedPeer::waitFinished(std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!m_finished) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<std::string> ScriptedPeer::received() const
{
    std::lock_guard lock(m_mutex);
    // A copy is returned so the caller reads it without holding the lock.
    auto all = m_received;
    if (!m_unexpected.empty())
        all.push_back(m_unexpected);
    return all;
}

bool ScriptedPeer::scriptMatched() const
{
    std::lock_guard lock(m_mutex);
    return m_matched;
}

std::string ScriptedPeer::unexpected() const
{
    std::lock_guard lock(m_mutex);
    return m_unexpected;
}

} // namespace tt::test
