#pragma once

#include "base/failure.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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

// Paths travel as UTF-8 text; these cross to the file system's own form (UTF-16 on Windows,
// so no name depends on the ANSI code page) and back.
std::filesystem::path localPath(const std::string& utf8);
std::string pathText(const std::filesystem::path& path);

// std::fopen for a UTF-8 path; null when it cannot be opened.
FileHandle openFile(const std::string& path, const char* mode);
// The same for reading, null also when path is not a regular file (a folder, a device).
FileHandle openRegularFile(const std::string& path);

// A new, empty file `prefix` + a unique ending, created only when no file has that name;
// its path, or nullopt when none could be made.
std::optional<std::string> createUniqueFile(const std::string& prefix);
// The same for a folder only this user may enter.
std::optional<std::string> createUniqueFolder(const std::string& prefix);

// The whole content of a file; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

// Creates or truncates a file for unbuffered writing; a symbolic link of that name is not
// followed. The descriptor, or -1.
int createFileForWriting(const std::string& path);
// Writes every byte to the descriptor, going on after an interrupted write; false on an
// error.
bool writeAll(int fd, const void* data, std::size_t size);
// Closes the descriptor; false when the last bytes could not be written.
bool closeFile(int fd);

// Writes bytes to path through a fresh temporary file beside it (synced to disk), renamed
// over the target only when every byte was written, so a failure leaves an older file
// intact. "File open error!" with the path when the temporary file cannot be created,
// "File write error!" when writing, syncing or renaming fails.
MaybeFailure writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                 std::size_t size);
MaybeFailure writeFileAtomically(const std::string& path, const std::string& bytes);

// Removes a file; a missing file is not an error. False when it exists and stays.
bool removeFile(const std::string& path);

} // namespace tt
