#pragma once

#include "base/failure.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace tt {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
// A stdio file closed on every path.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The whole content of a file; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

// Writes every byte to the descriptor, going on after an interrupted write; false on an
// error.
bool writeAll(int fd, const void* data, std::size_t size);

// Writes bytes to path through a fresh temporary file beside it (synced to disk), renamed
// over the target only when every byte was written, so a failure leaves an older file
// intact. "File open error!" when the temporary file cannot be created, "File write
// error!" when writing, syncing or renaming fails.
MaybeFailure writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                 std::size_t size);
MaybeFailure writeFileAtomically(const std::string& path, const std::string& bytes);

// Removes a file; a missing file is not an error. False when it exists and stays.
bool removeFile(const std::string& path);

} // namespace tt
