#include "stb_sim.h"

#include "app/conversions.h"
#include "sim_database.h"
#include "sim_disk.h"
#include "sim_socket.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace tt::sim {

namespace {

constexpr std::string_view kHandshake = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";
constexpr std::size_t kCommandBuffer = 4096;
constexpr std::size_t kDataChunk = 64 * 1024;
// Commands longer than this are not commands of this protocol.
constexpr std::size_t kCommandMax = 4096;
// How long a command that stopped part-way through a token is waited for.
constexpr std::chrono::milliseconds kTokenRestWait{300};
// Two acknowledgements with nothing sent in between are kept apart by this pause, so that
// the client reads them one at a time.
constexpr std::chrono::milliseconds kAckGap{100};

// Commands without arguments; a received text that is a strict prefix of one of them is
// a command still arriving.
constexpr std::array<std::string_view, 11> kBareTokens = {
    "SIG_INFO_CHDATA",
    "SIG_INFO_CHINDEX",
    "SIG_INFO_MENUDATA",
    "SIG_GET_CHDATA",
    "SIG_GET_CHINDEX",
    "SIG_GET_MENUDATA",
    "SIG_CHN_START",
    "SIG_UPDATE_CHANNEL",
    "SIG_GET_DISK_INFO",
    "SIG_MOUNT_END",
    "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999",
};

enum class FileId { Chdata, Chidx, Menudata };

struct FileCommands
{
    std::string_view info;
    std::string_view get;
    std::string_view set;
    FileId id;
    std::size_t size;
    const char* name;
};

constexpr std::array<FileCommands, 3> kFiles = {{
    {"SIG_INFO_CHDATA", "SIG_GET_CHDATA", "SIG_SET_CHDATA", FileId::Chdata, kChdataSize,
     kChdataFile},
    {"SIG_INFO_CHINDEX", "SIG_GET_CHINDEX", "SIG_SET_CHINDEX", FileId::Chidx, kChidxSize,
     kChidxFile},
    {"SIG_INFO_MENUDATA", "SIG_GET_MENUDATA", "SIG_SET_MENUDATA", FileId::Menudata, kMenudataSize,
     kMenudataFile},
}};

Image& imageOf(ChannelImages& images, FileId id)
{
    switch (id) {
    case FileId::Chdata:
        return images.chdata;
    case FileId::Chidx:
        return images.chidx;
    case FileId::Menudata:
        break;
    }
    return images.menudata;
}

bool allDigits(std::string_view text)
{
    if (text.empty() || text.size() > 19)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::uint64_t toNumber(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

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

// Reads up to n bytes into the buffer, returns how many (0 at the end).
using ByteSource = std::function<std::size_t(char*, std::size_t)>;

ByteSource memorySource(std::string_view bytes)
{
    return [bytes](char* out, std::size_t n) mutable {
        const auto count = std::min(n, bytes.size());
        std::copy_n(bytes.data(), count, out);
        bytes.remove_prefix(count);
        return count;
    };
}

} // namespace

struct SimState
{
    SimOptions options;
    SimDisk disk;
    WakePipe wake;
    Fd listener;
    std::thread thread;
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    ChannelImages images;
    std::vector<std::string> log;
    std::size_t finished = 0;
    std::optional<long long> streamPosition;
    std::string mounted;
    std::ofstream logFile;
    std::vector<int> faultCounts;

    explicit SimState(SimOptions o) : options(std::move(o)), disk(options.diskDir) {}

    void serve();
    void serveConnection(int fd);
    void record(const std::string& command)
    {
        std::lock_guard lock(mutex);
        log.push_back(command);
        if (logFile.is_open()) {
            logFile << logLine(command) << '\n';
            logFile.flush();
        }
        changed.notify_all();
    }
    bool pause(std::chrono::milliseconds time)
    {
        return waitFor(wake.readFd(), false, -1, time) == WaitResult::TimedOut;
    }
};

namespace {

// One command being answered: the faults that apply to it and what it did to the
// connection.
class Exchange
{
public:
    Exchange(int fd, int wakeFd, std::vector<const Fault*> faults,
             std::function<bool(std::chrono::milliseconds)> pause,
             std::chrono::milliseconds splitPause)
        : m_fd(fd), m_wakeFd(wakeFd), m_faults(std::move(faults)), m_pause(std::move(pause)),
          m_splitPause(splitPause)
    {
    }

    bool closeAfter() const { return m_close || has(FaultKind::Close); }
    bool silentAfter() const { return has(FaultKind::Silent); }
    void drop() { m_close = true; }

    // True when reply number index will be replaced by a fault.
    bool replaced(int index) const { return replacement(index) != nullptr; }

    // Sends reply number index; false when it was replaced or could not be sent in full,
    // after which the command has no further effect.
    bool reply(int index, std::string_view text)
    {
        return send(index, memorySource(text), text.size());
    }

    bool send(int index, const ByteSource& source, std::uint64_t size)
    {
        if (const auto* fault = replacement(index)) {
            emit(memorySource(fault->text), fault->text.size(), false);
            return false;
        }
        return emit(source, size, true);
    }

    // Reads exactly size bytes of raw data, handing each piece to sink.
    bool receive(std::uint64_t size, const std::function<bool(const char*, std::size_t)>& sink)
    {
        std::vector<char> buffer(kDataChunk);
        while (size > 0) {
            if (waitFor(m_fd, false, m_wakeFd, std::chrono::milliseconds(-1)) != WaitResult::Ready)
                return fail();
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(size, kDataChunk));
            const auto n = ::recv(m_fd, buffer.data(), want, 0);
            if (n <= 0)
                return fail();
            if (!sink(buffer.data(), static_cast<std::size_t>(n)))
                return fail();
            size -= static_cast<std::uint64_t>(n);
        }
        return true;
    }

    bool pause(std::chrono::milliseconds time) { return m_pause(time) || fail(); }

private:
    bool has(FaultKind kind) const { return find(kind) != nullptr; }
    const Fault* find(FaultKind kind) const
    {
        for (const auto* f : m_faults) {
            if (f->kind == kind)
                return f;
        }
        return nullptr;
    }
    const Fault* replacement(int index) const
    {
        for (const auto* f : m_faults) {
            if (f->kind == FaultKind::Reply && f->reply == index)
                return f;
        }
        return nullptr;
    }
    bool fail()
    {
        m_close = true;
        return false;
    }

    // Sends size bytes of source with the extra, split and cut faults applied.
    bool emit(const ByteSource& source, std::uint64_t size, bool withExtra)
    {
        const Fault* cut = find(FaultKind::Cut);
        const Fault* extra = withExtra ? find(FaultKind::Extra) : nullptr;
        const Fault* split = find(FaultKind::Split);
        std::uint64_t limit = size;
        if (cut)
            limit = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(cut->offset));
        const std::uint64_t total = limit + (extra && !cut ? extra->text.size() : 0);
        std::uint64_t splitAt = 0;
        if (split) {
            const long long at = split->offset == 0 ? static_cast<long long>(total / 2)
                                 : split->offset > 0
                                     ? split->offset
                                     : static_cast<long long>(total) + split->offset;
            if (at > 0 && static_cast<std::uint64_t>(at) < total)
                splitAt = static_cast<std::uint64_t>(at);
        }

        std::string chunk;
        std::uint64_t read = 0;
        std::uint64_t sent = 0;
        for (;;) {
            const auto want =
                static_cast<std::size_t>(std::min<std::uint64_t>(limit - read, kDataChunk));
            chunk.resize(want);
            const auto got = want > 0 ? source(chunk.data(), want) : 0;
            chunk.resize(got);
            read += got;
            const bool last = got == 0 || read >= limit;
            if (last && extra && !cut)
                chunk += extra->text;
            if (!chunk.empty()) {
                std::string_view piece = chunk;
                if (splitAt > sent && splitAt < sent + piece.size()) {
                    const auto first = static_cast<std::size_t>(splitAt - sent);
                    if (!sendAll(m_fd, piece.substr(0, first), m_wakeFd) || !pause(m_splitPause))
                        return false;
                    sent += first;
                    piece.remove_prefix(first);
                }
                if (!sendAll(m_fd, piece, m_wakeFd))
                    return fail();
                sent += piece.size();
            }
            if (last)
                break;
        }
        if (cut || read < limit)
            return fail();
        return true;
    }

    int m_fd;
    int m_wakeFd;
    std::vector<const Fault*> m_faults;
    std::function<bool(std::chrono::milliseconds)> m_pause;
    std::chrono::milliseconds m_splitPause;
    bool m_close = false;
};

} // namespace

namespace {

// The commands of one connection, answered against the simulator's state.
class Connection
{
public:
    explicit Connection(SimState& state) : m_state(state) {}

    // Answers one command; false when the connection is to be closed.
    bool handle(const std::string& command, Exchange& ex);

private:
    void channelFileSize(const FileCommands& file, Exchange& ex);
    void channelFileBytes(const FileCommands& file, Exchange& ex);
    void setChannelFile(const FileCommands& file, std::string_view argument, Exchange& ex);
    void updateChannel(Exchange& ex);
    void stream(std::string_view argument, Exchange& ex);
    void diskInfo(Exchange& ex);
    void mount(const std::string& device, Exchange& ex);
    void unmount(Exchange& ex);
    void listing(std::string_view path, Exchange& ex);
    void shellCommand(std::string_view line, Exchange& ex);
    void fileInfo(std::string_view path, Exchange& ex);
    void getFile(std::string_view path, Exchange& ex);
    void setFile(std::string_view arguments, Exchange& ex);

    SimState& m_state;
    std::array<std::optional<Image>, 3> m_pending;
};

bool Connection::handle(const std::string& command, Exchange& ex)
{
    const auto bar = command.find('|');
    const std::string_view token = std::string_view(command).substr(0, bar);
    const std::string_view argument =
        bar == std::string::npos ? std::string_view() : std::string_view(command).substr(bar + 1);
    const bool bare = bar == std::string::npos;

    if (token == "SIG_BACKUP_DATA_CHECK") {
        ex.reply(1, command == kHandshake ? "SIG_BACKUP_DATA_OK" : "SIG_BACKUP_DATA_ERROR");
        return !ex.closeAfter();
    }
    for (const auto& file : kFiles) {
        if (bare && token == file.info)
            channelFileSize(file, ex);
        else if (bare && token == file.get)
            channelFileBytes(file, ex);
        else if (!bare && token == file.set)
            setChannelFile(file, argument, ex);
        else
            continue;
        return !ex.closeAfter();
    }
    if (bare && token == "SIG_CHN_START") {
        std::string text;
        {
            std::lock_guard lock(m_state.mutex);
            text = channelDataFor(m_state.images);
        }
        ex.reply(1, text);
    } else if (bare && token == "SIG_UPDATE_CHANNEL") {
        updateChannel(ex);
    } else if (!bare && token == "SIG_STR_START") {
        stream(argument, ex);
    } else if (bare && token == "SIG_GET_DISK_INFO") {
        diskInfo(ex);
    } else if (!bare && token == "SIG_MOUNT_START") {
        mount(std::string(argument), ex);
    } else if (bare && token == "SIG_MOUNT_END") {
        unmount(ex);
    } else if (!bare && token == "SIG_GET_DISK_FILE_INFO") {
        listing(argument, ex);
    } else if (!bare && token == "SIG_COMMAND_START") {
        shellCommand(argument, ex);
    } else if (!bare && token == "SIG_GET_FILE_INFO") {
        fileInfo(argument, ex);
    } else if (!bare && token == "SIG_GET_FILE_START") {
        getFile(argument, ex);
    } else if (!bare && token == "SIG_SET_FILE_START") {
        setFile(argument, ex);
    } else {
        ex.reply(1, "SIG_UNKNOWN_COMMAND");
    }
    return !ex.closeAfter();
}

void Connection::channelFileSize(const FileCommands& file, Exchange& ex)
{
    std::size_t size;
    {
        std::lock_guard lock(m_state.mutex);
        size = imageOf(m_state.images, file.id).size();
    }
    ex.reply(1, std::to_string(size));
}

void Connection::channelFileBytes(const FileCommands& file, Exchange& ex)
{
    Image copy;
    {
        std::lock_guard lock(m_state.mutex);
        copy = imageOf(m_state.images, file.id);
    }
    const std::string_view bytes(reinterpret_cast<const char*>(copy.data()), copy.size());
    ex.reply(1, bytes);
}

void Connection::setChannelFile(const FileCommands& file, std::string_view argument, Exchange& ex)
{
    // Only whole images are taken, so the database never changes size.
    if (!allDigits(argument) || toNumber(argument) != file.size) {
        ex.reply(1, "SIG_UPDATE_ERROR");
        return;
    }
    if (!ex.reply(1, "SIG_UPDATE_OK"))
        return;
    Image data;
    data.reserve(file.size);
    const bool received = ex.receive(file.size, [&](const char* bytes, std::size_t n) {
        data.insert(data.end(), bytes, bytes + n);
        return true;
    });
    if (!received)
        return;
    if (ex.reply(2, "SIG_UPDATE_OK"))
        m_pending[static_cast<std::size_t>(file.id)] = std::move(data);
}

void Connection::updateChannel(Exchange& ex)
{
    if (ex.replaced(1)) {
        ex.reply(1, {});
        return;
    }
    {
        std::lock_guard lock(m_state.mutex);
        for (const auto& file : kFiles) {
            auto& pending = m_pending[static_cast<std::size_t>(file.id)];
            if (!pending)
                continue;
            imageOf(m_state.images, file.id) = std::move(*pending);
            pending.reset();
            if (!m_state.options.dbDir.empty() && m_state.options.saveToDb)
                writeImage(m_state.options.dbDir + "/" + file.name,
                           imageOf(m_state.images, file.id));
        }
    }
    ex.reply(1, "SIG_UPDATE_OK");
}

void Connection::stream(std::string_view argument, Exchange& ex)
{
    bool valid = false;
    if (allDigits(argument) && !ex.replaced(1)) {
        const auto position = static_cast<long long>(toNumber(argument));
        std::lock_guard lock(m_state.mutex);
        valid = isChannelPosition(m_state.images, position);
        if (valid)
            m_state.streamPosition = position;
    }
    ex.reply(1, valid ? "SIG_STR_SUCCESS" : "SIG_STR_ERROR");
}

void Connection::diskInfo(Exchange& ex)
{
    if (!m_state.disk.present()) {
        ex.reply(1, "SIG_DISK_INFO_ERROR");
        return;
    }
    ex.reply(1, m_state.disk.partitionTable() + "SIG_DISK_INFO_END");
}

void Connection::mount(const std::string& device, Exchange& ex)
{
    bool mounted = false;
    if (!ex.replaced(1)) {
        std::lock_guard lock(m_state.mutex);
        mounted = m_state.disk.mount(device);
        m_state.mounted = m_state.disk.mountedDevice();
    }
    ex.reply(1, mounted ? "SIG_MOUNT_SUCCESS" : "SIG_MOUNT_ERROR");
}

void Connection::unmount(Exchange& ex)
{
    if (ex.replaced(1)) {
        ex.reply(1, {});
        return;
    }
    std::lock_guard lock(m_state.mutex);
    m_state.disk.unmount();
    m_state.mounted.clear();
}

void Connection::listing(std::string_view path, Exchange& ex)
{
    const auto text = m_state.disk.listing(path);
    ex.reply(1, text ? *text + "SIG_DISK_FILE_INFO_END" : "SIG_DISK_FILE_INFO_ERROR");
}

void Connection::shellCommand(std::string_view line, Exchange& ex)
{
    if (ex.replaced(1)) {
        ex.reply(1, {});
        return;
    }
    const auto output = m_state.disk.run(line);
    ex.reply(1, output ? *output + "SIG_COMMAND_SUCCESS" : "SIG_COMMAND_ERROR");
}

void Connection::fileInfo(std::string_view path, Exchange& ex)
{
    ex.reply(1, std::to_string(m_state.disk.fileSize(path)));
}

void Connection::getFile(std::string_view path, Exchange& ex)
{
    const auto file = m_state.disk.fileToRead(path);
    std::FILE* in = file ? std::fopen(file->c_str(), "rb") : nullptr;
    if (!in) {
        // No bytes can follow; closing tells the client at once.
        if (ex.replaced(1))
            ex.reply(1, {});
        else
            ex.drop();
        return;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    ex.send(
        1, [in](char* out, std::size_t n) { return std::fread(out, 1, n, in); }, ec ? 0 : size);
    std::fclose(in);
}

void Connection::setFile(std::string_view arguments, Exchange& ex)
{
    const auto bar = arguments.rfind('|');
    const auto path = arguments.substr(0, bar == std::string_view::npos ? 0 : bar);
    const auto sizeText =
        bar == std::string_view::npos ? std::string_view() : arguments.substr(bar + 1);
    const auto target = m_state.disk.fileToWrite(path);
    std::FILE* out = target && allDigits(sizeText) ? std::fopen(target->c_str(), "wb") : nullptr;
    if (!out) {
        ex.reply(1, "SIG_SET_FILE_ERROR");
        return;
    }
    const auto size = toNumber(sizeText);
    bool written = true;
    if (ex.reply(1, "SIG_SET_FILE_OK")) {
        const bool received = ex.receive(size, [&](const char* bytes, std::size_t n) {
            written = written && std::fwrite(bytes, 1, n, out) == n;
            return true;
        });
        written = std::fclose(out) == 0 && written;
        out = nullptr;
        if (received && (size > 0 || ex.pause(kAckGap)))
            ex.reply(2, written ? "SIG_SET_FILE_OK" : "SIG_SET_FILE_ERROR");
    }
    if (out)
        std::fclose(out);
}

} // namespace

void SimState::serve()
{
    while (!stopping) {
        const auto ready =
            waitFor(listener.get(), false, wake.readFd(), std::chrono::milliseconds(-1));
        if (ready != WaitResult::Ready)
            break;
        Fd connection(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.valid())
            continue;
        serveConnection(connection.get());
        connection.reset();
        std::lock_guard lock(mutex);
        ++finished;
        changed.notify_all();
    }
}

void SimState::serveConnection(int fd)
{
    Connection connection(*this);
    bool silent = false;
    std::vector<char> buffer(kCommandBuffer);
    for (;;) {
        if (waitFor(fd, false, wake.readFd(), std::chrono::milliseconds(-1)) != WaitResult::Ready)
            return;
        const auto n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            return;
        std::string command(buffer.data(), static_cast<std::size_t>(n));
        while (isStrictPrefixOfToken(command) && command.size() < kCommandMax) {
            if (waitFor(fd, false, wake.readFd(), kTokenRestWait) != WaitResult::Ready)
                break;
            const auto more = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (more <= 0)
                break;
            command.append(buffer.data(), static_cast<std::size_t>(more));
        }
        record(command);
        if (silent)
            continue;

        std::vector<const Fault*> active;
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
        if (!connection.handle(command, exchange))
            return;
        if (exchange.silentAfter())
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
    if (reason.empty() && !m->wake.valid())
        reason = "cannot create a pipe";
    if (reason.empty() && !o.logFile.empty()) {
        m->logFile.open(o.logFile, std::ios::out | std::ios::trunc);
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
    m->faultCounts.assign(o.faults.size(), 0);
    m->thread = std::thread([state = m.get()] { state->serve(); });
    return true;
}

void StbSim::stop()
{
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
