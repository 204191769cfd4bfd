#pragma once

#include "sim_fault.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tt::sim {

// Reads up to n bytes into the buffer, returns how many (0 at the end).
using ByteSource = std::function<std::size_t(char*, std::size_t)>;

ByteSource memorySource(std::string_view bytes);

// One command being answered on a connection: its replies go out through here, with the
// faults that apply to the command.
class Exchange
{
public:
    using Pause = std::function<bool(std::chrono::milliseconds)>;

    // pause waits the given time and returns false when the simulator is stopping.
    Exchange(int fd, int wakeFd, std::vector<const Fault*> faults, Pause pause,
             std::chrono::milliseconds splitPause);

    bool closeAfter() const { return m_close || find(FaultKind::Close); }
    bool silentAfter() const { return find(FaultKind::Silent) != nullptr; }
    bool resetAfter() const { return find(FaultKind::Reset) != nullptr; }
    // A stalled reply leaves the connection open and unanswered.
    bool stalled() const { return m_stalled; }
    bool goneAfter() const { return find(FaultKind::Gone) != nullptr; }
    // Inverts the flip fault's byte of a file about to be stored, when there is one.
    void flipStored(std::vector<std::uint8_t>& data) const;
    // Ends the connection once the command is done.
    void drop() { m_close = true; }

    // True when reply number index will be replaced by a fault.
    bool replaced(int index) const { return replacement(index) != nullptr; }

    // Sends reply number index; false when it was replaced or could not be sent in full,
    // after which the command has no further effect.
    bool reply(int index, std::string_view text);
    bool send(int index, const ByteSource& source, std::uint64_t size);

    // Reads exactly size bytes of raw data, handing each piece to sink.
    bool receive(std::uint64_t size, const std::function<void(const char*, std::size_t)>& sink);

    bool pause(std::chrono::milliseconds time);

private:
    const Fault* find(FaultKind kind) const;
    const Fault* replacement(int index) const;
    bool fail();
    bool emit(int index, const ByteSource& source, std::uint64_t size, bool withExtra);
    // The piece size of data sent or received: a slow exchange moves about 20 pieces a
    // second, so its rate stays even.
    std::size_t pieceSize() const;
    // Holds the exchange back until count bytes are due at the slow rate; false when the
    // simulator is stopping.
    bool pace(std::uint64_t count);

    int m_fd;
    int m_wakeFd;
    std::vector<const Fault*> m_faults;
    Pause m_pause;
    std::chrono::milliseconds m_splitPause;
    bool m_close = false;
    bool m_stalled = false;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

} // namespace tt::sim
