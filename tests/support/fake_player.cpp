#include "support/fake_player.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tt::test {

std::string writeFakePlayer(const TempDir& dir, const std::string& name, const std::string& out)
{
    const auto path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << out
                        << ".part\n/bin/mv " << out << ".part " << out << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::string waitForFile(const std::string& path, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tt::test
