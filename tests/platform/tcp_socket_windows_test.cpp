/*
 * Tests the TCP socket on Windows against a real Winsock listener instead of a scripted peer. An 8
 * MiB send must arrive whole across partial sends, a silent peer must make receive fail at the
 * limit, and bad addresses must leave the socket unconnected. Listener owns its Winsock start-up,
 * the listening socket and one server thread. Its destructor joins that thread before closing the
 * socket and cleaning up.
 */
#include "platform/tcp_socket.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <winsock2.h>
#include <ws2tcpip.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

// A listening Winsock socket on address:7777 whose one connection a test thread serves.
class Listener
{
public:
    explicit Listener(const char* address)
    {
        WSADATA data{};
        // Paired with WSACleanup in the destructor; Winsock counts these calls, so the listener's
        // start-up does not end the socket under test's own.
        WSAStartup(MAKEWORD(2, 2), &data);
        m_socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(7777);
        ::inet_pton(AF_INET, address, &at.sin_addr);
        // SO_REUSEADDR lets the bind to port 7777 succeed while an earlier connection on it is
        // still lingering.
        const BOOL on = TRUE;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on),
                     sizeof on);
        // ready stays false if either bind or listen fails; tests assert it before relying on the
        // listener.
        m_ready = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 &&
                  ::listen(m_socket, 1) == 0;
    }
    ~Listener()
    {
        if (m_thread.joinable())
            m_thread.join();
        ::closesocket(m_socket);
        WSACleanup();
    }
    bool ready() const { return m_ready; }

    // Accepts one connection and hands it to serve on a thread; the connection is closed
    // after serve returns.
    template <typename Serve> void serveOne(Serve serve)
    {
        // serve is copied into the thread, but whatever it captures by reference must stay alive
        // until the thread is joined in the destructor.
        m_thread = std::thread([this, serve] {
            SOCKET peer = ::accept(m_socket, nullptr, nullptr);
            // If accept fails, serve never runs.
            if (peer == INVALID_SOCKET)
                return;
            serve(peer);
            ::closesocket(peer);
        });
    }

private:
    SOCKET m_socket = INVALID_SOCKET;
    bool m_ready = false;
    std::thread m_thread;
};

TEST(WinsockTcpSocket, LargeSendsArriveWholeAndEchoedBytesComeBack)
{
    Listener listener("127.44.1.1");
    ASSERT_TRUE(listener.ready());
    // More than any socket buffer holds: the send must go on after short sends.
    const std::string big(8 * 1024 * 1024 + 7, 'x');
    std::string got;
    listener.serveOne([&got, size = big.size()](SOCKET peer) {
        char buffer[4096];
        // The reply is sent only once the full size has arrived, so receiving "done" also shows
        // every byte reached the peer.
        while (got.size() < size) {
            const int n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        ::send(peer, "done", 4, 0);
    });
    TcpSocket socket;
    socket.connect("127.44.1.1", 7777, 2s, 10s);
    ASSERT_TRUE(socket.isConnected());
    // send must return the full count, which it reaches only by going on after partial writes.
    EXPECT_EQ(socket.send(big.data(), big.size()), static_cast<long long>(big.size()));
    char reply[16];
    EXPECT_EQ(socket.receive(reply, sizeof reply), 4);
    EXPECT_EQ(std::string(reply, 4), "done");
    // The peer closed after its reply.
    EXPECT_EQ(socket.receive(reply, sizeof reply), 0);
    EXPECT_EQ(got.size(), big.size());
}

TEST(WinsockTcpSocket, ASilentPeerMakesTheReceiveFailAfterTheLimit)
{
    Listener listener("127.44.2.1");
    ASSERT_TRUE(listener.ready());
    listener.serveOne([](SOCKET peer) {
        char buffer[1];
        ::recv(peer, buffer, 1, 0); // until the client goes
    });
    TcpSocket socket;
    // A 300ms receive limit keeps the test short.
    socket.connect("127.44.2.1", 7777, 2s, 300ms);
    ASSERT_TRUE(socket.isConnected());
    char buffer[16];
    // The peer sends nothing, so receive gives -1 once the limit passes; closing then ends the
    // peer's recv so the thread can be joined.
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), -1);
    socket.close();
    EXPECT_FALSE(socket.isConnected());
}

TEST(WinsockTcpSocket, NoListenerOrNoAddressLeavesItUnconnected)
{
    // "127.0.0" has only three parts and must be refused, as isDottedAddress below also does.
    for (const char* address : {"127.44.3.1", "not an address", "127.0.0"}) {
        TcpSocket socket;
        socket.connect(address, 7777, 2s, 2s);
        EXPECT_FALSE(socket.isConnected()) << address;
        char byte = 0;
        EXPECT_EQ(socket.send(&byte, 1), -1) << address;
        EXPECT_EQ(socket.receive(&byte, 1), -1) << address;
    }
    EXPECT_TRUE(isDottedAddress("192.168.0.20"));
    EXPECT_FALSE(isDottedAddress("192.168.0"));
}

} // namespace
} // namespace tt
