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
        ScriptedPeer::Step reply;
        const char* message;
    };
    const Case cases[] = {
        {"other reply", S::send("SIG_STR_FAIL"), "Error!"},
        {"closed", S::close(), "Server disconnected!"},
    };
    test::TempDir dir;
    const ScopedEnv player("TORIN_TWIN_PLAYER",
                           writeFakePlayer(dir, "player", dir.file("args")).c_str());
    int n = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(address(n), {S::expect(kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK"),
                                       S::expect("SIG_STR_START|5"), c.reply});
        ScriptedPrompter prompter;
        FakeReachability reach;
        EXPECT_FALSE(requestStream(address(n++), 5, prompter, reach, quickLink()));
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message});
    }
    ScriptedPrompter prompter;
    FakeReachability noAnswer(false);
    EXPECT_FALSE(requestStream("", 5, prompter, noAnswer, quickLink()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Connection failed!"});
    EXPECT_FALSE(std::filesystem::exists(dir.file("args"))) << "no player was started";
}

} // namespace
} // namespace tt
