/*
 * Runs one simulated receiver. start() checks and loads everything the server needs, then starts a
 * thread that runs serve(). serve() accepts one connection at a time and hands it to
 * serveConnection(). serveConnection() reads each command, records it under the mutex, picks the
 * faults that fire for it and lets Connection answer it through an Exchange. stop() sets stopping
 * and writes to the wake socket, which ends any wait on the serving thread. The public accessors
 * read shared fields only under mutex. record() notifies changed when a command is logged, and
 * serve() does so when a connection finishes.
 */
#include "stb_sim.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "sim_connection.h"
#include "sim_database.h"
#include "sim_protocol.h"
#include "sim_state.h"

#include <array>
#include <filesystem>

namespace tt::sim {

namespace {

// One receive reads at most this many bytes. Further reads are joined only while the text is a
// strict prefix of a bare token.
constexpr std::size_t kCommandBuffer = 4096;
constexpr std::chrono::milliseconds kIdleRecheck{5};
// How long a command that stopped part-way through a token is waited for.
constexpr std::chrono::milliseconds kTokenRestWait{300};

// Commands without arguments; a received text that is a strict prefix of one of them is
// a command still arriving.
constexpr std::array<std::string_view, 11> kBareTokens = {
    "SIG_INFO_CHDATA",   "SIG_INFO_CHINDEX", "SIG_INFO_MENUDATA", "SIG_GET_CHDATA",
    "SIG_GET_CHINDEX",   "SIG_GET_MENUDATA", "SIG_CHN_START",     "SIG_UPDATE_CHANNEL",
    "SIG_GET_DISK_INFO", "SIG_MOUNT_END",    kHandshake,
};

// True when text could still grow into one of the bare tokens. Example: "SIG_GET_CH" is shorter
// than "SIG_GET_CHDATA" and matches its start, so the reader waits for more. "SIG_GET_CHDATA"
// itself is not a strict prefix, so it is taken at once.
bool isStrictPrefixOfToken(std::string_view text)
{
    for (auto token : kBareTokens) {
        if (text.size() < token.size() && token.substr(0, text.size()) == text)
            return true;
    }
    return false;
}

// Control bytes and the backslash escaped, so that one command stays one line.
std::string logLine(std::string_view command)
{
    // Example: "A", a carriage return and a backslash become "A\x0d\\". Bytes from 0x80 up are
    // copied unchanged.
    std::string out;
    for (char c : command) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7f)
            out += format("\\x%02x", byte);
        else
            out += c;
    }
    return out;
}

} // namespace

void SimState::serve()
{
    // stopping is looked at only between connections. A stop during a wait ends it through the
    // wake socket, since any result other than Ready breaks the loop.
    while (!stopping) {
        const auto ready =
            waitFor(listener.get(), false, wake.readFd(), std::chrono::milliseconds(-1));
        if (ready != WaitResult::Ready)
            break;
        Fd connection;
        {
            // Taken and counted at once, so that waitUntilIdle never sees a connection in
            // neither place.
            std::lock_guard lock(mutex);
            connection = acceptConnection(listener.get());
            // A failed accept, or one whose socket could not be made non-blocking, leaves accepted
            // unchanged. continue releases the lock and waits again.
            if (!connection.valid())
                continue;
            ++accepted;
        }
        serveConnection(connection.get());
        // Closed before finished is counted, so whoever sees finished rise also finds this
        // connection closed.
        connection.reset();
        std::lock_guard lock(mutex);
        ++finished;
        // Switched off: nothing listens any more, so a new connection is refused.
        if (gone)
            listener.reset();
        changed.notify_all();
        if (gone)
            break;
    }
}

// Log entry, file line and notification happen under one lock, so commandLog() and
// waitForCommands() never see one without the other. The flush puts each line in the file before
// the next command.
void SimState::record(const std::string& command)
{
    std::lock_guard lock(mutex);
    log.push_back(command);
    if (logFile.is_open()) {
        logFile << logLine(command) << '\n';
        logFile.flush();
    }
    changed.notify_all();
}

bool SimState::pause(std::chrono::milliseconds time)
{
    // Waits on the wake socket alone, which turns readable when wake() writes to it. Only a full
    // timeout gives true; Ready or Error gives false.
    return waitFor(wake.readFd(), false, -1, time) == WaitResult::TimedOut;
}

void SimState::serveConnection(int fd)
{
    Connection connection(*this);
    // Once set, later commands are still read and recorded, but they are neither matched against
    // faults nor answered.
    bool silent = false;
    std::vector<char> buffer(kCommandBuffer);
    for (;;) {
        if (waitFor(fd, false, wake.readFd(), std::chrono::milliseconds(-1)) != WaitResult::Ready)
            return;
        const auto n = receiveSome(fd, buffer.data(), buffer.size());
        if (n <= 0)
            return;
        std::string command(buffer.data(), static_cast<std::size_t>(n));
        // Keeps joining reads while the text is a strict prefix of a bare token. A timeout, a
        // wake, the end of the stream or an error stops the joining, and what arrived so far is
        // recorded as it is.
        while (isStrictPrefixOfToken(command)) {
            if (waitFor(fd, false, wake.readFd(), kTokenRestWait) != WaitResult::Ready)
                break;
            const auto more = receiveSome(fd, buffer.data(), buffer.size());
            if (more <= 0)
                break;
            command.append(buffer.data(), static_cast<std::size_t>(more));
        }
        record(command);
        if (silent)
            continue;

        std::vector<const Fault*> active;
        // Each fault whose match starts the command counts one more occurrence, even when it does
        // not fire. Occurrence 0 fires every time; occurrence 2 fires only on the second matching
        // command. The counts carry over between connections.
        for (std::size_t i = 0; i < options.faults.size(); ++i) {
            const auto& fault = options.faults[i];
            if (!command.starts_with(fault.match))
                continue;
            const int count = ++faultCounts[i];
            if (fault.occurrence == 0 || fault.occurrence == count)
                active.push_back(&fault);
        }
        Exchange exchange(
            fd, wake.readFd(), std::move(active),
            [this](std::chrono::milliseconds time) { return pause(time); }, options.splitPause);
        const bool open = connection.handle(command, exchange);
        // gone is read only by serve() once this connection has returned; serve() then closes the
        // listener.
        if (exchange.goneAfter())
            gone = true;
        if (exchange.resetAfter()) {
            // With a zero linger, the close that serve() makes next aborts the connection instead
            // of ending it normally.
            resetOnClose(fd);
            return;
        }
        if (!open)
            return;
        if (exchange.silentAfter() || exchange.stalled())
            silent = true;
    }
}

StbSim::StbSim(SimOptions options) : m(std::make_unique<SimState>(std::move(options))) {}

StbSim::~StbSim()
{
    stop();
}

bool StbSim::start(std::string* error)
{
    std::string reason;
    auto& o = m->options;
    if (!o.dbDir.empty()) {
        for (const auto& file : kFiles) {
            // The first file that cannot be read sets the reason and stops the loop. Every later
            // check is then skipped, because reason is no longer empty.
            if (!readImage(o.dbDir + "/" + file.name, imageOf(m->images, file.id))) {
                reason = "cannot read " + o.dbDir + "/" + file.name;
                break;
            }
        }
    } else if (o.images) {
        m->images = *o.images;
    } else {
        m->images = sampleImages(o.sampleSeed, o.sampleFull);
    }
    if (reason.empty() &&
        (m->images.chdata.size() != kChdataSize || m->images.chidx.size() != kChidxSize ||
         m->images.menudata.size() != kMenudataSize))
        reason = "channel images of the wrong size";
    std::error_code ec;
    // ec keeps a missing or unreadable folder from throwing; either case is reported as no disk
    // folder.
    if (reason.empty() && !o.diskDir.empty() &&
        !std::filesystem::is_directory(localPath(o.diskDir), ec))
        reason = "no disk folder " + o.diskDir;
    if (reason.empty() && !m->wake.valid())
        reason = "cannot create a pipe";
    if (reason.empty() && !o.logFile.empty()) {
        // Binary: one line feed per command on every system.
        m->logFile.open(localPath(o.logFile), std::ios::out | std::ios::trunc | std::ios::binary);
        if (!m->logFile)
            reason = "cannot write " + o.logFile;
    }
    if (reason.empty())
        m->listener = listenOn(o.address.c_str(), o.port, reason);
    if (!reason.empty()) {
        if (error)
            *error = reason;
        return false;
    }
    // Sized before the thread starts, because serveConnection indexes it by fault position.
    m->faultCounts.assign(o.faults.size(), 0);
    // The thread gets a raw pointer. The state outlives the thread because stop(), which the
    // destructor also calls, joins the thread first.
    m->thread = std::thread([state = m.get()] { state->serve(); });
    return true;
}

void StbSim::stop()
{
    // The thread is not joinable before a successful start or after an earlier stop, so a second
    // call, such as the one the destructor makes, does nothing.
    if (!m->thread.joinable())
        return;
    m->stopping = true;
    m->wake.wake();
    m->thread.join();
    m->listener.reset();
}

ChannelImages StbSim::images() const
{
    std::lock_guard lock(m->mutex);
    return m->images;
}

std::vector<std::string> StbSim::commandLog() const
{
    std::lock_guard lock(m->mutex);
    return m->log;
}

bool StbSim::waitForCommands(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m->mutex);
    return m->changed.wait_for(lock, limit, [&] { return m->log.size() >= count; });
}

std::size_t StbSim::finishedConnections() const
{
    std::lock_guard lock(m->mutex);
    return m->finished;
}

bool StbSim::waitForFinishedConnections(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m->mutex);
    return m->changed.wait_for(lock, limit, [&] { return m->finished >= count; });
}

bool StbSim::waitUntilIdle(std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(m->mutex);
    for (;;) {
        // A connection not yet accepted makes the listener readable; nothing signals its
        // arrival, so it is looked at again every few milliseconds.
        const bool waiting = waitFor(m->listener.get(), false, -1, std::chrono::milliseconds(0)) ==
                             WaitResult::Ready;
        // Idle means every accepted connection has finished and no connection waits in the
        // listener's queue.
        if (m->finished >= m->accepted && !waiting)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        m->changed.wait_for(lock, kIdleRecheck);
    }
}

std::optional<long long> StbSim::lastStreamPosition() const
{
    std::lock_guard lock(m->mutex);
    return m->streamPosition;
}

std::string StbSim::mountedDevice() const
{
    std::lock_guard lock(m->mutex);
    return m->mounted;
}

} // namespace tt::sim
