#include "support/fake_player.h"

#include <filesystem>
#include <fstream>

namespace tt::test {

std::string writeFakePlayer(const TempDir& dir, const std::string& name, const std::string& out)
{
    const auto path = dir.file(name);
    // The lines go to out.part, which is then renamed, so out appears only once it holds every
    // line.
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << out
                        << ".part\n/bin/mv " << out << ".part " << out << "\n";
    // owner_all includes the execute bit, which running the script needs.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::string writeInputRecorder(const TempDir& dir, const std::string& out)
{
    const auto path = dir.file("player.sh");
    std::ofstream(path) << "#!/bin/sh\ncat > '" << out << "'\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

} // namespace tt::test
