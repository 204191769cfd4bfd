/*
 * Runs each receiver exchange (disk list, mount, directory listing, free space and unmount)
 * against a ScriptedPeer on a loopback address. A ScriptedPrompter records every message shown,
 * and a FakeReachability answers the reachability check. Each case puts the command the exchange
 * must send in front of the peer's replies, so scriptMatched() proves the exact command text. The
 * tests compare the prompted texts and the parsed result. The disk list, listing and free space
 * tests also check that the temporary spool folder is left empty.
 */
#include "filebrowser/disk_exchanges.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tt {
namespace {

using test::FakeReachability;
using test::ScriptedPeer;
using test::ScriptedPrompter;
using S = ScriptedPeer;
using namespace std::chrono_literals;

// Gives the loopback address for number n. Every case in this file passes a different n.
std::string address(int n)
{
    return test::loopbackAddress(206, n);
}

// Partition table in the older fdisk layout, with units of 8225280 bytes. /dev/sda1 spans
// cylinders 1 to 100, so it is 100 × 8225280 = 822528000 bytes, the size expected for "Disk 1-1"
// below.
const std::string kTable = "Disk /dev/sda: 4009 MB, 4009754624 bytes\n"
                           "255 heads, 63 sectors/track, 487 cylinders\n"
                           "Units = cylinders of 16065 * 512 = 8225280 bytes\n\n"
                           "   Device Boot      Start         End      Blocks  Id System\n"
                           "/dev/sda1               1         100      803218+  83  Linux\n"
                           "/dev/sda2             101         487     3108577+  83  Linux\n";

// The Available column holds 6000000 one-kilobyte blocks, which the free space test expects as
// 6000000 × 1024 bytes.
const std::string kDf = "Filesystem           1K-blocks      Used Available Use% Mounted on\n"
                        "/dev/sda1              8000000   1000000  6000000  14% /mnt/link_to_pc\n";

// Holds one file, one folder and one symbolic link. The expected rows below show the link dropped
// and the folder placed before the file.
const std::string kListing =
    "total 3\n"
    "-rw-r--r--    1 root     root      1048576 Jan  1 00:00 My Movie.ts\n"
    "drwxr-xr-x    2 root     root         4096 Jan  1 00:00 Photos\n"
    "lrwxrwxrwx    1 root     root           11 Jan  1 00:00 x -> My Movie.ts\n";

// Nothing of the spooled replies may stay in the folders they went to.
void expectEmpty(const test::TempDir& dir)
{
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Checks the command, the two-partition result and every failure message of readDiskList, plus the
// unreachable case.
TEST(DiskExchanges, DiskListCommandsAndFailures)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> replies;
        std::vector<std::string> messages;
        std::size_t entries;
    };
    // The first case splits the end token across two sends with a pause between them and still
    // expects both partitions. An end token with other text before it on its line is a data error.
    // A peer that never answers ends in a receive error.
    const Case cases[] = {
        {"table in two chunks, end token split",
         {S::send(kTable + "SIG_DISK_INF"), S::pause(), S::send("O_END")},
         {},
         2},
        {"error token", {S::send("SIG_DISK_INFO_ERROR")}, {"USB memory info error!"}, 0},
        {"no disk", {S::send("SIG_DISK_INFO_END")}, {"No usb memory connected!"}, 0},
        {"end token not at a line start", {S::send("abc SIG_DISK_INFO_END")}, {"Data error!"}, 0},
        {"closed", {S::close()}, {"Server disconnected!"}, 0},
        {"silent", {}, {"Recv error!"}, 0},
    };
    int n = 1;
    for (const auto& c : cases) {
        std::vector<ScriptedPeer::Step> steps{S::expect("SIG_GET_DISK_INFO")};
        steps.insert(steps.end(), c.replies.begin(), c.replies.end());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        ScriptedPrompter prompter;
        FakeReachability reach;
        const auto disks =
            readDiskList(address(n++), dir.str(), prompter, reach, test::quickLink(1s));
        EXPECT_EQ(prompter.texts(), c.messages) << c.name;
        // A failed exchange returns no value, which is counted here as zero entries.
        EXPECT_EQ(disks ? disks->size() : 0, c.entries) << c.name;
        EXPECT_TRUE(peer.scriptMatched()) << c.name;
        expectEmpty(dir);
        if (c.entries == 2) {
            // Both labels carry a -N suffix because the disk has two partitions.
            EXPECT_EQ((*disks)[0], (DiskEntry{"Disk 1-1", "822528000", "/dev/sda1"}));
            EXPECT_EQ((*disks)[1].label, "Disk 1-2");
        }
    }

    ScriptedPrompter prompter;
    // With reachability answering false, no peer is set up at this address, and the only message
    // may be "Connection failed!".
    FakeReachability silent(false);
    EXPECT_FALSE(readDiskList(address(n), "/tmp", prompter, silent));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Connection failed!"});
}

// Every case here fails. The mount command carries the device after a '|'.
TEST(DiskExchanges, MountFailures)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> replies;
        const char* message;
    };
    // Only the exact success token counts: the token followed by a line feed is a connect error,
    // just like the error token.
    const Case cases[] = {
        {"line feed after the token",
         {S::send("SIG_MOUNT_SUCCESS\n")},
         "USB memory connect error!"},
        {"error reply", {S::send("SIG_MOUNT_ERROR")}, "USB memory connect error!"},
        {"closed", {S::close()}, "Server disconnected!"},
        {"silent", {}, "Recv error!"},
    };
    int n = 30;
    for (const auto& c : cases) {
        std::vector<ScriptedPeer::Step> steps{S::expect("SIG_MOUNT_START|/dev/sda1")};
        steps.insert(steps.end(), c.replies.begin(), c.replies.end());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        ScriptedPrompter prompter;
        FakeReachability reach;
        const auto result =
            mountDisk(address(n++), "/dev/sda1", dir.str(), prompter, reach, test::quickLink(1s));
        EXPECT_FALSE(result.mounted) << c.name;
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(peer.scriptMatched()) << c.name;
    }
}

// Checks listReceiverDirectory. The receiver folder is appended to /mnt/link_to_pc to form the
// path in the command.
TEST(DiskExchanges, ListingCommandsOrderAndFailures)
{
    struct Case
    {
        const char* name;
        const char* dir;
        std::string command;
        std::vector<ScriptedPeer::Step> replies;
        std::vector<std::string> messages;
        std::vector<std::string> entries;
    };
    // Folders come first, then files, and any folder other than the root gets the parent row in
    // front. Names that cannot be files, here "." and "a/b", are left out and named together in
    // one message, while the remaining rows are still returned.
    const Case cases[] = {
        {"root: no parent row",
         "/",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/",
         {S::send(kListing + "SIG_DISK_FILE_INFO_END")},
         {},
         {"0|Photos|4096", "1|My Movie.ts|1048576"}},
        {"a folder: parent row first",
         "/Video",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Video",
         {S::send(kListing), S::pause(), S::send("SIG_DISK_FILE_INFO_END")},
         {},
         {"0|..|0", "0|Photos|4096", "1|My Movie.ts|1048576"}},
        {"error token",
         "/",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/",
         {S::send("SIG_DISK_FILE_INFO_ERROR")},
         {"USB memory info error!"},
         {}},
        {"no end line",
         "/",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/",
         {S::send(kListing + "x SIG_DISK_FILE_INFO_END")},
         {"Data error!"},
         {}},
        {"silent receiver",
         "/",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/",
         {S::send(kListing)},
         {"Recv error!"},
         {}},
        {"names that cannot be files: left out, then named in one message",
         "/",
         "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/",
         {S::send(kListing + "drwxr-xr-x 2 root root 4096 Jan  1 00:00 .\n"
                             "-rw-r--r-- 1 root root 9 Jan  1 00:00 a/b\n"
                             "SIG_DISK_FILE_INFO_END")},
         {"Names left out!\n\n2 names of the listing cannot be files and were left out:\n.\na/b"},
         {"0|Photos|4096", "1|My Movie.ts|1048576"}},
    };
    int n = 40;
    for (const auto& c : cases) {
        std::vector<ScriptedPeer::Step> steps{S::expect(c.command)};
        steps.insert(steps.end(), c.replies.begin(), c.replies.end());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        ScriptedPrompter prompter;
        FakeReachability reach;
        const auto listing = listReceiverDirectory(address(n++), c.dir, "", dir.str(), prompter,
                                                   reach, test::quickLink(1s));
        EXPECT_EQ(prompter.texts(), c.messages) << c.name;
        std::vector<std::string> texts;
        // A failed listing has no value and yields no rows here.
        for (const auto& entry : listing.value_or(std::vector<PaneEntry>{}))
            texts.push_back(entry.text());
        EXPECT_EQ(texts, c.entries) << c.name;
        // A listing is returned when no message was shown, or when rows survive despite a message,
        // as in the left-out names case.
        EXPECT_EQ(listing.has_value(), c.messages.empty() || !c.entries.empty()) << c.name;
        EXPECT_TRUE(peer.scriptMatched()) << c.name;
        expectEmpty(dir);
    }
}

// The peer sends a complete reply, yet a spool folder that cannot be written makes the listing
// fail with "File write error!".
TEST(DiskExchanges, ListingInAFolderThatCannotBeWrittenFails)
{
    ScriptedPeer peer(address(50), {S::expect("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/"),
                                    S::send(kListing + "SIG_DISK_FILE_INFO_END")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_FALSE(listReceiverDirectory(address(50), "/", "", "/proc/no-such-folder", prompter,
                                       reach, test::quickLink(1s)));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"File write error!"});
}

TEST(DiskExchanges, FreeSpaceCommandAndFailures)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> replies;
        std::vector<std::string> messages;
        std::int64_t bytes;
    };
    // A reply with no line for the device still succeeds, with 0 bytes and no message. A close
    // after the df text but before the success token is a disconnect failure.
    const Case cases[] = {
        {"df line", {S::send(kDf + "SIG_COMMAND_SUCCESS")}, {}, 6000000LL * 1024},
        {"no line of this device",
         {S::send("Filesystem 1K-blocks Used Available\nSIG_COMMAND_SUCCESS")},
         {},
         0},
        {"error token", {S::send("SIG_COMMAND_ERROR")}, {"USB memory free space error!"}, -1},
        {"closed", {S::send(kDf), S::close()}, {"Server disconnected!"}, -1},
    };
    int n = 60;
    for (const auto& c : cases) {
        std::vector<ScriptedPeer::Step> steps{S::expect("SIG_COMMAND_START|df /dev/sda1")};
        steps.insert(steps.end(), c.replies.begin(), c.replies.end());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        ScriptedPrompter prompter;
        FakeReachability reach;
        const auto bytes = readFreeSpace(address(n++), "/dev/sda1", dir.str(), prompter, reach,
                                         test::quickLink(1s));
        EXPECT_EQ(prompter.texts(), c.messages) << c.name;
        // value_or(-1) turns a missing result into -1, which only the failing cases expect.
        EXPECT_EQ(bytes.value_or(-1), c.bytes) << c.name;
        expectEmpty(dir);
    }
}

TEST(DiskExchanges, UnmountSendsTheTokenAloneAndNeverShowsAnything)
{
    ScriptedPeer peer(address(70), {S::expect("SIG_MOUNT_END")});
    FakeReachability reach;
    unmountDisk(address(70), reach, test::quickLink(1s));
    // unmountDisk returns nothing and shows no message, so the test waits for the peer to finish
    // before reading what it received.
    EXPECT_TRUE(peer.waitFinished(5s));
    EXPECT_EQ(peer.received(), std::vector<std::string>{"SIG_MOUNT_END"});

    // Unreachable: the only visible effect is the address put to the reachability check.
    FakeReachability silent(false);
    unmountDisk(address(71), silent);
    EXPECT_EQ(silent.asked, std::vector<std::string>{address(71)});
}

} // namespace
} // namespace tt
