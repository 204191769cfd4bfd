/*
 * Tests starting an external player program. It covers a detached start in a new session, an
 * environment variable that overrides the search on PATH, refusal of programs that cannot run, and
 * the arguments passed on a start. The fake players are shell scripts written into a temporary
 * folder that report back through files. The tests poll those files with deadlines, since the
 * started process runs on its own.
 */
#include "platform/system_player_launcher.h"
#include "support/fake_player.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

// The parent process id of a running process, from /proc.
long parentOf(long pid)
{
    // The second field of /proc/<pid>/stat is in parentheses and may hold blanks or ')', so
    // parsing starts after the last ')'; skipping ") " leaves the state letter, then the parent
    // pid.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    // An unreadable stat file leaves the line empty and gives -1.
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    char state;
    long parent;
    rest >> state >> parent;
    return parent;
}

TEST(PlayerLauncher, StartsDetachedInItsOwnSession)
{
    test::TempDir dir;
    const auto script = dir.file("player");
    const auto pidFile = dir.file("pid");
    // The script writes its pid to a .part file and then renames it, so the test never reads a
    // half-written number; exec keeps that pid for the sleep.
    std::ofstream(script) << "#!/bin/sh\necho $$ > " << pidFile << ".part\n/bin/mv " << pidFile
                          << ".part " << pidFile << "\nexec /bin/sleep 30\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    ASSERT_TRUE(startDetached(script, {"a b", "c"}));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Polls every 10ms for up to 10 seconds until the script has written its pid.
    while (!std::filesystem::exists(pidFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    long pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_NE(parentOf(pid), static_cast<long>(::getpid())) << "the player is not our child";
    // A session id different from the test's own shows the player was started in a session of its
    // own.
    EXPECT_NE(::getsid(static_cast<pid_t>(pid)), ::getsid(0));
    ::kill(static_cast<pid_t>(pid), SIGTERM);
}

TEST(PlayerLauncher, EnvironmentChoiceComesBeforePath)
{
    test::TempDir dir;
    // A folder named like the player on PATH must not be taken for a program.
    std::filesystem::create_directory(dir.path() / "vlc"); // a folder is not a program
    const test::ScopedEnv path("PATH", dir.str().c_str());
    {
        const test::ScopedEnv none("TORIN_TWIN_PLAYER", nullptr);
        EXPECT_EQ(findPlayer(), std::nullopt);
        EXPECT_FALSE(playerChosen());
    }
    const test::ScopedEnv chosen("TORIN_TWIN_PLAYER", "/opt/player");
    EXPECT_EQ(findPlayer(), "/opt/player");
    EXPECT_TRUE(playerChosen());
}

TEST(PlayerLauncher, AProgramThatCannotRunIsNotStarted)
{
    test::TempDir dir;
    const auto notExecutable = dir.file("player.txt");
    std::ofstream(notExecutable) << "#!/bin/sh\n";
    // Both a missing path and a file without execute permission must fail at once: false for the
    // detached start, -1 for the start with input.
    for (const auto& program : {std::string("/nonexistent/player"), notExecutable}) {
        EXPECT_FALSE(startDetached(program, {})) << program;
        EXPECT_EQ(startWithInput(program, {"-"}), -1) << program;
    }
}

TEST(PlayerLauncher, FindsVlcOnThePathAndStartsItWithTheArguments)
{
    test::TempDir dir;
    const test::ScopedEnv none("TORIN_TWIN_PLAYER", nullptr);
    const auto vlc = test::writeFakePlayer(dir, "vlc", dir.file("args"));
    // A folder that does not exist comes first on PATH and must be skipped on the way to the fake.
    const test::ScopedEnv path("PATH", ("/nonexistent:" + dir.str()).c_str());
    SystemPlayerLauncher launcher;
    EXPECT_EQ(launcher.findPlayer(), vlc);
    ASSERT_TRUE(
        launcher.startDetached(vlc, {"--verbose", "2", "-vvv", "udp://@224.0.0.1", "--width=400",
                                     "--height=300", "--one-instance", "--no-video-deco"}));
    EXPECT_EQ(test::waitForFile(dir.file("args")), test::kPlayerArgumentLines);
}

} // namespace
} // namespace tt
