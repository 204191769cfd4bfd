/*
 * Drives the file browser window against a simulated receiver that misbehaves on chosen commands,
 * and checks what the user is told, what the panes show and what is left on either disk. Each test
 * builds a Fixture, which writes the PC folder and the simulated disk, starts the simulator with
 * its faults and opens the window on sda1. The test then clicks rows, presses keys or stops the
 * simulator from another thread. Results are read from the scripted prompter's texts, column 1 of
 * the grids and the simulator's command log, and every test passes its own simulator address.
 */
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/ui/file_browser_window.h"
#include "grid/grid_ctrl.h"
#include "stb_sim.h"
#include "support/fake_player.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/prefix_translator.h"
#include "support/ui/threaded_fake_clock.h"
#include "support/ui/ui_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using tt::CGridCtrl;
using tt::FileBrowserWindow;
using tt::Pane;
using tt::test::readFile;
using tt::test::TempDir;
using tt::test::waitUntil;

namespace {

// Matches the name as the grid shows it, after one leading space, in column 1; row 0 is never
// looked at.
int rowOf(CGridCtrl* grid, const QString& name)
{
    for (int row = 1; row < grid->rowCount(); ++row) {
        if (grid->itemText(row, 1) == QStringLiteral(" ") + name)
            return row;
    }
    // Returns -1 when nothing matches, which the tests use to show that a file is absent from a
    // pane.
    return -1;
}

// The window on partition sda1 of a simulated receiver with the given faults, a PC folder
// with one file, and a receiver file big.ts of bigBytes.
struct Fixture
{
    // The files are written before the simulator starts, so its disk directory already holds them;
    // bigBytes defaults to 1 << 20, which is 1 MiB.
    explicit Fixture(const std::string& address, std::vector<tt::sim::Fault> faults = {},
                     std::size_t bigBytes = std::size_t{1} << 20)
    {
        std::ofstream(pc.path() / "a.ts") << "pc file";
        // Gives sda1 a size of 1 << 30 bytes, the same figure that the window's disk list is given
        // below.
        std::ofstream(disk.path() / "sda1.size") << (std::uint64_t{1} << 30);
        fs::create_directories(disk.path() / "sda1" / "Video");
        std::ofstream(disk.path() / "sda1" / "big.ts") << std::string(bigBytes, 'b');
        tt::sim::SimOptions options;
        options.address = address;
        options.saveToDb = false;
        options.diskDir = disk.str();
        options.faults = std::move(faults);
        sim = std::make_unique<tt::sim::StbSim>(options);
        // Not asserted here; each test checks it first, so a simulator that failed to start stops
        // the test at once.
        started = sim->start();
        tt::FileBrowserPorts ports(prompter, reachability, clock);
        // Bounds the wait for a receiver reply to 1000 ms, so a stalled reply cannot hold a test
        // for long.
        ports.link.receiveLimit = std::chrono::milliseconds(1000);
        // Every overwrite question is answered yes for all files, so a transfer onto an existing
        // name goes ahead without a dialog.
        ports.askOverwrite = [](const std::string&) {
            return tt::OverwriteAnswer{true, tt::OverwriteChoice::AllOverwrite};
        };
        ports.player = &player;
        window = std::make_unique<FileBrowserWindow>(
            ports, tt::FileBrowserStart{address,
                                        pc.str(),
                                        "/dev/sda1",
                                        {{"Disk 1", std::to_string(1ull << 30), "/dev/sda1"}}});
        // Fills both panes before any test reads them; listingMountsAgainAfterAnOutsideUnmount
        // reads the receiver rows straight after construction.
        window->openingSequence();
        window->show();
    }

    CGridCtrl* pcGrid() const { return window->grid(Pane::Pc); }
    CGridCtrl* receiverGrid() const { return window->grid(Pane::Receiver); }
    // Counts the listing commands the simulator has received, so a test can show that a refused
    // refresh sent nothing and that a later one sent exactly one.
    std::size_t listings() const
    {
        const auto log = sim->commandLog();
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const auto& c) {
            return c.starts_with("SIG_GET_DISK_FILE_INFO");
        }));
    }

    TempDir pc;
    TempDir disk;
    tt::test::ScriptedPrompter prompter;
    tt::test::FakeReachability reachability;
    tt::test::ThreadedFakeClock clock;
    tt::test::FakePlayerLauncher player{std::nullopt};
    std::unique_ptr<tt::sim::StbSim> sim;
    bool started = false;
    // Declared last, so it is destroyed first, before the simulator and before the prompter,
    // reachability, clock and player handed to it through its ports.
    std::unique_ptr<FileBrowserWindow> window;
};

} // namespace

class TestFileBrowserFaults : public QObject
{
    Q_OBJECT

private slots:
    // Each row has its own address, picks a stalled or a cut reply to the download start, and
    // gives the message that the failure must put first.
    void failedDownloadLeavesNoPartOnThePc_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut") << "127.207.2.1" << false << "Server disconnected!";
        QTest::newRow("stalled") << "127.207.2.2" << true << "Recv error!";
    }

    void failedDownloadLeavesNoPartOnThePc()
    {
        QFETCH(QString, address);
        QFETCH(bool, stall);
        QFETCH(QString, message);
        // Both faults act on SIG_GET_FILE_START with the same argument; only the kind of fault
        // differs between the rows.
        const auto fault = stall ? tt::sim::Fault::stallReply("SIG_GET_FILE_START", 300000)
                                 : tt::sim::Fault::cutReply("SIG_GET_FILE_START", 300000);
        Fixture f(address.toStdString(), {fault});
        QVERIFY(f.started);
        // The PC already holds a big.ts, and the fixture's overwrite answer lets the download
        // replace it, so the test can show that a failed download leaves it as it was.
        std::ofstream(f.pc.path() / "big.ts") << "the PC's own";
        f.window->refresh();
        tt::test::clickRow(f.receiverGrid(), rowOf(f.receiverGrid(), "big.ts"));
        f.window->copyToPcButton()->click();
        // Exactly one message: the failure text, a blank line, then the full PC path of the
        // target.
        QCOMPARE(f.prompter.texts(),
                 std::vector<std::string>{message.toStdString() + "\n\n" + f.pc.file("big.ts")});
        // No partial file may remain, neither on disk nor as a row in the PC pane.
        QVERIFY(!fs::exists(f.pc.path() / "big.ts.part"));
        QCOMPARE(readFile(f.pc.path() / "big.ts"), std::string("the PC's own"));
        QCOMPARE(rowOf(f.pcGrid(), "big.ts.part"), -1);
    }

    void receiverLostMidUploadGivesOneMessage()
    {
        // The slow fault holds back the receiver's side of the upload, so the helper thread can
        // stop the simulator part-way through.
        Fixture f("127.207.2.3", {tt::sim::Fault::slow("SIG_SET_FILE_START", 512)});
        QVERIFY(f.started);
        // Larger than any loopback socket buffer, so the end is met while sending.
        fs::resize_file(f.pc.path() / "a.ts", std::uintmax_t{48} << 20);
        f.window->refresh();
        const QStringList receiverRows = tt::test::gridTexts(f.receiverGrid(), 1);
        // Waits up to 20000 ms for a nonempty a.ts.part on the simulated disk, which shows that
        // the upload is under way, and only then stops the simulator.
        std::thread dies([&] {
            waitUntil(
                [&] {
                    std::error_code ec;
                    const auto size = fs::file_size(f.disk.path() / "sda1" / "a.ts.part", ec);
                    return !ec && size > 0;
                },
                20000);
            f.sim->stop();
        });
        tt::test::clickRow(f.pcGrid(), rowOf(f.pcGrid(), "a.ts"));
        f.window->copyToReceiverButton()->click();
        // Joined before the checks, so the stop has happened whatever the click returned.
        dies.join();
        // A single message carries both the disconnect and the failed delete of the partial file
        // on the receiver.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{
                                         "Server disconnected!\n\nFile delete failed! /a.ts.part"});
        // Nothing more is asked of the receiver: its pane keeps what it showed.
        QCOMPARE(tt::test::gridTexts(f.receiverGrid(), 1), receiverRows);
    }

    void playerThatCannotStartIsNamed()
    {
        Fixture f("127.207.2.4");
        QVERIFY(f.started);
        // A path with no program behind it, so starting the player fails.
        f.player.program = "/nonexistent/player";
        // Both cases are covered: with a chosen player the message names its path, and without one
        // it asks for VLC to be installed.
        for (const bool chosen : {true, false}) {
            // Cleared each round, so each check sees only that round's message.
            f.prompter.shown.clear();
            f.player.chosen = chosen;
            tt::test::clickRow(f.receiverGrid(), rowOf(f.receiverGrid(), "big.ts"));
            f.receiverGrid()->setFocus();
            // Ctrl+P on the focused receiver grid plays the selected file.
            QTest::keyClick(f.receiverGrid(), Qt::Key_P, Qt::ControlModifier);
            // The failure must end the play as well as show a message.
            QVERIFY(waitUntil([&] { return !f.window->playing() && !f.prompter.shown.empty(); }));
            QCOMPARE(f.prompter.texts(),
                     std::vector<std::string>{chosen ? "Player not started!\n\n/nonexistent/player"
                                                     : "Install VLC!"});
        }
    }

    void listingMountsAgainAfterAnOutsideUnmount()
    {
        Fixture f("127.207.2.5");
        QVERIFY(f.started);
        const QStringList rows = tt::test::gridTexts(f.receiverGrid(), 1);
        QVERIFY(rows.contains(QStringLiteral(" big.ts")));
        // What any stbctl disk command does at its end.
        tt::unmountDisk("127.207.2.5", f.reachability);
        // Waits until the simulator has handled the unmount before checking that no device is
        // mounted.
        QVERIFY(f.sim->waitUntilIdle(std::chrono::seconds(5)));
        QCOMPARE(f.sim->mountedDevice(), std::string());
        f.receiverGrid()->setFocus();
        // F5 refreshes the focused pane; it must mount sda1 again by itself, with no message and
        // with the same rows.
        QTest::keyClick(f.receiverGrid(), Qt::Key_F5);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QCOMPARE(tt::test::gridTexts(f.receiverGrid(), 1), rows);
        QCOMPARE(f.sim->mountedDevice(), std::string("/dev/sda1"));
    }

    void receiverIsBusyWhilePlaying()
    {
        // 256 KiB at 32 KiB/s: the play holds the receiver's one connection for 8 s.
        Fixture f("127.207.2.6", {tt::sim::Fault::slow("SIG_GET_FILE_START", 32)},
                  std::size_t{256} << 10);
        QVERIFY(f.started);
        const std::string fed = f.pc.file("player.out");
        // The player program records into fed, so the file's appearing shows that the play has
        // started.
        f.player.program = tt::test::writeInputRecorder(f.pc, fed);
        const QStringList rows = tt::test::gridTexts(f.receiverGrid(), 1);
        tt::test::clickRow(f.receiverGrid(), rowOf(f.receiverGrid(), "big.ts"));
        f.receiverGrid()->setFocus();
        QTest::keyClick(f.receiverGrid(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return fs::exists(fed); }));
        QVERIFY(f.window->playing());

        // Refresh and opening a folder are refused at once; the pane keeps its rows.
        const auto listed = f.listings();
        // While the play holds the receiver, F5 is refused and the summary says why.
        QTest::keyClick(f.receiverGrid(), Qt::Key_F5);
        QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                 QStringLiteral("Playing\u2026 (the receiver is busy)"));
        // Another language says so too, and then English again.
        {
            // Installed for this block only; leaving the block restores English, which is checked
            // just after.
            const tt::test::PrefixTranslator tr;
            QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                     tr(QStringLiteral("Playing\u2026 (the receiver is busy)")));
        }
        QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                 QStringLiteral("Playing\u2026 (the receiver is busy)"));
        // Opening a folder is refused too: the receiver stays in "/" and no listing is sent.
        f.window->openRow(Pane::Receiver, rowOf(f.receiverGrid(), "Video"));
        QCOMPARE(f.window->receiverDir(), std::string("/"));
        QCOMPARE(tt::test::gridTexts(f.receiverGrid(), 1), rows);
        QVERIFY(f.window->playing());
        QCOMPARE(f.listings(), listed);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});

        // The refused refresh is made once the play has ended.
        QVERIFY(waitUntil([&] { return !f.window->playing(); }, 30000));
        // Exactly one more listing: the F5 refused during the play is made once after it, and the
        // refused folder opening is not made at all.
        QVERIFY(waitUntil([&] { return f.listings() == listed + 1; }));
        QCOMPARE(tt::test::gridTexts(f.receiverGrid(), 1), rows);
        // After the play the summary no longer shows the busy text.
        QVERIFY(!f.window->summary(Pane::Receiver)->text().startsWith("Playing"));
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
    }
};

QTEST_MAIN(TestFileBrowserFaults)
#include "tst_file_browser_faults.moc"
