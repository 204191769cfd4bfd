/*
 * Windows tests of starting a player and of finding one. startWithInput and startDetached run the
 * program at TT_ARGUMENT_RECORDER_PATH. As the expected texts show, it writes its arguments one
 * per line, then "--input--", then what arrived on its input, to the file named by TT_RECORD_TO.
 * waitForFile polls for that file. findPlayer is checked through a VLC install folder in the
 * registry, which VlcKey sets and restores, and through the TORIN_TWIN_PLAYER variable.
 */
#include "base/file_io.h"
#include "platform/system_player_launcher.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <thread>
#include <windows.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

// The file's contents once it exists; "" when it did not come within ten seconds.
std::string waitForFile(const std::string& path)
{
    // Polls every 10 ms until the file can be read or ten seconds pass; a file that never appears
    // gives "".
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!readWholeFile(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return readWholeFile(path).value_or("");
}

// Arguments that need care on a Windows command line: a dash, a space, embedded quotes, a trailing
// backslash, non-ASCII text and an empty string.
const std::vector<std::string> kAwkward = {
    "-", "two words", "say \"hi\"", "C:\\Program Files\\", "Tatort – Münster.ts", "",
};

std::string lines(const std::vector<std::string>& words)
{
    std::string text;
    for (const auto& word : words)
        text += word + "\n";
    return text;
}

TEST(WindowsPlayerStart, ArgumentsArriveAsGivenAndTheInputIsFed)
{
    test::TempDir dir;
    const auto out = dir.file("fed.txt");
    test::ScopedEnv record("TT_RECORD_TO", out.c_str());
    const int input = startWithInput(TT_ARGUMENT_RECORDER_PATH, kAwkward);
    ASSERT_GE(input, 0);
    EXPECT_TRUE(writePlayerInput(input, "stream ", 7));
    EXPECT_TRUE(writePlayerInput(input, "bytes", 5));
    closePlayerInput(input);
    // The two writes, of 7 and 5 bytes, arrive joined as "stream bytes" after the marker line.
    EXPECT_EQ(waitForFile(out), lines(kAwkward) + "--input--\nstream bytes");

    const auto detached = dir.file("detached.txt");
    test::ScopedEnv again("TT_RECORD_TO", detached.c_str());
    ASSERT_TRUE(startDetached(TT_ARGUMENT_RECORDER_PATH, kAwkward));
    // A detached start feeds nothing, so only the marker line follows the arguments.
    EXPECT_EQ(waitForFile(detached), lines(kAwkward) + "--input--\n");

    // A program that does not exist makes startDetached give false and startWithInput give -1.
    EXPECT_FALSE(startDetached(dir.file("no such player.exe"), {}));
    EXPECT_EQ(startWithInput(dir.file("no such player.exe"), {}), -1);
}

TEST(WindowsPlayerStart, APlayerThatEndsMakesTheWritesFail)
{
    test::TempDir dir;
    const auto out = dir.file("ended.txt");
    test::ScopedEnv record("TT_RECORD_TO", out.c_str());
    // The player ends right after recording its arguments.
    const int input = startWithInput(TT_ARGUMENT_RECORDER_PATH, {"--exit"});
    ASSERT_GE(input, 0);
    EXPECT_EQ(waitForFile(out), "--exit\n");
    const std::string chunk(64 * 1024, 'x');
    bool failed = false;
    // The test does not expect the first write to fail; it writes 64 KiB chunks until one fails or
    // ten seconds pass.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!failed && std::chrono::steady_clock::now() < deadline)
        failed = !writePlayerInput(input, chunk.data(), chunk.size());
    EXPECT_TRUE(failed);
    closePlayerInput(input);
}

// VLC's key in the machine's registry, put back as it was afterwards.
class VlcKey
{
public:
    // Reads InstallDir before the test changes it; m_old stays empty if the value cannot be read.
    // size is the buffer's length in bytes, as RegGetValueW expects.
    VlcKey()
    {
        wchar_t folder[MAX_PATH * 2];
        DWORD size = sizeof folder;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, kKey, L"InstallDir", RRF_RT_REG_SZ, nullptr, folder,
                         &size) == ERROR_SUCCESS)
            m_old = folder;
    }
    // Writes the old folder back, or deletes the value when there was none before.
    ~VlcKey()
    {
        if (m_old)
            set(*m_old);
        else
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"InstallDir");
    }
    bool set(const std::wstring& folder)
    {
        // The byte count includes the terminating null: a 10-character folder gives 22 bytes.
        return RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"InstallDir", REG_SZ, folder.c_str(),
                               static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    }

private:
    static constexpr const wchar_t* kKey = L"SOFTWARE\\VideoLAN\\VLC";
    std::optional<std::wstring> m_old;
};

// The folder name holds a non-ASCII dash, which checks that the registry folder survives
// conversion to a local path.
TEST(WindowsPlayerStart, VlcIsFoundThroughItsInstallFolderUnlessTheVariableNamesOne)
{
    test::TempDir dir;
    const std::string folder = dir.file("VideoLAN – VLC");
    ASSERT_TRUE(std::filesystem::create_directory(localPath(folder)));
    VlcKey key;
    if (!key.set(localPath(folder).native()))
        GTEST_SKIP() << "this user may not write HKEY_LOCAL_MACHINE";
    // With no TORIN_TWIN_PLAYER in effect, the registry's install folder decides.
    test::ScopedEnv none("TORIN_TWIN_PLAYER", nullptr);
    EXPECT_EQ(findPlayer(), std::nullopt) << "no vlc.exe in the folder";
    // Two bytes are enough: findPlayer only needs vlc.exe to exist in the folder.
    ASSERT_EQ(writeFileAtomically(folder + "/vlc.exe", "MZ"), std::nullopt);
    const auto found = findPlayer();
    ASSERT_TRUE(found);
    EXPECT_EQ(localPath(*found), localPath(folder) / L"vlc.exe");

    // A path named by the variable is returned as given and wins over the registry, even though no
    // such file exists.
    test::ScopedEnv chosen("TORIN_TWIN_PLAYER", "D:\\Players\\mpv.exe");
    EXPECT_EQ(findPlayer(), "D:\\Players\\mpv.exe");
}

} // namespace
} // namespace tt
