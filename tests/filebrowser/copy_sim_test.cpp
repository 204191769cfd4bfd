#include "filebrowser/copy_runs.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/file_deletes.h"
#include "filebrowser/file_walks.h"
#include "stb_sim.h"
#include "support/fake_clock.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/sample_disk_receiver.h"
#include "support/scripted_prompter.h"
#include "support/scripted_transfer_sink.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <csignal>

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::FakeClock;
using test::FakeReachability;
using test::readFile;
using test::ScriptedTransferSink;
using namespace std::chrono_literals;

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every regular file below root with its bytes, by relative path.
std::map<std::string, std::string> tree(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
    }
    return files;
}

// A simulated receiver with the sample disk, mounted partition sda1, on its own address.
struct SimFixture : test::SampleDiskReceiver
{
    explicit SimFixture(int n, std::vector<sim::Fault> faults = {})
        : SampleDiskReceiver(test::loopbackAddress(206, n), std::move(faults))
    {
        // The window mounts before any walk or delete; those send no mount of their own.
        test::ScriptedPrompter prompter;
        EXPECT_TRUE(
            mountDisk(options.address, "/dev/sda1", pc.str(), prompter, reach, link).mounted);
        newCommands();
    }

    CopyRequest request(TransferList list, const std::string& receiverDir = "/") const
    {
        return {options.address, pc.str(), receiverDir, "/dev/sda1", std::move(list)};
    }

    FakeReachability reach;
    FakeClock clock;
    LinkOptions link = test::quickLink(3s);
};

TEST(CopySim, FolderTreeToPcAndBackWithExactCommands)
{
    SimFixture f(100);
    ScriptedTransferSink walkSink;
    const auto walk = walkReceiverFolders({f.options.address, f.pc.str(), "/", {"Movies"}},
                                          walkSink, f.reach, f.link);
    ASSERT_TRUE(walk.ok) << testing::PrintToString(walkSink.messages());
    EXPECT_EQ(walkSink.events(), std::vector<std::string>{"close: ok"});
    EXPECT_EQ(f.newCommands(), (std::vector<std::string>{
                                   "SIG_COMMAND_START|du \"/mnt/link_to_pc/Movies\"",
                                   "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies",
                                   "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies/Series",
                               }));
    std::vector<std::string> items;
    for (const auto& item : walk.list.items)
        items.push_back(item.text());
    EXPECT_EQ(items, (std::vector<std::string>{
                         "0|/mnt/link_to_pc/Movies|0",
                         "1|/mnt/link_to_pc/Movies/My Movie.ts|1048593",
                         "1|/mnt/link_to_pc/Movies/trailer.ts|300000",
                         "0|/mnt/link_to_pc/Movies/Series|0",
                         "1|/mnt/link_to_pc/Movies/Series/episode 01.ts|204800",
                         "1|/mnt/link_to_pc/Movies/Series/episode 02.ts|204801",
                     }));
    EXPECT_EQ(walk.list.fileCount, 4);
    EXPECT_EQ(walk.list.totalBytes, 1048593 + 300000 + 204800 + 204801);

    TransferList list;
    list.addFile("readme.txt", 120);
    list.append(walk.list);
    ScriptedTransferSink sink;
    const auto report = copyToPc(f.request(list), sink, f.reach, f.clock, f.link);
    EXPECT_TRUE(report.complete()) << testing::PrintToString(sink.messages());
    EXPECT_EQ(report.copied, 5);
    EXPECT_EQ(tree(f.pc.path()),
              (std::map<std::string, std::string>{
                  {"readme.txt", readFile(f.disk.path() / "sda1/readme.txt")},
                  {"Movies/My Movie.ts", readFile(f.disk.path() / "sda1/Movies/My Movie.ts")},
                  {"Movies/trailer.ts", readFile(f.disk.path() / "sda1/Movies/trailer.ts")},
                  {"Movies/Series/episode 01.ts",
                   readFile(f.disk.path() / "sda1/Movies/Series/episode 01.ts")},
                  {"Movies/Series/episode 02.ts",
                   readFile(f.disk.path() / "sda1/Movies/Series/episode 02.ts")},
              }));
    const auto commands = f.newCommands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0], "SIG_MOUNT_START|/dev/sda1");
    EXPECT_EQ(commands[1], "SIG_GET_FILE_INFO|/mnt/link_to_pc/readme.txt");
    EXPECT_EQ(commands[2], "SIG_GET_FILE_START|/mnt/link_to_pc/readme.txt");
    EXPECT_EQ(sink.headers().front(), "(1/5) readme.txt (120.0 Byte)");
    EXPECT_EQ(sink.headers().back(), "(5/5) episode 02.ts (200.0 KB)");
    EXPECT_EQ(sink.percentTexts(ProgressBar::Total).back(), "100 %");
    const auto totals = sink.positions(ProgressBar::Total);
    EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
    EXPECT_LE(totals.size(), 101u);

    // Back to the receiver, into /Photos: the PC walk, then the copy run.
    ScriptedTransferSink pcWalkSink;
    const auto pcWalk = walkPcFolders({f.pc.str(), {"Movies"}}, pcWalkSink);
    ASSERT_TRUE(pcWalk.ok);
    TransferList back;
    back.addFile("readme.txt", 120);
    back.append(pcWalk.list);
    ScriptedTransferSink backSink;
    const auto sent =
        copyToReceiver(f.request(back, "/Photos"), backSink, f.reach, f.clock, f.link);
    EXPECT_TRUE(sent.complete()) << testing::PrintToString(backSink.messages());
    EXPECT_EQ(sent.copied, 5);
    EXPECT_EQ(tree(f.disk.path() / "sda1/Photos/Movies"), tree(f.pc.path() / "Movies"));
    EXPECT_EQ(readFile(f.disk.path() / "sda1/Photos/readme.txt"),
              readFile(f.pc.path() / "readme.txt"));
    const auto upload = f.newCommands();
    const auto pcRoot = f.pc.str();
    EXPECT_EQ(std::vector<std::string>(upload.begin(), upload.begin() + 5),
              (std::vector<std::string>{
                  "SIG_MOUNT_START|/dev/sda1",
                  "SIG_GET_FILE_INFO|/mnt/link_to_pc/Photos/readme.txt",
                  "SIG_SET_FILE_START|/mnt/link_to_pc/Photos/readme.txt.part|120",
                  "SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Photos/readme.txt.part\" "
                  "\"/mnt/link_to_pc/Photos/readme.txt\"",
                  "SIG_COMMAND_START|mkdir \"/mnt/link_to_pc/Photos/Movies\"",
              }));
    EXPECT_FALSE(fs::is_empty(f.disk.path() / "sda1/Photos/Movies/Series"));
    for (const auto& entry : fs::recursive_directory_iterator(f.disk.path() / "sda1/Photos"))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    EXPECT_NE(std::find(upload.begin(), upload.end(),
                        "SIG_COMMAND_START|mkdir \"/mnt/link_to_pc/Photos/Movies/Series\""),
              upload.end());
}

TEST(CopySim, ExistingTargetsWithEachOverwriteChoice)
{
    struct Case
    {
        const char* name;
        OverwriteChoice preset;
        std::deque<OverwriteAnswer> answers;
        int questions;
        bool replaced;
        int declined;
        int skipped;
        std::size_t waits;
    };
    const Case cases[] = {
        {"No each time", OverwriteChoice::None, {{false}, {false}}, 2, false, 2, 0, 0},
        {"Yes without a choice asks again",
         OverwriteChoice::None,
         {{true}, {true}},
         2,
         true,
         0,
         0,
         0},
        {"Yes with All overwrite",
         OverwriteChoice::None,
         {{true, OverwriteChoice::AllOverwrite}},
         1,
         true,
         0,
         0,
         0},
        {"Yes with All skip waits 100 ms each",
         OverwriteChoice::None,
         {{true, OverwriteChoice::AllSkip}},
         1,
         false,
         0,
         2,
         2},
        {"preset overwrite", OverwriteChoice::AllOverwrite, {}, 0, true, 0, 0, 0},
        {"preset skip", OverwriteChoice::AllSkip, {}, 0, false, 0, 2, 2},
    };
    SimFixture f(101);
    const fs::path sda1 = f.disk.path() / "sda1";
    writeFile(sda1 / "second.ts", "second on the receiver");
    for (const auto& c : cases) {
        // To the PC: two receiver files that already exist on the PC.
        writeFile(f.pc.path() / "readme.txt", "old readme");
        writeFile(f.pc.path() / "second.ts", "old second");
        TransferList down;
        down.addFile("readme.txt", 120);
        down.addFile("second.ts", 22);
        ScriptedTransferSink sink;
        sink.overwriteAnswers = c.answers;
        auto request = f.request(down);
        request.overwrite = c.preset;
        f.clock.sleeps.clear();
        const auto report = copyToPc(request, sink, f.reach, f.clock, f.link);
        EXPECT_TRUE(report.ok) << c.name;
        EXPECT_EQ(report.declined, c.declined) << c.name;
        EXPECT_EQ(report.skipped, c.skipped) << c.name;
        EXPECT_EQ(f.clock.sleeps.size(), c.waits) << c.name;
        EXPECT_EQ(readFile(f.pc.path() / "second.ts"),
                  c.replaced ? "second on the receiver" : "old second")
            << c.name;
        EXPECT_FALSE(fs::exists(f.pc.path() / "second.ts.part")) << c.name;
        EXPECT_EQ(readFile(f.pc.path() / "readme.txt") == "old readme", !c.replaced) << c.name;
        const auto events = sink.events();
        const auto asked = std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.rfind("overwrite: ", 0) == 0;
        });
        EXPECT_EQ(asked, c.questions) << c.name;
        if (c.questions > 0) {
            EXPECT_NE(std::find(events.begin(), events.end(),
                                "overwrite: " + (f.pc.path() / "readme.txt").string()),
                      events.end())
                << c.name;
        }

        // To the receiver: the same two names already on the receiver.
        writeFile(sda1 / "Photos/readme.txt", "receiver readme");
        writeFile(sda1 / "Photos/trailer.ts", "receiver trailer");
        writeFile(f.pc.path() / "readme.txt", "pc readme");
        writeFile(f.pc.path() / "trailer.ts", "pc trailer");
        TransferList up;
        up.addFile("readme.txt", 9);
        up.addFile("trailer.ts", 10);
        ScriptedTransferSink upSink;
        upSink.overwriteAnswers = c.answers;
        auto upRequest = f.request(up, "/Photos");
        upRequest.overwrite = c.preset;
        f.newCommands();
        const auto sent = copyToReceiver(upRequest, upSink, f.reach, f.clock, f.link);
        EXPECT_TRUE(sent.ok) << c.name;
        EXPECT_EQ(sent.declined, c.declined) << c.name;
        EXPECT_EQ(readFile(sda1 / "Photos/trailer.ts"),
                  c.replaced ? "pc trailer" : "receiver trailer")
            << c.name;
        const auto commands = f.newCommands();
        // Nothing is removed before: the new file replaces the old one by its final mv.
        EXPECT_EQ(std::count(commands.begin(), commands.end(),
                             "SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/Photos/trailer.ts\""),
                  0)
            << c.name;
        EXPECT_EQ(std::count(commands.begin(), commands.end(),
                             "SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Photos/trailer.ts.part\" "
                             "\"/mnt/link_to_pc/Photos/trailer.ts\""),
                  c.replaced ? 1 : 0)
            << c.name;
        const auto upEvents = upSink.events();
        if (c.questions > 0) {
            EXPECT_NE(std::find(upEvents.begin(), upEvents.end(), "overwrite: /Photos/readme.txt"),
                      upEvents.end())
                << c.name;
        }
    }
}

TEST(CopySim, CancelledUploadLeavesNoPartAndKeepsTheTarget)
{
    SimFixture f(105);
    const fs::path target = f.disk.path() / "sda1/Photos/big.ts";
    writeFile(target, "the receiver's own big.ts");
    writeFile(f.pc.path() / "big.ts", std::string(std::size_t{4} << 20, 'p'));
    TransferList list;
    list.addFile("big.ts", std::int64_t{4} << 20);
    ScriptedTransferSink sink;
    // Cancelled after two positions of the file bar: in the middle of the file.
    sink.cancelAfterFilePositions = 2;
    sink.answers = {true}; // "Cancel?"
    auto request = f.request(list, "/Photos");
    request.overwrite = OverwriteChoice::AllOverwrite;
    LinkOptions link = f.link;
    link.rawReadBuffer = 64 * 1024;
    const auto report = copyToReceiver(request, sink, f.reach, f.clock, link);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(sink.messages(), std::vector<std::string>{});
    EXPECT_TRUE(readFile(target) == "the receiver's own big.ts");
    EXPECT_FALSE(fs::exists(f.disk.path() / "sda1/Photos/big.ts.part"));
    // The cut-off connection cannot be used again: the .part goes over a new one.
    const auto commands = f.newCommands();
    const auto removal =
        std::find(commands.begin(), commands.end(),
                  "SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/Photos/big.ts.part\"");
    ASSERT_NE(removal, commands.end());
    EXPECT_EQ(*(removal - 1), "SIG_MOUNT_START|/dev/sda1");
    EXPECT_EQ(std::count(commands.begin(), commands.end(),
                         "SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Photos/big.ts.part\" "
                         "\"/mnt/link_to_pc/Photos/big.ts\""),
              0);
}

TEST(CopySim, CutOrStalledDownloadLeavesNoPartAndKeepsTheTarget)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        const char* message;
    };
    const Case cases[] = {
        {"cut", sim::Fault::cutReply("SIG_GET_FILE_START", 300000), "Server disconnected!"},
        {"stalled", sim::Fault::stallReply("SIG_GET_FILE_START", 300000), "Recv error!"},
    };
    int n = 106;
    for (const auto& c : cases) {
        SimFixture f(n++, {c.fault});
        writeFile(f.disk.path() / "sda1/big.ts", std::string(std::size_t{1} << 20, 'b'));
        writeFile(f.pc.path() / "big.ts", "the PC's own big.ts");
        TransferList list;
        list.addFile("big.ts", std::int64_t{1} << 20);
        auto request = f.request(list);
        request.overwrite = OverwriteChoice::AllOverwrite;
        ScriptedTransferSink sink;
        const auto report = copyToPc(request, sink, f.reach, f.clock, test::quickLink(500ms));
        EXPECT_FALSE(report.ok) << c.name;
        EXPECT_TRUE(report.linkLost) << c.name;
        EXPECT_EQ(sink.messages(),
                  std::vector<std::string>{std::string(c.message) + "\n\n" + f.pc.file("big.ts")})
            << c.name;
        EXPECT_FALSE(fs::exists(f.pc.path() / "big.ts.part")) << c.name;
        EXPECT_EQ(readFile(f.pc.path() / "big.ts"), "the PC's own big.ts") << c.name;
        // Bytes did arrive before the end: the .part was there and went.
        const auto files = sink.positions(ProgressBar::File);
        EXPECT_FALSE(files.empty() || files.back() == 0) << c.name;
    }
}

#ifndef _WIN32
// A disk that takes no more bytes (here a file size limit, with its signal ignored, as a full
// disk behaves): "File write error!", no .part, the older file untouched.
TEST(CopySim, AWriteErrorOnThePcLeavesNoPartAndKeepsTheTarget)
{
    SimFixture f(230);
    writeFile(f.disk.path() / "sda1/big.ts", std::string(std::size_t{1} << 20, 'b'));
    writeFile(f.pc.path() / "big.ts", "the PC's own big.ts");
    TransferList list;
    list.addFile("big.ts", std::int64_t{1} << 20);
    auto request = f.request(list);
    request.overwrite = OverwriteChoice::AllOverwrite;
    ScriptedTransferSink sink;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 300000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto report = copyToPc(request, sink, f.reach, f.clock, test::quickLink(3s));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    // The run goes on past a file it could not write; the connection is not lost.
    EXPECT_FALSE(report.linkLost);
    ASSERT_FALSE(sink.messages().empty());
    EXPECT_EQ(sink.messages().front().rfind("File write error!", 0), 0u) << sink.messages().front();
    EXPECT_FALSE(fs::exists(f.pc.path() / "big.ts.part"));
    EXPECT_EQ(readFile(f.pc.path() / "big.ts"), "the PC's own big.ts");
}
#endif

TEST(CopySim, UploadCutOrStalledAtItsFirstReplyLeavesNoPartAndKeepsTheTarget)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        const char* message;
    };
    // The receiver opens the .part before it answers; it goes over a new connection.
    const Case cases[] = {
        {"stalled", sim::Fault::stallReply("SIG_SET_FILE_START", 0), "Recv error!"},
        {"cut", sim::Fault::cutReply("SIG_SET_FILE_START", 3), "Send error!"},
    };
    int n = 113;
    for (const auto& c : cases) {
        SimFixture f(n++, {c.fault});
        const fs::path target = f.disk.path() / "sda1/big.ts";
        writeFile(target, "the receiver's own big.ts");
        writeFile(f.pc.path() / "big.ts", std::string(std::size_t{1} << 20, 'p'));
        TransferList list;
        list.addFile("big.ts", std::int64_t{1} << 20);
        auto request = f.request(list);
        request.overwrite = OverwriteChoice::AllOverwrite;
        ScriptedTransferSink sink;
        const auto report = copyToReceiver(request, sink, f.reach, f.clock, test::quickLink(500ms));
        EXPECT_FALSE(report.complete()) << c.name;
        ASSERT_FALSE(sink.messages().empty()) << c.name;
        EXPECT_EQ(sink.messages().front(), c.message) << c.name;
        EXPECT_FALSE(fs::exists(f.disk.path() / "sda1/big.ts.part")) << c.name;
        EXPECT_EQ(readFile(target), "the receiver's own big.ts") << c.name;
        const auto commands = f.newCommands();
        EXPECT_NE(std::find(commands.begin(), commands.end(),
                            "SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/big.ts.part\""),
                  commands.end())
            << c.name;
    }
}

TEST(CopySim, ReceiverDyingMidUploadGivesOneMessageCauseFirst)
{
    SimFixture f(108, {sim::Fault::slow("SIG_SET_FILE_START", 512)});
    // Larger than any loopback socket buffer, so the receiver's end is met while sending.
    const fs::path source = f.pc.path() / "big.ts";
    writeFile(source, "");
    fs::resize_file(source, std::uintmax_t{48} << 20);
    TransferList list;
    list.addFile("big.ts", std::int64_t{48} << 20);
    ScriptedTransferSink sink;
    CopyReport report;
    std::thread run(
        [&] { report = copyToReceiver(f.request(list), sink, f.reach, f.clock, f.link); });
    const fs::path part = f.disk.path() / "sda1/big.ts.part";
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    auto arriving = [&] {
        std::error_code ec;
        const auto size = fs::file_size(part, ec);
        return !ec && size > 0;
    };
    while (!arriving() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    f.simulator->stop();
    run.join();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.linkLost);
    EXPECT_EQ(sink.messages(),
              std::vector<std::string>{"Server disconnected!\n\nFile delete failed! /big.ts.part"});
    EXPECT_EQ(sink.events().back(), "close: cancel");
}

TEST(CopySim, SlowUploadBarFollowsTheReceiverAndItsFinalReplyIsAwaitedWhileBytesDrain)
{
    // 2 MiB at 512 KiB/s: the receiver takes far longer than one receive limit after the
    // last byte was handed to the system, yet it is slow, not gone.
    SimFixture f(120, {sim::Fault::slow("SIG_SET_FILE_START", 512)});
    constexpr std::int64_t kSize = std::int64_t{2} << 20;
    writeFile(f.pc.path() / "slow.ts", std::string(static_cast<std::size_t>(kSize), 's'));
    TransferList list;
    list.addFile("slow.ts", kSize);
    ScriptedTransferSink sink;
    const fs::path part = f.disk.path() / "sda1/slow.ts.part";
    // At each position, how far the bar ran ahead of what the receiver stored.
    std::int64_t ahead = 0;
    sink.onFilePosition = [&](int position) {
        std::error_code ec;
        const auto stored = static_cast<std::int64_t>(fs::file_size(part, ec));
        ahead = std::max(ahead, kSize * position / 100 - (ec ? kSize : stored));
    };
    const auto report =
        copyToReceiver(f.request(list), sink, f.reach, f.clock, test::quickLink(500ms));
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(sink.messages(), std::vector<std::string>{});
    EXPECT_EQ(fs::file_size(f.disk.path() / "sda1/slow.ts"), static_cast<std::uintmax_t>(kSize));
    // What the receiver's own socket holds is all the bar may count early.
    EXPECT_LT(ahead, kSize / 4);
    EXPECT_EQ(sink.positions(ProgressBar::File).back(), 100);
}

TEST(CopySim, UploadCancelledOrFailingAtItsFinalReplyLeavesNoPart)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        int cancelAt;        // file position that presses Cancel; -1 never
        const char* message; // shown, or none
    };
    const Case cases[] = {
        {"stalled final reply, cancelled", sim::Fault::stallReply("SIG_SET_FILE_START", 0, 2), 100,
         nullptr},
        {"stalled final reply", sim::Fault::stallReply("SIG_SET_FILE_START", 0, 2), -1,
         "Recv error!"},
        {"slow, cancelled while sending", sim::Fault::slow("SIG_SET_FILE_START", 256), 20, nullptr},
    };
    int n = 121;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimFixture f(n++, {c.fault});
        const fs::path target = f.disk.path() / "sda1/big.ts";
        writeFile(target, "the receiver's own big.ts");
        writeFile(f.pc.path() / "big.ts", std::string(std::size_t{1} << 20, 'p'));
        TransferList list;
        list.addFile("big.ts", std::int64_t{1} << 20);
        auto request = f.request(list);
        request.overwrite = OverwriteChoice::AllOverwrite;
        ScriptedTransferSink sink;
        sink.answers = {true}; // "Cancel?"
        sink.onFilePosition = [&](int position) {
            if (c.cancelAt >= 0 && position >= c.cancelAt)
                sink.cancel = true;
        };
        // Only the uncancelled stall waits for the limit to pass.
        const auto link = c.cancelAt < 0 ? test::quickLink(1s) : test::quickLink(60s);
        const auto report = copyToReceiver(request, sink, f.reach, f.clock, link);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.linkLost, c.cancelAt < 0);
        EXPECT_EQ(sink.messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        const auto events = sink.events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "question: Cancel?"),
                  c.cancelAt < 0 ? 0 : 1);
        EXPECT_EQ(events.back(), "close: cancel");
        EXPECT_FALSE(fs::exists(f.disk.path() / "sda1/big.ts.part"));
        EXPECT_EQ(readFile(target), "the receiver's own big.ts");
    }
}

TEST(CopySim, ListedNamesCopyOrAreRefusedBeforeTheTransfer)
{
    SimFixture f(109);
    const fs::path sda1 = f.disk.path() / "sda1";
    writeFile(sda1 / "  two blanks.ts", "blanks");
    writeFile(sda1 / "what?.ts", "question");
    writeFile(sda1 / "tab\there.ts", "tab");
    writeFile(sda1 / "line\nfeed.ts", "line feed");
    test::ScriptedPrompter prompter;
    const auto listing = listReceiverDirectory(f.options.address, "/", "/dev/sda1", f.pc.str(),
                                               prompter, f.reach, f.link);
    ASSERT_TRUE(listing);
    TransferList list;
    for (const auto& name : {"  two blanks.ts", "what?.ts", "tab?here.ts", "line?feed.ts"}) {
        const auto shown = std::find_if(listing->begin(), listing->end(),
                                        [&](const PaneEntry& e) { return e.name == name; });
        ASSERT_NE(shown, listing->end()) << name;
        list.addFile(shown->name, shown->size);
    }
    ScriptedTransferSink sink;
    const auto report = copyToPc(f.request(list), sink, f.reach, f.clock, f.link);
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.copied, 2);
    EXPECT_EQ(report.failed, 2);
    EXPECT_EQ(readFile(f.pc.path() / "  two blanks.ts"), "blanks");
    EXPECT_EQ(readFile(f.pc.path() / "what?.ts"), "question");
    const std::string why = "\n\nThe receiver shows a line feed, tab or other control character "
                            "of this name as \"?\", so the file cannot be asked for by its name.";
    EXPECT_EQ(sink.messages(),
              (std::vector<std::string>{"Name not supported!\n\ntab?here.ts" + why,
                                        "Name not supported!\n\nline?feed.ts" + why,
                                        "Files not copied!\n\n2 files were not copied:\n"
                                        "tab?here.ts: failed\nline?feed.ts: failed"}));
    EXPECT_TRUE(prompter.texts().empty());

    // From the PC, control bytes cannot be sent; the summary shows them escaped.
    writeFile(f.pc.path() / "up\tload.ts", "x");
    writeFile(f.pc.path() / "  up.ts", "up");
    TransferList up;
    up.addFile("up\tload.ts", 1);
    up.addFile("  up.ts", 2);
    ScriptedTransferSink upSink;
    const auto sent = copyToReceiver(f.request(up), upSink, f.reach, f.clock, f.link);
    EXPECT_EQ(sent.copied, 1);
    EXPECT_EQ(readFile(sda1 / "  up.ts"), "up");
    ASSERT_EQ(upSink.messages().size(), 2u);
    EXPECT_EQ(upSink.messages()[0].rfind("Name not supported!\n\nup?load.ts\n\n", 0), 0u);
    EXPECT_EQ(upSink.messages()[1],
              "Files not copied!\n\n1 file was not copied:\nup\\tload.ts: failed");
}

TEST(CopySim, ListingMountsAgainOnceAfterAnOutsideUnmount)
{
    SimFixture f(110);
    // Another program (any stbctl disk command) unmounts at its end.
    unmountDisk(f.options.address, f.reach, f.link);
    ASSERT_TRUE(f.simulator->waitUntilIdle(5s));
    EXPECT_EQ(f.simulator->mountedDevice(), "");
    f.newCommands();
    test::ScriptedPrompter prompter;
    const auto listing = listReceiverDirectory(f.options.address, "/Movies", "/dev/sda1",
                                               f.pc.str(), prompter, f.reach, f.link);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->size(), 4u); // "..", Series, My Movie.ts, trailer.ts
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_EQ(f.newCommands(), (std::vector<std::string>{
                                   "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies",
                                   "SIG_MOUNT_START|/dev/sda1",
                                   "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies",
                               }));
    // A folder that is not there is asked for once more after one mount, then said.
    EXPECT_FALSE(listReceiverDirectory(f.options.address, "/Nothing", "/dev/sda1", f.pc.str(),
                                       prompter, f.reach, f.link));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"USB memory info error!"});
    EXPECT_EQ(f.newCommands().size(), 3u);
    EXPECT_TRUE(fs::is_empty(f.pc.path()));
}

TEST(CopySim, CancelledDownloadFromASlowReceiverLeavesNoPart)
{
    // 64 KiB at 32 KiB/s: the cancel comes mid-file however the receives fall.
    for (const bool stop : {true, false}) {
        SimFixture f(stop ? 111 : 112, {sim::Fault::slow("SIG_GET_FILE_START", 32)});
        const std::string bytes(std::size_t{64} << 10, 's');
        writeFile(f.disk.path() / "sda1/slow.ts", bytes);
        writeFile(f.pc.path() / "slow.ts", "the PC's own");
        TransferList list;
        list.addFile("slow.ts", std::int64_t{64} << 10);
        auto request = f.request(list);
        request.overwrite = OverwriteChoice::AllOverwrite;
        ScriptedTransferSink sink;
        sink.cancelAfterFilePositions = 2;
        sink.answers = {stop};
        const auto report = copyToPc(request, sink, f.reach, f.clock, f.link);
        EXPECT_EQ(report.ok, !stop);
        EXPECT_EQ(sink.messages(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(f.pc.path() / "slow.ts.part"));
        EXPECT_TRUE(readFile(f.pc.path() / "slow.ts") == (stop ? "the PC's own" : bytes));
        const auto events = sink.events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "question: Cancel?"), 1);
        EXPECT_EQ(events.back(), stop ? "close: cancel" : "close: ok");
    }
}

TEST(CopySim, HostileNamesFromThePcAreNeverSent)
{
    SimFixture f(102);
    writeFile(f.pc.path() / "ok.txt", "fine");
    writeFile(f.pc.path() / "a\"b.txt", "quote");
    writeFile(f.pc.path() / "c$(reboot).txt", "dollar");
    writeFile(f.pc.path() / "bad`dir" / "inside.txt", "inside");
    writeFile(f.pc.path() / "good" / "x\\y.txt", "backslash");
    writeFile(f.pc.path() / "good" / "z.txt", "z");
    ScriptedTransferSink walkSink;
    const auto walk = walkPcFolders({f.pc.str(), {"bad`dir", "good"}}, walkSink);
    ASSERT_TRUE(walk.ok);
    TransferList list;
    list.addFile("a\"b.txt", 5);
    list.addFile("c$(reboot).txt", 6);
    list.addFile("ok.txt", 4);
    list.append(walk.list);
    ScriptedTransferSink sink;
    const auto report = copyToReceiver(f.request(list), sink, f.reach, f.clock, f.link);
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.copied, 2);
    EXPECT_EQ(report.failed, 4);
    // Each refusal names the name and what in it cannot be sent.
    const std::string refused = "Name not supported!\n\n";
    const std::string characters = "\n\nCharacters that cannot be sent: ";
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{
                                   refused + "a\"b.txt" + characters + "\"",
                                   refused + "c$(reboot).txt" + characters + "$",
                                   refused + "bad`dir" + characters + "`",
                                   refused + "x\\y.txt" + characters + "\\",
                                   "Files not copied!\n\n4 files were not copied:\na\"b.txt: "
                                   "failed\nc$(reboot).txt: failed\ninside.txt: failed\n"
                                   "x\\y.txt: failed",
                               }));
    for (const auto& command : f.newCommands()) {
        EXPECT_EQ(command.find_first_of("`$\\"), std::string::npos) << command;
        EXPECT_EQ(command.find("a\"b"), std::string::npos) << command;
    }
    EXPECT_EQ(readFile(f.disk.path() / "sda1/ok.txt"), "fine");
    EXPECT_EQ(readFile(f.disk.path() / "sda1/good/z.txt"), "z");
}

TEST(CopySim, ReceiverDeleteGoesRowByRow)
{
    SimFixture f(103);
    const fs::path sda1 = f.disk.path() / "sda1";
    writeFile(sda1 / "q\"uote.ts", "x");
    ScriptedTransferSink sink;
    const auto report = deleteOnReceiver({f.options.address,
                                          "/",
                                          {PaneEntry::parent(),
                                           {false, "readme.txt", 120},
                                           {false, "q\"uote.ts", 1},
                                           {false, "missing.ts", 1},
                                           {true, "Photos", 4096}}},
                                         sink, f.reach, f.link);
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.deleted, 3); // rm -rf of a missing file succeeds
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(sink.messages(),
              std::vector<std::string>{
                  "Name not supported!\n\nq\"uote.ts\n\nCharacters that cannot be sent: \""});
    EXPECT_EQ(f.newCommands(), (std::vector<std::string>{
                                   "SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/readme.txt\"",
                                   "SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/missing.ts\"",
                                   "SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/Photos\"",
                               }));
    EXPECT_FALSE(fs::exists(sda1 / "readme.txt"));
    EXPECT_FALSE(fs::exists(sda1 / "Photos"));
    EXPECT_TRUE(fs::exists(sda1 / "q\"uote.ts"));
    EXPECT_EQ(sink.events().back(), "close: ok");
}

TEST(CopySim, ReceiverDeleteNeverCountsANameWithAHiddenControlByteAsDeleted)
{
    SimFixture f(115);
    const fs::path sda1 = f.disk.path() / "sda1";
    writeFile(sda1 / "what?.ts", "question");
    writeFile(sda1 / "line\nfeed.ts", "line feed");
    test::ScriptedPrompter prompter;
    const auto listing = listReceiverDirectory(f.options.address, "/", "/dev/sda1", f.pc.str(),
                                               prompter, f.reach, f.link);
    ASSERT_TRUE(listing);
    std::vector<PaneEntry> rows;
    for (const auto& name : {"what?.ts", "line?feed.ts"}) {
        const auto shown = std::find_if(listing->begin(), listing->end(),
                                        [&](const PaneEntry& e) { return e.name == name; });
        ASSERT_NE(shown, listing->end()) << name;
        rows.push_back(*shown);
    }
    ScriptedTransferSink sink;
    const auto report = deleteOnReceiver({f.options.address, "/", rows}, sink, f.reach, f.link);
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.deleted, 1);
    EXPECT_EQ(report.failed, 1);
    EXPECT_FALSE(fs::exists(sda1 / "what?.ts"));
    EXPECT_EQ(readFile(sda1 / "line\nfeed.ts"), "line feed");
    EXPECT_EQ(sink.messages(),
              std::vector<std::string>{
                  "Name not supported!\n\nline?feed.ts\n\nThe receiver shows a line feed, tab or "
                  "other control character of this name as \"?\", so the file cannot be asked "
                  "for by its name."});
}

TEST(CopySim, MountAndFreeSpaceAgainstTheSimulator)
{
    SimFixture f(104);
    f.simulator->stop();
    f.simulator = std::make_unique<sim::StbSim>(f.options);
    ASSERT_TRUE(f.simulator->start());
    f.seen = 0;
    test::ScriptedPrompter prompter;
    const auto disks = readDiskList(f.options.address, f.pc.str(), prompter, f.reach, f.link);
    ASSERT_TRUE(disks);
    EXPECT_GE(disks->size(), 3u);
    const auto mounted =
        mountDisk(f.options.address, "/dev/sda1", f.pc.str(), prompter, f.reach, f.link);
    EXPECT_TRUE(mounted.mounted);
    EXPECT_GT(mounted.freeBytes.value_or(0), 0);
    EXPECT_EQ(f.newCommands(),
              (std::vector<std::string>{"SIG_GET_DISK_INFO", "SIG_MOUNT_START|/dev/sda1",
                                        "SIG_COMMAND_START|df /dev/sda1"}));
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_TRUE(fs::is_empty(f.pc.path()));
}

} // namespace
} // namespace tt
