/*
 * Tests uploadChannels against scripts built by accepting: a handshake, then for each of the three
 * images an announce with its size, an acknowledgement, the raw bytes and a second
 * acknowledgement, and finally the update command with a chosen reply. Failure tests cut that
 * script at a step index and append a final step. They check the message shown, whether the
 * address is to be remembered, that nothing more was sent, and that the working folder is left
 * empty.
 */
#include "link/channel_upload.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tt {
namespace {

using test::FakeReachability;
using test::kHandshakeCommand;
using test::quickLink;
using test::ScriptedPeer;
using test::shownText;
using S = ScriptedPeer;

std::string address(int n)
{
    // Offsetting by 150 keeps this file's addresses apart from those of the other link tests.
    return test::loopbackAddress(42, 150 + n);
}

// Sets bytes at both ends of chdata and inside the other two images, so that each image's content
// is checked in the bytes the peer receives.
ChannelImages sampleImages()
{
    ChannelImages images;
    images.chdata[0] = 0x11;
    images.chdata.back() = 0x22;
    images.chidx[100] = 0x33;
    images.menudata[86] = 0x44;
    return images;
}

// Step indices of the script: 0 expects the handshake and 1 answers it. Each file then takes four
// steps, starting at 2, 6 and 10: expect the announce, acknowledge, expect the bytes, acknowledge.
// Index 14 expects the update command and 15 sends updateReply, making 16 steps in all. The Case
// tables below cut the script at these indices.
std::vector<ScriptedPeer::Step> accepting(const std::string& updateReply)
{
    std::vector<ScriptedPeer::Step> steps{S::expect(kHandshakeCommand),
                                          S::send("SIG_BACKUP_DATA_OK")};
    const std::pair<const char*, std::size_t> files[] = {{"SIG_SET_CHDATA|760556", kChdataSize},
                                                         {"SIG_SET_CHINDEX|440104", kChidxSize},
                                                         {"SIG_SET_MENUDATA|512", kMenudataSize}};
    for (const auto& [announce, size] : files) {
        steps.push_back(S::expect(announce));
        steps.push_back(S::send("SIG_UPDATE_OK"));
        steps.push_back(S::expectBytes(size));
        steps.push_back(S::send("SIG_UPDATE_OK"));
    }
    steps.push_back(S::expect("SIG_UPDATE_CHANNEL"));
    steps.push_back(S::send(updateReply));
    return steps;
}

// Turns an image into a string, to compare it with one received piece.
std::string bytesOf(const Image& image)
{
    return {image.begin(), image.end()};
}

// The files only pass through: the working folder is left as it was found.
bool folderEmpty(const test::TempDir& dir)
{
    return std::filesystem::is_empty(dir.path());
}

TEST(Upload, AnnouncesTheThreeSizesAndSendsTheImages)
{
    const auto images = sampleImages();
    ScriptedPeer peer(address(1), accepting("SIG_UPDATE_OK"));
    test::TempDir dir;
    FakeReachability reach;
    const auto result = uploadChannels(images, address(1), dir.str(), reach, quickLink());
    EXPECT_TRUE(result.rememberAddress);
    EXPECT_TRUE(result.succeeded);
    EXPECT_FALSE(result.failure);
    ASSERT_TRUE(peer.waitFinished());
    EXPECT_TRUE(peer.scriptMatched());
    const auto got = peer.received();
    // Eight pieces: the handshake, three announce-and-bytes pairs, and the update command.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999");
    EXPECT_EQ(got[1], "SIG_SET_CHDATA|760556");
    EXPECT_EQ(got[2], bytesOf(images.chdata));
    EXPECT_EQ(got[3], "SIG_SET_CHINDEX|440104");
    EXPECT_EQ(got[4], bytesOf(images.chidx));
    EXPECT_EQ(got[5], "SIG_SET_MENUDATA|512");
    EXPECT_EQ(got[6], bytesOf(images.menudata));
    EXPECT_EQ(got[7], "SIG_UPDATE_CHANNEL");
    EXPECT_TRUE(folderEmpty(dir));
}

// A refused update shows "Update error!", yet all three files were taken, so the address is still
// remembered.
TEST(Upload, FailingUpdateStillRemembersTheAddress)
{
    ScriptedPeer peer(address(2), accepting("SIG_UPDATE_FAIL"));
    test::TempDir dir;
    FakeReachability reach;
    const auto result = uploadChannels(sampleImages(), address(2), dir.str(), reach, quickLink());
    EXPECT_TRUE(result.rememberAddress);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(shownText(result.failure), "Update error!");
    EXPECT_TRUE(folderEmpty(dir));
}

TEST(Upload, FailuresBeforeAllFilesWereAccepted)
{
    struct Case
    {
        const char* name;
        std::size_t keepSteps; // of the accepting script
        ScriptedPeer::Step last;
        const char* message;
    };
    // keepSteps 3 ends after the first announce was expected, 5 after the first file's bytes, 7
    // after the second announce, 13 after the third file's bytes, and 15 after the update command;
    // the last step then replaces the reply due there. A refusal shows "Send error!". An
    // acknowledgement with a trailing line feed counts as a refusal. A close shows "Data error!".
    const Case cases[] = {
        {"announce refused", 3, S::send("NO"), "Send error!"},
        {"announce unanswered", 3, S::close(), "Data error!"},
        {"bytes refused", 5, S::send("SIG_UPDATE_OK\n"), "Send error!"},
        {"second file announced, refused", 7, S::send("NO"), "Send error!"},
        {"third file's bytes unanswered", 13, S::close(), "Data error!"},
        {"third file's bytes refused", 13, S::send("SIG_UPDATE_FAIL"), "Send error!"},
        {"update unanswered", 15, S::close(), "Data error!"},
    };
    int n = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto steps = accepting("SIG_UPDATE_OK");
        steps.resize(c.keepSteps);
        steps.push_back(c.last);
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        FakeReachability reach;
        const auto result =
            uploadChannels(sampleImages(), address(n++), dir.str(), reach, quickLink());
        // Only when the update command was reached, that is with keepSteps 15, had all three files
        // been accepted, so only then is the address remembered.
        EXPECT_EQ(result.rememberAddress, c.keepSteps == 15);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(shownText(result.failure), c.message);
        ASSERT_TRUE(peer.waitFinished());
        // The client stops at the failure and sends nothing further.
        EXPECT_EQ(peer.unexpected(), "") << "nothing is sent after the failure";
        EXPECT_TRUE(folderEmpty(dir));
    }
}

TEST(Upload, ShortSends)
{
    // The receiver's end stops taking bytes right before the command or the file bytes.
    struct Case
    {
        const char* name;
        std::size_t keepSteps; // of the accepting script, then the client cannot send
        const char* message;
        bool remembered;
    };
    const Case cases[] = {
        {"second announce", 5, "Connection failed!", false},
        // The file's bytes are sent without looking at the result; the reply then fails.
        {"third file's bytes", 11, "Data error!", false},
        // All three files were taken: the address is remembered all the same.
        {"update command", 13, "Connection failed!", true},
    };
    int n = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto steps = accepting("SIG_UPDATE_OK");
        // The shut is inserted at keepSteps, one original step is kept after it, and a close
        // follows. With keepSteps 5, the first file's bytes are taken and acknowledged, and then
        // the second announce cannot go out. With keepSteps 13, the third file is acknowledged,
        // and then the update command cannot be sent.
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(c.keepSteps),
                     S::shutClientSends());
        steps.resize(c.keepSteps + 2);
        steps.push_back(S::close());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        FakeReachability reach;
        const auto result =
            uploadChannels(sampleImages(), address(n++), dir.str(), reach, quickLink());
        EXPECT_EQ(result.rememberAddress, c.remembered);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(shownText(result.failure), c.message);
        EXPECT_TRUE(folderEmpty(dir));
    }
}

// A working folder that does not exist shows "File write error!". The address is not remembered,
// and no file is announced.
TEST(Upload, WorkingFolderThatCannotTakeTheFiles)
{
    ScriptedPeer peer(address(8), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK")});
    FakeReachability reach;
    const auto result =
        uploadChannels(sampleImages(), address(8), "/nonexistent-folder", reach, quickLink());
    EXPECT_FALSE(result.rememberAddress);
    EXPECT_EQ(shownText(result.failure), "File write error!");
    ASSERT_TRUE(peer.waitFinished());
    EXPECT_EQ(peer.unexpected(), "") << "nothing announced";
}

} // namespace
} // namespace tt
