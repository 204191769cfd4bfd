/*
 * Tests ReceiverConnection against scripted loopback peers and a fake reachability check. The
 * areas covered are handshake replies, addresses that are refused, command framing, numeric
 * replies, raw bytes to and from files, and token-ended text streams. Each test starts a
 * ScriptedPeer on an address of its own, then connects with open or openWithHandshake; both
 * consult the reachability object before connecting. The last test hands the connection a
 * StallingTransport through useTransport, so a stall can be placed at every byte of an awaited
 * reply without any socket.
 */
#include "link/byte_transport.h"
#include "link/icmp_reachability.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"
#include "platform/tcp_socket.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tt {
namespace {

using test::FakeReachability;
using test::kHandshakeCommand;
using test::quickLink;
using test::readFile;
using test::ScriptedPeer;
using namespace std::chrono_literals;

// Each test passes its own n, so no two peers in this file listen on the same address.
std::string address(int n)
{
    return test::loopbackAddress(42, n);
}

// One handshake scenario: the replies the peer plays after it has received the handshake command,
// and the result openWithHandshake must give.
struct HandshakeCase
{
    const char* name;
    std::vector<ScriptedPeer::Step> replies;
    // std::nullopt here means the handshake succeeds.
    LinkError expected;
};

// The parameter pairs an address number with the case, so every instantiation gets a peer of its
// own.
class Handshake : public testing::TestWithParam<std::pair<int, HandshakeCase>>
{
};

TEST_P(Handshake, ClassifiesTheReply)
{
    const auto& [n, c] = GetParam();
    // The script always starts by expecting the handshake command, then plays the case's replies
    // in order.
    std::vector<ScriptedPeer::Step> steps{ScriptedPeer::expect(kHandshakeCommand)};
    steps.insert(steps.end(), c.replies.begin(), c.replies.end());
    ScriptedPeer peer(address(n), steps);
    FakeReachability reach;
    // The limit is what the silent receiver costs; the others answer well within it.
    ReceiverConnection link(quickLink(1500ms));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.openWithHandshake(address(n), reach), c.expected);
    // The bound catches a receive that never ends; the silent case should fail soon after its 1.5
    // s limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // The client must have sent exactly the handshake command that the peer expected.
    EXPECT_TRUE(peer.scriptMatched());
}

using S = ScriptedPeer;
// The reply must equal the token exactly, even when it is spread over several receives. For
// example, "SIG_BACK" followed by "UP_DATA_OK" joins to the token and succeeds, while
// "UP_DATA_OK!" is one byte over and fails. A trailing line feed, a second reply glued on, or a
// prefix followed by a close each give VersionNotMatching. A close before any byte gives
// ServerDisconnected, and silence gives RecvError.
INSTANTIATE_TEST_SUITE_P(
    Replies, Handshake,
    testing::Values(
        std::pair{1, HandshakeCase{"exact", {S::send("SIG_BACKUP_DATA_OK")}, std::nullopt}},
        std::pair{2, HandshakeCase{"trailing line feed",
                                   {S::send("SIG_BACKUP_DATA_OK\n")},
                                   Msg::VersionNotMatching}},
        std::pair{3, HandshakeCase{"split in two receives",
                                   {S::send("SIG_BACK"), S::waitRead(), S::send("UP_DATA_OK")},
                                   std::nullopt}},
        std::pair{4, HandshakeCase{"split, then one byte too many",
                                   {S::send("SIG_BACK"), S::waitRead(), S::send("UP_DATA_OK!")},
                                   Msg::VersionNotMatching}},
        std::pair{5, HandshakeCase{"two replies glued",
                                   {S::send("SIG_BACKUP_DATA_OKSIG_BACKUP_DATA_OK")},
                                   Msg::VersionNotMatching}},
        std::pair{6, HandshakeCase{"prefix, then closed",
                                   {S::send("SIG_BACKUP"), S::waitRead(), S::close()},
                                   Msg::VersionNotMatching}},
        std::pair{7, HandshakeCase{"other text", {S::send("NO")}, Msg::VersionNotMatching}},
        std::pair{8, HandshakeCase{"closed", {S::close()}, Msg::ServerDisconnected}},
        std::pair{9, HandshakeCase{"silent", {}, Msg::RecvError}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'. For example, "trailing line feed" becomes "trailing_line_feed".
        std::string name = info.param.second.name;
        for (auto& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The fake reachability check says no. openWithHandshake must ask it exactly once, for this
// address, and must not connect, even though a peer listens there.
TEST(ReceiverConnection, UnreachableHostIsNotConnected)
{
    ScriptedPeer peer(address(20), {});
    FakeReachability noAnswer(false);
    ReceiverConnection link(quickLink());
    EXPECT_EQ(link.openWithHandshake(address(20), noAnswer), Msg::ConnectionFailed);
    EXPECT_EQ(noAnswer.asked, std::vector<std::string>{address(20)});
    // No socket was connected, although a listener waits there.
    EXPECT_EQ(link.handshake(), Msg::ConnectionFailed);
}

TEST(ReceiverConnection, ATextThatIsNoAddressFailsWithNothingSent)
{
    // What a Connect field with blank parts yields, and other texts that are no address.
    for (const char* text : {"127.203.11.", "127..11.1", "...", "0x7f.0.0.1", "stb.local"}) {
        FakeReachability answers(true);
        ReceiverConnection link(quickLink());
        EXPECT_EQ(link.openWithHandshake(text, answers), Msg::ConnectionFailed) << text;
        // Malformed text fails before the reachability check is even asked.
        EXPECT_TRUE(answers.asked.empty()) << text;
    }
}

// open reports success although nothing listens at this address; the failure only shows when the
// handshake tries to send.
TEST(ReceiverConnection, NoListenerFailsAtTheFirstSend)
{
    FakeReachability answers(true);
    ReceiverConnection link(quickLink());
    EXPECT_EQ(link.open(address(21), answers), std::nullopt);
    EXPECT_EQ(link.handshake(), Msg::ConnectionFailed);
}

// Uses the real ICMP check: the loopback host answers echo, but no peer listens, so the connection
// fails.
TEST(ReceiverConnection, HostAnsweringEchoWithoutListenerFailsAtTheFirstSend)
{
    if (!test::icmpAllowed())
        GTEST_SKIP() << "neither raw nor datagram ICMP sockets are allowed for this user";
    IcmpReachability icmp;
    EXPECT_TRUE(icmp.isReachable(address(22)));
    EXPECT_TRUE(icmp.isReachable("")) << "the empty address is this computer";
    ReceiverConnection link(quickLink());
    EXPECT_EQ(link.openWithHandshake(address(22), icmp), Msg::ConnectionFailed);
}

// commandWith joins name and number with '|', and the result is sent as one piece with no
// terminator. A 1024-character command is refused with ConnectionFailed, and nothing of it reaches
// the peer, which received only the first command.
TEST(ReceiverConnection, CommandsGoInOnePieceWithoutTerminator)
{
    ScriptedPeer peer(address(23), {S::expect("SIG_STR_START|42")});
    FakeReachability reach;
    ReceiverConnection link(quickLink());
    ASSERT_EQ(link.open(address(23), reach), std::nullopt);
    EXPECT_EQ(link.command(commandWith("SIG_STR_START", 42)), std::nullopt);
    EXPECT_EQ(link.command(std::string(1024, 'A')), Msg::ConnectionFailed);
    link.close();
    ASSERT_TRUE(peer.waitFinished());
    EXPECT_EQ(peer.received(), std::vector<std::string>{"SIG_STR_START|42"});
}

// receiveNumber reads the leading number of a reply. " 760556xyz" gives 760556, so the space and
// trailing letters are ignored. "abc" gives 0, and a close gives nullopt.
TEST(ReceiverConnection, NumberReplies)
{
    // Each reply waits for a request, so the replies cannot run together.
    ScriptedPeer peer(address(24), {S::expect("SIG_INFO_CHDATA"), S::send(" 760556xyz"),
                                    S::expect("SIG_INFO_CHINDEX"), S::send("abc"),
                                    S::expect("SIG_INFO_MENUDATA"), S::close()});
    FakeReachability reach;
    ReceiverConnection link(quickLink());
    ASSERT_EQ(link.open(address(24), reach), std::nullopt);
    for (const auto& [request, expected] :
         {std::pair<const char*, std::optional<long long>>{"SIG_INFO_CHDATA", 760556},
          {"SIG_INFO_CHINDEX", 0},
          {"SIG_INFO_MENUDATA", std::nullopt}}) {
        SCOPED_TRACE(request);
        ASSERT_EQ(link.command(request), std::nullopt);
        EXPECT_EQ(link.receiveNumber(), expected);
    }
}

struct RawCase
{
    const char* name;
    std::vector<std::string> sends; // each followed by a pause
    // Whether the peer closes after its last send.
    bool closeAfter;
    // The result receiveRawToFile must give when it asks for 5000 bytes.
    LinkError expected;
};

// Exactly 5000 bytes in pieces succeeds; more than 5000 bytes, or fewer followed by a close, gives
// DataError. In every case the file holds all bytes that arrived, including the five extra ones.
TEST(ReceiverConnection, RawBytesFollowTheTotalsRule)
{
    const std::string body(5000, 'x');
    const RawCase cases[] = {
        {"exact in pieces", {body.substr(0, 1500), body.substr(1500)}, false, std::nullopt},
        {"end plus extra bytes",
         {body.substr(0, 4000), body.substr(4000) + "EXTRA"},
         false,
         Msg::DataError},
        {"short then closed", {body.substr(0, 4999)}, true, Msg::DataError},
    };
    // Each case takes the next address, 30, 31 and 32.
    int n = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptedPeer::Step> steps;
        for (const auto& s : c.sends) {
            steps.push_back(S::send(s));
            // The pause after each send makes the pieces tend to arrive in separate receives.
            steps.push_back(S::pause(20ms));
        }
        if (c.closeAfter)
            steps.push_back(S::close());
        ScriptedPeer peer(address(n), steps);
        test::TempDir dir;
        FakeReachability reach;
        ReceiverConnection link(quickLink());
        ASSERT_EQ(link.open(address(n++), reach), std::nullopt);
        EXPECT_EQ(link.receiveRawToFile(dir.file("f.bin"), 5000), c.expected);
        std::string all;
        for (const auto& s : c.sends)
            all += s;
        // For the second case the file holds 5005 bytes: 4000, then 1000 plus "EXTRA".
        EXPECT_EQ(readFile(dir.file("f.bin")), all) << "every byte received is written";
    }
}

// The target folder does not exist, so the file cannot be created, and FileWriteError is returned.
TEST(ReceiverConnection, RawBytesIntoAFileThatCannotBeCreated)
{
    ScriptedPeer peer(address(40), {S::send("abc")});
    FakeReachability reach;
    ReceiverConnection link(quickLink());
    ASSERT_EQ(link.open(address(40), reach), std::nullopt);
    EXPECT_EQ(link.receiveRawToFile("/nonexistent-folder/f.bin", 3), Msg::FileWriteError);
}

// A missing file and a folder both give FileReadError and send nothing. The peer has no expected
// step, so everything that reaches it lands in unexpected(). That is exactly "payload", which
// proves the first two calls sent no bytes.
TEST(ReceiverConnection, RawBytesFromAFileThatCannotBeOpenedSendNothing)
{
    ScriptedPeer peer(address(50), {});
    test::TempDir dir;
    FakeReachability reach;
    ReceiverConnection link(quickLink());
    ASSERT_EQ(link.open(address(50), reach), std::nullopt);
    EXPECT_EQ(link.sendRawFromFile(dir.file("missing.dat")), Msg::FileReadError);
    std::filesystem::create_directory(dir.file("folder.dat")); // opens, but cannot be read
    EXPECT_EQ(link.sendRawFromFile(dir.file("folder.dat")), Msg::FileReadError);
    std::ofstream(dir.file("present.dat")) << "payload";
    EXPECT_EQ(link.sendRawFromFile(dir.file("present.dat")), std::nullopt);
    link.close();
    ASSERT_TRUE(peer.waitFinished());
    EXPECT_EQ(peer.unexpected(), "payload");
}

// The end token is split as "SIG_COMMAND_SU" plus "CCESS\n" and is still found. The file keeps all
// text, including the token and the line feed after it.
TEST(ReceiverConnection, TextStreamFindsAnEndTokenSplitOverTwoChunks)
{
    ScriptedPeer peer(address(41),
                      {S::send("line one\nSIG_COMMAND_SU"), S::waitRead(), S::send("CCESS\n")});
    test::TempDir dir;
    FakeReachability reach;
    ReceiverConnection link(quickLink());
    ASSERT_EQ(link.open(address(41), reach), std::nullopt);
    EXPECT_EQ(link.receiveTextStream(dir.file("out.txt"), "SIG_COMMAND_SUCCESS",
                                     "SIG_COMMAND_ERROR", Msg::UsbMemoryInfoError),
              std::nullopt);
    EXPECT_EQ(readFile(dir.file("out.txt")), "line one\nSIG_COMMAND_SUCCESS\n");
}

// The error token yields the message the caller passes in, even when it is split. A split at
// "SIG_COMMAND_", a prefix shared by both tokens, resolves to the end token. The error token after
// other output counts as plain text. A close gives ServerDisconnected, and silence after partial
// output gives RecvError.
TEST(ReceiverConnection, TextStreamFailures)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> steps;
        LinkError expected;
    };
    const Case cases[] = {
        {"error token", {S::send("SIG_COMMAND_ERROR")}, Msg::UsbMemoryInfoError},
        {"error token split",
         {S::send("SIG_COMMAND_ERR"), S::waitRead(), S::send("OR")},
         Msg::UsbMemoryInfoError},
        {"end token split where it starts like the error token",
         {S::send("SIG_COMMAND_"), S::waitRead(), S::send("SUCCESS")},
         std::nullopt},
        {"error token inside output is plain text",
         {S::send("x SIG_COMMAND_ERROR"), S::pause(), S::send("SIG_COMMAND_SUCCESS")},
         std::nullopt},
        {"closed", {S::send("partial"), S::pause(), S::close()}, Msg::ServerDisconnected},
        {"silent", {S::send("partial")}, Msg::RecvError},
    };
    // These cases use addresses 42 to 47.
    int n = 42;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer(address(n), c.steps);
        test::TempDir dir;
        FakeReachability reach;
        // Only the silent case waits the whole limit.
        ReceiverConnection link(quickLink(1500ms));
        ASSERT_EQ(link.open(address(n++), reach), std::nullopt);
        EXPECT_EQ(link.receiveTextStream(dir.file("out.txt"), "SIG_COMMAND_SUCCESS",
                                         "SIG_COMMAND_ERROR", Msg::UsbMemoryInfoError),
                  c.expected);
    }
}

// With no end token at all, the byte limit is what ends the stream.
TEST(ReceiverConnection, TextStreamThatNeverEndsIsCutOffAtItsLimit)
{
    // No end token at all: however the bytes are split, the limit is what ends the stream.
    const std::string chunk(60, 'x');
    ScriptedPeer peer(address(60), {S::send(chunk), S::send(chunk), S::send(chunk)});
    test::TempDir dir;
    FakeReachability reach;
    auto options = quickLink();
    // The peer sends 180 bytes against a limit of 100, so the second chunk passes the limit
    // however the receives group the bytes.
    options.textStreamLimit = 100;
    ReceiverConnection link(options);
    ASSERT_EQ(link.open(address(60), reach), std::nullopt);
    EXPECT_EQ(link.receiveTextStream(dir.file("out.txt"), "SIG_COMMAND_SUCCESS",
                                     "SIG_COMMAND_ERROR", Msg::UsbMemoryInfoError),
              Msg::DataError);
}

// A receiver that sends the first `stallAt` bytes of its reply and then nothing: every
// receive after those times out. Counts the receives made after the first time-out.
class StallingTransport : public ByteTransport
{
public:
    // stallAt is the number of reply bytes handed out before the stall; it must not exceed the
    // reply's length.
    StallingTransport(std::string reply, std::size_t stallAt)
        : m_reply(std::move(reply)), m_left(stallAt)
    {
    }
    // Every send claims full success, and the bytes are dropped.
    long long send(const void*, std::size_t size) override { return static_cast<long long>(size); }
    // Hands out the reply in order, at most size bytes per call, continuing from m_given. For
    // example, with a 17-byte reply, stallAt 5 and size 1024, the first call gives 5 bytes and the
    // next returns -1. The first -1 sets m_timedOut; each later one counts as a renewed wait.
    long long receive(void* data, std::size_t size) override
    {
        if (m_left == 0) {
            m_waitedAgain += m_timedOut ? 1 : 0;
            m_timedOut = true;
            return -1;
        }
        const auto n = std::min(size, m_left);
        std::copy_n(m_reply.data() + m_given, n, static_cast<char*>(data));
        m_given += n;
        m_left -= n;
        return static_cast<long long>(n);
    }
    bool timedOut() const { return m_timedOut; }
    int waitedAgain() const { return m_waitedAgain; }

private:
    std::string m_reply;
    // Bytes still to hand out before the stall.
    std::size_t m_left;
    // Offset in m_reply of the next byte to hand out.
    std::size_t m_given = 0;
    bool m_timedOut = false;
    int m_waitedAgain = 0;
};

// Each exchange is run with the stall placed before every byte of its reply. Each time it must
// give RecvError after exactly one timed-out receive; waitedAgain of 0 shows that no second
// receive was made after the time-out.
TEST(ReceiverConnection, AStallAtAnyByteOfAnAwaitedTokenEndsTheExchangeAfterOneLimit)
{
    test::TempDir dir;
    using Exchange = std::function<LinkError(ReceiverConnection&)>;
    // Builds an exchange that reads a text stream to the same output file with the given end
    // token, error token and failure message.
    auto stream = [&](const char* end, const char* error, Msg message) {
        return [&dir, end, error, message](ReceiverConnection& link) {
            return link.receiveTextStream(dir.file("out.txt"), end, error, message);
        };
    };
    // Builds an exchange that waits for one exact token.
    auto token = [](const char* expected) {
        return [expected](ReceiverConnection& link) {
            const auto reply = link.receiveToken(expected);
            // A negative result means the receive failed. Any other result maps to DataError, so
            // the expectation of RecvError fails.
            return reply.result < 0 ? LinkError(Msg::RecvError) : LinkError(Msg::DataError);
        };
    };
    struct Case
    {
        const char* name;
        std::string reply;
        Exchange exchange;
    };
    const Case cases[] = {
        {"handshake", token::kBackupDataOk,
         [](ReceiverConnection& link) { return link.handshake(); }},
        {"mount", token::kMountSuccess,
         [](ReceiverConnection& link) {
             return link.expectToken(token::kMountSuccess,
                                     {Msg::ServerDisconnected, Msg::RecvError, Msg::Error});
         }},
        {"listing refused", token::kDiskFileInfoError,
         stream(token::kDiskFileInfoEnd, token::kDiskFileInfoError, Msg::UsbMemoryInfoError)},
        {"listing end",
         std::string("drwxr-xr-x 2 0 0 0 Jan  1 00:00 a\n") + token::kDiskFileInfoEnd,
         stream(token::kDiskFileInfoEnd, token::kDiskFileInfoError, Msg::UsbMemoryInfoError)},
        {"disk list refused", token::kDiskInfoError,
         stream(token::kDiskInfoEnd, token::kDiskInfoError, Msg::UsbMemoryInfoError)},
        {"free space refused", token::kCommandError,
         stream(token::kCommandSuccess, token::kCommandError, Msg::UsbMemoryFreeSpaceError)},
        {"file stored", token::kSetFileOk, token(token::kSetFileOk)},
        {"command done", token::kCommandSuccess, token(token::kCommandSuccess)},
    };
    for (const auto& c : cases) {
        // at runs from 0 to one less than the reply's length, so the token never completes; at 0,
        // not a single byte arrives.
        for (std::size_t at = 0; at < c.reply.size(); ++at) {
            SCOPED_TRACE(std::string(c.name) + ", stalled after " + std::to_string(at) + " bytes");
            StallingTransport stalling(c.reply, at);
            ReceiverConnection link(quickLink());
            // The stalling transport takes the socket's place, so no peer and no open call are
            // needed.
            link.useTransport(&stalling);
            EXPECT_EQ(c.exchange(link), Msg::RecvError);
            EXPECT_TRUE(stalling.timedOut());
            EXPECT_EQ(stalling.waitedAgain(), 0);
        }
    }
}

} // namespace
} // namespace tt
