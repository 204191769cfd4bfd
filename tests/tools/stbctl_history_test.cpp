/*
 * Checks stbctl's history of channel database transfers. Download and upload store each state as
 * an ordinary backup in a per-receiver folder under the data home. The history command lists
 * entries newest first, one tab-separated line each with path, time, kind and channel count.
 * HistoryHome points the data and config environment variables at a temporary folder for the
 * test's lifetime, Sim starts the receiver simulator on its own address, and historyLines parses
 * the listing into Line records. Tests that transfer to the simulator are skipped where ICMP
 * sockets may not be opened.
 */
#include "channeldb/backup_file.h"
#include "channeldb/db_layout.h"
#include "sample_db/sample_database.h"
#include "support/child_process.h"
#include "support/link_test_support.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

namespace tt {
namespace {

using test::ChildProcess;
using test::runProgram;
using test::ScopedEnv;

// Expands to an unbraced if, so it must stand as a statement of its own at the top of a test.
#define REQUIRE_ICMP()                                                                             \
    if (!test::icmpAllowed())                                                                      \
    GTEST_SKIP() << "neither raw nor datagram ICMP sockets are allowed for this user"

// stbctl with its history and settings in a folder of the test's own.
struct HistoryHome
{
    test::TempDir dir;
    // The XDG and Windows data variables point at the same folder, so root() finds the history on
    // either platform.
    ScopedEnv data{"XDG_DATA_HOME", dir.file("data").c_str()};
    ScopedEnv windowsData{"LOCALAPPDATA", dir.file("data").c_str()};
    ScopedEnv config{"XDG_CONFIG_HOME", dir.file("config").c_str()};
    // History lives at <data>/torin-twin/history, with one folder per receiver address.
    std::filesystem::path root() const { return dir.path() / "data" / "torin-twin" / "history"; }
};

struct Sim
{
    // Starts the simulator on address with any extra fault flags appended, its stderr going to
    // sim.err in the test folder.
    Sim(const test::TempDir& dir, const std::string& address, std::vector<std::string> extra = {})
        : process(test::stbSimPath(), arguments(address, std::move(extra)), dir.file("sim.err"))
    {
    }
    static std::vector<std::string> arguments(const std::string& address,
                                              std::vector<std::string> extra)
    {
        std::vector<std::string> args{"--addr", address};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    // Waits for the simulator to print "listening", so stbctl started afterwards finds it serving.
    bool ready() { return process.waitForOutput("listening"); }
    ChildProcess process;
};

struct Line
{
    std::string path, when, what;
    int channels = 0;
};

std::vector<Line> historyLines(const std::string& out)
{
    std::vector<Line> lines;
    std::istringstream in(out);
    std::string text;
    // A line must be path, a fixed-width date and time, a one-word kind and a count; a line that
    // fails is reported and skipped.
    const std::regex shape(R"(([^\t]+)\t(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\t(\w+)\t(\d+))");
    while (std::getline(in, text)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, shape)) << text;
        if (!m.empty())
            lines.push_back({m[1], m[2], m[3], std::stoi(m[4])});
    }
    return lines;
}

// The count is a 32-bit integer at layout::kChannelCount inside chdata; memcpy reads it without
// assuming alignment.
int rawChannelCount(const ChannelImages& images)
{
    std::int32_t count = 0;
    std::memcpy(&count, images.chdata.data() + layout::kChannelCount, sizeof count);
    return count;
}

TEST(StbctlHistory, DownloadAndUploadKeepTheHistoryThatHistoryLists)
{
    REQUIRE_ICMP();
    HistoryHome home;
    const std::string address = "127.131.1.1";
    Sim sim(home.dir, address);
    ASSERT_TRUE(sim.ready());
    const auto stbctl = test::stbctlPath();

    // --no-history must not even create the history folder.
    auto run = runProgram(stbctl, {"download", address, home.dir.file("a.ech"), "--no-history"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(home.root()));
    // Two downloads of an unchanged receiver leave one downloaded entry, as the listing of two
    // lines below shows.
    run = runProgram(stbctl, {"download", address, home.dir.file("a.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = runProgram(stbctl, {"download", address, home.dir.file("a.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Another state sent: one channel fewer.
    auto changed = importBackup(home.dir.file("a.ech"));
    ASSERT_TRUE(changed);
    const auto served = *changed;
    // Lowering the stored count by one gives a state that differs from the downloaded one.
    std::int32_t count = rawChannelCount(*changed) - 1;
    std::memcpy(changed->chdata.data() + layout::kChannelCount, &count, sizeof count);
    // exportBackup gives a false value on success.
    ASSERT_FALSE(exportBackup(home.dir.file("b.ech"), *changed));
    run = runProgram(stbctl, {"upload", address, home.dir.file("b.ech")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "Update STB\n");

    run = runProgram(stbctl, {"history"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = historyLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].what, "sent");
    EXPECT_EQ(lines[1].what, "downloaded");
    EXPECT_EQ(lines[0].channels, rawChannelCount(*changed));
    EXPECT_EQ(lines[1].channels, rawChannelCount(served));
    // The time format is fixed-width with the largest unit first, so string order is time order.
    EXPECT_GE(lines[0].when, lines[1].when);
    for (const auto& line : lines) {
        // Each entry sits in a folder named after the receiver's address, directly under the
        // history root.
        const auto path = localPath(line.path);
        EXPECT_EQ(pathText(path.parent_path().filename()), address);
        EXPECT_TRUE(std::filesystem::equivalent(path.parent_path().parent_path(), home.root()))
            << line.path;
    }
    // The entries are ordinary backups.
    EXPECT_EQ(*importBackup(lines[0].path), *changed);
    EXPECT_EQ(runProgram(stbctl, {"show", lines[1].path}).exitCode, 0);

    // --receiver filters by address: an unknown one lists nothing yet succeeds, while a missing
    // value or a misspelt option is a usage error.
    run = runProgram(stbctl, {"history", "--receiver", address});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(historyLines(run.out).size(), 2u);
    run = runProgram(stbctl, {"history", "--receiver", "127.131.9.9"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(runProgram(stbctl, {"history", "--receiver"}).exitCode, 2);
    EXPECT_EQ(runProgram(stbctl, {"upload", address, "x.ech", "--verfy"}).exitCode, 2);
}

// A damaged entry is listed as such, with its reason on stderr, never left out.
TEST(StbctlHistory, ADamagedEntryIsListedWithItsReason)
{
    HistoryHome home;
    const auto folder = home.root() / "127.131.3.1";
    std::filesystem::create_directories(folder);
    // Entries are named by time and kind; the truncated one is listed as damaged, not by the kind
    // in its name.
    const auto whole = folder / "2026-01-01T10-00-00-downloaded.ech";
    const auto cut = folder / "2026-01-02T10-00-00-sent.ech";
    ASSERT_FALSE(exportBackup(pathText(whole), makeSampleDatabase(3)));
    ASSERT_FALSE(exportBackup(pathText(cut), makeSampleDatabase(3)));
    // At 1000 bytes the file is no longer the size of a backup.
    std::filesystem::resize_file(cut, 1000);
    const auto run = runProgram(test::stbctlPath(), {"history"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = historyLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].what, "damaged");
    EXPECT_EQ(lines[0].channels, 0);
    EXPECT_EQ(lines[1].what, "downloaded");
    EXPECT_TRUE(std::filesystem::equivalent(localPath(lines[0].path), cut));
    EXPECT_EQ(run.err, lines[0].path + ": damaged: not the size of a backup file (1000 bytes)\n");
}

// upload --verify reads the receiver back after sending: exit 0 when it matches, 1 with a
// difference report, 3 when it cannot be read; only a difference adds a downloaded entry beside
// the sent one.
TEST(StbctlHistory, UploadVerifyExitsByWhatTheReceiverHolds)
{
    REQUIRE_ICMP();
    HistoryHome home;
    const ChannelImages images = makeSampleDatabase(6);
    ASSERT_FALSE(exportBackup(home.dir.file("send.ech"), images));
    const struct
    {
        const char* name;
        std::vector<std::string> faults;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {"verified", {}, 0, "", "Update STB\nReceiver verified\n"},
        {"one byte changed",
         {"--flip", "SIG_SET_CHINDEX"},
         1,
         "",
         "Receiver differs!\n\nchannels added: 0\n"},
        {"gone after the update",
         {"--gone-after", "SIG_UPDATE_CHANNEL"},
         3,
         "",
         "Update STB\nCould not verify\n"},
    };
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "127.131.2." + std::to_string(n++);
        Sim sim(home.dir, address, c.faults);
        ASSERT_TRUE(sim.ready());
        const auto run = runProgram(test::stbctlPath(),
                                    {"upload", address, home.dir.file("send.ech"), "--verify"});
        EXPECT_EQ(run.exitCode, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        // Only the start of stderr is fixed; the difference report continues after it.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        const auto list = runProgram(test::stbctlPath(), {"history", "--receiver", address});
        const auto lines = historyLines(list.out);
        // What was sent, and when it differs what the receiver holds.
        ASSERT_EQ(lines.size(), c.status == 1 ? 2u : 1u) << list.out;
        EXPECT_EQ(lines.back().what, "sent");
        EXPECT_EQ(*importBackup(lines.back().path), images);
        if (c.status == 1) {
            // The flipped byte is reported in chidx.dat, and the downloaded entry holds the
            // receiver's changed state.
            EXPECT_NE(run.err.find("\nchidx.dat: 1 byte differs\n"), std::string::npos) << run.err;
            EXPECT_EQ(lines.front().what, "downloaded");
            EXPECT_NE(*importBackup(lines.front().path), images);
        }
    }
}

} // namespace
} // namespace tt
