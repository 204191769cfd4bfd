/*
 * Platform-neutral helpers built on the per-platform primitives: reading a whole file through
 * openFile, and the string overload of the atomic write.
 */
#include "base/file_io.h"

namespace tt {

// The parts that need the operating system are in file_io_posix.cpp and file_io_windows.cpp.

std::optional<std::string> readWholeFile(const std::string& path)
{
    FileHandle file = openFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    std::size_t n = 0;
    // Loops until fread returns 0; an empty file gives an empty string, not nullopt.
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, n);
    // fread also returns 0 at end of file, so ferror tells a read failure from a normal end.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

MaybeFailure writeFileAtomically(const std::string& path, const std::string& bytes)
{
    return writeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               bytes.size());
}

} // namespace tt
