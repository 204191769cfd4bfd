/*
 * Tests the set-top box simulator over real TCP connections on loopback addresses, each test using
 * addresses of its own under 127.61. RawClient sends commands as bare text with no line end and
 * waits for replies with a deadline on every wait. RunningSim starts a StbSim from options, and
 * DiskSim starts one with a sample disk folder. The tests cover the channel database commands,
 * server lifetime, scripted faults and their command-line form, and the stb-sim program. They also
 * cover disk tables, mounting, shell commands and file transfers, using helpers that parse disk
 * tables and long listings as the file browser does.
 */
#include "channel_data_text.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "sample_disk.h"
#include "shell_command.h"
#include "sim_disk_files.h"
#include "sim_fault.h"
#include "sim_socket.h"
#include "stb_sim.h"
#include "support/child_process.h"
#include "support/peer_socket.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tt::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The one handshake text the simulator accepts. The first test shows that any change to it is
// refused, even a trailing newline or a capital X.
constexpr const char* kHandshake = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";

// A plain blocking TCP client with a deadline on every wait.
class RawClient
{
public:
    // Retries every 20 ms until the limit passes. If no connection is made, m_fd stays negative
    // and connected() reports false.
    explicit RawClient(const std::string& address, std::chrono::milliseconds limit = 10s)
    {
        const auto deadline = Clock::now() + limit;
        do {
            m_fd = test::connectPeer(address, kReceiverPort);
            if (m_fd >= 0)
                return;
            // The listener of a child process is still starting.
            std::this_thread::sleep_for(20ms);
        } while (Clock::now() < deadline);
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            test::closePeerSocket(m_fd);
    }
    bool connected() const { return m_fd >= 0; }

    // A fatal assertion inside this void member returns only from send, not from the calling test.
    void send(std::string_view bytes) { ASSERT_TRUE(sendAll(m_fd, bytes, -1)); }

    // One receive: the bytes, "" when the peer closed, nullopt when nothing came in time.
    std::optional<std::string> recvOnce(std::chrono::milliseconds limit = 5s)
    {
        // Waits up to the limit for the socket to become readable, then makes a single receive of
        // up to 64 KiB, so a long reply may come in several pieces.
        if (waitFor(m_fd, false, -1, limit) != WaitResult::Ready)
            return std::nullopt;
        char buffer[65536];
        const auto n = receiveSome(m_fd, buffer, sizeof buffer);
        // A failed receive also yields an empty string, so callers cannot tell it from a close.
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

    // Reads while the text so far is a strict prefix of the expected token.
    std::string recvToken(std::string_view token)
    {
        std::string text;
        // Stops once the text is as long as the token or stops matching it. Expecting
        // SIG_COMMAND_SUCCESS, a reply of SIG_COMMAND_ERROR fails the prefix test after the first
        // piece and is returned at once, without a 5 s wait.
        while (text.size() < token.size() && token.substr(0, text.size()) == text) {
            const auto more = recvOnce();
            if (!more || more->empty())
                break;
            text += *more;
        }
        return text;
    }

    // Sends a command and reads one reply checked against the expected token. Callers compare the
    // result with the token, so a mismatch shows the actual reply.
    std::string command(std::string_view text, std::string_view expected)
    {
        send(text);
        return recvToken(expected);
    }

    // Reads until the text holds the token, the peer closes or nothing comes in time.
    std::string recvUntil(std::string_view token)
    {
        std::string text;
        // The whole gathered text is searched each round, so a token split across two receives is
        // still found.
        while (text.find(token) == std::string::npos) {
            const auto more = recvOnce();
            if (!more || more->empty())
                break;
            text += *more;
        }
        return text;
    }

    std::string recvExactly(std::size_t size)
    {
        std::string text;
        // Can return more than size bytes when the last receive brings extra. Returns fewer when
        // the peer closes or sends nothing for 5 s.
        while (text.size() < size) {
            const auto more = recvOnce();
            if (!more || more->empty())
                break;
            text += *more;
        }
        return text;
    }

    // True when the next receive fails as a reset connection does.
    bool resetByPeer()
    {
        // Waits for readability first, so a timeout is not taken for a reset, then lets
        // receiveFailsWithReset judge how the receive fails.
        if (waitFor(m_fd, false, -1, 5s) != WaitResult::Ready)
            return false;
        return test::receiveFailsWithReset(m_fd);
    }

    bool closedByPeer()
    {
        // A timeout gives nullopt and counts as not closed; only an empty receive counts as
        // closed.
        const auto more = recvOnce();
        return more && more->empty();
    }

private:
    int m_fd = -1;
};

// The disk tests with symbolic links; Windows grants those to administrators only.
#define REQUIRE_LINKS()                                                                            \
    if (kLinksMayBeRefused)                                                                        \
    GTEST_SKIP() << "symbolic links need administrator rights on Windows"

std::string asText(const Image& image)
{
    // Copies the image bytes into a string, so they can be compared with received text.
    return std::string(image.begin(), image.end());
}

SimOptions optionsFor(const std::string& address)
{
    // The sample built from 7 is the one tests rebuild with makeSampleDatabase(7) to check
    // replies. A 200 ms split pause keeps split replies short.
    SimOptions options;
    options.address = address;
    options.images = makeSampleDatabase(7);
    options.splitPause = 200ms;
    return options;
}

struct RunningSim
{
    // A fatal assertion cannot be used in a constructor, so a failed start is reported with EXPECT
    // and kept in started.
    explicit RunningSim(SimOptions options) : sim(std::move(options))
    {
        std::string error;
        started = sim.start(&error);
        EXPECT_TRUE(started) << error;
    }
    StbSim sim;
    bool started = false;
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> fields(const std::string& line)
{
    // Splits at any run of whitespace, so no field is empty.
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string field; in >> field;)
        out.push_back(field);
    return out;
}

TEST(StbSimChannels, HandshakeAcceptsOnlyTheExactText)
{
    RunningSim s(optionsFor("127.61.1.1"));
    RawClient client("127.61.1.1");
    EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
    // Each wrong variant must get a reply that is not empty and not OK, never silence. The same
    // connection is used for all of them, so it must stay open after each refusal.
    for (const std::string& wrong : std::vector<std::string>{
             std::string(kHandshake) + "\n", "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:2:9999",
             "SIG_BACKUP_DATA_CHECK|0X55731211:0x55731221:1:9999", "SIG_BACKUP_DATA_CHECK"}) {
        client.send(wrong);
        const auto reply = client.recvOnce();
        ASSERT_TRUE(reply);
        EXPECT_NE(*reply, "SIG_BACKUP_DATA_OK") << wrong;
        EXPECT_FALSE(reply->empty());
    }
}

TEST(StbSimChannels, SizesAndBytesAreThoseOfTheDatabase)
{
    RunningSim s(optionsFor("127.61.2.1"));
    const auto images = makeSampleDatabase(7);
    RawClient client("127.61.2.1");
    const std::pair<const char*, const Image*> files[] = {
        {"CHDATA", &images.chdata}, {"CHINDEX", &images.chidx}, {"MENUDATA", &images.menudata}};
    for (const auto& [name, image] : files) {
        // INFO answers the image size in decimal. GET answers the raw bytes alone, compared in
        // full, so any extra byte would fail the check.
        const auto size = std::to_string(image->size());
        EXPECT_EQ(client.command(std::string("SIG_INFO_") + name, size), size);
        client.send(std::string("SIG_GET_") + name);
        EXPECT_TRUE(client.recvExactly(image->size()) == asText(*image)) << name;
    }
}

TEST(StbSimChannels, DatabaseFolderIsServedAndUploadsAreWrittenBack)
{
    test::TempDir db;
    auto images = makeSampleDatabase(3);
    // The database folder holds a sample with one menudata byte set, and the simulator's images
    // must equal those files exactly after start.
    images.menudata[86] = 0x34;
    ASSERT_TRUE(writeImage(db.file("chdata.dat"), images.chdata));
    ASSERT_TRUE(writeImage(db.file("chidx.dat"), images.chidx));
    ASSERT_TRUE(writeImage(db.file("menudata.dat"), images.menudata));
    SimOptions options;
    options.address = "127.61.3.1";
    options.dbDir = db.str();
    RunningSim s(options);
    EXPECT_EQ(s.sim.images(), images);

    auto changed = images.menudata;
    changed[86] = 0x12;
    RawClient client("127.61.3.1");
    // An upload is a SET command carrying the byte count, an OK, the raw bytes, a second OK, and
    // then UPDATE_CHANNEL. After that, menudata.dat in the folder must hold the new bytes.
    EXPECT_EQ(client.command("SIG_SET_MENUDATA|512", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    client.send(asText(changed));
    EXPECT_EQ(client.recvToken("SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    Image onDisk(kMenudataSize);
    ASSERT_TRUE(readImage(db.file("menudata.dat"), onDisk));
    EXPECT_EQ(onDisk, changed);
}

TEST(StbSimChannels, MissingDatabaseFileOrWrongImageSizeRefusesToStart)
{
    test::TempDir db;
    SimOptions options;
    options.address = "127.61.4.1";
    options.dbDir = db.str();
    StbSim missing(options);
    std::string error;
    EXPECT_FALSE(missing.start(&error));
    // An empty database folder fails start, and the error names chdata.dat.
    EXPECT_NE(error.find("chdata.dat"), std::string::npos);

    SimOptions shortImages = optionsFor("127.61.4.1");
    // A chidx image cut to 100 bytes also keeps the server from starting.
    shortImages.images->chidx.resize(100);
    StbSim wrong(shortImages);
    EXPECT_FALSE(wrong.start(&error));
}

TEST(StbSimChannels, ChannelDataListsSatellitesAndConditionalAccess)
{
    RunningSim s(optionsFor("127.61.5.1"));
    RawClient client("127.61.5.1");
    client.send("SIG_CHN_START");
    const auto text = client.recvUntil("SIG_CHN_END");
    const auto images = makeSampleDatabase(7);
    // The text must equal channelDataText for the satellite list rebuilt from the same images and
    // the fixed CAS list, in the default order.
    EXPECT_EQ(text, channelDataText(rebuildSatList(images), fixedCasList()));

    const auto all = lines(text);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "SIG_CHN_END");
    const auto sats = rebuildSatList(images);
    // The first line gives the satellite count, and there must be at least one line per satellite
    // plus the end marker.
    ASSERT_GE(all.size(), sats.size() + 1);
    EXPECT_EQ(all[0], "SIG_SAT_LIST_START|" + std::to_string(sats.size()));
}

TEST(StbSimChannels, ChannelDataLineFormats)
{
    const SatList sats = {{"Astra 19.2E", 0x1a, 0}, {"Odd:name|x", 0xbeef, 1}};
    const CasList cas = {{"Conax", 0x80}, {"X", 0x1000}};
    // Names lose ':' and '|', each turned into a space, as "Odd:name|x" shows. Satellite ids print
    // as bare lower-case hex, and CAS ids print with a 0x prefix.
    EXPECT_EQ(channelDataText(sats, cas), "SIG_SAT_LIST_START|2\n"
                                          "Astra 19.2E:1a:0\n"
                                          "Odd name x:beef:1\n"
                                          "SIG_CAS_LIST_START|2\n"
                                          "Conax:0x80\n"
                                          "X:0x1000\n"
                                          "SIG_CHN_END");
    // With both lists empty, only the two counts of 0 and the end marker remain.
    EXPECT_EQ(channelDataText({}, {}), "SIG_SAT_LIST_START|0\nSIG_CAS_LIST_START|0\nSIG_CHN_END");
    // The third argument puts the CAS list before the satellite list.
    EXPECT_EQ(channelDataText({{"S", 1, 0}}, {{"C", 2}}, true),
              "SIG_CAS_LIST_START|1\nC:0x2\nSIG_SAT_LIST_START|1\nS:1:0\nSIG_CHN_END");
}

TEST(StbSimChannels, UploadTakesEffectOnlyAfterUpdateChannel)
{
    RunningSim s(optionsFor("127.61.6.1"));
    const auto before = s.sim.images();
    auto upload = makeSampleDatabase(11);
    {
        RawClient client("127.61.6.1");
        // The SET sizes are the full image sizes; the INFO reply below shows 760556 for chdata and
        // the menudata GET reads 512 bytes.
        const std::pair<const char*, const Image*> files[] = {
            {"SIG_SET_CHDATA|760556", &upload.chdata},
            {"SIG_SET_CHINDEX|440104", &upload.chidx},
            {"SIG_SET_MENUDATA|512", &upload.menudata}};
        for (const auto& [command, image] : files) {
            EXPECT_EQ(client.command(command, "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
            client.send(asText(*image));
            EXPECT_EQ(client.recvToken("SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        }
        // Until UPDATE_CHANNEL, staged files change nothing: images(), INFO and GET still give the
        // old data.
        EXPECT_EQ(s.sim.images(), before);
        client.send("SIG_INFO_CHDATA");
        EXPECT_EQ(client.recvToken("760556"), "760556");
        client.send("SIG_GET_MENUDATA");
        EXPECT_TRUE(client.recvExactly(512) == asText(before.menudata));
        EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        // After the update, both images() and the channel text reflect the upload.
        EXPECT_EQ(s.sim.images(), upload);
        client.send("SIG_CHN_START");
        EXPECT_EQ(client.recvUntil("SIG_CHN_END"),
                  channelDataText(rebuildSatList(upload), fixedCasList()));
    }

    // Files sent on a connection that ends before the update are dropped.
    {
        RawClient client("127.61.6.1");
        EXPECT_EQ(client.command("SIG_SET_MENUDATA|512", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        client.send(asText(before.menudata));
        EXPECT_EQ(client.recvToken("SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    }
    // Both earlier connections must be finished on the server side before UPDATE_CHANNEL, so the
    // check sees what the ended connection left behind.
    ASSERT_TRUE(s.sim.waitForFinishedConnections(2, 5s));
    RawClient client("127.61.6.1");
    EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    // Still the first upload, so the menudata staged on the ended connection did not carry over.
    EXPECT_EQ(s.sim.images(), upload);

    // Only whole images are taken.
    for (const char* wrong : {"SIG_SET_MENUDATA|511", "SIG_SET_CHDATA|abc", "SIG_SET_CHINDEX|"}) {
        // A size one short of the image, a non-number and an empty size each get a reply other
        // than OK on the same connection.
        client.send(wrong);
        const auto reply = client.recvOnce();
        ASSERT_TRUE(reply);
        EXPECT_NE(*reply, "SIG_UPDATE_OK") << wrong;
    }
}

TEST(StbSimChannels, StreamingAcceptsOnlyChannelPositions)
{
    RunningSim s(optionsFor("127.61.7.1"));
    RawClient client("127.61.7.1");
    // Positions 0 and 5 are accepted, and the last accepted one is kept.
    EXPECT_EQ(client.command("SIG_STR_START|0", "SIG_STR_SUCCESS"), "SIG_STR_SUCCESS");
    EXPECT_EQ(client.command("SIG_STR_START|5", "SIG_STR_SUCCESS"), "SIG_STR_SUCCESS");
    EXPECT_EQ(s.sim.lastStreamPosition(), 5);
    for (const char* wrong : {"SIG_STR_START|9999", "SIG_STR_START|-1", "SIG_STR_START|abc",
                              "SIG_STR_START|", "SIG_STR_START|99999999999999999999"}) {
        // Out of range, negative, non-numeric, empty and overflowing positions all get
        // SIG_STR_ERROR and leave the stored position at 5.
        client.send(wrong);
        const auto reply = client.recvOnce();
        ASSERT_TRUE(reply);
        EXPECT_EQ(*reply, "SIG_STR_ERROR") << wrong;
    }
    EXPECT_EQ(s.sim.lastStreamPosition(), 5);
}

TEST(StbSimChannels, LogHoldsEveryCommandButNoFileBytes)
{
    test::TempDir dir;
    auto options = optionsFor("127.61.8.1");
    options.logFile = dir.file("sim.log");
    RunningSim s(options);
    const auto menudata = s.sim.images().menudata;
    {
        RawClient client("127.61.8.1");
        client.command(kHandshake, "SIG_BACKUP_DATA_OK");
        client.command("SIG_SET_MENUDATA|512", "SIG_UPDATE_OK");
        client.send(asText(menudata));
        client.recvToken("SIG_UPDATE_OK");
        client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK");
        // A trailing newline is logged as the escape \x0a, so each log line stays one command.
        client.send("NOT A COMMAND\n");
        // A reply is awaited, so the server has read this command before the connection closes.
        client.recvOnce();
    }
    const std::vector<std::string> expected = {kHandshake, "SIG_SET_MENUDATA|512",
                                               "SIG_UPDATE_CHANNEL", "NOT A COMMAND\n"};
    // The log is filled on the server side, so the test waits until all four commands are counted
    // before reading it.
    ASSERT_TRUE(s.sim.waitForCommands(expected.size(), 5s));
    EXPECT_EQ(s.sim.commandLog(), expected);
    std::ifstream in(options.logFile);
    std::stringstream text;
    text << in.rdbuf();
    // The uploaded 512 bytes appear in neither log; only command texts do, one per line.
    EXPECT_EQ(text.str(), std::string(kHandshake) +
                              "\nSIG_SET_MENUDATA|512\nSIG_UPDATE_CHANNEL\nNOT A COMMAND\\x0a\n");
}

TEST(StbSimServer, ServesOneConnectionAfterAnotherAndStopsPromptly)
{
    auto options = optionsFor("127.61.9.1");
    options.faults = {Fault::silentAfter("SIG_INFO_CHDATA")};
    RunningSim s(options);
    // Three connections in turn, each closed by RawClient's destructor, must all be served and
    // finished.
    for (int i = 0; i < 3; ++i) {
        RawClient client("127.61.9.1");
        EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
    }
    ASSERT_TRUE(s.sim.waitForFinishedConnections(3, 5s));
    RawClient silent("127.61.9.1");
    silent.send("SIG_INFO_CHDATA");
    // silentAfter still answers the matching command and only then stops answering, holding the
    // connection open.
    EXPECT_TRUE(silent.recvOnce());
    ASSERT_TRUE(s.sim.waitForCommands(4, 5s));
    // stop() must return within 2 s with that idle connection open, and it must close the
    // connection.
    const auto begin = Clock::now();
    s.sim.stop();
    EXPECT_LT(Clock::now() - begin, 2s);
    EXPECT_TRUE(silent.closedByPeer());
}

TEST(StbSimServer, StopsWhileAClientReadsNothingOrSendsTooLittle)
{
    // With GET the server sends 760556 bytes that nobody reads. With SET it waits for upload bytes
    // that never come. In both cases stop() must return within 2 s. The address is reused only
    // after the previous simulator is destroyed.
    for (const char* command : {"SIG_GET_CHDATA", "SIG_SET_CHDATA|760556"}) {
        RunningSim s(optionsFor("127.61.14.1"));
        RawClient client("127.61.14.1");
        client.send(command);
        ASSERT_TRUE(s.sim.waitForCommands(1, 5s));
        const auto begin = Clock::now();
        s.sim.stop();
        EXPECT_LT(Clock::now() - begin, 2s) << command;
    }
}

TEST(StbSimFaults, ReplyReplacedForTheChosenReply)
{
    auto options = optionsFor("127.61.10.1");
    // Replacements match by command prefix. The third argument 2 on SET_MENUDATA replaces the
    // second of the two replies an upload gets, so the first OK still arrives.
    options.faults = {Fault::replaceReply("SIG_BACKUP_DATA_CHECK", "SIG_BACKUP_DATA_OK\n"),
                      Fault::replaceReply("SIG_INFO_CHDATA", "abc"),
                      Fault::replaceReply("SIG_SET_MENUDATA", "SIG_UPDATE_NO", 2),
                      Fault::replaceReply("SIG_UPDATE_CHANNEL", "SIG_UPDATE_FAIL")};
    RunningSim s(options);
    const auto menudata = makeSampleDatabase(99).menudata;
    RawClient client("127.61.10.1");
    EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK\n"), "SIG_BACKUP_DATA_OK\n");
    EXPECT_EQ(client.command("SIG_INFO_CHDATA", "abc"), "abc");
    EXPECT_EQ(client.command("SIG_SET_MENUDATA|512", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    client.send(asText(menudata));
    EXPECT_EQ(client.recvToken("SIG_UPDATE_NO"), "SIG_UPDATE_NO");
    EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_FAIL"), "SIG_UPDATE_FAIL");
    // A refused upload and a failed UPDATE_CHANNEL leave the images as they were at start.
    EXPECT_EQ(s.sim.images(), makeSampleDatabase(7));
}

TEST(StbSimFaults, CloseSilentAndOccurrence)
{
    auto options = optionsFor("127.61.11.1");
    // onOccurrence(2) lets the first CHINDEX query through and closes after the second.
    options.faults = {Fault::closeAfter("SIG_INFO_CHINDEX").onOccurrence(2),
                      Fault::replaceReply("SIG_INFO_MENUDATA", ""),
                      Fault::closeAfter("SIG_INFO_MENUDATA"),
                      Fault::silentAfter("SIG_GET_DISK_INFO"),
                      Fault::replaceReply("SIG_STR_START", ""),
                      Fault::resetAfter("SIG_STR_START")};
    RunningSim s(options);
    {
        RawClient client("127.61.11.1");
        EXPECT_EQ(client.command("SIG_INFO_CHINDEX", "440104"), "440104");
        EXPECT_EQ(client.command("SIG_INFO_CHINDEX", "440104"), "440104");
        EXPECT_TRUE(client.closedByPeer());
    }
    {
        // An empty replacement with a close: the command is never answered.
        RawClient client("127.61.11.1");
        client.send("SIG_INFO_MENUDATA");
        EXPECT_TRUE(client.closedByPeer());
    }
    {
        // As in the close case, the STR_START reply is replaced with nothing, and the connection
        // is reset right after.
        RawClient client("127.61.11.1");
        client.send("SIG_STR_START|1");
        // Wine 8 closes gracefully despite the zero linger time that makes Windows reset.
        if (test::underWine())
            EXPECT_TRUE(client.closedByPeer());
        else
            EXPECT_TRUE(client.resetByPeer());
    }
    RawClient client("127.61.11.1");
    client.send("SIG_GET_DISK_INFO");
    // silentAfter answers GET_DISK_INFO with an error, since no disk folder is set, and then
    // answers nothing. The next command is still logged.
    EXPECT_EQ(client.recvOnce(), "SIG_DISK_INFO_ERROR");
    client.send("SIG_INFO_CHDATA");
    EXPECT_EQ(client.recvOnce(300ms), std::nullopt);
    // Six commands over four connections: two CHINDEX, MENUDATA, STR_START, GET_DISK_INFO and
    // INFO_CHDATA.
    ASSERT_TRUE(s.sim.waitForCommands(6, 5s));
    EXPECT_EQ(s.sim.commandLog().back(), "SIG_INFO_CHDATA");
}

TEST(StbSimFaults, ExtraBytesSplitAndCut)
{
    auto options = optionsFor("127.61.12.1");
    // A positive split offset cuts after that many bytes, and a negative one cuts that many bytes
    // before the end. cutReply sends only the first bytes and then closes.
    options.faults = {
        Fault::extraBytes("SIG_GET_CHDATA", "XYZ"), Fault::splitReply("SIG_BACKUP_DATA_CHECK", 4),
        Fault::splitReply("SIG_CHN_START", -2), Fault::cutReply("SIG_GET_CHINDEX", 1000)};
    // Long enough that a busy machine still reads the first part on its own.
    options.splitPause = 1s;
    RunningSim s(options);
    const auto images = makeSampleDatabase(7);
    RawClient client("127.61.12.1");
    client.send(kHandshake);
    EXPECT_EQ(client.recvOnce(), "SIG_");
    EXPECT_EQ(client.recvOnce(), "BACKUP_DATA_OK");

    client.send("SIG_GET_CHDATA");
    // extraBytes appends its text after the whole file, so 3 bytes more than the image are read.
    const auto data = client.recvExactly(kChdataSize + 3);
    EXPECT_TRUE(data == asText(images.chdata) + "XYZ");

    client.send("SIG_CHN_START");
    std::string text;
    // The first part may itself come in several receives, so pieces are gathered until the cut
    // point shows.
    while (text.find("SIG_CHN_E") == std::string::npos) {
        const auto piece = client.recvOnce();
        ASSERT_TRUE(piece && !piece->empty());
        text += *piece;
    }
    EXPECT_TRUE(text.ends_with("\nSIG_CHN_E")) << text;
    // The last two bytes come alone after the pause.
    EXPECT_EQ(client.recvOnce(), "ND");

    client.send("SIG_GET_CHINDEX");
    EXPECT_TRUE(client.recvExactly(1000) == asText(images.chidx).substr(0, 1000));
    EXPECT_TRUE(client.closedByPeer());
}

TEST(StbSimFaults, StallKeepsTheConnectionOpenAndSlowHoldsTheRate)
{
    auto options = optionsFor("127.61.15.1");
    // stallReply sends the first 1000 bytes and then neither more data nor a close. slow limits
    // the transfer to 1 KiB per second.
    options.faults = {Fault::stallReply("SIG_GET_CHDATA", 1000), Fault::slow("SIG_GET_MENUDATA", 1),
                      Fault::slow("SIG_SET_MENUDATA", 1)};
    RunningSim s(options);
    const auto images = makeSampleDatabase(7);
    {
        // 512 bytes at 1 KiB/s each way: neither can be over in less than 400 ms.
        RawClient client("127.61.15.1");
        const auto begin = Clock::now();
        client.send("SIG_GET_MENUDATA");
        const auto first = client.recvOnce();
        ASSERT_TRUE(first);
        // At 1024 bytes a second in about 20 pieces, each piece is near 51 bytes, hence the bound
        // of 60.
        EXPECT_LE(first->size(), 60u) << "about 20 pieces a second";
        EXPECT_TRUE(*first + client.recvExactly(kMenudataSize - first->size()) ==
                    asText(images.menudata));
        EXPECT_GE(Clock::now() - begin, 400ms);
        EXPECT_EQ(client.command("SIG_SET_MENUDATA|512", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        const auto sent = Clock::now();
        client.send(asText(makeSampleDatabase(99).menudata));
        EXPECT_EQ(client.recvToken("SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        // The upload is read slowly too, so the second OK comes no sooner than the download
        // finished.
        EXPECT_GE(Clock::now() - sent, 400ms);
    }
    RawClient client("127.61.15.1");
    client.send("SIG_GET_CHDATA");
    EXPECT_TRUE(client.recvExactly(1000) == asText(images.chdata).substr(0, 1000));
    // Nothing more, and no close: the connection stays open and answers nothing.
    EXPECT_EQ(client.recvOnce(300ms), std::nullopt);
    client.send("SIG_INFO_CHDATA");
    EXPECT_EQ(client.recvOnce(300ms), std::nullopt);
    // Four commands are logged. Only the first connection has finished, because the stalled one is
    // still open.
    ASSERT_TRUE(s.sim.waitForCommands(4, 5s));
    EXPECT_EQ(s.sim.finishedConnections(), 1u);
}

TEST(StbSimFaults, CommandLineSpecs)
{
    Fault f;
    std::string error;
    // A spec is match, an optional @occurrence and =value. The value takes escapes, so \x41
    // becomes "A" and \n a newline.
    ASSERT_TRUE(parseFault(FaultKind::Reply, "SIG_INFO_CHDATA@2=0\\x41\\n", f, error));
    EXPECT_EQ(f.match, "SIG_INFO_CHDATA");
    EXPECT_EQ(f.occurrence, 2);
    EXPECT_EQ(f.text, "0A\n");
    // An '@' not followed by a number stays in the match, so paths may contain it, and the
    // occurrence stays 0.
    ASSERT_TRUE(parseFault(FaultKind::Close, "SIG_GET_FILE_INFO|/mnt/link_to_pc/a@b", f, error));
    EXPECT_EQ(f.match, "SIG_GET_FILE_INFO|/mnt/link_to_pc/a@b");
    EXPECT_EQ(f.occurrence, 0);
    ASSERT_TRUE(parseFault(FaultKind::Split, "SIG_CHN_START=-5", f, error));
    EXPECT_EQ(f.offset, -5);
    ASSERT_TRUE(parseFault(FaultKind::Slow, "SIG_GET_FILE_START=64", f, error));
    EXPECT_EQ(f.offset, 64);
    // An explicit occurrence and a value of 0 are both taken for a stall.
    ASSERT_TRUE(parseFault(FaultKind::Stall, "SIG_GET_FILE_START@2=0", f, error));
    EXPECT_EQ(f.offset, 0);
    EXPECT_EQ(f.occurrence, 2);
    // Text before '=' is the match, spaces included, and an empty value gives an empty reply text.
    ASSERT_TRUE(parseFault(FaultKind::Reply, "SIG_COMMAND_START|rm -f=", f, error));
    EXPECT_EQ(f.match, "SIG_COMMAND_START|rm -f");
    EXPECT_EQ(f.text, "");
    // Refused: a missing value where one is needed, an unknown or short escape, a negative cut, a
    // zero or fractional rate, a value for kinds that take none, occurrence 0, and an empty match.
    for (const auto& [kind, faultText] :
         std::vector<std::pair<FaultKind, std::string>>{{FaultKind::Reply, "SIG_X"},
                                                        {FaultKind::Reply, "SIG_X=\\q"},
                                                        {FaultKind::Reply, "SIG_X=\\x4"},
                                                        {FaultKind::Cut, "SIG_X=-1"},
                                                        {FaultKind::Stall, "SIG_X"},
                                                        {FaultKind::Slow, "SIG_X=0"},
                                                        {FaultKind::Slow, "SIG_X=1.5"},
                                                        {FaultKind::Close, "SIG_X=1"},
                                                        {FaultKind::Reset, "SIG_X=1"},
                                                        {FaultKind::Close, "SIG_X@0"},
                                                        {FaultKind::Silent, "=x"}})
        EXPECT_FALSE(parseFault(kind, faultText, f, error)) << faultText;
}

TEST(StbSimProgram, RunsFromTheCommandLineUntilTerminated)
{
    test::TempDir dir;
    const auto log = dir.file("log.txt");
#ifdef _WIN32
    // Ctrl+C cannot reach a child without a console here; scripts/test-windows sends it to
    // stb-sim.exe. The child is ended when it goes, after the log was written.
    {
        test::ChildProcess child(
            test::stbSimPath(),
            {"--addr", "127.61.13.1", "--log", log, "--reply", "SIG_INFO_CHDATA=0"},
            dir.file("err.txt"));
        ASSERT_TRUE(child.waitForOutput("listening"));
        RawClient client("127.61.13.1");
        ASSERT_TRUE(client.connected());
        EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
        EXPECT_EQ(client.command("SIG_INFO_CHDATA", "0"), "0");
    }
#else
    // The child is forked and exec'd directly. _exit(127) keeps a failed exec from running the
    // parent's test code inside the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(test::stbSimPath().c_str(), "stb-sim", "--addr", "127.61.13.1", "--log",
                log.c_str(), "--reply", "SIG_INFO_CHDATA=0", nullptr);
        ::_exit(127);
    }
    {
        // RawClient retries until the child's listener is up.
        RawClient client("127.61.13.1");
        ASSERT_TRUE(client.connected());
        EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
        EXPECT_EQ(client.command("SIG_INFO_CHDATA", "0"), "0");
    }
    ::kill(child, SIGTERM);
    int status = 0;
    // SIGTERM must end the program normally with exit status 0.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
    std::ifstream in(tt::localPath(log));
    std::stringstream text;
    text << in.rdbuf();
    // The log holds each command on its own line; the --reply override changes the answer, not the
    // logged text.
    EXPECT_EQ(text.str(), std::string(kHandshake) + "\nSIG_INFO_CHDATA\n");
}

TEST(StbSimProgram, RefusesNumbersThatAreNone)
{
    // A negative pause would make a split reply wait for ever.
    for (const char* value : {"-1", "abc", "12x", ""}) {
        SCOPED_TRACE(value);
        const auto run =
            test::runProgram(test::stbSimPath(), {"--addr", "127.61.13.2", "--split-pause", value});
        // Each refused value must give exit code 2 and the words "not a number"; a bad
        // --sample-seed must give 2 as well.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("not a number"), std::string::npos) << run.err;
    }
    const auto run =
        test::runProgram(test::stbSimPath(), {"--addr", "127.61.13.2", "--sample-seed", "x1"});
    EXPECT_EQ(run.exitCode, 2);
}

TEST(StbSimProgram, AnswersVersionAndNamesUnknownOptions)
{
    const auto version = test::runProgram(test::stbSimPath(), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind at position 0 checks that the output starts with "stb-sim ", and the last character
    // must be a newline.
    EXPECT_EQ(version.out.rfind("stb-sim ", 0), 0u) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
    // An unknown option is named as such, alone or before a value, and nothing listens.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--addr", "127.61.13.3", "--bogus", "x"}, {"-x"}}) {
        const auto run = test::runProgram(test::stbSimPath(), args);
        EXPECT_EQ(run.exitCode, 2);
        // With more than two arguments the unknown option is the third one, at index 2; otherwise
        // it is the first.
        EXPECT_NE(run.err.find("unknown option " + args[args.size() > 2 ? 2 : 0]),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("usage: stb-sim"), std::string::npos);
    }
    // An option at the end without its value gives "missing value after --db" and exit code 2.
    const auto missing = test::runProgram(test::stbSimPath(), {"--db"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("missing value after --db"), std::string::npos) << missing.err;
}

// The disk table as the file browser reads it: label|size and device of each entry.
std::vector<std::pair<std::string, std::string>> readDiskTable(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> entries;
    // disk counts the disks seen, partitions counts the partitions of the current disk, and unit
    // holds its Units value in bytes.
    int disk = 0;
    int partitions = 0;
    unsigned long long unit = 0;
    std::string diskPath;
    std::string diskSize;
    // A disk without partition lines becomes one entry, "Disk N|size", using the size from its
    // header. The entry is added when the next disk starts or at the end marker.
    const auto wholeDisk = [&] {
        if (disk >= 1 && partitions == 0)
            entries.emplace_back("Disk " + std::to_string(disk) + "|" + diskSize, diskPath);
    };
    for (const auto& line : lines(text)) {
        if (line.starts_with("SIG_DISK_INFO_END")) {
            wholeDisk();
            return entries;
        }
        if (line.starts_with("Disk /dev/")) {
            wholeDisk();
            ++disk;
            partitions = 0;
            unit = 0;
            const auto slash = line.find('/');
            // The device path runs from the first '/' to ':', and the size is the word after the
            // first ", ".
            diskPath = line.substr(slash, line.find(':') - slash);
            const auto comma = line.find(", ") + 2;
            diskSize = line.substr(comma, line.find(' ', comma) - comma);
        } else if (line.find("sectors/track,") != std::string::npos) {
        } else if (line.starts_with("Units")) {
            // The unit is read two characters after the second '=' on the Units line.
            const auto second = line.find('=', line.find('=') + 1);
            unit = std::stoull(line.substr(second + 2));
        } else if (line.starts_with("/dev/")) {
            auto f = fields(line);
            // A boot flag '*' after the device name is dropped, so start and end are fields 1 and
            // 2.
            if (f.size() > 1 && f[1] == "*")
                f.erase(f.begin() + 1);
            // The size is (end - start + 1) sectors times the unit; sectors 2048 to 4095 with a
            // unit of 512 give 2048 × 512 = 1048576.
            const auto size = (std::stoull(f[2]) - std::stoull(f[1]) + 1) * unit;
            // When a second partition appears, the first entry is renamed from "Disk N" to "Disk
            // N-1", so a lone partition keeps the plain disk name.
            if (partitions == 1)
                entries.back().first.replace(entries.back().first.find('|'), 0, "-1");
            entries.emplace_back("Disk " + std::to_string(disk) +
                                     (partitions ? "-" + std::to_string(partitions + 1) : "") +
                                     "|" + std::to_string(size),
                                 f[0]);
            ++partitions;
        }
    }
    // Without the end marker the table counts as unread, and nothing is returned.
    return {};
}

struct DiskSim
{
    // The disk is built in its own temporary folder before the simulator starts with it. Holding
    // the simulator by pointer delays its start until then and destroys it before the folder is
    // removed.
    explicit DiskSim(const std::string& address)
    {
        std::string error;
        EXPECT_TRUE(makeSampleDisk(disk.str(), error)) << error;
        auto options = optionsFor(address);
        options.diskDir = disk.str();
        sim = std::make_unique<RunningSim>(options);
    }
    fs::path partition(const char* name) const { return disk.path() / name; }

    test::TempDir disk;
    std::unique_ptr<RunningSim> sim;
};

// Kind, name and size of each listing line, as the file browser takes them.
std::vector<std::string> paneEntries(const std::string& listing)
{
    std::vector<std::string> out;
    for (const auto& line : lines(listing)) {
        if (line.starts_with("SIG_DISK_FILE_INFO_END"))
            break;
        // Only lines starting with 'd' (folder) or '-' (file) count, so links and other lines are
        // skipped.
        if (line.empty() || (line[0] != 'd' && line[0] != '-'))
            continue;
        std::istringstream in(line);
        std::string skip, size;
        in >> skip >> skip >> skip >> skip >> size >> skip >> skip >> skip;
        std::string name;
        std::getline(in >> std::ws, name);
        out.push_back((line[0] == 'd' ? "0|" : "1|") + name + "|" + size);
    }
    return out;
}

TEST(StbSimDisk, PartitionTableReadsAsTheDiskList)
{
    DiskSim d("127.61.20.1");
    RawClient client("127.61.20.1");
    client.send("SIG_GET_DISK_INFO");
    const auto text = client.recvUntil("SIG_DISK_INFO_END");
    EXPECT_TRUE(text.ends_with("\nSIG_DISK_INFO_END"));
    // sda1 spans 4294967296 bytes and sda2 12884901888; sdb has no partitions and appears whole.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Disk 1-1|4294967296", "/dev/sda1"},
        {"Disk 1-2|12884901888", "/dev/sda2"},
        {"Disk 2|2147483648", "/dev/sdb"}};
    EXPECT_EQ(readDiskTable(text), expected) << text;

    // A folder that is no partition name is not a partition.
    fs::create_directory(d.partition("Stuff"));
    fs::create_directory(d.partition("sdc3"));
    client.send("SIG_GET_DISK_INFO");
    // A folder named sdc3 shows up as the last entry, /dev/sdc3, while "Stuff" adds nothing.
    EXPECT_EQ(readDiskTable(client.recvUntil("SIG_DISK_INFO_END")).back().second, "/dev/sdc3");
}

TEST(StbSimDisk, NoDiskOrAnEmptyOne)
{
    RunningSim none(optionsFor("127.61.21.1"));
    RawClient client("127.61.21.1");
    // Without a disk folder, the table is an error and no mount succeeds; recvToken returns the
    // mismatching reply at once.
    EXPECT_EQ(client.command("SIG_GET_DISK_INFO", "SIG_DISK_INFO_ERROR"), "SIG_DISK_INFO_ERROR");
    EXPECT_EQ(client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS"), "SIG_MOUNT_ERROR");

    test::TempDir empty;
    auto options = optionsFor("127.61.21.2");
    options.diskDir = empty.str();
    RunningSim emptyDisk(options);
    RawClient second("127.61.21.2");
    second.send("SIG_GET_DISK_INFO");
    const auto text = second.recvUntil("SIG_DISK_INFO_END");
    EXPECT_TRUE(text.ends_with("SIG_DISK_INFO_END"));
    // An empty disk folder gives a well-formed table with no entries.
    EXPECT_TRUE(readDiskTable(text).empty());

    auto missing = optionsFor("127.61.21.3");
    missing.diskDir = empty.file("none");
    StbSim refused(missing);
    // A disk folder that does not exist keeps the simulator from starting.
    EXPECT_FALSE(refused.start());
}

TEST(StbSimDisk, MountChoosesThePartitionAndUnmountAnswersNothing)
{
    DiskSim d("127.61.22.1");
    auto& sim = d.sim->sim;
    RawClient client("127.61.22.1");
    // Refused: a whole disk that has partitions, an unknown partition, a name without /dev/, and
    // an empty name.
    for (const char* wrong : {"SIG_MOUNT_START|/dev/sda", "SIG_MOUNT_START|/dev/sdc1",
                              "SIG_MOUNT_START|sda1", "SIG_MOUNT_START|"}) {
        client.send(wrong);
        EXPECT_EQ(client.recvOnce(), "SIG_MOUNT_ERROR") << wrong;
    }
    // Listing before any mount is refused.
    EXPECT_EQ(client.command("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/", "SIG_DISK_FILE_INFO_ERROR"),
              "SIG_DISK_FILE_INFO_ERROR");
    EXPECT_EQ(client.command("SIG_MOUNT_START|/dev/sda2", "SIG_MOUNT_SUCCESS"),
              "SIG_MOUNT_SUCCESS");
    client.send("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/");
    EXPECT_EQ(paneEntries(client.recvUntil("SIG_DISK_FILE_INFO_END")),
              (std::vector<std::string>{"0|Empty folder|4096", "0|Recordings|4096"}));
    // The mount outlives its connection, as the copy runs rely on.
    EXPECT_EQ(client.command("SIG_MOUNT_START|/dev/sdb", "SIG_MOUNT_SUCCESS"), "SIG_MOUNT_SUCCESS");
    EXPECT_EQ(sim.mountedDevice(), "/dev/sdb");
    // SIG_MOUNT_END gets no reply, so the next command's reply shows it was handled before the
    // cleared mount is checked.
    client.send("SIG_MOUNT_END");
    EXPECT_EQ(client.command("SIG_INFO_MENUDATA", "512"), "512");
    EXPECT_EQ(sim.mountedDevice(), "");
}

TEST(StbSimDisk, LongListingOfDirectoriesFilesAndLinks)
{
    REQUIRE_LINKS();
    DiskSim d("127.61.23.1");
    // The movie is grown to 5 << 30 = 5368709120 bytes, a size above 32 bits that must print in
    // full.
    fs::resize_file(d.partition("sda1") / "Movies" / "My Movie.ts", 5ull << 30);
    RawClient client("127.61.23.1");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");

    client.send("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/");
    const auto root = client.recvUntil("SIG_DISK_FILE_INFO_END");
    EXPECT_TRUE(root.ends_with("\nSIG_DISK_FILE_INFO_END"));
    // Entries come in byte order of their names, capitals first, whatever their kind. The link is
    // left out by paneEntries but is present in the text.
    EXPECT_EQ(paneEntries(root),
              (std::vector<std::string>{"0|Movies|4096", "0|Music|4096", "0|Photos|4096",
                                        "1|empty.dat|0", "1|readme.txt|120"}));
    const auto all = lines(root);
    const auto link = std::find_if(all.begin(), all.end(),
                                   [](const auto& l) { return l.find("latest") != l.npos; });
    ASSERT_NE(link, all.end());
    EXPECT_TRUE(link->starts_with("lrwxrwxrwx    1 root     root"));
    EXPECT_TRUE(link->ends_with(" latest -> Movies/My Movie.ts"));
    // The hidden entry is not listed.
    EXPECT_EQ(root.find(".hidden"), std::string::npos);

    client.send("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies");
    const auto movies = client.recvUntil("SIG_DISK_FILE_INFO_END");
    EXPECT_EQ(paneEntries(movies),
              (std::vector<std::string>{"1|My Movie.ts|5368709120", "0|Series|4096",
                                        "1|trailer.ts|300000"}));
    const auto line = lines(movies)[1];
    // The first entry line of the Movies listing shows the full 5 GiB size in the long format.
    EXPECT_TRUE(line.starts_with("-rw-r--r--    1 root     root     5368709120 ")) << line;

    fs::create_directory_symlink("../sda2", d.partition("sda1") / "away");
    // Refused: missing paths, paths leaving the partition by '..' or through a link, and paths
    // outside the mount point, including a name that only begins with it.
    for (const char* bad :
         {"/mnt/link_to_pc/Nothing", "/mnt/link_to_pc/../sda2", "/mnt/link_to_pc/away",
          "/mnt/link_to_pc/away/Recordings", "/mnt/link_to_pcx", "/tmp", ""}) {
        client.send(std::string("SIG_GET_DISK_FILE_INFO|") + bad);
        EXPECT_EQ(client.recvToken("SIG_DISK_FILE_INFO_ERROR"), "SIG_DISK_FILE_INFO_ERROR") << bad;
    }
}

TEST(StbSimDisk, DfAndDuOutput)
{
    DiskSim d("127.61.24.1");
    RawClient client("127.61.24.1");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");
    client.send("SIG_COMMAND_START|df /dev/sda1");
    const auto df = lines(client.recvUntil("SIG_COMMAND_SUCCESS"));
    ASSERT_EQ(df.size(), 3u);
    EXPECT_EQ(df[2], "SIG_COMMAND_SUCCESS");
    // df gives a header and one line of six fields. With 1 KiB blocks, 4194304 blocks is the
    // 4294967296 bytes of sda1, and used plus available must equal it.
    const auto f = fields(df[1]);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], "/dev/sda1");
    EXPECT_EQ(f[1], "4194304");
    EXPECT_GT(std::stoull(f[2]), 1000u);
    EXPECT_EQ(std::stoull(f[3]), 4194304u - std::stoull(f[2]));
    EXPECT_EQ(f[5], "/mnt/link_to_pc");
    // A device that is not present gets an error.
    EXPECT_EQ(client.command("SIG_COMMAND_START|df /dev/sdz9", "SIG_COMMAND_ERROR"),
              "SIG_COMMAND_ERROR");

    client.send("SIG_COMMAND_START|du /mnt/link_to_pc/Movies");
    const auto du = lines(client.recvUntil("SIG_COMMAND_SUCCESS"));
    ASSERT_EQ(du.size(), 3u);
    // du lists the subfolder first and the folder itself last, with size and path separated by a
    // tab.
    EXPECT_TRUE(du[0].ends_with("\t/mnt/link_to_pc/Movies/Series")) << du[0];
    EXPECT_TRUE(du[1].ends_with("\t/mnt/link_to_pc/Movies")) << du[1];
    EXPECT_EQ(du[2], "SIG_COMMAND_SUCCESS");

    client.send("SIG_COMMAND_START|du /mnt/link_to_pc/");
    const auto whole = lines(client.recvUntil("SIG_COMMAND_SUCCESS"));
    // For the whole partition there are six lines and then the marker, and the sixth line holds
    // the total for the mount point.
    ASSERT_EQ(whole.size(), 7u);
    EXPECT_TRUE(whole[5].ends_with("\t/mnt/link_to_pc"));
}

TEST(StbSimDisk, MkdirAndRemove)
{
    REQUIRE_LINKS();
    DiskSim d("127.61.25.1");
    const auto root = d.partition("sda1");
    RawClient client("127.61.25.1");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");
    const auto run = [&](const std::string& command) {
        return client.command("SIG_COMMAND_START|" + command, "SIG_COMMAND_SUCCESS");
    };
    EXPECT_EQ(run(R"(mkdir "/mnt/link_to_pc/New folder")"), "SIG_COMMAND_SUCCESS");
    EXPECT_TRUE(fs::is_directory(root / "New folder"));
    // mkdir of an existing folder still succeeds. It fails when the parent is missing or a file
    // has that name.
    EXPECT_EQ(run(R"(mkdir "/mnt/link_to_pc/New folder")"), "SIG_COMMAND_SUCCESS");
    EXPECT_EQ(run(R"(mkdir "/mnt/link_to_pc/No/such")"), "SIG_COMMAND_ERROR");
    EXPECT_EQ(run(R"(mkdir "/mnt/link_to_pc/readme.txt")"), "SIG_COMMAND_ERROR");

    EXPECT_EQ(run(R"(rm -f "/mnt/link_to_pc/readme.txt")"), "SIG_COMMAND_SUCCESS");
    EXPECT_FALSE(fs::exists(root / "readme.txt"));
    // rm -f on a missing file succeeds. On a folder it fails and leaves the contents alone.
    EXPECT_EQ(run(R"(rm -f "/mnt/link_to_pc/readme.txt")"), "SIG_COMMAND_SUCCESS");
    EXPECT_EQ(run(R"(rm -f "/mnt/link_to_pc/Photos")"), "SIG_COMMAND_ERROR");
    EXPECT_TRUE(fs::exists(root / "Photos" / "beach.jpg"));

    fs::create_directory_symlink("Music", root / "music link");
    // rm -rf on a link to a folder removes only the link, not the folder's contents.
    EXPECT_EQ(run(R"(rm -rf "/mnt/link_to_pc/music link")"), "SIG_COMMAND_SUCCESS");
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "music link")));
    EXPECT_TRUE(fs::exists(root / "Music" / "Live" / "song.mp3"));
    EXPECT_EQ(run(R"(rm -rf "/mnt/link_to_pc/Movies")"), "SIG_COMMAND_SUCCESS");
    EXPECT_FALSE(fs::exists(root / "Movies"));

    // mv renames and replaces a file in the way, never a folder, never out of the partition.
    std::ofstream(root / "new.ts.part") << "new";
    std::ofstream(root / "new.ts") << "old";
    EXPECT_EQ(run(R"(mv -f "/mnt/link_to_pc/new.ts.part" "/mnt/link_to_pc/new.ts")"),
              "SIG_COMMAND_SUCCESS");
    EXPECT_FALSE(fs::exists(root / "new.ts.part"));
    EXPECT_EQ(test::readFile((root / "new.ts").string()), "new");
    EXPECT_EQ(run(R"(mv "/mnt/link_to_pc/New folder" "/mnt/link_to_pc/Renamed")"),
              "SIG_COMMAND_SUCCESS");
    EXPECT_TRUE(fs::is_directory(root / "Renamed"));
    // Moving a file onto an existing folder is refused.
    EXPECT_EQ(run(R"(mv -f "/mnt/link_to_pc/new.ts" "/mnt/link_to_pc/Renamed")"),
              "SIG_COMMAND_ERROR");
    EXPECT_EQ(run(R"(mv -f "/mnt/link_to_pc/missing" "/mnt/link_to_pc/x")"), "SIG_COMMAND_ERROR");
    EXPECT_EQ(run(R"(mv -f "/mnt/link_to_pc/new.ts" "/mnt/link_to_pc/../x")"), "SIG_COMMAND_ERROR");
    EXPECT_TRUE(fs::exists(root / "new.ts"));
}

TEST(StbSimDisk, CommandsLeavingThePartitionOrNotParsedAreRefused)
{
    REQUIRE_LINKS();
    DiskSim d("127.61.26.1");
    const auto root = d.partition("sda1");
    fs::create_directory_symlink(d.partition("sda2"), root / "out");
    RawClient client("127.61.26.1");
    // Before any mount, even a plain mkdir is refused.
    EXPECT_EQ(client.command(R"(SIG_COMMAND_START|mkdir "/mnt/link_to_pc/x")", "SIG_COMMAND_ERROR"),
              "SIG_COMMAND_ERROR");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");
    // Covered: leaving the partition by '..' or a link, removing the mount point itself, several
    // targets, chaining, command substitution, globbing, rm without -f, an embedded newline, an
    // unclosed quote, mkdir -p, a pipe, a backslash, redirection, df without a device, unknown
    // commands and an empty line.
    for (const char* command : {
             R"(rm -rf "/mnt/link_to_pc/../sda2")",
             R"(rm -rf "/mnt/link_to_pc/Movies/../../sda2")",
             R"(rm -rf "/mnt/link_to_pc/out/Recordings")",
             R"(rm -rf "/mnt/link_to_pc")",
             R"(rm -rf "/mnt/link_to_pc/")",
             R"(rm -rf "/mnt/link_to_pc/.")",
             R"(rm -rf "/tmp")",
             R"(rm -rf "/mnt/link_to_pc/Movies" "/mnt/link_to_pc/Photos")",
             R"(rm -rf "/mnt/link_to_pc/Movies"; rm -rf /)",
             R"x(rm -rf "/mnt/link_to_pc/$(echo Movies)")x",
             R"(rm -rf "/mnt/link_to_pc/`echo Movies`")",
             R"(rm -rf /mnt/link_to_pc/Mov*)",
             R"(rm -r "/mnt/link_to_pc/Movies")",
             "rm -rf \"/mnt/link_to_pc/Movies\n\"",
             R"(rm -rf "/mnt/link_to_pc/Movies)",
             R"(mkdir "/mnt/link_to_pc/out/new")",
             R"(mkdir -p "/mnt/link_to_pc/a/b")",
             R"(mkdir /mnt/link_to_pc/a|b)",
             R"(mkdir "/mnt/link_to_pc/a\b")",
             R"(du /mnt/link_to_pc/../sda2)",
             R"(du /mnt/link_to_pc/out)",
             R"(du /mnt/link_to_pc/Movies > /tmp/x)",
             R"(df)",
             R"(ls /)",
             "",
         }) {
        client.send(std::string("SIG_COMMAND_START|") + command);
        EXPECT_EQ(client.recvToken("SIG_COMMAND_ERROR"), "SIG_COMMAND_ERROR") << command;
    }
    // Nothing on either partition was touched by the refused commands.
    EXPECT_TRUE(fs::exists(root / "Movies" / "My Movie.ts"));
    EXPECT_TRUE(fs::exists(d.partition("sda2") / "Recordings" / "rec_0001.ts"));
    EXPECT_FALSE(fs::exists(d.partition("sda2") / "new"));
}

TEST(StbSimDisk, ShellCommandParsing)
{
    using Kind = ShellCommand::Kind;
    // Arguments may be unquoted, even with blanks, or double-quoted, which allows '|'. rm takes -f
    // for a file and -fr for a tree, and mv's argument is its source.
    const std::vector<std::tuple<std::string, Kind, std::string>> good = {
        {"df /dev/sda1", Kind::Df, "/dev/sda1"},
        {"du /mnt/link_to_pc/My Movies", Kind::Du, "/mnt/link_to_pc/My Movies"},
        {R"(du "/mnt/link_to_pc/a b")", Kind::Du, "/mnt/link_to_pc/a b"},
        {R"(mkdir "/mnt/link_to_pc/a b|c")", Kind::Mkdir, "/mnt/link_to_pc/a b|c"},
        {"mkdir /mnt/link_to_pc/x", Kind::Mkdir, "/mnt/link_to_pc/x"},
        {R"(rm -f  "/mnt/link_to_pc/x")", Kind::RemoveFile, "/mnt/link_to_pc/x"},
        {R"(rm -fr "/mnt/link_to_pc/x")", Kind::RemoveTree, "/mnt/link_to_pc/x"},
        {R"(mv -f "/mnt/link_to_pc/a b.part" "/mnt/link_to_pc/a b")", Kind::Move,
         "/mnt/link_to_pc/a b.part"},
        {R"(mv "/mnt/link_to_pc/old" "/mnt/link_to_pc/new")", Kind::Move, "/mnt/link_to_pc/old"},
    };
    for (const auto& [line, kind, argument] : good) {
        const auto command = parseShellCommand(line);
        ASSERT_TRUE(command) << line;
        EXPECT_EQ(command->kind, kind) << line;
        EXPECT_EQ(command->argument, argument) << line;
    }
    // The destination of mv is kept in target.
    EXPECT_EQ(parseShellCommand(R"(mv -f "/a.part" "/a")")->target, "/a");
    // Refused: missing or extra arguments, text after a closing quote, rm without -f, unknown
    // commands, and $, ;, & or backticks anywhere.
    for (const char* bad :
         {"df", "df a b", "du", R"(mkdir "a"b)", R"(mkdir "a" "b")", "rm -rf", "rm x", "rm -f a b",
          "echo x", R"(mkdir "a$b")", "du a;b", "du a&", "du $HOME", "mv a", R"(mv -f "a")",
          R"(mv "a" "b" "c")", R"(mv "a" "b`x`")"})
        EXPECT_FALSE(parseShellCommand(bad)) << bad;
}

TEST(StbSimDisk, FileInfoGetAndSet)
{
    REQUIRE_LINKS();
    DiskSim d("127.61.27.1");
    const auto root = d.partition("sda1");
    // Three links: one to a file on the other partition, one to a missing file outside the disk,
    // and one to a missing folder outside it.
    fs::create_symlink(d.partition("sda2") / "Recordings" / "rec_0002.ts", root / "outside");
    test::TempDir elsewhere;
    fs::create_symlink(elsewhere.path() / "created.bin", root / "ghost");
    fs::create_directory_symlink(elsewhere.path() / "no folder", root / "ghost folder");
    RawClient client("127.61.27.1");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");
    const auto info = [&](const std::string& path) {
        client.send("SIG_GET_FILE_INFO|/mnt/link_to_pc" + path);
        // A timeout shows as "timeout", so the comparison fails with a readable value.
        return client.recvOnce().value_or("timeout");
    };
    EXPECT_EQ(info("/readme.txt"), "120");
    // A link inside the partition answers with its target's size. Folders, missing paths and
    // anything reached outside the partition answer -1.
    EXPECT_EQ(info("/latest"), "1048593");
    EXPECT_EQ(info("/Movies"), "-1");
    EXPECT_EQ(info("/nothing"), "-1");
    EXPECT_EQ(info("/outside"), "-1");
    EXPECT_EQ(info("/../sda2/Recordings/rec_0002.ts"), "-1");

    std::ifstream in(root / "Photos" / "mountain.jpg", std::ios::binary);
    const std::string mountain((std::istreambuf_iterator<char>(in)), {});
    client.send("SIG_GET_FILE_START|/mnt/link_to_pc/Photos/mountain.jpg");
    EXPECT_TRUE(client.recvExactly(5000) == mountain);

    const std::string content(3000, 'q');
    EXPECT_EQ(client.command("SIG_SET_FILE_START|/mnt/link_to_pc/Photos/new one.bin|3000",
                             "SIG_SET_FILE_OK"),
              "SIG_SET_FILE_OK");
    // The upload is sent in two pieces, which the server must join into one file.
    client.send(content.substr(0, 1023));
    client.send(content.substr(1023));
    EXPECT_EQ(client.recvToken("SIG_SET_FILE_OK"), "SIG_SET_FILE_OK");
    EXPECT_EQ(info("/Photos/new one.bin"), "3000");
    std::ifstream written(root / "Photos" / "new one.bin", std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(written)), {}) == content);

    // An empty file: both acknowledgements at once, with no pause between them.
    client.send("SIG_SET_FILE_START|/mnt/link_to_pc/empty.bin|0");
    // 30 bytes are the two 15-byte SIG_SET_FILE_OK replies.
    EXPECT_EQ(client.recvExactly(30), "SIG_SET_FILE_OKSIG_SET_FILE_OK");
    EXPECT_TRUE(fs::is_regular_file(root / "empty.bin"));

    // Refused: a link leaving the partition, a link to a missing file or folder outside the disk,
    // '..', a missing folder, a folder as target, a negative size, and no size.
    for (const char* bad : {"/mnt/link_to_pc/outside|4", "/mnt/link_to_pc/ghost|4",
                            "/mnt/link_to_pc/ghost folder/x|4", "/mnt/link_to_pc/../sda2/x|4",
                            "/mnt/link_to_pc/No/x|4", "/mnt/link_to_pc/Movies|4",
                            "/mnt/link_to_pc/x|-4", "/mnt/link_to_pc/x"}) {
        client.send(std::string("SIG_SET_FILE_START|") + bad);
        EXPECT_EQ(client.recvToken("SIG_SET_FILE_ERROR"), "SIG_SET_FILE_ERROR") << bad;
    }
    // The file behind the outside link keeps its 1500 bytes, and nothing was made in the other
    // folder.
    EXPECT_EQ(fs::file_size(d.partition("sda2") / "Recordings" / "rec_0002.ts"), 1500u);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));

    // Nothing can follow a request for a file that is not there.
    client.send("SIG_GET_FILE_START|/mnt/link_to_pc/nothing");
    EXPECT_TRUE(client.closedByPeer());
}

TEST(StbSimDisk, FileDataFaults)
{
    std::string error;
    test::TempDir disk;
    ASSERT_TRUE(makeSampleDisk(disk.str(), error));
    auto options = optionsFor("127.61.28.1");
    options.diskDir = disk.str();
    // extraBytes matches every download, and cutReply matches only paths under Photos. The second
    // reply of every upload becomes SIG_SET_FILE_NO, and the first reply for readme.txt becomes
    // SIG_SET_FILE_FULL.
    options.faults = {
        Fault::extraBytes("SIG_GET_FILE_START", "++"),
        Fault::cutReply("SIG_GET_FILE_START|/mnt/link_to_pc/Photos", 100),
        Fault::replaceReply("SIG_SET_FILE_START", "SIG_SET_FILE_NO", 2),
        Fault::replaceReply("SIG_SET_FILE_START|/mnt/link_to_pc/readme.txt", "SIG_SET_FILE_FULL")};
    RunningSim s(options);
    RawClient client("127.61.28.1");
    client.command("SIG_MOUNT_START|/dev/sda1", "SIG_MOUNT_SUCCESS");
    client.send("SIG_GET_FILE_START|/mnt/link_to_pc/readme.txt");
    // readme.txt is 120 bytes, so bytes 120 and 121 are the extra "++".
    EXPECT_EQ(client.recvExactly(122).substr(120), "++");
    EXPECT_EQ(client.command("SIG_SET_FILE_START|/mnt/link_to_pc/n.bin|3", "SIG_SET_FILE_OK"),
              "SIG_SET_FILE_OK");
    client.send("abc");
    EXPECT_EQ(client.recvToken("SIG_SET_FILE_NO"), "SIG_SET_FILE_NO");
    // A refused file is left as it was.
    EXPECT_EQ(
        client.command("SIG_SET_FILE_START|/mnt/link_to_pc/readme.txt|3", "SIG_SET_FILE_FULL"),
        "SIG_SET_FILE_FULL");
    EXPECT_EQ(fs::file_size(disk.path() / "sda1" / "readme.txt"), 120u);
    client.send("SIG_GET_FILE_START|/mnt/link_to_pc/Photos/beach.jpg");
    // Where both download faults match, the cut wins: 100 bytes, then a close.
    EXPECT_EQ(client.recvExactly(2048).size(), 100u);
    EXPECT_TRUE(client.closedByPeer());
}

TEST(StbSimDisk, SampleDiskFromTheCommandLine)
{
    test::TempDir dir;
    const auto target = dir.file("disk");
    // --make-disk writes the sample disk into the target folder and exits with 0.
    ASSERT_EQ(test::runProgram(test::stbSimPath(), {"--make-disk", target}).exitCode, 0);
    // 2097152 bytes is 2 MiB.
    EXPECT_EQ(fs::file_size(fs::path(target) / "sda2" / "Recordings" / "rec_0001.ts"), 2097152u);
    // A large recording that takes no room, and names with blanks in nested folders.
    EXPECT_EQ(fs::file_size(fs::path(target) / "sda2" / "Recordings" / "Long recording HD.ts"),
              300u << 20);
    EXPECT_TRUE(fs::is_regular_file(fs::path(target) / "sda2" / "Recordings" / "2026-01 January" /
                                    "Sports" / "Final match part 2.ts"));
    // The link is checked only where links may be made.
    if (!kLinksMayBeRefused) {
        EXPECT_TRUE(fs::is_symlink(fs::path(target) / "sda1" / "latest"));
    }
    EXPECT_TRUE(fs::is_directory(fs::path(target) / "sdb" / "backup"));
}

} // namespace
} // namespace tt::sim
