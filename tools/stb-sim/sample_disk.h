#pragma once

#include <string>

namespace tt::sim {

// Lays out a small sample disk in root: partitions sda1 and sda2 of one disk and sdb used
// whole, with nested folders, files of a few sizes (an empty one included), names with
// blanks, a sparse recording of 300 MiB, a symbolic link and a hidden file. Existing files of the
// same names are replaced.
bool makeSampleDisk(const std::string& root, std::string& error);

} // namespace tt::sim
