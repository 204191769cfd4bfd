#include "link/live_stream.h"
#include "support/fake_reachability.h"
#include "support/scripted_peer.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace tt {
namespace {

using test::FakeReachability;
using test::ScriptedPeer;
using test::ScriptedPrompter;
using S = ScriptedPeer;
using namespace std::chrono_literals;

const std::string kHandshake = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";

std::string address(int n)
{
    return "127.42." + std::to_string(200 + n) + ".1";
}

LinkOptions quick()
{
    LinkOptions o;
    o.receiveLimit = 3s;
    return o;
}

// A player stand-in that writes each argument on a line of its own to `out`.
std::string writeFakePlayer(const test::TempDir& dir, const std::string& name,
                            const std::string& out)
{
    const auto path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << out
                        << ".part\n/bin/mv " << out << ".part " << out << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::string waitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets an environment variable for one test and puts the old value back.
class EnvGuard
{
public:
    EnvGuard(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

const char* kExpectedArguments = "--verbose\n2\n-vvv\nudp://@224.0.0.1\n--width=400\n"
                                 "--height=300\n--one-instance\n--no-video-deco\n";

TEST(LiveStream, StartsThePlayerFromTheEnvironmentWithTheFixedArguments)
{
    test::TempDir dir;
    const EnvGuard player("TORIN_TWIN_PLAYER",
                          writeFakePlayer(dir, "player", dir.file("args")).c_str());
    ScriptedPeer peer(address(1), {S::expect(kHandshake), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|1234"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(1), 1234, prompter, reach, quick()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(waitForFile(dir.file("args")), kExpectedArguments);
    EXPECT_TRUE(peer.scriptMatched());
}

TEST(LiveStream, FindsVlcOnThePath)
{
    test::TempDir dir;
    const EnvGuard player("TORIN_TWIN_PLAYER", nullptr);
    writeFakePlayer(dir, "vlc", dir.file("args"));
    const EnvGuard path("PATH", ("/nonexistent:" + dir.str()).c_str());
    ScriptedPeer peer(address(2), {S::expect(kHandshake), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|0"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(2), 0, prompter, reach, quick()));
    EXPECT_EQ(waitForFile(dir.file("args")), kExpectedArguments);
}

TEST(LiveStream, WithoutAPlayerTheReceiverIsStillAsked)
{
    test::TempDir dir;
    const EnvGuard player("TORIN_TWIN_PLAYER", nullptr);
    const EnvGuard path("PATH", dir.str().c_str());
    ScriptedPeer peer(address(3), {S::expect(kHandshake), S::send("SIG_BACKUP_DATA_OK"),
                                   S::expect("SIG_STR_START|7"), S::send("SIG_STR_SUCCESS")});
    ScriptedPrompter prompter;
    FakeReachability reach;
    EXPECT_TRUE(requestStream(address(3), 7, prompter, reach, quick()));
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
    const EnvGuard player("TORIN_TWIN_PLAYER",
                          writeFakePlayer(dir, "player", dir.file("args")).c_str());
    int n = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(address(n), {S::expect(kHandshake), S::send("SIG_BACKUP_DATA_OK"),
                                       S::expect("SIG_STR_START|5"), c.reply});
        ScriptedPrompter prompter;
        FakeReachability reach;
        EXPECT_FALSE(requestStream(address(n++), 5, prompter, reach, quick()));
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message});
    }
    ScriptedPrompter prompter;
    FakeReachability noAnswer(false);
    EXPECT_FALSE(requestStream("", 5, prompter, noAnswer, quick()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Connection failed!"});
    EXPECT_FALSE(std::filesystem::exists(dir.file("args"))) << "no player was started";
}

} // namespace
} // namespace tt
