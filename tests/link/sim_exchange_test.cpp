/*
 * Runs the download and upload flows end to end against StbSim, a simulated receiver listening on
 * a loopback address. The round trip downloads the images, changes the pin and one chdata byte,
 * and uploads them. It then downloads again into a new folder and expects the changed images back.
 * The fault test gives each simulator a single injected fault and checks the message shown for the
 * failed download.
 */
#include "channeldb/menu_data.h"
#include "link/channel_download.h"
#include "link/channel_upload.h"
#include "stb_sim.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::FakeReachability;
using namespace std::chrono_literals;

TEST(SimExchange, DownloadUploadDownloadRoundTrip)
{
    sim::SimOptions options;
    options.address = "127.42.230.1";
    sim::StbSim sim(options);
    ASSERT_TRUE(sim.start());
    test::TempDir dir;
    FakeReachability reach;
    // A five-second limit leaves room for the full exchange of all three images.
    const auto link = test::quickLink(5s);

    auto first = downloadChannels(options.address, dir.str(), reach, link);
    ASSERT_EQ(first.outcome, DownloadOutcome::Succeeded) << test::shownText(first.failure);
    EXPECT_TRUE(first.images == sim.images());
    EXPECT_FALSE(first.satellites.empty());
    // The downloaded pin must be the one stored in the simulator's menudata.
    EXPECT_EQ(first.pin, receiverPin(sim.images().menudata));

    auto changed = first.images;
    setReceiverPin(changed.menudata, 4321);
    // Flipping all bits of one byte deep in chdata means the second download matches only if the
    // uploaded bytes really reached the simulator.
    changed.chdata[200000] ^= 0xff;
    const auto upload = uploadChannels(changed, options.address, dir.str(), reach, link);
    EXPECT_TRUE(upload.succeeded);
    EXPECT_TRUE(upload.rememberAddress);
    EXPECT_FALSE(upload.failure);

    test::TempDir second;
    // A new folder keeps the second download apart from files left by the first.
    const auto again = downloadChannels(options.address, second.str(), reach, link);
    ASSERT_EQ(again.outcome, DownloadOutcome::Succeeded);
    EXPECT_TRUE(again.images == changed);
    EXPECT_EQ(again.pin, "4321");
}

TEST(SimExchange, ReceiverFaults)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        const char* message;
    };
    // Extra bytes after chdata.dat and silence after the handshake both show "Data error!". A size
    // reply of "0" shows "Channel data do not exist!", and a reply cut after 10 bytes shows
    // "Server disconnected!".
    const Case cases[] = {
        {"extra bytes after chdata.dat", sim::Fault::extraBytes("SIG_GET_CHDATA", "xyz"),
         "Data error!"},
        {"silent after the handshake", sim::Fault::silentAfter("SIG_BACKUP_DATA_CHECK"),
         "Data error!"},
        {"size reply 0", sim::Fault::replaceReply("SIG_INFO_CHINDEX", "0"),
         "Channel data do not exist!"},
        {"closed in the channel data", sim::Fault::cutReply("SIG_CHN_START", 10),
         "Server disconnected!"},
    };
    int n = 231;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimOptions options;
        // Each case takes the next address from 231, so simulators of different cases do not
        // collide.
        options.address = test::loopbackAddress(42, n++);
        options.faults = {c.fault};
        sim::StbSim sim(options);
        ASSERT_TRUE(sim.start());
        test::TempDir dir;
        FakeReachability reach;
        // Only the silent receiver waits the whole limit.
        const LinkOptions linkOptions = test::quickLink(1500ms);
        const auto result = downloadChannels(options.address, dir.str(), reach, linkOptions);
        EXPECT_EQ(result.outcome, DownloadOutcome::Failed);
        EXPECT_EQ(test::shownText(result.failure), c.message);
    }
}

} // namespace
} // namespace tt
