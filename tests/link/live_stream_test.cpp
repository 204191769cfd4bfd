#include "link/live_stream.h"
#include "support/fake_player.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scoped_env.h"
#include "support/scripted_peer.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tt {
namespace {

using test::FakeReachability;
using test::kHandshakeCommand;
using test::kPlayerArgumentLines;
using test::quickLink;
using test::ScopedEnv;
using test::ScriptedPeer;
using test::ScriptedPrompter;
using test::waitForFile;
using test::writeFakePlayer;
using S = ScriptedPeer;
using namespace std::chrono_literals;

std::string address(int n)
{
    return test::loopbackAddress(42, 200 + n);
}

TEST(LiveStream, StartsThePlayerFromTheEnvironmentWithTheFixedArguments)
{
    test::TempDir dir;
    const ScopedEnv player("TORIN_TWIN_PLAYER",
                           writeFakePlayer(dir, "player", dir.file("args")).c_str());
    ScriptedPeer peer(address(1), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|1234"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(1), 1234, prompter, reach, quickLink()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(waitForFile(dir.file("args")), kPlayerArgumentLines);
    EXPECT_TRUE(peer.scriptMatched());
}

TEST(LiveStream, FindsVlcOnThePath)
{
    test::TempDir dir;
    const ScopedEnv player("TORIN_TWIN_PLAYER", nullptr);
    writeFakePlayer(dir, "vlc", dir.file("args"));
    const ScopedEnv path("PATH", ("/nonexistent:" + dir.str()).c_str());
    ScriptedPeer peer(address(2), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|0"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(2), 0, prompter, reach, quickLink()));
    EXPECT_EQ(waitForFile(dir.file("args")), kPlayerArgumentLines);
}

TEST(LiveStream, WithoutAPlayerTheReceiverIsStillAsked)
{
    test::TempDir dir;
    const ScopedEnv player("TORIN_TWIN_PLAYER", nullptr);
    const ScopedEnv path("PATH", dir.str().c_str());
    ScriptedPeer peer(address(3), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|7"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(3), 7, prompter, reach, quickLink()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Install VLC!"});
    EXPECT_TRUE(peer.scriptMatched());
}

TEST(LiveStream, RefusedRequests)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> steps;
        const char* message;
    };
    const std::vector<ScriptedPeer::Step> accepted{
        S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"), S::expect("SIG_STR_START|5")};
    auto then = [&](ScriptedPeer::Step last) {
        auto steps = accepted;
        steps.push_back(std::move(last));
        return steps;
    };
    const Case cases[] = {
        {"other reply", then(S::send("SIG_STR_FAIL")), "Error!"},
        {"closed", then(S::close()), "Server disconnected!"},
        {"silent", accepted, "Recv error!"},
        {"handshake refused",
         {S::expect(kHandshakeCommand), S::send("NO")},
         "Version not matching!"},
    };
    test::TempDir dir;
    const ScopedEnv player("TORIN_TWIN_PLAYER",
                           writeFakePlayer(dir, "player", dir.file("args")).c_str());
    int n = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(address(n), c.steps);
        ScriptedPrompter prompter;
        FakeReachability reach;
        EXPECT_FALSE(requestStream(address(n++), 5, prompter, reach, quickLink(1s)));
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message});
        ASSERT_TRUE(peer.waitFinished());
        EXPECT_EQ(peer.unexpected(), "") << "nothing more was asked";
    }

    // The empty address is this computer, where nothing listens: the connection decides.
    ScriptedPrompter prompter;
    FakeReachability answers(true);
    EXPECT_FALSE(requestStream("", 5, prompter, answers, quickLink()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Connection failed!"});
    EXPECT_EQ(answers.asked, std::vector<std::string>{""});

    // A player started by any case above would have written by the time one started
    // after them has.
    const ScopedEnv control("TORIN_TWIN_PLAYER",
                            writeFakePlayer(dir, "control-player", dir.file("control")).c_str());
    ScriptedPeer peer(address(n), then(S::send("SIG_STR_SUCCESS")));
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(n), 5, prompter, reach, quickLink()));
    EXPECT_EQ(waitForFile(dir.file("control")), kPlayerArgumentLines);
    EXPECT_FALSE(std::filesystem::exists(dir.file("args"))) << "no player was started";
}

} // namespace
} // namespace tt
