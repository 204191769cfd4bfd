/*
 * Runs the stbctl command-line tool against a simulated receiver that runs as a child process on
 * its own loopback address. Each test then checks stbctl's exit code, its stdout and stderr, the
 * files it writes and what the simulator logged. SimProcess starts the simulator with its log and
 * error files in the test's TempDir. ready() must succeed before stbctl is run, because it waits
 * for the simulator to report that it is listening. Every test first skips unless the user may
 * open ICMP sockets, and each test uses its own 127.44.x.1 address.
 */
#include "channeldb/backup_file.h"
#include "support/child_process.h"
#include "support/fake_player.h"
#include "support/link_test_support.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tt {
namespace {

using test::ChildProcess;
using test::readFile;
using test::runProgram;
using test::ScopedEnv;
using namespace std::chrono_literals;

// GTEST_SKIP returns from the test body, so when ICMP is unavailable nothing after this statement
// runs.
#define REQUIRE_ICMP()                                                                             \
    if (!test::icmpAllowed())                                                                      \
    GTEST_SKIP() << "neither raw nor datagram ICMP sockets are allowed for this user"

// A simulated receiver running as a child process on its own address.
struct SimProcess
{
    // The simulator's stderr goes to sim.err in the test's directory.
    SimProcess(const test::TempDir& dir, const std::string& address,
               std::vector<std::string> extra = {})
        : process(test::stbSimPath(), arguments(dir, address, std::move(extra)),
                  dir.file("sim.err"))
    {
    }
    // Builds "--addr <address> --log <dir>/sim.log" and appends extra after it, for example
    // {"--reply", "SIG_INFO_CHDATA=abc"}.
    static std::vector<std::string> arguments(const test::TempDir& dir, const std::string& address,
                                              std::vector<std::string> extra)
    {
        std::vector<std::string> args{"--addr", address, "--log", dir.file("sim.log")};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    // Blocks until the child prints "listening"; tests treat false as fatal through ASSERT_TRUE.
    bool ready() { return process.waitForOutput("listening"); }
    ChildProcess process;
};

// ping to a loopback address exits 0, while ping with no address exits 2 and prints usage on
// stderr.
TEST(StbctlReceiver, PingAnsweredAndUsage)
{
    REQUIRE_ICMP();
    EXPECT_EQ(runProgram(test::stbctlPath(), {"ping", "127.44.20.1"}).exitCode, 0);
    const auto bad = runProgram(test::stbctlPath(), {"ping"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("usage"), std::string::npos);
}

TEST(StbctlReceiver, StreamStartsThePlayer)
{
    REQUIRE_ICMP();
    test::TempDir dir;
    // The fake player writes the arguments it was started with to the file "args", which shows
    // that stream launched it.
    const ScopedEnv env("TORIN_TWIN_PLAYER",
                        test::writeFakePlayer(dir, "player", dir.file("args")).c_str());

    SimProcess sim(dir, "127.44.21.1");
    ASSERT_TRUE(sim.ready());
    const auto run = runProgram(test::stbctlPath(), {"stream", "127.44.21.1", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::waitForFile(dir.file("args")), test::kPlayerArgumentLines);
}

TEST(StbctlReceiver, StreamWithoutPlayerOrReceiver)
{
    REQUIRE_ICMP();
    test::TempDir dir;
    // Unsetting the player variable and limiting PATH to the empty temp directory leaves stbctl no
    // player to find.
    const ScopedEnv env("TORIN_TWIN_PLAYER", nullptr);
    const ScopedEnv path("PATH", dir.str().c_str());
    SimProcess sim(dir, "127.44.22.1");
    ASSERT_TRUE(sim.ready());
    auto run = runProgram(test::stbctlPath(), {"stream", "127.44.22.1", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Install VLC!\n");
    // Even though no player could be started, the receiver was still asked to start channel 3.
    EXPECT_NE(readFile(dir.file("sim.log")).find("SIG_STR_START|3"), std::string::npos);

    run = runProgram(test::stbctlPath(), {"stream", "127.44.23.1", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Connection failed!\n");
}

TEST(StbctlReceiver, DownloadUploadDownloadRoundTripsByteForByte)
{
    REQUIRE_ICMP();
    test::TempDir dir;
    SimProcess sim(dir, "127.44.24.1");
    ASSERT_TRUE(sim.ready());
    const auto stbctl = test::stbctlPath();

    auto run = runProgram(stbctl, {"download", "127.44.24.1", dir.file("first.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(" satellites, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" radio channels, PIN "), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "one summary line";

    // The test edits the PIN byte in menu data and flips bits in one channel-data byte, so the
    // upload changes both areas and the second download must show both changes.
    auto backup = readFile(dir.file("first.ech"));
    ASSERT_EQ(backup.size(), kBackupSize);
    backup[kBackupMenudataOffset + 86] = 0x2a; // the PIN
    backup[kBackupChdataOffset + 123456] ^= 0x5a;
    std::ofstream(dir.file("changed.ech"), std::ios::binary) << backup;

    run = runProgram(stbctl, {"upload", "127.44.24.1", dir.file("changed.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A successful upload prints nothing on stdout and only "Update STB" on stderr.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Update STB\n");

    run = runProgram(stbctl, {"download", "127.44.24.1", dir.file("second.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(readFile(dir.file("second.ech")) == backup);
    EXPECT_NE(readFile(dir.file("sim.log")).find("SIG_UPDATE_CHANNEL\n"), std::string::npos);
}

TEST(StbctlReceiver, FailuresPrintTheMessageAndLeaveNoFile)
{
    REQUIRE_ICMP();
    test::TempDir dir;
    // The simulator answers SIG_INFO_CHDATA with "abc", which stbctl reports as missing channel
    // data.
    SimProcess sim(dir, "127.44.25.1", {"--reply", "SIG_INFO_CHDATA=abc"});
    ASSERT_TRUE(sim.ready());
    const auto stbctl = test::stbctlPath();

    auto run = runProgram(stbctl, {"download", "127.44.25.1", dir.file("out.ech")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Channel data do not exist!\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.ech")));

    // A file too short to be a backup fails the version check, and the absence of SIG_SET in the
    // log shows nothing was sent.
    std::ofstream(dir.file("short.ech")) << "not a backup";
    run = runProgram(stbctl, {"upload", "127.44.25.1", dir.file("short.ech")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Version not matching!\n");
    EXPECT_EQ(readFile(dir.file("sim.log")).find("SIG_SET"), std::string::npos);
}

} // namespace
} // namespace tt
