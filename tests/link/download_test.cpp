/*
 * Drives downloadChannels against a ScriptedPeer that plays the receiver's side, so each test
 * fixes which outcome, failure text and data a given receiver behaviour produces. serving builds
 * the full exchange: the handshake, then a size question and a fetch for each of CHDATA, CHINDEX
 * and MENUDATA, then SIG_CHN_START and the channel text in chunks. Fault tests edit that step list
 * by index. Most tests also check that the temporary working folder holds nothing afterwards.
 */
#include "link/channel_download.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace tt {
namespace {

using test::FakeReachability;
using test::kHandshakeCommand;
using test::quickLink;
using test::ScriptedPeer;
using test::shownText;
using S = ScriptedPeer;
using namespace std::chrono_literals;

// Two satellite lines and one CAS line, closed by a SIG_CHN_END line of its own.
const std::string kChannelData = "SIG_SAT_LIST_START|2\nAstra:1a:0\nAstra:1a:1\n"
                                 "SIG_CAS_LIST_START|1\nIrdeto:0x80\nSIG_CHN_END\n";

// Each test passes its own number, so each peer gets its own loopback address.
std::string address(int n)
{
    return test::loopbackAddress(42, 100 + n);
}

ChannelImages sampleImages()
{
    ChannelImages images;
    // A fixed seed gives the same bytes on every run, so result.images can be compared against
    // them.
    std::mt19937 random(7);
    for (auto* image : {&images.chdata, &images.chidx, &images.menudata}) {
        for (auto& b : *image)
            b = static_cast<std::uint8_t>(random());
    }
    // These two bytes fix the expected PIN: 0x39 and 0x00 give "0057", zero-padded to four digits.
    images.menudata[86] = 0x39; // 57
    images.menudata[87] = 0x00;
    return images;
}

std::string bytesOf(const Image& image)
{
    return {image.begin(), image.end()};
}

// The steps of a receiver that serves the images and then the channel data chunks.
std::vector<ScriptedPeer::Step> serving(const ChannelImages& images,
                                        std::vector<std::string> channelData = {kChannelData})
{
    // Later edits rely on these step indices. Steps 0 and 1 are the handshake. Each file then
    // takes four steps: CHDATA is 2 to 5, CHINDEX 6 to 9 and MENUDATA 10 to 13. Step 14 expects
    // SIG_CHN_START, and the chunks start at 15.
    std::vector<ScriptedPeer::Step> steps{S::expect(kHandshakeCommand),
                                          S::send("SIG_BACKUP_DATA_OK")};
    const std::pair<const char*, const Image*> files[] = {
        {"CHDATA", &images.chdata}, {"CHINDEX", &images.chidx}, {"MENUDATA", &images.menudata}};
    for (const auto& [name, image] : files) {
        steps.push_back(S::expect(std::string("SIG_INFO_") + name));
        steps.push_back(S::send(std::to_string(image->size())));
        steps.push_back(S::expect(std::string("SIG_GET_") + name));
        steps.push_back(S::send(bytesOf(*image)));
    }
    steps.push_back(S::expect("SIG_CHN_START"));
    for (auto& chunk : channelData) {
        steps.push_back(S::send(std::move(chunk)));
        // A pause after each chunk spaces the chunks out in time rather than sending them back to
        // back.
        steps.push_back(S::pause(20ms));
    }
    return steps;
}

bool folderEmpty(const test::TempDir& dir)
{
    return std::filesystem::is_empty(dir.path());
}

TEST(Download, FetchesParsesAndLeavesTheFolderEmpty)
{
    const auto images = sampleImages();
    // The end token arrives split over two chunks.
    const auto cut = kChannelData.size() - 6;
    ScriptedPeer peer(address(1),
                      serving(images, {kChannelData.substr(0, cut), kChannelData.substr(cut)}));
    test::TempDir dir;
    FakeReachability reach;
    const auto result = downloadChannels(address(1), dir.str(), reach, quickLink());
    EXPECT_EQ(shownText(result.failure), "");
    EXPECT_EQ(result.outcome, DownloadOutcome::Succeeded);
    EXPECT_TRUE(result.transfersComplete());
    EXPECT_EQ(result.address, address(1));
    EXPECT_TRUE(result.images == images);
    EXPECT_EQ(result.pin, "0057");
    EXPECT_EQ(result.satellites, (SatList{{"Astra", 26, 0}, {"Astra", 26, 1}}));
    EXPECT_EQ(result.casSystems, (CasList{{"Irdeto", 128}}));
    EXPECT_TRUE(folderEmpty(dir));
    EXPECT_TRUE(peer.scriptMatched());
}

TEST(Download, SizeRepliesThatMeanNoData)
{
    int n = 2;
    // Zero, a non-number and a negative size all count as no data. The script stops after the size
    // reply, so an empty unexpected() shows that no SIG_GET_CHDATA followed.
    for (const char* reply : {"0", "abc", "-5"}) {
        SCOPED_TRACE(reply);
        ScriptedPeer peer(address(n), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                       S::expect("SIG_INFO_CHDATA"), S::send(reply)});
        test::TempDir dir;
        FakeReachability reach;
        const auto result = downloadChannels(address(n++), dir.str(), reach, quickLink());
        EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
        EXPECT_EQ(shownText(result.failure), "Channel data do not exist!");
        ASSERT_TRUE(peer.waitFinished());
        EXPECT_EQ(peer.unexpected(), "") << "nothing was fetched";
        EXPECT_TRUE(folderEmpty(dir));
    }
}

TEST(Download, ExtraBytesAfterChdataAreADataError)
{
    const auto images = sampleImages();
    auto steps = serving(images);
    // Step 5 carries chdata.dat. Appending bytes beyond its announced size and dropping every
    // later step makes the transfer a data error.
    steps[5] = S::send(bytesOf(images.chdata) + "EXTRA"); // the chdata.dat bytes
    steps.resize(6);
    ScriptedPeer peer(address(5), steps);
    test::TempDir dir;
    FakeReachability reach;
    const auto result = downloadChannels(address(5), dir.str(), reach, quickLink());
    EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
    EXPECT_EQ(shownText(result.failure), "Data error!");
    EXPECT_TRUE(folderEmpty(dir));
}

TEST(Download, StreamCutOffLoadsNothing)
{
    const auto images = sampleImages();
    auto steps = serving(images, {"SIG_SAT_LIST_START|1\nAstra:1:0\n"});
    steps.push_back(S::close());
    ScriptedPeer peer(address(6), steps);
    test::TempDir dir;
    FakeReachability reach;
    const auto result = downloadChannels(address(6), dir.str(), reach, quickLink());
    // The stream itself ended with the receiver closing: nothing is loaded.
    EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
    // The close comes before any end line, so it counts as a lost connection rather than a parse
    // failure.
    EXPECT_EQ(shownText(result.failure), "Server disconnected!");
}

TEST(Download, ChannelDataWithoutEndLineIsADataError)
{
    // "SIG_CHN_END" ends the stream but is not a line of its own.
    const auto images = sampleImages();
    ScriptedPeer peer(address(7),
                      serving(images, {"SIG_SAT_LIST_START|1\nAstra:1:0\nxSIG_CHN_END"}));
    test::TempDir dir;
    FakeReachability reach;
    const auto result = downloadChannels(address(7), dir.str(), reach, quickLink());
    // Unlike a cut-off stream, every transfer finished here. The outcome is therefore ParseFailed,
    // the images and PIN are still reported, and both lists stay empty.
    EXPECT_EQ(result.outcome, DownloadOutcome::ParseFailed);
    EXPECT_TRUE(result.transfersComplete());
    EXPECT_EQ(shownText(result.failure), "Data error!");
    EXPECT_TRUE(result.images == images);
    EXPECT_EQ(result.pin, "0057");
    EXPECT_TRUE(result.satellites.empty());
    EXPECT_TRUE(result.casSystems.empty());
    EXPECT_TRUE(folderEmpty(dir));
}

TEST(Download, SilentReceiverEndsWithinTheSetTime)
{
    const auto images = sampleImages();
    auto steps = serving(images);
    // This drops the one chunk and its pause, so nothing follows the SIG_CHN_START request.
    steps.resize(steps.size() - 2); // everything but the channel data
    ScriptedPeer peer(address(8), steps);
    test::TempDir dir;
    FakeReachability reach;
    const auto start = std::chrono::steady_clock::now();
    const auto result = downloadChannels(address(8), dir.str(), reach, quickLink(1s));
    // Well under the default limit of 10 s, however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 7s);
    EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
    EXPECT_EQ(shownText(result.failure), "Recv error!");
    // Nothing received stays behind after a failed stream.
    EXPECT_TRUE(folderEmpty(dir));
}

// Whatever the receiver does, the working folder is left as it was found: no received file,
// whole or half, and a file of the user's with a receiver file's name untouched.
TEST(Download, EveryReceiverFaultLeavesTheWorkingFolderAsItWas)
{
    const auto images = sampleImages();
    struct Case
    {
        const char* name;
        std::function<void(std::vector<ScriptedPeer::Step>&)> fault;
        const char* shown;
    };
    // These indices follow serving. resize(9) ends right after the SIG_GET_CHINDEX request, so
    // chidx.dat never arrives. resize(15) ends after SIG_CHN_START, before any channel text.
    const std::vector<Case> cases = {
        {"cut inside chdata.dat",
         [&](auto& steps) {
             // 300000 bytes stop partway into chdata.dat before the close. The expected failure is
             // a data error, not a disconnect.
             steps[5] = S::send(bytesOf(images.chdata).substr(0, 300000));
             steps.resize(6);
             steps.push_back(S::close());
         },
         "Data error!"},
        {"gone before chidx.dat", [](auto& steps) { steps.resize(9); }, "Data error!"},
        {"extra bytes after menudata.dat",
         [&](auto& steps) {
             steps[13] = S::send(bytesOf(images.menudata) + "junk!!");
             steps.resize(14);
         },
         "Data error!"},
        {"cut inside ChannelData.dat",
         [](auto& steps) {
             steps.resize(15);
             steps.push_back(S::send("SIG_SAT_LIST_START|2\nAstra:1a:0\n"));
             steps.push_back(S::close());
         },
         "Server disconnected!"},
        {"ChannelData.dat without its end line",
         [](auto& steps) {
             steps.resize(15);
             steps.push_back(S::send("SIG_SAT_LIST_START|1\nAstra:1:0\nxSIG_CHN_END"));
         },
         "Data error!"},
        {"no fault", [](auto&) {}, ""},
    };
    int n = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto steps = serving(images);
        c.fault(steps);
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        // A file of the user's with a received file's name must be neither replaced nor removed,
        // whatever the fault.
        std::ofstream(dir.path() / "chdata.dat", std::ios::binary) << "the user's own file";
        FakeReachability reach;
        const auto result = downloadChannels(address(n++), dir.str(), reach, quickLink(1s));
        EXPECT_EQ(shownText(result.failure), c.shown);
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            left.push_back(e.path().filename().string());
        // Only the user's file may remain. This includes the "no fault" case, where every received
        // file must be gone as well.
        EXPECT_EQ(left, std::vector<std::string>{"chdata.dat"});
        EXPECT_EQ(test::readFile(dir.path() / "chdata.dat"), "the user's own file");
    }
}

TEST(Download, UnreachableReceiver)
{
    test::TempDir dir;
    // No peer exists for this address, and the check answers no.
    FakeReachability noAnswer(false);
    const auto result = downloadChannels(address(9), dir.str(), noAnswer, quickLink());
    EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
    EXPECT_EQ(shownText(result.failure), "Connection failed!");
}

TEST(Download, WorkingFolderThatCannotTakeFiles)
{
    // The script only runs as far as the SIG_GET_CHDATA request. Failing to create a file in a
    // folder that does not exist is reported as "File write error!".
    ScriptedPeer peer(address(10), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                    S::expect("SIG_INFO_CHDATA"), S::send("760556"),
                                    S::expect("SIG_GET_CHDATA")});
    FakeReachability reach;
    const auto result = downloadChannels(address(10), "/nonexistent-folder", reach, quickLink());
    EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
    EXPECT_EQ(shownText(result.failure), "File write error!");
}

} // namespace
} // namespace tt
