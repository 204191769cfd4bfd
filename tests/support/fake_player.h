#pragma once

#include "support/test_paths.h"

#include <chrono>
#include <string>

namespace tt::test {

// The arguments the player gets, one per line, as the fake player writes them.
inline const std::string kPlayerArgumentLines =
    "--verbose\n2\n-vvv\nudp://@224.0.0.1\n--width=400\n--height=300\n--one-instance\n"
    "--no-video-deco\n";

// A player stand-in in dir: a script that writes each argument on a line of its own to
// `out` (complete once the file exists). Returns its path.
std::string writeFakePlayer(const TempDir& dir, const std::string& name, const std::string& out);

// A player stand-in in dir that copies what it is fed to `out` as it reads it (the file
// appears at its start). Returns its path.
std::string writeInputRecorder(const TempDir& dir, const std::string& out);

// The file's contents once it exists, or "" when it did not appear within the limit.
std::string waitForFile(const std::string& path,
                        std::chrono::milliseconds limit = std::chrono::seconds(10));

} // namespace tt::test
