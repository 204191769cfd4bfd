/*
 * Polls every 10 ms for a file that a test program writes, then reads it as text, giving up once
 * the limit has passed.
 */
#include "support/fake_player.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tt::test {

std::string waitForFile(const std::string& path, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(localPath(path)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A file that never appeared cannot be opened, so the read yields "".
    std::ifstream in(localPath(path));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tt::test
