/*
 * Tests the TCP socket wrapper against a scripted peer on a loopback address. Each test uses its
 * own address, so peers do not collide on port 7777. connect takes a connect limit and then a
 * receive limit. receive returns the byte count, 0 when the peer has closed, and -1 on timeout, on
 * interruption or with no connection.
 */
#include "platform/tcp_socket.h"
#include "support/scripted_peer.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::ScriptedPeer;
using namespace std::chrono_literals;

TEST(TcpSocket, ReceiveWaitsAtMostTheLimit)
{
    ScriptedPeer peer("127.43.1.1", {ScriptedPeer::send("hi")});
    TcpSocket socket;
    // 2s to connect, then a 1s receive limit, which the second receive must wait out.
    socket.connect("127.43.1.1", 7777, 2s, 1s);
    ASSERT_TRUE(socket.isConnected());
    char buffer[16];
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 2);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), -1);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The 990ms lower bound allows for clock rounding; the 6s upper bound only catches a wait that
    // ignores the limit.
    EXPECT_GE(waited, 990ms);
    EXPECT_LT(waited, 6s);
}

TEST(TcpSocket, InterruptionIsAskedWhileAReceiveWaitsAndCanAbandonIt)
{
    // The peer says nothing for far longer than the test runs; the limit is longer still.
    ScriptedPeer peer("127.43.5.1", {ScriptedPeer::pause(120s)});
    TcpSocket socket;
    socket.connect("127.43.5.1", 7777, 2s, 300s);
    ASSERT_TRUE(socket.isConnected());
    int asked = 0;
    // The callback returns true on its third call, so the receive gives up after three checks
    // instead of waiting out the 300s limit.
    socket.setInterruption([&asked] { return ++asked == 3; });
    char buffer[16];
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), -1);
    EXPECT_EQ(asked, 3);

    // Not abandoned: bytes that come are received as ever.
    ScriptedPeer talking("127.43.6.1", {ScriptedPeer::pause(300ms), ScriptedPeer::send("ok")});
    TcpSocket other;
    other.connect("127.43.6.1", 7777, 2s, 300s);
    int checks = 0;
    other.setInterruption([&checks] {
        ++checks;
        return false;
    });
    EXPECT_EQ(other.receive(buffer, sizeof buffer), 2);
    // The peer's 300ms pause leaves time for at least one check before the bytes arrive.
    EXPECT_GE(checks, 1);
}

TEST(TcpSocket, PeerClosingGivesZero)
{
    ScriptedPeer peer("127.43.2.1", {ScriptedPeer::close()});
    TcpSocket socket;
    socket.connect("127.43.2.1", 7777, 2s, 2s);
    char buffer[16];
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 0);
}

TEST(TcpSocket, FailedConnectMakesEverySendFail)
{
    // No listener, a non-address and an empty string must all leave the socket unconnected.
    for (const char* address : {"127.43.3.1", "not an address", ""}) {
        SCOPED_TRACE(address);
        TcpSocket socket;
        socket.connect(address, 7777, 2s, 2s);
        EXPECT_FALSE(socket.isConnected());
        EXPECT_EQ(socket.send("x", 1), -1);
        char buffer[4];
        EXPECT_EQ(socket.receive(buffer, sizeof buffer), -1);
    }
}

TEST(TcpSocket, MovedSocketOwnsTheConnection)
{
    ScriptedPeer peer("127.43.4.1", {ScriptedPeer::expect("ab")});
    TcpSocket first;
    first.connect("127.43.4.1", 7777, 2s, 2s);
    TcpSocket second = std::move(first);
    // The moved-from socket no longer reports a connection.
    EXPECT_FALSE(first.isConnected());
    EXPECT_EQ(second.send("ab", 2), 2);
    second.close();
    // Closing lets the peer's script end, so it can report what it received.
    ASSERT_TRUE(peer.waitFinished());
    EXPECT_EQ(peer.received(), std::vector<std::string>{"ab"});
}

} // namespace
} // namespace tt
