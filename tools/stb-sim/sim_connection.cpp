/*
 * Answers the receiver protocol's commands for one connection. handle splits each command at its
 * first '|' into a token and an argument and dispatches it to one private method per command, and
 * each method answers through the Exchange. Uploaded channel files are kept per file id in
 * m_pending and are copied into the shared images only when SIG_UPDATE_CHANNEL arrives, so an
 * upload that no update follows leaves the served database as it was. The images, the stream
 * position and mount changes are touched under m_state.mutex, and disk work goes to m_state.disk.
 * handle decides from ex.closeAfter() whether the connection stays open.
 */
#include "sim_connection.h"

#include "sim_database.h"
#include "sim_disk_files.h"
#include "sim_state.h"

#include <cstdio>
#include <filesystem>

namespace tt::sim {

namespace {

// At most 19 digits, so toNumber cannot overflow 64 bits, since the largest such value,
// 9999999999999999999, is below 2^64. Empty text is refused, so an argument of "" never counts as
// zero.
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

// Called only on text that allDigits accepted; for example, "123" becomes ((0*10+1)*10+2)*10+3 =
// 123.
std::uint64_t toNumber(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

} // namespace

// For example, "SIG_STR_START|42" gives token "SIG_STR_START" and argument "42". Each command's
// match also checks whether a bar is present, so a command sent with or without a bar it does not
// expect falls through to SIG_UNKNOWN_COMMAND.
bool Connection::handle(const std::string& command, Exchange& ex)
{
    const auto bar = command.find('|');
    const std::string_view token = std::string_view(command).substr(0, bar);
    const std::string_view argument =
        bar == std::string::npos ? std::string_view() : std::string_view(command).substr(bar + 1);
    // bare tells "X" apart from "X|": both have an empty argument, but only the first is bare.
    const bool bare = bar == std::string::npos;

    if (token == "SIG_BACKUP_DATA_CHECK") {
        // The whole command, argument included, is compared against kHandshake. Any other argument
        // gets the error reply, and the connection stays open unless closeAfter says otherwise.
        ex.reply(1, command == kHandshake ? "SIG_BACKUP_DATA_OK" : "SIG_BACKUP_DATA_ERROR");
        return !ex.closeAfter();
    }
    // Each kFiles entry has its own info, get and set tokens. The first match answers and returns,
    // and continue moves on to the next file when none of the three matches.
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
            // The text is built from the images while the lock is held, and the reply is sent only
            // after the lock is released.
            text = channelDataFor(m_state.images, m_state.options.casListFirst);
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
        // The image is copied under the lock, so its bytes are sent from the copy with the lock
        // released.
        copy = imageOf(m_state.images, file.id);
    }
    const std::string_view bytes(reinterpret_cast<const char*>(copy.data()), copy.size());
    ex.reply(1, bytes);
}

// The declared size must equal the file's fixed size exactly. For a 1000-byte file, "1000" is
// taken, while "999" or "1e3" gets SIG_UPDATE_ERROR before any byte is read.
void Connection::setChannelFile(const FileCommands& file, std::string_view argument, Exchange& ex)
{
    // Only whole images are taken, so the database never changes size.
    if (!allDigits(argument) || toNumber(argument) != file.size) {
        ex.reply(1, "SIG_UPDATE_ERROR");
        return;
    }
    // If the first OK cannot be sent, no bytes are received.
    if (!ex.reply(1, "SIG_UPDATE_OK"))
        return;
    Image data;
    data.reserve(file.size);
    const bool received = ex.receive(file.size, [&](const char* bytes, std::size_t n) {
        data.insert(data.end(), bytes, bytes + n);
    });
    // A short or failed transfer leaves any earlier pending image of this file as it was.
    if (!received)
        return;
    ex.flipStored(data);
    // The image becomes pending only if the second OK goes out, and it replaces any earlier upload
    // of the same file that was not yet applied.
    if (ex.reply(2, "SIG_UPDATE_OK"))
        m_pending[static_cast<std::size_t>(file.id)] = std::move(data);
}

// Files that were never uploaded keep their current image. With nothing pending, the reply is
// still SIG_UPDATE_OK.
void Connection::updateChannel(Exchange& ex)
{
    // When ex.replaced(1) holds, an empty reply is sent and every pending image stays held.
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
            // The reset is needed because a moved-from optional still holds a value. Without it,
            // the same slot would be applied again on the next update.
            pending.reset();
            // The image is saved to disk only when a database folder is set and saving is enabled;
            // otherwise the change lasts only in memory.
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
    // The position is stored only when the channel table holds it. A refused one leaves the
    // previous streamPosition unchanged.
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
    // present is false when the disk folder path is empty.
    if (!m_state.disk.present()) {
        ex.reply(1, "SIG_DISK_INFO_ERROR");
        return;
    }
    // The end marker follows the table text directly, with nothing in between.
    ex.reply(1, m_state.disk.partitionTable() + "SIG_DISK_INFO_END");
}

void Connection::mount(const std::string& device, Exchange& ex)
{
    bool mounted = false;
    if (!ex.replaced(1)) {
        std::lock_guard lock(m_state.mutex);
        // m_state.mounted mirrors the disk's mounted device. A failed mount leaves both the disk
        // and this copy at the previous mount, since SimDisk::mount changes nothing on failure.
        mounted = m_state.disk.mount(device);
        m_state.mounted = m_state.disk.mountedDevice();
    }
    ex.reply(1, mounted ? "SIG_MOUNT_SUCCESS" : "SIG_MOUNT_ERROR");
}

void Connection::unmount(Exchange& ex)
{
    // On this branch an empty reply is sent; after a real unmount, no reply is sent here.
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
    // The listing text gets the end marker appended; an unusable path gets the error token
    // instead.
    ex.reply(1, text ? *text + "SIG_DISK_FILE_INFO_END" : "SIG_DISK_FILE_INFO_ERROR");
}

void Connection::shellCommand(std::string_view line, Exchange& ex)
{
    if (ex.replaced(1)) {
        ex.reply(1, {});
        return;
    }
    const auto output = m_state.disk.run(line);
    // mkdir, rm and mv produce empty output, so on success their reply is just
    // SIG_COMMAND_SUCCESS.
    ex.reply(1, output ? *output + "SIG_COMMAND_SUCCESS" : "SIG_COMMAND_ERROR");
}

void Connection::fileInfo(std::string_view path, Exchange& ex)
{
    // fileSize gives -1 when there is no regular file, so the reply is then the text "-1".
    ex.reply(1, std::to_string(m_state.disk.fileSize(path)));
}

void Connection::getFile(std::string_view path, Exchange& ex)
{
    const auto file = m_state.disk.fileToRead(path);
    // fileToRead has already required a regular file inside the mounted partition.
    std::FILE* in = file ? openDiskFile(*file, "rb") : nullptr;
    if (!in) {
        // No bytes can follow; closing tells the client at once.
        if (ex.replaced(1))
            ex.reply(1, {});
        else
            ex.drop();
        return;
    }
    std::error_code ec;
    // If the size cannot be read, 0 is passed as the size. The lambda reads chunks from in, which
    // is closed only after send returns.
    const auto size = std::filesystem::file_size(*file, ec);
    ex.send(
        1, [in](char* out, std::size_t n) { return std::fread(out, 1, n, in); }, ec ? 0 : size);
    std::fclose(in);
}

void Connection::setFile(std::string_view arguments, Exchange& ex)
{
    // The last bar separates the size, so the path may itself contain '|': "a|b|100" gives path
    // "a|b" and size "100". Without any bar, both parts are empty, and fileToWrite refuses the
    // empty path.
    const auto bar = arguments.rfind('|');
    const auto path = arguments.substr(0, bar == std::string_view::npos ? 0 : bar);
    const auto sizeText =
        bar == std::string_view::npos ? std::string_view() : arguments.substr(bar + 1);
    if (ex.replaced(1)) {
        ex.reply(1, {});
        return;
    }
    const auto target = m_state.disk.fileToWrite(path);
    // The file is opened, and so truncated by "wb", only after both the path and the size text
    // pass. A bad size therefore leaves an existing file untouched.
    std::FILE* out = target && allDigits(sizeText) ? openDiskFile(*target, "wb") : nullptr;
    if (!out) {
        ex.reply(1, "SIG_SET_FILE_ERROR");
        return;
    }
    const auto size = toNumber(sizeText);
    bool written = true;
    if (ex.reply(1, "SIG_SET_FILE_OK")) {
        const bool received = ex.receive(size, [&](const char* bytes, std::size_t n) {
            // After one write fails, written stays false and later chunks are still received but
            // no longer written.
            written = written && std::fwrite(bytes, 1, n, out) == n;
        });
        // fclose's result counts as well, since buffered bytes that fail to reach the file are
        // reported only there.
        written = std::fclose(out) == 0 && written;
        out = nullptr;
        // A broken transfer gets no second reply.
        if (received)
            ex.reply(2, written ? "SIG_SET_FILE_OK" : "SIG_SET_FILE_ERROR");
    }
    // Reached with out still open only when the first OK could not be sent. The file has then
    // already been truncated.
    if (out)
        std::fclose(out);
}

} // namespace tt::sim
