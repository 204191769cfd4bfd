#include "support/fake_player.h"

#include <cstdlib>
#include <filesystem>

namespace tt::test {

std::string writeFakePlayer(const TempDir& dir, const std::string& name, const std::string& out)
{
    // The argument recorder under the player's name, told (through the environment, which
    // the programs started from here inherit) to write its arguments only.
    const auto path = dir.file(name + ".exe");
    std::filesystem::copy_file(localPath(TT_ARGUMENT_RECORDER_PATH), localPath(path));
    _wputenv_s(L"TT_RECORD_TO", localPath(out).c_str());
    _wputenv_s(L"TT_RECORD_ARGUMENTS_ONLY", L"1");
    _wputenv_s(L"TT_RECORD_INPUT_ONLY", L"");
    return path;
}

std::string writeInputRecorder(const TempDir& dir, const std::string& out)
{
    const auto path = dir.file("player.exe");
    std::filesystem::copy_file(localPath(TT_ARGUMENT_RECORDER_PATH), localPath(path));
    _wputenv_s(L"TT_RECORD_TO", localPath(out).c_str());
    _wputenv_s(L"TT_RECORD_ARGUMENTS_ONLY", L"");
    _wputenv_s(L"TT_RECORD_INPUT_ONLY", L"1");
    return path;
}

} // namespace tt::test
