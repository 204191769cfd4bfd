#include "support/fake_player.h"

#include <cstdlib>
#include <filesystem>

namespace tt::test {
namespace {

// The argument recorder copied to dir as `file`, told through the environment (which the
// programs started from here inherit) where to write and in which of its modes.
std::string copyRecorder(const TempDir& dir, const std::string& file, const std::string& out,
                         bool argumentsOnly)
{
    const auto path = dir.file(file);
    std::filesystem::copy_file(localPath(TT_ARGUMENT_RECORDER_PATH), localPath(path));
    _wputenv_s(L"TT_RECORD_TO", localPath(out).c_str());
    // An empty value removes the variable.
    _wputenv_s(L"TT_RECORD_ARGUMENTS_ONLY", argumentsOnly ? L"1" : L"");
    _wputenv_s(L"TT_RECORD_INPUT_ONLY", argumentsOnly ? L"" : L"1");
    return path;
}

} // namespace

std::string writeFakePlayer(const TempDir& dir, const std::string& name, const std::string& out)
{
    return copyRecorder(dir, name + ".exe", out, true);
}

std::string writeInputRecorder(const TempDir& dir, const std::string& out)
{
    return copyRecorder(dir, "player.exe", out, false);
}

} // namespace tt::test
