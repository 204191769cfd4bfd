/*
 * Checks the file browser's copy, walk and delete routines against a ScriptedPeer, a scripted
 * receiver that expects an exact sequence of commands on a loopback address and plays back set
 * replies. Each test builds a TransferList or a set of rows and runs one routine. The routine gets
 * a ScriptedTransferSink that records messages, questions, progress and the close, plus a fake
 * reachability and a fake clock. The test then checks the returned report, what the sink recorded,
 * the files left on disk, and usually whether the peer's script was used up in full. Copy scripts
 * start with the mount handshake added by mounted(); walk, delete and the refused-mount case pass
 * their steps as they are.
 */
#include "filebrowser/copy_runs.h"
#include "filebrowser/file_deletes.h"
#include "filebrowser/file_walks.h"
#include "support/fake_clock.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/scripted_transfer_sink.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::FakeClock;
using test::FakeReachability;
using test::readFile;
using test::ScriptedPeer;
using test::ScriptedTransferSink;
using S = ScriptedPeer;
using namespace std::chrono_literals;

// Each test, and each case inside a table, passes its own n, so every ScriptedPeer gets its own
// address.
std::string address(int n)
{
    return test::loopbackAddress(206, n);
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file is closed before the caller reads or resizes it. An empty string leaves an empty
    // file.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<ScriptedPeer::Step> mounted(std::vector<ScriptedPeer::Step> steps)
{
    // Copy runs mount /dev/sda1 first, so the request and its success reply go ahead of the test's
    // own steps.
    steps.insert(steps.begin(),
                 {S::expect("SIG_MOUNT_START|/dev/sda1"), S::send("SIG_MOUNT_SUCCESS")});
    return steps;
}

std::string withPaths(std::string text, const std::string& local)
{
    // Only the first "{LOCAL}" is replaced, and 7 is that marker's length. A text without the
    // marker comes back unchanged.
    if (auto at = text.find("{LOCAL}"); at != std::string::npos)
        text.replace(at, 7, local);
    return text;
}

// The receiver announces 10 bytes, then sends one of several bodies. An existing target holding
// "old" must only change when exactly the announced bytes arrive whole.
TEST(CopyToPcFaults, PartFileKeepsTheTargetSafe)
{
    const std::string bytes = "0123456789";
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> data;
        bool ok;
        std::vector<std::string> messages;
        std::string target;
    };
    // In "more bytes than announced", 12 bytes arrive for 10 announced. The run still reports ok,
    // but the file counts as not copied: a data error, then the summary, and the target keeps
    // "old".
    const Case cases[] = {
        {"whole file", {S::send(bytes)}, true, {}, bytes},
        {"cut mid-file",
         {S::send("0123"), S::close()},
         false,
         {"Server disconnected!\n\n{LOCAL}"},
         "old"},
        {"silent mid-file", {S::send("0123")}, false, {"Recv error!\n\n{LOCAL}"}, "old"},
        {"more bytes than announced",
         {S::send(bytes + "XY")},
         true,
         {"Data error!\n\n{LOCAL}", "Files not copied!\n\n1 file was not copied:\na b.ts: failed"},
         "old"},
    };
    // n goes up only after copyToPc has used it, so the peer and the run in one iteration share
    // the same address.
    int n = 120;
    for (const auto& c : cases) {
        std::vector<ScriptedPeer::Step> steps{
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/a b.ts"), S::send("10"),
            S::expect("SIG_GET_FILE_START|/mnt/link_to_pc/Video/a b.ts")};
        steps.insert(steps.end(), c.data.begin(), c.data.end());
        ScriptedPeer peer(address(n), mounted(steps));
        test::TempDir pc;
        const auto local = pc.file("a b.ts");
        writeFile(local, "old");
        TransferList list;
        list.addFile("a b.ts", 10);
        ScriptedTransferSink sink;
        // The target already exists, so the sink is given an answer ready for the overwrite
        // question.
        sink.overwriteAnswers = {{true}};
        FakeReachability reach;
        FakeClock clock;
        // The remote path is built from /mnt/link_to_pc, the receiver folder "/Video" and the list
        // name, which gives "/mnt/link_to_pc/Video/a b.ts" in the script. The short link limit
        // lets the "silent" case end quickly.
        const auto report = copyToPc({address(n++), pc.str(), "/Video", "/dev/sda1", list}, sink,
                                     reach, clock, test::quickLink(1s));
        EXPECT_EQ(report.ok, c.ok) << c.name;
        std::vector<std::string> expected;
        for (const auto& text : c.messages)
            expected.push_back(withPaths(text, local));
        EXPECT_EQ(sink.messages(), expected) << c.name;
        // Whatever ended it, a download that did not complete leaves no half file.
        EXPECT_FALSE(fs::exists(local + ".part")) << c.name;
        EXPECT_EQ(readFile(local), c.target) << c.name;
        // Every outcome closes the sink exactly once, and the close's ok flag matches the report.
        EXPECT_EQ(sink.closeCount(), 1) << c.name;
        EXPECT_EQ(sink.closedOk(), c.ok) << c.name;
        EXPECT_TRUE(peer.scriptMatched()) << c.name;
    }
}

// Refused names never reach the receiver: the script holds no request for "../evil.ts" or the
// "../../etc" entries. The refused folder gets a message but is not counted: failed is 4, not 5,
// and the summary lists only files, by their last component.
TEST(CopyToPcFaults, AbsentFilesAndHostileReceiverPaths)
{
    // Size 0 or less is "File not exist!"; the run goes on with the next file.
    ScriptedPeer peer(
        address(130),
        mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/zero.ts"), S::send("0"),
                 S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/gone.ts"), S::send("-1"),
                 S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/x/c.ts"), S::send("2"),
                 S::expect("SIG_GET_FILE_START|/mnt/link_to_pc/x/c.ts"), S::send("cc")}));
    test::TempDir pc;
    TransferList list;
    list.addFile("zero.ts", 0);
    list.addFile("gone.ts", 0);
    list.addFile("../evil.ts", 0);
    // Folder paths under /mnt/link_to_pc are mapped into the PC folder, so "/mnt/link_to_pc/x"
    // becomes pc/x and c.ts is written there.
    list.addFolder("/mnt/link_to_pc/../../etc");
    list.addFile("/mnt/link_to_pc/../../etc/passwd", 0);
    list.addFolder("/mnt/link_to_pc/x");
    list.addFile("/mnt/link_to_pc/x/c.ts", 0);
    ScriptedTransferSink sink;
    FakeReachability reach;
    FakeClock clock;
    // With receiver folder "/", remote paths are /mnt/link_to_pc/<name>.
    const auto report = copyToPc({address(130), pc.str(), "/", "/dev/sda1", list}, sink, reach,
                                 clock, test::quickLink(1s));
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.copied, 1);
    EXPECT_EQ(report.failed, 4);
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{
                                   "File not exist!\n\nzero.ts",
                                   "File not exist!\n\ngone.ts",
                                   "Data error!\n\n../evil.ts",
                                   "Data error!\n\n/mnt/link_to_pc/../../etc",
                                   "Data error!\n\n/mnt/link_to_pc/../../etc/passwd",
                                   "Files not copied!\n\n4 files were not copied:\nzero.ts: "
                                   "failed\ngone.ts: failed\nevil.ts: failed\npasswd: failed",
                               }));
    EXPECT_EQ(readFile(pc.path() / "x/c.ts"), "cc");
    // Nothing may land beside the PC folder through "../evil.ts".
    EXPECT_FALSE(fs::exists(pc.path().parent_path() / "evil.ts"));
    // A total of 0 bytes would divide by zero: it shows 0 until the end, then 100.
    EXPECT_EQ(sink.percentTexts(ProgressBar::Total), std::vector<std::string>{"100 %"});
    EXPECT_TRUE(peer.scriptMatched());
}

// Runs twice. In both, the sink presses cancel after two file-progress positions and answers
// "Cancel?" with stop. Yes ends the run with neither target nor .part. No lets the 20000 bytes
// finish and the target appears.
TEST(CopyToPcFaults, CancelRemovesThePartialFileAndNoGoesOn)
{
    const std::string big(20000, 'b');
    for (const bool stop : {true, false}) {
        const int n = stop ? 131 : 132;
        std::vector<ScriptedPeer::Step> steps{
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/big.ts"), S::send("20000"),
            S::expect("SIG_GET_FILE_START|/mnt/link_to_pc/big.ts")};
        // The 20000-byte body comes as 20 chunks of 1000 bytes with 5 ms gaps, so the run sees
        // several progress positions before the end.
        for (int i = 0; i < 20; ++i) {
            steps.push_back(S::send(big.substr(static_cast<std::size_t>(i) * 1000, 1000)));
            steps.push_back(S::pause(5ms));
        }
        ScriptedPeer peer(address(n), mounted(steps));
        test::TempDir pc;
        TransferList list;
        list.addFile("big.ts", 20000);
        ScriptedTransferSink sink;
        sink.cancelAfterFilePositions = 2;
        sink.answers = {stop};
        FakeReachability reach;
        FakeClock clock;
        const auto report = copyToPc({address(n), pc.str(), "/", "/dev/sda1", list}, sink, reach,
                                     clock, test::quickLink(1s));
        EXPECT_EQ(report.ok, !stop);
        EXPECT_FALSE(fs::exists(pc.path() / "big.ts.part"));
        EXPECT_EQ(fs::exists(pc.path() / "big.ts"), !stop);
        const auto events = sink.events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "question: Cancel?"), 1);
        EXPECT_EQ(events.back(), stop ? "close: cancel" : "close: ok");
        const auto files = sink.positions(ProgressBar::File);
        // File progress never goes backwards, including across the question.
        EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    }
}

// The peer goes quiet for 60 s under a 120 s link limit. If the run ends soon after the cancel,
// the cancel must have been checked while the read was waiting, not after a timeout.
TEST(CopyToPcPeer, CancelWhileTheReceiverIsSlowInsideAReplyIsAskedAtOnce)
{
    // The receiver sends a little, then nothing for a long time (well inside the receive
    // limit): the cancel pressed meanwhile is asked about and ends the run then.
    ScriptedPeer peer(
        address(133),
        mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/slow.ts"), S::send("100000"),
                 S::expect("SIG_GET_FILE_START|/mnt/link_to_pc/slow.ts"),
                 S::send(std::string(1000, 's')), S::pause(60s)}));
    test::TempDir pc;
    TransferList list;
    list.addFile("slow.ts", 100000);
    ScriptedTransferSink sink;
    sink.answers = {true};
    FakeReachability reach;
    FakeClock clock;
    CopyReport report;
    // The run happens on its own thread so this thread can press cancel mid-transfer. The report
    // is written there and read only after join().
    std::thread run([&] {
        report = copyToPc({address(133), pc.str(), "/", "/dev/sda1", list}, sink, reach, clock,
                          test::quickLink(120s));
    });
    // Cancel once the first bytes arrived, while the next read waits.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    auto firstBytesIn = [&] {
        const auto positions = sink.positions(ProgressBar::File);
        return !positions.empty() && positions.back() > 0;
    };
    // The real-time deadline keeps the wait from spinning forever if no bytes ever arrive. The
    // cancel is pressed even then.
    while (!firstBytesIn() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    sink.cancel = true;
    run.join();
    EXPECT_FALSE(report.ok);
    // A cancel confirmed by the user produces no error message, only the question and a cancelled
    // close.
    EXPECT_EQ(sink.messages(), std::vector<std::string>{});
    const auto events = sink.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "question: Cancel?"), 1);
    EXPECT_EQ(events.back(), "close: cancel");
    EXPECT_FALSE(fs::exists(pc.path() / "slow.ts.part"));
}

// Each upload sends FILE_INFO and then SET_FILE_START to name.part with the byte count. After OK
// it sends the raw bytes, waits for a second OK, and runs mv -f onto the final name. Names are
// quoted in shell commands because they hold spaces.
TEST(CopyToReceiverPeer, ExactCommandsAndAcknowledgements)
{
    test::TempDir pc;
    writeFile(pc.file("a b.txt"), "abc");
    // A zero-byte file has no expectBytes step between SET_FILE_START and the mv.
    writeFile(pc.file("e.dat"), "");
    writeFile(pc.file("f.txt"), "ff");
    writeFile(pc.file("g.txt"), "ggg");
    fs::create_directory(pc.path() / "Sub");
    writeFile(pc.file("Sub/h.txt"), "h");
    // A refused file ("Send error!" without a path) is counted as failed, but the run still
    // reports ok and goes on to the Sub folder. Sub is created with mkdir before its file is sent.
    ScriptedPeer peer(
        address(140),
        mounted({
            // Each file goes to name.part, then mv -f puts it in place.
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/a b.txt"),
            S::send("-1"),
            S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/Video/a b.txt.part|3"),
            S::send("SIG_SET_FILE_OK"),
            S::expectBytes(3),
            S::send("SIG_SET_FILE_OK"),
            S::expect("SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Video/a b.txt.part\" "
                      "\"/mnt/link_to_pc/Video/a b.txt\""),
            S::send("SIG_COMMAND_SUCCESS"),
            // An empty file: both acknowledgements may arrive in one read.
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/e.dat"),
            S::send("0"),
            S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/Video/e.dat.part|0"),
            S::send("SIG_SET_FILE_OKSIG_SET_FILE_OK"),
            S::expect("SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Video/e.dat.part\" "
                      "\"/mnt/link_to_pc/Video/e.dat\""),
            S::send("SIG_COMMAND_SUCCESS"),
            // An existing file replaced: nothing removed before, mv -f after.
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/f.txt"),
            S::send("7"),
            S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/Video/f.txt.part|2"),
            S::send("SIG_SET_FILE_OK"),
            S::expectBytes(2),
            S::send("SIG_SET_FILE_OK"),
            S::expect("SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Video/f.txt.part\" "
                      "\"/mnt/link_to_pc/Video/f.txt\""),
            S::send("SIG_COMMAND_SUCCESS"),
            // The receiver refuses a file: "Send error!", its .part removed, the
            // run goes on.
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/g.txt"),
            S::send("-1"),
            S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/Video/g.txt.part|3"),
            S::send("SIG_SET_FILE_FAIL"),
            S::expect("SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/Video/g.txt.part\""),
            S::send("SIG_COMMAND_SUCCESS"),
            S::expect("SIG_COMMAND_START|mkdir \"/mnt/link_to_pc/Video/Sub\""),
            S::send("SIG_COMMAND_SUCCESS"),
            S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/Video/Sub/h.txt"),
            S::send("-1"),
            S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/Video/Sub/h.txt.part|1"),
            S::send("SIG_SET_FILE_OK"),
            S::expectBytes(1),
            S::send("SIG_SET_FILE_OK"),
            S::expect("SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/Video/Sub/h.txt.part\" "
                      "\"/mnt/link_to_pc/Video/Sub/h.txt\""),
            S::send("SIG_COMMAND_SUCCESS"),
        }));
    TransferList list;
    list.addFile("a b.txt", 3);
    list.addFile("e.dat", 0);
    list.addFile("f.txt", 2);
    list.addFile("g.txt", 3);
    // The folder and its file are given as absolute PC paths. They are mapped relative to the PC
    // folder, which gives /mnt/link_to_pc/Video/Sub.
    list.addFolder(pc.str() + "/Sub");
    list.addFile(pc.str() + "/Sub/h.txt", 1);
    ScriptedTransferSink sink;
    sink.overwriteAnswers = {{true}};
    FakeReachability reach;
    FakeClock clock;
    const auto report = copyToReceiver({address(140), pc.str(), "/Video", "/dev/sda1", list}, sink,
                                       reach, clock, test::quickLink(1s));
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.copied, 4);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(sink.messages(),
              (std::vector<std::string>{
                  "Send error!", "Files not copied!\n\n1 file was not copied:\ng.txt: failed"}));
    EXPECT_EQ(sink.events().back(), "close: ok");
    EXPECT_TRUE(peer.scriptMatched()) << peer.unexpected();
    const auto received = peer.received();
    // received() holds one entry per incoming item. Index 3 is "abc", after mount, info and start.
    // Index 10 is "ff": a.txt's mv, e.dat's three commands (info, start, mv) and f.txt's info and
    // start fill 4 to 9. The size check only guards those indexes.
    ASSERT_GE(received.size(), 13u);
    EXPECT_EQ(received[3], "abc");
    EXPECT_EQ(received[10], "ff");
}

TEST(CopyAbove4GiB, SizesStay64BitBothWays)
{
    // 5 × 2^30 + 7 = 5368709127 bytes, above 2^32, so any 32-bit size would wrap to a wrong value.
    constexpr std::int64_t kSize = (std::int64_t{5} << 30) + 7;
    const auto sizeText = std::to_string(kSize);
    test::TempDir pc;
    // Down: the announced size is taken whole; a cut leaves neither a target nor a .part.
    {
        ScriptedPeer peer(
            address(170),
            mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/big.ts"), S::send(sizeText),
                     S::expect("SIG_GET_FILE_START|/mnt/link_to_pc/big.ts"),
                     S::send(std::string(4096, 'x')), S::close()}));
        TransferList list;
        list.addFile("big.ts", kSize);
        ScriptedTransferSink sink;
        FakeReachability reach;
        FakeClock clock;
        copyToPc({address(170), pc.str(), "/", "/dev/sda1", list}, sink, reach, clock,
                 test::quickLink(1s));
        // The header shows the size in GB with one decimal, "5.0 GB".
        EXPECT_EQ(sink.headers(), std::vector<std::string>{"(1/1) big.ts (5.0 GB)"});
        EXPECT_EQ(sink.messages(),
                  std::vector<std::string>{"Server disconnected!\n\n" + pc.file("big.ts")});
        EXPECT_FALSE(fs::exists(pc.path() / "big.ts.part"));
        EXPECT_FALSE(fs::exists(pc.path() / "big.ts"));
    }
    // Up: the header carries the whole size.
    {
        writeFile(pc.file("up.ts"), "");
        // Extends the empty file to kSize bytes without writing them one by one. Only the size
        // matters, since the receiver refuses before any data.
        fs::resize_file(pc.path() / "up.ts", static_cast<std::uintmax_t>(kSize));
        ScriptedPeer peer(
            address(171),
            mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/up.ts"), S::send("-1"),
                     S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/up.ts.part|" + sizeText),
                     S::send("SIG_SET_FILE_FULL"),
                     S::expect("SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/up.ts.part\""),
                     S::send("SIG_COMMAND_SUCCESS")}));
        TransferList list;
        list.addFile("up.ts", kSize);
        ScriptedTransferSink sink;
        FakeReachability reach;
        FakeClock clock;
        const auto report = copyToReceiver({address(171), pc.str(), "/", "/dev/sda1", list}, sink,
                                           reach, clock, test::quickLink(1s));
        EXPECT_TRUE(peer.scriptMatched());
        EXPECT_EQ(report.failed, 1);
        EXPECT_EQ(
            sink.messages(),
            (std::vector<std::string>{
                "Send error!", "Files not copied!\n\n1 file was not copied:\nup.ts: failed"}));
    }
}

// Every case here ends the whole run, with report not ok and a cancelled close. A refused file in
// the previous tests let the run go on.
TEST(CopyToReceiverPeer, FaultsEndTheRun)
{
    struct Case
    {
        const char* name;
        std::vector<ScriptedPeer::Step> steps;
        std::vector<std::string> messages;
    };
    // The shared beginning of an upload, up to and including a.txt's three bytes. with() appends
    // the case's steps and adds the mount.
    const auto start = std::vector<ScriptedPeer::Step>{
        S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/a.txt"), S::send("-1"),
        S::expect("SIG_SET_FILE_START|/mnt/link_to_pc/a.txt.part|3"), S::send("SIG_SET_FILE_OK"),
        S::expectBytes(3)};
    const auto move = S::expect(
        "SIG_COMMAND_START|mv -f \"/mnt/link_to_pc/a.txt.part\" \"/mnt/link_to_pc/a.txt\"");
    const auto removePart = S::expect("SIG_COMMAND_START|rm -f \"/mnt/link_to_pc/a.txt.part\"");
    auto with = [&](std::vector<ScriptedPeer::Step> more) {
        auto steps = start;
        steps.insert(steps.end(), more.begin(), more.end());
        return mounted(steps);
    };
    // A closed connection at FILE_INFO gives "Data error!", while silence there gives "Recv
    // error!". When the final OK or the mv reply is missing, the leftover .part is named by its
    // path below the mount, "/a.txt.part".
    const Case cases[] = {
        {"file info closed",
         mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/a.txt"), S::close()}),
         {"Data error!"}},
        {"file info silent",
         mounted({S::expect("SIG_GET_FILE_INFO|/mnt/link_to_pc/a.txt")}),
         {"Recv error!"}},
        // The connection is out of step and a new one cannot be had: one message, the cause
        // first and the .part left behind as its detail.
        {"final acknowledgement silent",
         with({}),
         {"Recv error!\n\nFile delete failed! /a.txt.part"}},
        {"final acknowledgement wrong",
         with({S::send("SIG_SET_FILE_FAIL"), removePart, S::send("SIG_COMMAND_SUCCESS")}),
         {"Send error!\n\n{LOCAL}"}},
        {"mv silent",
         with({S::send("SIG_SET_FILE_OK"), move}),
         {"Recv error!\n\nFile delete failed! /a.txt.part"}},
        {"mkdir refused",
         with({S::send("SIG_SET_FILE_OK"), move, S::send("SIG_COMMAND_SUCCESS"),
               S::expect("SIG_COMMAND_START|mkdir \"/mnt/link_to_pc/D\""),
               S::send("SIG_COMMAND_ERROR")}),
         {"Error!"}},
        {"mount refused",
         {S::expect("SIG_MOUNT_START|/dev/sda1"), S::send("SIG_MOUNT_ERROR")},
         {"USB memory connect error!"}},
    };
    // Seven cases use addresses 141 to 147.
    int n = 141;
    for (const auto& c : cases) {
        test::TempDir pc;
        writeFile(pc.file("a.txt"), "abc");
        fs::create_directory(pc.path() / "D");
        ScriptedPeer peer(address(n), c.steps);
        TransferList list;
        list.addFile("a.txt", 3);
        // Folder D comes after a.txt in the list, so its mkdir is reached only after a.txt has
        // been moved into place.
        list.addFolder(pc.str() + "/D");
        ScriptedTransferSink sink;
        FakeReachability reach;
        FakeClock clock;
        const auto report = copyToReceiver({address(n++), pc.str(), "/", "/dev/sda1", list}, sink,
                                           reach, clock, test::quickLink(1s));
        EXPECT_FALSE(report.ok) << c.name;
        std::vector<std::string> expected;
        for (const auto& text : c.messages)
            expected.push_back(withPaths(text, pc.file("a.txt")));
        EXPECT_EQ(sink.messages(), expected) << c.name;
        EXPECT_EQ(sink.events().back(), "close: cancel") << c.name;
    }
}

// Entries are refused in three ways: a du line outside the walked folder (/etc) gets "Data
// error!", the listing's ".." is left out, and a name holding a double quote gets "Name not
// supported!". That is refused = 3. The name x"y is refused before any command, as the script has
// none for it.
TEST(ReceiverWalkPeer, DuPathsOutsideTheFolderAreRefused)
{
    const std::string listing = "-rw-r--r-- 1 root root 5 Jan  1 00:00 my file.ts\n"
                                "-rw-r--r-- 1 root root 6 Jan  1 00:00 ..\n"
                                "SIG_DISK_FILE_INFO_END";
    ScriptedPeer peer(address(150),
                      {S::expect("SIG_COMMAND_START|du \"/mnt/link_to_pc/A b/My Dir\""),
                       S::send("4\t/etc\n8\t/mnt/link_to_pc/A b/My Dir\nSIG_COMMAND_SUCCESS"),
                       S::expect("SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/A b/My Dir"),
                       S::send(listing)});
    test::TempDir pc;
    ScriptedTransferSink sink;
    FakeReachability reach;
    // A walk gets no mount step and no clock. Its arguments are the address, the PC folder, the
    // receiver folder "/A b" and the names to walk.
    const auto walk = walkReceiverFolders({address(150), pc.str(), "/A b", {"My Dir", "x\"y"}},
                                          sink, reach, test::quickLink(1s));
    EXPECT_TRUE(walk.ok);
    // The listing's ".." is left out and named.
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{
                                   "Data error!\n\n/etc",
                                   "Names left out!\n\n1 name of the listing cannot be a file "
                                   "and was left out:\n..",
                                   "Name not supported!\n\nx\"y\n\n"
                                   "Characters that cannot be sent: \"",
                               }));
    EXPECT_EQ(walk.refused, 3);
    ASSERT_EQ(walk.list.items.size(), 2u);
    // The list holds the walked folder, then its one file. "1|path|size" marks a file, and the
    // file name keeps its inner space.
    EXPECT_EQ(walk.list.items[1].text(), "1|/mnt/link_to_pc/A b/My Dir/my file.ts|5");
    // Walking the receiver creates nothing on the PC.
    EXPECT_TRUE(fs::is_empty(pc.path()));
    EXPECT_TRUE(peer.scriptMatched());
}

// The walk leaves out dot-named entries, both symlinks (including the loop back to M) and the file
// whose owner-write bit was removed. Only folder L remains of that branch.
TEST(PcWalk, ParentsFirstAndOnlyWhatThePaneShows)
{
    test::TempDir pc;
    fs::create_directories(pc.path() / "M/K/L");
    fs::create_directories(pc.path() / "M/.hidden");
    writeFile(pc.file("M/a.ts"), "aa");
    writeFile(pc.file("M/.dot"), "x");
    writeFile(pc.file("M/K/b.ts"), "bbb");
    writeFile(pc.file("M/K/L/ro.ts"), "r");
    fs::permissions(pc.path() / "M/K/L/ro.ts", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_symlink(pc.path() / "M/a.ts", pc.path() / "M/link.ts");
    fs::create_directory_symlink(pc.path() / "M", pc.path() / "M/K/loop");
    ScriptedTransferSink sink;
    // The trailing slash on the root does not double in the item paths, which read root + "/M".
    const auto walk = walkPcFolders({pc.str() + "/", {"M"}}, sink);
    ASSERT_TRUE(walk.ok);
    std::vector<std::string> items;
    for (const auto& item : walk.list.items)
        items.push_back(item.text());
    const auto root = pc.str();
    // Each folder comes before its contents, and in this tree a folder's files come before its
    // subfolders: a.ts before K, b.ts before L.
    EXPECT_EQ(items, (std::vector<std::string>{
                         "0|" + root + "/M|0",
                         "1|" + root + "/M/a.ts|2",
                         "0|" + root + "/M/K|0",
                         "1|" + root + "/M/K/b.ts|3",
                         "0|" + root + "/M/K/L|0",
                     }));
    // Only listed files count: 2 + 3 = 5 bytes in 2 files.
    EXPECT_EQ(walk.list.totalBytes, 5);
    EXPECT_EQ(walk.list.fileCount, 2);

    ScriptedTransferSink cancelled;
    // With cancel already pressed and the answer yes, the walk asks once and closes as cancelled.
    cancelled.cancel = true;
    cancelled.answers = {true};
    EXPECT_FALSE(walkPcFolders({pc.str(), {"M"}}, cancelled).ok);
    EXPECT_EQ(cancelled.events(), (std::vector<std::string>{"question: Cancel?", "close: cancel"}));
}

TEST(PcDelete, FoldersFilesAndRefusedNames)
{
    test::TempDir pc;
    fs::create_directories(pc.path() / "D/E");
    writeFile(pc.file("D/E/x"), "x");
    writeFile(pc.file("f.txt"), "f");
    test::TempDir outside;
    writeFile(outside.file("keep"), "k");
    fs::create_directory_symlink(outside.path(), pc.path() / "D/link");
    // std::nullopt means deleted. The first field marks a folder, which the messages bear out:
    // "Directory delete failed!" for true, "File delete failed!" for false.
    EXPECT_EQ(deletePcRow(pc.str(), {true, "D", 0}), std::nullopt);
    EXPECT_EQ(deletePcRow(pc.str(), {false, "f.txt", 1}), std::nullopt);
    // The parent row is skipped and returns no message.
    EXPECT_EQ(deletePcRow(pc.str(), PaneEntry::parent()), std::nullopt);
    // f.txt is already gone, so a second delete fails and names the full path.
    EXPECT_EQ(deletePcRow(pc.str(), {false, "f.txt", 1}),
              "File delete failed!\n\n" + pc.str() + "/f.txt");
    EXPECT_EQ(deletePcRow(pc.str(), {true, "../x", 1}),
              "Directory delete failed!\n\n" + pc.str() + "/../x");
    // D went with its symlink to the outside folder, but the linked folder's file is still there,
    // so the link was not followed.
    EXPECT_TRUE(fs::is_empty(pc.path()));
    EXPECT_EQ(readFile(outside.file("keep")), "k");
}

TEST(ReceiverDeletePeer, RowByRowAndASilentReceiverEndsIt)
{
    // Files and folders alike are removed with rm -rf, one command per row. An error reply on b is
    // reported and the rows go on. Silence on d ends the run with "Recv error!", leaving deleted
    // at 2 (a and c).
    ScriptedPeer peer(address(160), {S::expect("SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/a\""),
                                     S::send("SIG_COMMAND_SUCCESS"),
                                     S::expect("SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/b\""),
                                     S::send("SIG_COMMAND_ERROR"),
                                     S::expect("SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/c\""),
                                     S::send("SIG_COMMAND_SUCCESS"),
                                     S::expect("SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/d\"")});
    ScriptedTransferSink sink;
    FakeReachability reach;
    const auto report = deleteOnReceiver(
        {address(160), "/", {{false, "a", 1}, {true, "b", 1}, {false, "c", 1}, {false, "d", 1}}},
        sink, reach, test::quickLink(1s));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.deleted, 2);
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{
                                   "Directory delete failed!\n\n/mnt/link_to_pc/b",
                                   "Recv error!",
                               }));
    EXPECT_EQ(sink.events().back(), "close: cancel");
}

} // namespace
} // namespace tt
