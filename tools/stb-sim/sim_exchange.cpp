/*
 * Sends a command's replies and receives its raw data over one socket, applying the faults that
 * match the command. reply and send first check whether a Reply fault replaces the numbered reply.
 * Otherwise emit reads the source in pieces, trims it for Cut and Stall, appends Extra bytes,
 * splits once for Split and paces the bytes for Slow. fail marks the connection to close, and a
 * Stall sets the flag stalled reports. Every wait goes through the wake descriptor or the Pause
 * callback, so a stopping simulator ends a transfer early.
 */
#include "sim_exchange.h"

#include "sim_socket.h"

#include <algorithm>
#include <string>

namespace tt::sim {

namespace {

// The largest piece read from a source or from the socket at once, and the piece size when no Slow
// fault applies.
constexpr std::size_t kDataChunk = 256 * 1024;

} // namespace

ByteSource memorySource(std::string_view bytes)
{
    // The lambda keeps its own copy of the view and advances it, so each call continues where the
    // last one stopped; the viewed bytes must outlive the source.
    return [bytes](char* out, std::size_t n) mutable {
        const auto count = std::min(n, bytes.size());
        std::copy_n(bytes.data(), count, out);
        bytes.remove_prefix(count);
        return count;
    };
}

Exchange::Exchange(int fd, int wakeFd, std::vector<const Fault*> faults, Pause pause,
                   std::chrono::milliseconds splitPause)
    : m_fd(fd), m_wakeFd(wakeFd), m_faults(std::move(faults)), m_pause(std::move(pause)),
      m_splitPause(splitPause)
{
}

bool Exchange::reply(int index, std::string_view text)
{
    return send(index, memorySource(text), text.size());
}

bool Exchange::send(int index, const ByteSource& source, std::uint64_t size)
{
    // A replaced reply sends the fault's text without Extra bytes and returns false even when it
    // went out whole, so the command goes no further.
    if (const auto* fault = replacement(index)) {
        emit(index, memorySource(fault->text), fault->text.size(), false);
        return false;
    }
    return emit(index, source, size, true);
}

bool Exchange::receive(std::uint64_t size,
                       const std::function<void(const char*, std::size_t)>& sink)
{
    const std::size_t pieceBytes = pieceSize();
    std::vector<char> buffer(pieceBytes);
    std::uint64_t received = 0;
    while (received < size) {
        // Waits without a time limit until data arrives; a wake or an error marks the connection
        // to close.
        if (waitFor(m_fd, false, m_wakeFd, std::chrono::milliseconds(-1)) != WaitResult::Ready)
            return fail();
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(size - received, pieceBytes));
        // Never reads past size, so bytes of the next command stay in the socket.
        const auto n = receiveSome(m_fd, buffer.data(), want);
        if (n <= 0)
            return fail();
        sink(buffer.data(), static_cast<std::size_t>(n));
        received += static_cast<std::uint64_t>(n);
        if (!pace(received))
            return false;
    }
    return true;
}

bool Exchange::pause(std::chrono::milliseconds time)
{
    // A stopping simulator also marks the connection to close.
    return m_pause(time) || fail();
}

void Exchange::flipStored(std::vector<std::uint8_t>& data) const
{
    const Fault* flip = find(FaultKind::Flip);
    if (!flip || data.empty())
        return;
    const auto size = static_cast<long long>(data.size());
    // 0 picks the middle, a positive offset counts from the start and a negative one from the end;
    // e.g. 10 bytes with offset -1 give index 9, and an offset past the end clamps to the last
    // byte.
    long long at = flip->offset == 0  ? size / 2
                   : flip->offset > 0 ? flip->offset
                                      : size + flip->offset;
    at = std::clamp<long long>(at, 0, size - 1);
    data[static_cast<std::size_t>(at)] ^= 0xff;
}

const Fault* Exchange::find(FaultKind kind) const
{
    for (const auto* f : m_faults) {
        if (f->kind == kind)
            return f;
    }
    return nullptr;
}

const Fault* Exchange::replacement(int index) const
{
    for (const auto* f : m_faults) {
        if (f->kind == FaultKind::Reply && f->reply == index)
            return f;
    }
    return nullptr;
}

std::size_t Exchange::pieceSize() const
{
    const Fault* slow = find(FaultKind::Slow);
    if (!slow)
        return kDataChunk;
    // offset is in KiB a second and each piece is a twentieth of that, clamped from 1 to
    // kDataChunk; e.g. 100 KiB/s gives 5120-byte pieces.
    const auto perSecond = static_cast<std::uint64_t>(slow->offset) * 1024;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(perSecond / 20, 1, kDataChunk));
}

bool Exchange::pace(std::uint64_t count)
{
    const Fault* slow = find(FaultKind::Slow);
    if (!slow)
        return true;
    const auto perSecond = static_cast<std::uint64_t>(slow->offset) * 1024;
    // Bytes fall due at an even rate counted from construction; e.g. at 100 KiB/s, 51200 bytes are
    // due 500 ms after the start. parseFault keeps offset at 1 or more, so perSecond is not zero
    // there.
    const auto due = m_started + std::chrono::milliseconds(count * 1000 / perSecond);
    const auto now = std::chrono::steady_clock::now();
    if (due <= now)
        return true;
    return pause(std::chrono::ceil<std::chrono::milliseconds>(due - now));
}

bool Exchange::fail()
{
    m_close = true;
    return false;
}

// Sends size bytes of source with the extra, split and cut faults applied; the extra
// bytes go out in the same send as the last data, as one chunk would bring them.
bool Exchange::emit(int index, const ByteSource& source, std::uint64_t size, bool withExtra)
{
    const Fault* cut = find(FaultKind::Cut);
    // A stall holds back the reply it names: the first, or a set's final acknowledgement.
    const Fault* stall = find(FaultKind::Stall);
    if (stall && stall->reply != index)
        stall = nullptr;
    // Extra only rides on a real reply that is sent in full, so never with Cut or Stall.
    const Fault* extra = withExtra && !cut && !stall ? find(FaultKind::Extra) : nullptr;
    const Fault* split = find(FaultKind::Split);
    std::uint64_t limit = size;
    if (cut)
        limit = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(cut->offset));
    if (stall)
        limit = std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(stall->offset));
    const std::size_t pieceBytes = pieceSize();
    const std::uint64_t total = limit + (extra ? extra->text.size() : 0);
    std::uint64_t splitAt = 0;
    if (split) {
        const auto whole = static_cast<long long>(total);
        // The split point counts over the data plus the extra bytes; e.g. 100 bytes with offset 0
        // split after 50, and a point at 0 or past the end sends in one piece.
        const long long at = split->offset == 0  ? whole / 2
                             : split->offset > 0 ? split->offset
                                                 : whole + split->offset;
        if (at > 0 && at < whole)
            splitAt = static_cast<std::uint64_t>(at);
    }

    std::string chunk;
    std::uint64_t read = 0;
    std::uint64_t sent = 0;
    for (;;) {
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(limit - read, pieceBytes));
        chunk.resize(want);
        // A zero want skips the source call, so the Extra bytes can still go out with an empty
        // reply.
        const auto got = want > 0 ? source(chunk.data(), want) : 0;
        chunk.resize(got);
        read += got;
        // An empty read ends the loop when the source runs dry before limit.
        const bool last = got == 0 || read >= limit;
        if (last && extra)
            chunk += extra->text;
        std::string_view piece = chunk;
        // The piece that spans the split point goes out in two sends with the split pause between;
        // once sent passes the point, no further piece splits.
        if (splitAt > sent && splitAt < sent + piece.size()) {
            const auto first = static_cast<std::size_t>(splitAt - sent);
            if (!sendAll(m_fd, piece.substr(0, first), m_wakeFd))
                return fail();
            if (!pause(m_splitPause))
                return false;
            sent += first;
            piece.remove_prefix(first);
        }
        if (!sendAll(m_fd, piece, m_wakeFd))
            return fail();
        sent += piece.size();
        if (!pace(sent))
            return false;
        if (last)
            break;
    }
    // A source that ended early (a file that shrank) leaves the client short of bytes.
    if (cut || read < limit)
        return fail();
    // A stall returns false after the partial reply and leaves the connection open.
    if (stall) {
        m_stalled = true;
        return false;
    }
    return true;
}

} // namespace tt::sim
