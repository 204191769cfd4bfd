/*
 * Drives requestStream against a ScriptedPeer. After the handshake, the request sends
 * SIG_STR_START with the channel number, and on SIG_STR_SUCCESS it starts a player through the
 * launcher. FakePlayerLauncher records each start, can report no player, and can refuse to start.
 * The tests therefore fix the arguments passed, the message for each player problem, and the
 * message for each way the receiver or the handshake refuses.
 */
#include "link/live_stream.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::FakePlayerLauncher;
using test::FakeReachability;
using test::kHandshakeCommand;
using test::quickLink;
using test::ScriptedPeer;
using S = ScriptedPeer;
using namespace std::chrono_literals;

// Numbering from 200 keeps these addresses apart from the download tests, which number from 100.
std::string address(int n)
{
    return test::loopbackAddress(42, 200 + n);
}

TEST(LiveStream, StartsThePlayerWithTheFixedArguments)
{
    ScriptedPeer peer(address(1), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|1234"), S::send("SIG_STR_SUCCESS")});
    FakeReachability reach;
    FakePlayerLauncher player("/opt/player");
    const auto result = requestStream(address(1), 1234, reach, player, quickLink());
    EXPECT_TRUE(result.accepted);
    EXPECT_FALSE(result.failure);
    const std::vector<std::string> arguments = {"--verbose",      "2",
                                                "-vvv",           "udp://@224.0.0.1",
                                                "--width=400",    "--height=300",
                                                "--one-instance", "--no-video-deco"};
    EXPECT_EQ(player.starts, (std::vector<FakePlayerLauncher::Start>{{"/opt/player", arguments}}));
    EXPECT_TRUE(peer.scriptMatched());
}

TEST(LiveStream, WithoutAPlayerTheReceiverIsStillAsked)
{
    ScriptedPeer peer(address(3), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|7"), S::send("SIG_STR_SUCCESS")});
    FakeReachability reach;
    // No player is found, yet the receiver is still asked and accepts. Only then is the user told
    // to install one.
    FakePlayerLauncher none(std::nullopt);
    const auto result = requestStream(address(3), 7, reach, none, quickLink());
    EXPECT_TRUE(result.accepted);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->text, "Install VLC!");
    EXPECT_TRUE(none.starts.empty());
    EXPECT_TRUE(peer.scriptMatched());
}

// The receiver streams, but the player cannot start: the user is told which one.
TEST(LiveStream, APlayerThatCannotStartIsSaid)
{
    const struct
    {
        bool chosen;
        const char* message;
    } cases[] = {{false, "Install VLC!"}, {true, "Player not started!\n\n/opt/missing"}};
    int n = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedPeer peer(address(n), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                       S::expect("SIG_STR_START|9"), S::send("SIG_STR_SUCCESS")});
        FakeReachability reach;
        FakePlayerLauncher player("/opt/missing");
        player.chosen = c.chosen;
        player.refuseStart = true;
        const auto result = requestStream(address(n++), 9, reach, player, quickLink());
        EXPECT_TRUE(result.accepted);
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->text, c.message);
        EXPECT_TRUE(peer.scriptMatched());
    }
}

TEST(LiveStream, RefusedRequests)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> steps;
        const char* message;
    };
    // Every script ends with the receiver's own step. An empty unexpected() therefore shows that
    // requestStream sent nothing more after a refusal.
    const std::vector<ScriptedPeer::Step> asked{
        S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"), S::expect("SIG_STR_START|5")};
    auto then = [&](ScriptedPeer::Step last) {
        auto steps = asked;
        steps.push_back(std::move(last));
        return steps;
    };
    // Each refusal has its own text: a reply other than SIG_STR_SUCCESS, a closed connection,
    // silence within the time set by quickLink(1s), and a handshake answer other than
    // SIG_BACKUP_DATA_OK.
    const Case cases[] = {
        {"other reply", then(S::send("SIG_STR_FAIL")), "Error!"},
        {"closed", then(S::close()), "Server disconnected!"},
        {"silent", asked, "Recv error!"},
        {"handshake refused",
         {S::expect(kHandshakeCommand), S::send("NO")},
         "Version not matching!"},
    };
    // One launcher serves every case, so its empty starts list at the end shows that no refusal
    // started a player.
    FakePlayerLauncher player;
    int n = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(address(n), c.steps);
        FakeReachability reach;
        const auto result = requestStream(address(n++), 5, reach, player, quickLink(1s));
        EXPECT_FALSE(result.accepted);
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->text, c.message);
        ASSERT_TRUE(peer.waitFinished());
        EXPECT_EQ(peer.unexpected(), "") << "nothing more was asked";
    }
    // The empty address is this computer, which answers; nothing listens there, so the
    // connection decides.
    FakeReachability answers(true);
    const auto result = requestStream("", 5, answers, player, quickLink());
    EXPECT_FALSE(result.accepted);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->text, "Connection failed!");
    // The empty address reaches the reachability check unchanged.
    EXPECT_EQ(answers.asked, std::vector<std::string>{""});
    EXPECT_TRUE(player.starts.empty()) << "no player was started";
}

} // namespace
} // namespace tt
