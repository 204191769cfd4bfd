#include "channel_data_text.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/sample_database.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_disk.h"
#include "shell_command.h"
#include "sim_fault.h"
#include "stb_sim.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tt::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kHandshake = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";

// A plain blocking TCP client with a deadline on every wait.
class RawClient
{
public:
    explicit RawClient(const std::string& address, std::chrono::milliseconds limit = 5s)
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(kReceiverPort);
        inet_pton(AF_INET, address.c_str(), &addr.sin_addr);
        const auto deadline = Clock::now() + limit;
        do {
            m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
                return;
            ::close(m_fd);
            m_fd = -1;
            pollfd none{};
            ::poll(&none, 0, 20); // the listener of a child process is still starting
        } while (Clock::now() < deadline);
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool connected() const { return m_fd >= 0; }

    void send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const auto n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ASSERT_GT(n, 0);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // One receive: the bytes, "" when the peer closed, nullopt when nothing came in time.
    std::optional<std::string> recvOnce(std::chrono::milliseconds limit = 5s)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0)
            return std::nullopt;
        char buffer[65536];
        const auto n = ::recv(m_fd, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

    // Reads while the text so far is a strict prefix of the expected token.
    std::string recvToken(std::string_view token)
    {
        std::string text;
        while (text.size() < token.size() && token.substr(0, text.size()) == text) {
            const auto more = recvOnce();
            if (!more || more->empty())
                break;
            text += *more;
        }
        return text;
    }

    std::string command(std::string_view text, std::string_view expected)
    {
        send(text);
        return recvToken(expected);
    }

    // Reads until the text holds the token, the peer closes or nothing comes in time.
    std::string recvUntil(std::string_view token)
    {
        std::string text;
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
        while (text.size() < size) {
            const auto more = recvOnce();
            if (!more || more->empty())
                break;
            text += *more;
        }
        return text;
    }

    bool closedByPeer()
    {
        const auto more = recvOnce();
        return more && more->empty();
    }

private:
    int m_fd = -1;
};

std::string asText(const Image& image)
{
    return std::string(image.begin(), image.end());
}

SimOptions optionsFor(const std::string& address)
{
    SimOptions options;
    options.address = address;
    options.images = makeSampleDatabase(7);
    options.splitPause = 200ms;
    return options;
}

struct RunningSim
{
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

[[maybe_unused]] std::vector<std::string> fields(const std::string& line)
{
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
    EXPECT_NE(error.find("chdata.dat"), std::string::npos);

    SimOptions shortImages = optionsFor("127.61.4.1");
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
    EXPECT_EQ(text, channelDataText(rebuildSatList(images), fixedCasList()));

    const auto all = lines(text);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "SIG_CHN_END");
    const auto sats = rebuildSatList(images);
    ASSERT_GE(all.size(), sats.size() + 1);
    EXPECT_EQ(all[0], "SIG_SAT_LIST_START|" + std::to_string(sats.size()));
}

TEST(StbSimChannels, ChannelDataLineFormats)
{
    const SatList sats = {{"Astra 19.2E", 0x1a, 0}, {"Odd:name|x", 0xbeef, 1}};
    const CasList cas = {{"Conax", 0x80}, {"X", 0x1000}};
    EXPECT_EQ(channelDataText(sats, cas), "SIG_SAT_LIST_START|2\n"
                                          "Astra 19.2E:1a:0\n"
                                          "Odd name x:beef:1\n"
                                          "SIG_CAS_LIST_START|2\n"
                                          "Conax:0x80\n"
                                          "X:0x1000\n"
                                          "SIG_CHN_END");
    EXPECT_EQ(channelDataText({}, {}), "SIG_SAT_LIST_START|0\nSIG_CAS_LIST_START|0\nSIG_CHN_END");
}

TEST(StbSimChannels, UploadTakesEffectOnlyAfterUpdateChannel)
{
    RunningSim s(optionsFor("127.61.6.1"));
    const auto before = s.sim.images();
    auto upload = makeSampleDatabase(11);
    {
        RawClient client("127.61.6.1");
        const std::pair<const char*, const Image*> files[] = {
            {"SIG_SET_CHDATA|760556", &upload.chdata},
            {"SIG_SET_CHINDEX|440104", &upload.chidx},
            {"SIG_SET_MENUDATA|512", &upload.menudata}};
        for (const auto& [command, image] : files) {
            EXPECT_EQ(client.command(command, "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
            client.send(asText(*image));
            EXPECT_EQ(client.recvToken("SIG_UPDATE_OK"), "SIG_UPDATE_OK");
        }
        EXPECT_EQ(s.sim.images(), before);
        client.send("SIG_INFO_CHDATA");
        EXPECT_EQ(client.recvToken("760556"), "760556");
        client.send("SIG_GET_MENUDATA");
        EXPECT_TRUE(client.recvExactly(512) == asText(before.menudata));
        EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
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
    ASSERT_TRUE(s.sim.waitForFinishedConnections(2, 5s));
    RawClient client("127.61.6.1");
    EXPECT_EQ(client.command("SIG_UPDATE_CHANNEL", "SIG_UPDATE_OK"), "SIG_UPDATE_OK");
    EXPECT_EQ(s.sim.images(), upload);

    // Only whole images are taken.
    for (const char* wrong : {"SIG_SET_MENUDATA|511", "SIG_SET_CHDATA|abc", "SIG_SET_CHINDEX|"}) {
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
    EXPECT_EQ(client.command("SIG_STR_START|0", "SIG_STR_SUCCESS"), "SIG_STR_SUCCESS");
    EXPECT_EQ(client.command("SIG_STR_START|5", "SIG_STR_SUCCESS"), "SIG_STR_SUCCESS");
    EXPECT_EQ(s.sim.lastStreamPosition(), 5);
    for (const char* wrong : {"SIG_STR_START|9999", "SIG_STR_START|-1", "SIG_STR_START|abc",
                              "SIG_STR_START|", "SIG_STR_START|99999999999999999999"}) {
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
        client.send("NOT A COMMAND\n");
        client.recvOnce();
    }
    const std::vector<std::string> expected = {kHandshake, "SIG_SET_MENUDATA|512",
                                               "SIG_UPDATE_CHANNEL", "NOT A COMMAND\n"};
    ASSERT_TRUE(s.sim.waitForCommands(expected.size(), 5s));
    EXPECT_EQ(s.sim.commandLog(), expected);
    std::ifstream in(options.logFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string(kHandshake) +
                              "\nSIG_SET_MENUDATA|512\nSIG_UPDATE_CHANNEL\nNOT A COMMAND\\x0a\n");
}

TEST(StbSimServer, ServesOneConnectionAfterAnotherAndStopsPromptly)
{
    auto options = optionsFor("127.61.9.1");
    options.faults = {Fault::silentAfter("SIG_INFO_CHDATA")};
    RunningSim s(options);
    for (int i = 0; i < 3; ++i) {
        RawClient client("127.61.9.1");
        EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
    }
    ASSERT_TRUE(s.sim.waitForFinishedConnections(3, 5s));
    RawClient silent("127.61.9.1");
    silent.send("SIG_INFO_CHDATA");
    EXPECT_TRUE(silent.recvOnce());
    ASSERT_TRUE(s.sim.waitForCommands(4, 5s));
    const auto begin = Clock::now();
    s.sim.stop();
    EXPECT_LT(Clock::now() - begin, 2s);
    EXPECT_TRUE(silent.closedByPeer());
}

TEST(StbSimFaults, ReplyReplacedForTheChosenReply)
{
    auto options = optionsFor("127.61.10.1");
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
    EXPECT_EQ(s.sim.images(), makeSampleDatabase(7));
}

TEST(StbSimFaults, CloseSilentAndOccurrence)
{
    auto options = optionsFor("127.61.11.1");
    options.faults = {Fault::closeAfter("SIG_INFO_CHINDEX").onOccurrence(2),
                      Fault::replaceReply("SIG_INFO_MENUDATA", ""),
                      Fault::closeAfter("SIG_INFO_MENUDATA"),
                      Fault::silentAfter("SIG_GET_DISK_INFO")};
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
    RawClient client("127.61.11.1");
    client.send("SIG_GET_DISK_INFO");
    EXPECT_EQ(client.recvOnce(), "SIG_DISK_INFO_ERROR");
    client.send("SIG_INFO_CHDATA");
    EXPECT_EQ(client.recvOnce(300ms), std::nullopt);
    ASSERT_TRUE(s.sim.waitForCommands(5, 5s));
    EXPECT_EQ(s.sim.commandLog().back(), "SIG_INFO_CHDATA");
}

TEST(StbSimFaults, ExtraBytesSplitAndCut)
{
    auto options = optionsFor("127.61.12.1");
    options.faults = {
        Fault::extraBytes("SIG_GET_CHDATA", "XYZ"), Fault::splitReply("SIG_BACKUP_DATA_CHECK", 4),
        Fault::splitReply("SIG_CHN_START", -2), Fault::cutReply("SIG_GET_CHINDEX", 1000)};
    RunningSim s(options);
    const auto images = makeSampleDatabase(7);
    RawClient client("127.61.12.1");
    client.send(kHandshake);
    EXPECT_EQ(client.recvOnce(), "SIG_");
    EXPECT_EQ(client.recvOnce(), "BACKUP_DATA_OK");

    client.send("SIG_GET_CHDATA");
    const auto data = client.recvExactly(kChdataSize + 3);
    EXPECT_TRUE(data == asText(images.chdata) + "XYZ");

    client.send("SIG_CHN_START");
    std::string text;
    while (text.find("SIG_CHN_E") == std::string::npos) {
        const auto piece = client.recvOnce();
        ASSERT_TRUE(piece && !piece->empty());
        text += *piece;
    }
    EXPECT_TRUE(text.ends_with("\nSIG_CHN_E")) << text;
    EXPECT_EQ(client.recvOnce(), "ND");

    client.send("SIG_GET_CHINDEX");
    EXPECT_TRUE(client.recvExactly(1000) == asText(images.chidx).substr(0, 1000));
    EXPECT_TRUE(client.closedByPeer());
}

TEST(StbSimFaults, CommandLineSpecs)
{
    Fault f;
    std::string error;
    ASSERT_TRUE(parseFault(FaultKind::Reply, "SIG_INFO_CHDATA@2=0\\x41\\n", f, error));
    EXPECT_EQ(f.match, "SIG_INFO_CHDATA");
    EXPECT_EQ(f.occurrence, 2);
    EXPECT_EQ(f.text, "0A\n");
    ASSERT_TRUE(parseFault(FaultKind::Split, "SIG_CHN_START=-5", f, error));
    EXPECT_EQ(f.offset, -5);
    ASSERT_TRUE(parseFault(FaultKind::Reply, "SIG_COMMAND_START|rm -f=", f, error));
    EXPECT_EQ(f.match, "SIG_COMMAND_START|rm -f");
    EXPECT_EQ(f.text, "");
    for (const auto& [kind, spec] :
         std::vector<std::pair<FaultKind, std::string>>{{FaultKind::Reply, "SIG_X"},
                                                        {FaultKind::Reply, "SIG_X=\\q"},
                                                        {FaultKind::Reply, "SIG_X=\\x4"},
                                                        {FaultKind::Cut, "SIG_X=-1"},
                                                        {FaultKind::Close, "SIG_X=1"},
                                                        {FaultKind::Close, "SIG_X@0"},
                                                        {FaultKind::Silent, "=x"}})
        EXPECT_FALSE(parseFault(kind, spec, f, error)) << spec;
}

TEST(StbSimProgram, RunsFromTheCommandLineUntilTerminated)
{
    test::TempDir dir;
    const auto log = dir.file("log.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(test::stbSimPath().c_str(), "stb-sim", "--addr", "127.61.13.1", "--log",
                log.c_str(), "--reply", "SIG_INFO_CHDATA=0", nullptr);
        ::_exit(127);
    }
    {
        RawClient client("127.61.13.1");
        ASSERT_TRUE(client.connected());
        EXPECT_EQ(client.command(kHandshake, "SIG_BACKUP_DATA_OK"), "SIG_BACKUP_DATA_OK");
        EXPECT_EQ(client.command("SIG_INFO_CHDATA", "0"), "0");
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string(kHandshake) + "\nSIG_INFO_CHDATA\n");
}

} // namespace
} // namespace tt::sim
