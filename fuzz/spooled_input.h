#pragma once

// The fuzz input as a spooled reply file, split by the program's own line reader. The
// pieces must give back the input: each at most 1022 bytes, ending at a line feed unless
// it is full or the last.
#include "filebrowser/spooled_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tt::fuzz {

inline void forEachSpooledInputLine(const std::uint8_t* data, std::size_t size,
                                    const LineHandler& handler)
{
    if (size == 0)
        return;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file)
        std::abort();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    bool stopped = false;
    forEachSpooledLine(file, [&](std::string_view piece) {
        const bool ended = !piece.empty() && piece.back() == '\n';
        if (piece.empty() || piece.size() > 1022 || input.substr(at, piece.size()) != piece ||
            piece.substr(0, piece.size() - 1).find('\n') != std::string_view::npos)
            std::abort();
        at += piece.size();
        if (!ended && piece.size() < 1022 && at != size)
            std::abort();
        stopped = !handler(piece);
        return !stopped;
    });
    std::fclose(file);
    if (!stopped && at != size)
        std::abort();
}

} // namespace tt::fuzz
