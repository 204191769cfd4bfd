/*
 * Drives the file browser window end to end against a simulated receiver (StbSim) whose partitions
 * are sub-folders of a temporary folder, with a second temporary folder standing in for the PC.
 * Each slot builds a Fixture, which writes the files, starts the simulator, wires FileBrowserPorts
 * to a scripted prompter, fake clock, fake reachability and lambdas that record or answer the
 * chooser, overwrite and name questions, and then runs the window's opening sequence. The slots
 * act only through clicks, keys and public window calls. They then check grid texts, the files on
 * both disks, the simulator's command log, the prompter's messages and accessibility events. The
 * small helpers read the grid's name column (column 1) from row 1 on, since row 0 holds the
 * headers. The last slots test the disk selection dialog and the start sequence through MainWindow
 * and runFileBrowser.
 */
#include "app/ui/main_window.h"
#include "app/ui/qt_prompter.h"
#include "base/settings_store.h"
#include "filebrowser/ui/disk_select_dialog.h"
#include "filebrowser/ui/file_browser_images.h"
#include "filebrowser/ui/file_browser_start.h"
#include "filebrowser/ui/file_browser_window.h"
#include "grid/grid_ctrl.h"
#include "stb_sim.h"
#include "support/fake_player.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/accessible_events.h"
#include "support/ui/prefix_translator.h"
#include "support/ui/threaded_fake_clock.h"
#include "support/ui/ui_support.h"
#include "widgets/message_text.h"
#include "widgets/window_keys.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace fs = std::filesystem;
using tt::CGridCtrl;
using tt::FileBrowserWindow;
using tt::GridCellId;
using tt::Pane;
using tt::test::readFile;
using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// A receiver on its own address whose disks are the folders in `disk`.
tt::sim::SimOptions diskReceiver(const std::string& address, const TempDir& disk)
{
    // Only the address and the disk folder vary between tests; every simulator built by this
    // helper also has saveToDb turned off.
    tt::sim::SimOptions options;
    options.address = address;
    options.saveToDb = false;
    options.diskDir = disk.str();
    return options;
}

// Creates the parent folders first so nested paths such as Video/Deep/d.ts can be written in one
// call. The file holds `bytes` copies of 'x', so its size is exactly `bytes`. The tests rely on
// that when they expect 1536 bytes to read as "1.5 KB" or compare copied sizes.
void writeFile(const fs::path& path, std::size_t bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// Starts at row 1 because row 0 is the header row. Texts come back exactly as shown, so name cells
// keep their leading space (" a.ts") and size cells keep their trailing one ("2 KB ").
QStringList column(CGridCtrl* grid, int column)
{
    QStringList out;
    for (int row = 1; row < grid->rowCount(); ++row)
        out << grid->itemText(row, column);
    return out;
}

// Name cells carry a leading space, so the search compares against " " + name. It returns -1 when
// no row matches, which the tests use to prove a row is gone, while a result above 0 proves it is
// listed.
int rowOf(CGridCtrl* grid, const QString& name)
{
    for (int row = 1; row < grid->rowCount(); ++row) {
        // Column 1 is the name column; column 0 holds the kind image and no name.
        if (grid->itemText(row, 1) == QStringLiteral(" ") + name)
            return row;
    }
    return -1;
}

// Clears any earlier selection first, then clicks the first row plainly and Ctrl+clicks each later
// one so they add to the selection rather than replace it. A QVERIFY failure here returns from
// this helper only, not from the calling test slot.
void selectRows(CGridCtrl* grid, std::initializer_list<int> rows)
{
    grid->resetSelectedRange();
    bool first = true;
    for (int row : rows) {
        // Scrolls the row into view so cellRect gives a point inside the viewport; clicking a
        // hidden row would miss it.
        QVERIFY(grid->ensureVisible(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton,
                          first ? Qt::NoModifier : Qt::ControlModifier,
                          grid->cellRect(row, 1).center());
        first = false;
    }
}

// The names of a pane's selected rows, top to bottom.
QStringList selectedNames(CGridCtrl* grid)
{
    QStringList names;
    // trimmed() drops the leading space the name cells carry, so callers compare against bare
    // names.
    for (const int row : tt::test::selectedRows(grid))
        names << grid->itemText(row, 1).trimmed();
    return names;
}

// The accessible names of the windows of a class, as each was shown.
class ShownWindows : public QObject
{
public:
    // Filters every event of the application, so it sees each window shown while it lives. The
    // filter is removed again in the destructor, which limits recording to the test's scope.
    explicit ShownWindows(const char* className) : m_className(className)
    {
        qApp->installEventFilter(this);
    }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Records only Show events of widgets whose class inherits the given name.
        // QObject::inherits takes the fully qualified class name, for example
        // "tt::ProgressWindow".
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->inherits(m_className))
            names << static_cast<QWidget*>(watched)->accessibleName();
        // Returning false lets the event go on to the widget, so the watched windows behave as
        // they would without the recorder.
        return false;
    }

private:
    // Only the pointer is kept, so the string must outlive this object. String literals, as used
    // here, do.
    const char* m_className;
};

// A popup entry as it reads, without its underlined letter and the key shown after it.
QString entryText(const QAction* action)
{
    // Takes the part before the first tab and strips the mnemonic marker. For example, "Copy to
    // &PC\tEnter" reads as "Copy to PC".
    return tt::withoutMnemonic(action->text().section(QLatin1Char('\t'), 0, 0));
}

// The key a popup entry shows after its text.
QString entryKey(const QAction* action)
{
    // section(tab, 1) returns everything after the first tab, for example "Enter" or "Del", and an
    // empty string when the entry shows no key.
    return action->text().section(QLatin1Char('\t'), 1);
}

QString focusedName(CGridCtrl* grid)
{
    // Reads the name cell of the focused row, whatever column the focus cell is on, without its
    // leading space.
    return grid->itemText(grid->focusCell().row, 1).trimmed();
}

// Down or Up until the focus is on row `row`.
void keyTo(CGridCtrl* grid, int row)
{
    // The guard caps the presses at the row count, so a grid that never reaches the row cannot
    // loop forever; the QCOMPARE after it then fails. For example, with the focus on row 1 and a
    // target of row 3, it presses Down twice.
    for (int guard = 0; grid->focusCell().row != row && guard < grid->rowCount(); ++guard)
        QTest::keyClick(grid, grid->focusCell().row < row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(grid->focusCell().row, row);
}

void doubleClick(CGridCtrl* grid, int row)
{
    // Scrolls first, because the click goes to the centre of the row's name cell as it lies in the
    // viewport.
    QVERIFY(grid->ensureVisible(row, 1));
    const QPoint at = grid->cellRect(row, 1).center();
    // A plain click at the same point comes before the double click, so the row is focused and
    // selected when the double click lands.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A PC folder, a receiver disk of two partitions, the simulator on its own address and
// the window, opened on the second partition.
struct Fixture
{
    // The default partition size is 64ull << 20 bytes (67108864), which the disk list shows as "64
    // MB". faults go to the simulator to script failing replies. realBoxes switches the window
    // from the scripted prompter to real message boxes.
    explicit Fixture(const std::string& address, std::uint64_t sda2Bytes = 64ull << 20,
                     std::vector<tt::sim::Fault> faults = {}, bool realBoxes = false)
    {
        // The PC side gets one folder, one visible file of 1536 bytes and a dot file that the
        // listing must leave out.
        writeFile(pc.path() / "Movies" / "m.ts", 10);
        writeFile(pc.path() / "a.ts", 1536);
        writeFile(pc.path() / ".hidden", 1);
        // Each sub-folder of the disk folder is one partition. The sizes 3000, 7 and 2048 are
        // checked again after copies.
        writeFile(disk.path() / "sda1" / "one.txt", 1);
        writeFile(disk.path() / "sda2" / "Video" / "clip one.ts", 3000);
        writeFile(disk.path() / "sda2" / "Video" / "Deep" / "d.ts", 7);
        writeFile(disk.path() / "sda2" / "top.ts", 2048);
        // Writes the partition's byte count next to its folder. The same value is passed below as
        // the size of "Disk 1-2", so the label and the listing agree. A small value such as 4096
        // leaves no free space.
        std::ofstream(disk.path() / "sda2.size") << sda2Bytes;
        auto options = diskReceiver(address, disk);
        options.faults = std::move(faults);
        // The simulator is built after the files exist and before the window, because the window's
        // opening sequence sends it commands at once.
        sim = std::make_unique<tt::sim::StbSim>(options);
        std::string error;
        // A failed start only logs a warning here; each test checks `started` with QVERIFY right
        // after building the fixture.
        started = sim->start(&error);
        if (!started)
            qWarning("simulator: %s", error.c_str());
        // The conditional operator needs one common type. Casting one branch to Prompter& lets the
        // other, a ScriptedPrompter, convert to the same base reference.
        tt::FileBrowserPorts ports(realBoxes ? static_cast<tt::Prompter&>(boxes) : prompter,
                                   reachability, clock);
        ports.link.receiveLimit = std::chrono::milliseconds(3000);
        // Records the folder the chooser was opened at and returns chosenFolder. Its default,
        // nullopt, acts as a cancelled chooser.
        ports.chooseFolder = [this](const std::string& current) {
            chooserOpenedAt = current;
            return chosenFolder;
        };
        // Each question is logged with its path, so tests can count them. All of them get the same
        // preset answer.
        ports.askOverwrite = [this](const std::string& path) {
            overwriteAsked.push_back(path);
            return overwriteAnswer;
        };
        ports.player = &player;
        // Answers the rename and new-folder questions from `names` in order. Once the deque is
        // empty it returns nullopt, so no answer is given.
        ports.askName = [this](const std::string&, const std::string&) {
            std::optional<std::string> name;
            if (!names.empty()) {
                name = names.front();
                names.pop_front();
            }
            return name;
        };
        // The start data holds the receiver address, the PC folder, the device to open on, and
        // each disk's label, byte size and device. "1048576" is shown as "1 MB".
        window = std::make_unique<FileBrowserWindow>(
            ports, tt::FileBrowserStart{address,
                                        pc.str(),
                                        "/dev/sda2",
                                        {{"Disk 1-1", "1048576", "/dev/sda1"},
                                         {"Disk 1-2", std::to_string(sda2Bytes), "/dev/sda2"}}});
        // The real message boxes are given the window so they can open over it;
        // afterAMessageTheKeysWorkAgain checks that they open centred on it.
        boxes.setWindow(window.get());
        // Runs mount, df and the root listing before showing, so the panes are filled when a test
        // starts. existingTargetAsksOverwrite calls it again to relist after changing files.
        window->openingSequence();
        window->show();
    }

    CGridCtrl* pcGrid() const { return window->grid(Pane::Pc); }
    CGridCtrl* receiverGrid() const { return window->grid(Pane::Receiver); }
    // Tests take this count before an action and read only the commands sent after it.
    std::size_t commandCount() const { return sim->commandLog().size(); }
    // The start index is clamped with std::min, so a count beyond the log yields an empty list
    // instead of an iterator past the end.
    std::vector<std::string> commandsSince(std::size_t start) const
    {
        const auto log = sim->commandLog();
        // The cast gives the iterator offset a signed type.
        return {log.begin() + static_cast<long>(std::min(start, log.size())), log.end()};
    }

    TempDir pc;
    TempDir disk;
    ScriptedPrompter prompter;
    // Real message boxes, for what they do to the keyboard focus.
    tt::QtPrompter boxes;
    tt::test::FakeReachability reachability;
    tt::test::ThreadedFakeClock clock;
    // The simulator lives behind a pointer so it can be built inside the constructor, after the
    // files it serves are written.
    std::unique_ptr<tt::sim::StbSim> sim;
    bool started = false;
    std::optional<std::string> chosenFolder;
    std::string chooserOpenedAt;
    std::vector<std::string> overwriteAsked;
    // Default-constructed until a test sets the answer that every overwrite question will get.
    tt::OverwriteAnswer overwriteAnswer;
    // What the rename and new folder name questions are answered, in order.
    std::deque<std::string> names;
    // "Play" starts this program for real (a stand-in that writes what it reads).
    tt::test::FakePlayerLauncher player{std::nullopt};
    // Declared last, so it is destroyed first, before the prompter, clock, reachability, player
    // and simulator that it was given references to.
    std::unique_ptr<FileBrowserWindow> window;
};

} // namespace

// QTest runs each private slot as one test, in the order declared; a slot ending in _data supplies
// rows to the slot of the same name.
class TestFileBrowser : public QObject
{
    Q_OBJECT

private slots:
    void openingListsBothSides()
    {
        // Each test uses its own simulator address, so no two simulators share one.
        Fixture f("127.207.1.1");
        QVERIFY(f.started);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("File Browser"));
        QCOMPARE(f.window->diskList()->count(), 2);
        QCOMPARE(f.window->diskList()->itemText(0), QStringLiteral("Disk 1-1 (1 MB)"));
        QCOMPARE(f.window->diskList()->itemText(1), QStringLiteral("Disk 1-2 (64 MB)"));
        // Index 1 is chosen because the start data names "/dev/sda2" as the device to open on.
        QCOMPARE(f.window->diskList()->currentIndex(), 1);

        // PC pane: "..", the folder, then the files; hidden files stay out.
        QCOMPARE(f.pcGrid()->itemText(0, 1), QStringLiteral("File"));
        QCOMPARE(f.pcGrid()->itemText(0, 2), QStringLiteral("Size"));
        QCOMPARE(column(f.pcGrid(), 1),
                 (QStringList{QStringLiteral(" .."), QStringLiteral(" Movies"),
                              QStringLiteral(" a.ts")}));
        // For the same 1536 bytes the size cell reads "2 KB " with a trailing space, while the
        // pane summary reads "1.5 KB". Folder rows show no size.
        QCOMPARE(column(f.pcGrid(), 2), (QStringList{"", "", "2 KB "}));
        QCOMPARE(f.pcGrid()->itemImage(1, 0), tt::kFolderImage);
        QCOMPARE(f.pcGrid()->itemImage(3, 0), tt::kFileImage);
        // The dates: none for "..", the PC's own for the others; the STB's from its listing.
        QCOMPARE(f.pcGrid()->itemText(0, 0), QStringLiteral("Kind"));
        QCOMPARE(f.pcGrid()->itemText(0, 3), QStringLiteral("Date"));
        QCOMPARE(f.pcGrid()->itemText(1, 3), QString());
        // A leading space, then the date and the time to the minute.
        const QRegularExpression date(QStringLiteral("^ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"));
        QVERIFY2(date.match(f.pcGrid()->itemText(3, 3)).hasMatch(),
                 qPrintable(f.pcGrid()->itemText(3, 3)));
        // The whole date fits its column, in whatever font the pane has.
        QVERIFY(f.pcGrid()->columnWidth(3) >
                f.pcGrid()->fontMetrics().horizontalAdvance(f.pcGrid()->itemText(3, 3)));
        // The summary counts neither ".." nor the hidden file: one folder and one file of 1536
        // bytes.
        QCOMPARE(f.window->summary(Pane::Pc)->text(), QStringLiteral("1 Folder, 1 Files, 1.5 KB"));
        QVERIFY(f.window->freeSpace(Pane::Pc)->text().startsWith("Free Space : "));
        QCOMPARE(f.window->pcPathField()->text(), QString::fromStdString(f.pc.str()));

        // Receiver pane: the root of the mounted partition, with its free space.
        QCOMPARE(f.window->receiverPathField()->text(), QStringLiteral("/"));
        QCOMPARE(column(f.receiverGrid(), 1),
                 (QStringList{QStringLiteral(" Video"), QStringLiteral(" top.ts")}));
        QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                 QStringLiteral("1 Folder, 1 Files, 2.0 KB"));
        // Only the leading digit is checked, since the exact free figure comes from the
        // simulator's df reply.
        QVERIFY(f.window->freeSpace(Pane::Receiver)->text().startsWith("Free Space : 6"));
        const auto log = f.sim->commandLog();
        // The whole log is compared, so the opening sequence must send exactly mount, df and the
        // listing, in that order. The receiver's "/" is listed under /mnt/link_to_pc/.
        QCOMPARE(log, (std::vector<std::string>{"SIG_MOUNT_START|/dev/sda2",
                                                "SIG_COMMAND_START|df /dev/sda2",
                                                "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/"}));
        QVERIFY(f.prompter.shown.empty());
    }

    // A language chosen while the window is open reaches its texts at once, rebuilt from
    // what the panes hold; the popup's entries are still found by their names, every text
    // keeps its room, and English comes back unchanged.
    void languageChangeReachesTheOpenWindow()
    {
        Fixture f("127.207.1.12");
        QVERIFY(f.started);
        QMenu* menu = f.window->contextMenu();
        {
            // The translator is in force only for this block; the checks after it show the English
            // texts come back once it is destroyed.
            const tt::test::PrefixTranslator tr;
            QCOMPARE(f.window->windowTitle(), tr("File Browser"));
            // Nested calls, because the label is built from translated parts and the whole text is
            // then translated too.
            QCOMPARE(f.window->diskList()->itemText(1),
                     tr(tr("Disk 1-2") + " (" + tr("64 MB") + ")"));
            QCOMPARE(f.receiverGrid()->itemText(0, 1), tr("File"));
            QCOMPARE(f.pcGrid()->itemText(0, 2), tr("Size"));
            QCOMPARE(f.window->summary(Pane::Pc)->text(),
                     tr(tr("1 Folder") + ", " + tr("1 Files") + ", " + tr("1.5 KB")));
            QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                     tr(tr("1 Folder") + ", " + tr("1 Files") + ", " + tr("2.0 KB")));
            QVERIFY(f.window->freeSpace(Pane::Receiver)
                        ->text()
                        .startsWith(tr("Free Space : ") + tr("6")));
            QCOMPARE(f.window->copyToPcButton()->text(), tr("<<"));
            QCOMPARE(f.window->copyToPcButton()->accessibleName(), tr("Copy to PC"));
            QCOMPARE(f.window->refreshButton()->toolTip(), tr("List both folders again (F5)"));
            QCOMPARE(entryText(f.window->copyAction(Pane::Pc)), tr("Copy to STB"));
            // Entries are found by object name, which stays English while the shown texts change.
            QCOMPARE(menu->findChild<QAction*>(QStringLiteral("Copy to STB")),
                     f.window->copyAction(Pane::Pc));
            QVERIFY(menu->findChild<QAction*>(QStringLiteral("New folder")));

            // A listing made in the language shows it too.
            f.window->refresh();
            QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                     tr(tr("1 Folder") + ", " + tr("1 Files") + ", " + tr("2.0 KB")));
            // Waits, because the layout may settle only after queued events, before any text fits
            // its room.
            QVERIFY2(
                tt::test::waitUntil([&] { return tt::test::clippedTexts(*f.window).isEmpty(); }),
                qPrintable(tt::test::clippedTexts(*f.window).join(QStringLiteral(" | "))));
        }
        QCOMPARE(f.window->windowTitle(), QStringLiteral("File Browser"));
        QCOMPARE(f.window->diskList()->itemText(1), QStringLiteral("Disk 1-2 (64 MB)"));
        QCOMPARE(f.pcGrid()->itemText(0, 1), QStringLiteral("File"));
        QCOMPARE(f.window->summary(Pane::Receiver)->text(),
                 QStringLiteral("1 Folder, 1 Files, 2.0 KB"));
        QVERIFY(f.window->freeSpace(Pane::Pc)->text().startsWith("Free Space : "));
        QCOMPARE(f.window->copyToPcButton()->text(), QStringLiteral("<<"));
        QCOMPARE(entryText(f.window->copyAction(Pane::Receiver)), QStringLiteral("Copy to PC"));
    }

    void navigationOnBothSides()
    {
        Fixture f("127.207.1.2");
        QVERIFY(f.started);
        // The receiver's root has no ".." row, so "Video" is looked up by name.
        doubleClick(f.receiverGrid(), rowOf(f.receiverGrid(), "Video"));
        QCOMPARE(f.window->receiverPathField()->text(), QStringLiteral("/Video"));
        QCOMPARE(column(f.receiverGrid(), 1),
                 (QStringList{QStringLiteral(" .."), QStringLiteral(" Deep"),
                              QStringLiteral(" clip one.ts")}));
        doubleClick(f.receiverGrid(), rowOf(f.receiverGrid(), "Deep"));
        QCOMPARE(f.window->receiverDir(), std::string("/Video/Deep"));
        // Inside a folder, row 1 is "..", so this goes up one level.
        doubleClick(f.receiverGrid(), 1);
        QCOMPARE(f.window->receiverDir(), std::string("/Video"));
        // A file row and the header row open nothing.
        const auto before = f.commandCount();
        doubleClick(f.receiverGrid(), rowOf(f.receiverGrid(), "clip one.ts"));
        // Row 0 is the header row; opening it must send nothing.
        f.window->openRow(Pane::Receiver, 0);
        QCOMPARE(f.commandCount(), before);
        doubleClick(f.receiverGrid(), 1);
        QCOMPARE(f.window->receiverDir(), std::string("/"));
        // Going back to the root sends only the listing; navigation sends neither mount nor df
        // again.
        QCOMPARE(f.commandsSince(before),
                 std::vector<std::string>{"SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/"});

        doubleClick(f.pcGrid(), rowOf(f.pcGrid(), "Movies"));
        QCOMPARE(f.window->pcFolder(), (f.pc.path() / "Movies").string());
        QCOMPARE(column(f.pcGrid(), 1), (QStringList{" ..", " m.ts"}));
        doubleClick(f.pcGrid(), 1);
        QCOMPARE(f.window->pcFolder(), f.pc.str());

        // The folder chooser: cancelled or the same folder changes nothing.
        f.window->choosePcFolder();
        QCOMPARE(f.chooserOpenedAt, f.pc.str());
        f.chosenFolder = (f.pc.path() / "Movies").string();
        f.window->pcButton()->click();
        QCOMPARE(f.window->pcPathField()->text(), QString::fromStdString(*f.chosenFolder));
        // "Byte" is used for sizes under a kilobyte: the one file m.ts holds 10 bytes.
        QCOMPARE(f.window->summary(Pane::Pc)->text(), QStringLiteral("0 Folder, 1 Files, 10 Byte"));
        QVERIFY(f.prompter.shown.empty());
    }

    void copyButtonsRefuseNothingAndTooMuch()
    {
        // A partition size of 4096 bytes, which the files already written take up in full.
        Fixture f("127.207.1.3", 4096);
        QVERIFY(f.started);
        const auto before = f.commandCount();
        // With nothing selected on either side, both copy buttons refuse; so does ".." alone.
        f.window->copyToPcButton()->click();
        f.window->copyToReceiverButton()->click();
        selectRows(f.pcGrid(), {1}); // ".." alone
        f.window->copyToReceiverButton()->click();
        // The partition is full already: any byte is too much.
        selectRows(f.pcGrid(), {rowOf(f.pcGrid(), "a.ts")});
        f.window->copyToReceiverButton()->click();
        // The detail gives the file's size (1536 bytes) and, as the window shows it, the free
        // space the label shows.
        const QString free = f.window->freeSpace(Pane::Receiver)->text().mid(13);
        const std::vector<std::string> texts = f.prompter.texts();
        QCOMPARE(texts.size(), std::size_t{4});
        QCOMPARE(std::vector<std::string>(texts.begin(), texts.begin() + 3),
                 (std::vector<std::string>{"Select file!", "Select file!", "Select file!"}));
        QVERIFY(texts[3].starts_with("Disk full!\n\n1.5 KB needed, "));
        QCOMPARE(tt::messageUiText(texts[3]), "Disk full!\n\n1.5 KB needed, " + free + " free");
        // No refused copy may send the receiver a command.
        QCOMPARE(f.commandCount(), before);
    }

    void unmeasuredFreeSpaceAsksInsteadOfSayingTheDiskIsFull()
    {
        // df fails on the receiver: its free space is unknown, not zero.
        Fixture f("127.207.1.9", 64ull << 20,
                  {tt::sim::Fault::replaceReply("SIG_COMMAND_START|df", "SIG_COMMAND_ERROR")});
        QVERIFY(f.started);
        // A failed df shows as "unknown", not as zero, so no copy is refused as too large.
        QCOMPARE(f.window->freeSpace(Pane::Receiver)->text(),
                 QStringLiteral("Free Space : unknown"));
        // Clears whatever the opening sequence showed, so only the question of this copy is
        // counted.
        f.prompter.shown.clear();
        selectRows(f.pcGrid(), {rowOf(f.pcGrid(), "a.ts")});
        // A No answer must end the copy before any command goes to the receiver.
        f.prompter.answers = {false};
        const auto before = f.commandCount();
        f.window->copyToReceiverButton()->click();
        QCOMPARE(f.prompter.allTexts(),
                 std::vector<std::string>{"Free space unknown!\n\nCopy anyway?"});
        QCOMPARE(f.commandCount(), before);
        f.prompter.answers = {true};
        f.window->copyToReceiverButton()->click();
        // The file is polled for, since it appears only once the copy has run.
        QVERIFY(tt::test::waitUntil([&] { return fs::exists(f.disk.path() / "sda2" / "a.ts"); }));
    }

    void copiesBothWays()
    {
        Fixture f("127.207.1.4");
        QVERIFY(f.started);
        // The names the progress windows had, for a screen reader, and the status lines'
        // announced changes.
        ShownWindows shown("tt::ProgressWindow");
        tt::test::AccessibleEvents events;
        // Receiver to PC: a file and a folder (walked), rows 1 and 2 with Ctrl.
        selectRows(f.receiverGrid(),
                   {rowOf(f.receiverGrid(), "Video"), rowOf(f.receiverGrid(), "top.ts")});
        f.window->copyToPcButton()->click();
        // The copy has finished by the time click() returns: the files are read straight after it,
        // with no wait.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QCOMPARE(readFile(f.pc.path() / "top.ts").size(), std::size_t{2048});
        QCOMPARE(readFile(f.pc.path() / "Video" / "clip one.ts").size(), std::size_t{3000});
        // The folder is copied with its whole tree, down to Deep/d.ts.
        QCOMPARE(readFile(f.pc.path() / "Video" / "Deep" / "d.ts").size(), std::size_t{7});
        QVERIFY(rowOf(f.pcGrid(), "top.ts") > 0);
        QVERIFY(rowOf(f.pcGrid(), "Video") > 0);

        // PC to receiver: a file and a folder; the pane and free space are read again.
        selectRows(f.pcGrid(), {rowOf(f.pcGrid(), "Movies"), rowOf(f.pcGrid(), "a.ts")});
        const auto before = f.commandCount();
        f.window->copyToReceiverButton()->click();
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QCOMPARE(readFile(f.disk.path() / "sda2" / "a.ts").size(), std::size_t{1536});
        QCOMPARE(readFile(f.disk.path() / "sda2" / "Movies" / "m.ts").size(), std::size_t{10});
        QVERIFY(rowOf(f.receiverGrid(), "a.ts") > 0);
        const auto log = f.commandsSince(before);
        // The last command after a copy to the receiver is df, so the free space is read again
        // after the listing.
        QCOMPARE(log.back(), std::string("SIG_COMMAND_START|df /dev/sda2"));
        QCOMPARE(shown.names, (QStringList{"Copying to PC", "Copying to STB"}));
        // The status line under each pane says the result, and a screen reader hears it.
        for (const Pane pane : {Pane::Pc, Pane::Receiver}) {
            QStringList announced;
            for (const auto& event : events.of(QAccessible::NameChanged)) {
                // Only name changes of this pane's summary label count; the last one must match
                // the label's final text.
                if (event.object == f.window->summary(pane))
                    announced << event.name;
            }
            QVERIFY2(!announced.isEmpty() && announced.back() == f.window->summary(pane)->text(),
                     qPrintable(announced.join(QStringLiteral(" | "))));
        }
        // Only the fixed waits of the windows, none slept for real.
        QVERIFY(f.clock.count(std::chrono::milliseconds(500)) >= 8);
    }

    void existingTargetAsksOverwrite()
    {
        Fixture f("127.207.1.5");
        QVERIFY(f.started);
        // A 5-byte file already stands where the 2048-byte copy would go.
        writeFile(f.pc.path() / "top.ts", 5);
        // Runs the opening sequence again so the PC pane lists the new file.
        f.window->openingSequence();
        selectRows(f.receiverGrid(), {rowOf(f.receiverGrid(), "top.ts")});
        // A No answer leaves the 5-byte file in place and ends the run with the "not copied"
        // summary.
        f.overwriteAnswer = {false, tt::OverwriteChoice::None};
        f.window->copyToPcButton()->click();
        QCOMPARE(f.overwriteAsked.size(), std::size_t{1});
        QCOMPARE(readFile(f.pc.path() / "top.ts").size(), std::size_t{5});
        // The run ends with the summary of what it left out.
        QCOMPARE(f.prompter.texts(),
                 std::vector<std::string>{
                     "Files not copied!\n\n1 file was not copied:\ntop.ts: not replaced"});
        // A Yes answer replaces it, so the size becomes that of the receiver's top.ts.
        f.overwriteAnswer = {true, tt::OverwriteChoice::None};
        selectRows(f.receiverGrid(), {rowOf(f.receiverGrid(), "top.ts")});
        f.window->copyToPcButton()->click();
        QCOMPARE(readFile(f.pc.path() / "top.ts").size(), std::size_t{2048});
    }

    void keysRenameAndNewFolderOnBothSides()
    {
        Fixture f("127.207.1.10");
        QVERIFY(f.started);
        CGridCtrl* receiver = f.receiverGrid();
        CGridCtrl* pc = f.pcGrid();

        // F2 on the receiver: mv with both paths quoted.
        selectRows(receiver, {rowOf(receiver, "top.ts")});
        // Focus is handed over through the event loop, so the test waits until the pane has it
        // before pressing keys.
        receiver->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));
        const auto before = f.commandCount();
        f.names = {"renamed top.ts"};
        tt::test::AccessibleEvents events;
        QTest::keyClick(receiver, Qt::Key_F2);
        // A screen reader hears the new row once, and never the old one first.
        QStringList heard;
        for (const auto& event : events.of(QAccessible::Focus))
            heard << event.name;
        QCOMPARE(heard, QStringList{"renamed top.ts"});
        QVERIFY(fs::exists(f.disk.path() / "sda2" / "renamed top.ts"));
        QVERIFY(!fs::exists(f.disk.path() / "sda2" / "top.ts"));
        QVERIFY(rowOf(receiver, "renamed top.ts") > 0);
        const auto commands = f.commandsSince(before);
        // Both paths are quoted, because the new name contains a space.
        QVERIFY(std::find(commands.begin(), commands.end(),
                          "SIG_COMMAND_START|mv \"/mnt/link_to_pc/top.ts\" "
                          "\"/mnt/link_to_pc/renamed top.ts\"") != commands.end());

        // F7 on the receiver, then a name that exists and an empty one: refused.
        f.names = {"Clips", "Video", "  "};
        QTest::keyClick(receiver, Qt::Key_F7);
        QVERIFY(fs::is_directory(f.disk.path() / "sda2" / "Clips"));
        QTest::keyClick(receiver, Qt::Key_F7);
        QTest::keyClick(receiver, Qt::Key_F7);
        QCOMPARE(f.prompter.texts(),
                 (std::vector<std::string>{"Name already exists!", "Insert new name."}));
        // Cleared so the later check for no messages covers only the PC part.
        f.prompter.shown.clear();

        // Shift+Tab back over the copy buttons to the PC pane; F7 and F2 there go through
        // the PC's file system.
        for (QWidget* control : std::initializer_list<QWidget*>{f.window->copyToReceiverButton(),
                                                                f.window->copyToPcButton(), pc}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), control);
        }
        f.names = {"Fresh", "b.ts"};
        QTest::keyClick(pc, Qt::Key_F7);
        QVERIFY(fs::is_directory(f.pc.path() / "Fresh"));
        selectRows(pc, {rowOf(pc, "a.ts")});
        QTest::keyClick(pc, Qt::Key_F2);
        QVERIFY(fs::exists(f.pc.path() / "b.ts"));
        QVERIFY(!fs::exists(f.pc.path() / "a.ts"));

        // Enter opens the focused folder, ".." included; Delete asks as the popup does.
        selectRows(pc, {rowOf(pc, "Movies")});
        QTest::keyClick(pc, Qt::Key_Return);
        QCOMPARE(f.window->pcFolder(), (f.pc.path() / "Movies").string());
        selectRows(pc, {1});
        QTest::keyClick(pc, Qt::Key_Return);
        QCOMPARE(f.window->pcFolder(), f.pc.str());
        selectRows(pc, {rowOf(pc, "b.ts")});
        // Delete asks first; this Yes lets it go ahead.
        f.prompter.answers = {true};
        QTest::keyClick(pc, Qt::Key_Delete);
        QVERIFY(!fs::exists(f.pc.path() / "b.ts"));

        // F5 lists both panes again: a file made behind the window's back appears.
        writeFile(f.pc.path() / "later.ts", 3);
        writeFile(f.disk.path() / "sda2" / "later on stb.ts", 3);
        QTest::keyClick(pc, Qt::Key_F5);
        QVERIFY(rowOf(pc, "later.ts") > 0);
        QVERIFY(rowOf(receiver, "later on stb.ts") > 0);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
    }

    void theWholeChoreByKeyboard()
    {
        Fixture f("127.207.9.1");
        QVERIFY(f.started);
        // A second file in Movies gives two files to select with Shift.
        writeFile(f.pc.path() / "Movies" / "n.ts", 20);
        CGridCtrl* pc = f.pcGrid();
        CGridCtrl* receiver = f.receiverGrid();
        f.window->activateWindow();
        QVERIFY(tt::test::waitUntil([&] { return pc->hasFocus(); }));

        // Tab goes the window's way round, through every button; Shift+Tab goes back.
        const std::vector<QWidget*> order{pc,
                                          f.window->copyToPcButton(),
                                          f.window->copyToReceiverButton(),
                                          receiver,
                                          f.window->diskList(),
                                          f.window->refreshButton(),
                                          f.window->pcButton()};
        // Seven Tab presses from the PC pane; i % size makes the last one land back on order[0],
        // the PC pane.
        for (std::size_t i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
        }
        // Counts down from the last index, so the first Shift+Tab from the PC pane goes to
        // order[6], the PC folder button, and the last lands on order[0].
        for (std::size_t i = order.size(); i-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }

        // The focus starts on the first row's name, nothing selected; End and Home go to the
        // last and first rows.
        QCOMPARE(pc->focusCell(), (GridCellId{1, 1}));
        QVERIFY(selectedNames(pc).isEmpty());
        QTest::keyClick(pc, Qt::Key_End);
        QCOMPARE(pc->focusCell(), (GridCellId{pc->rowCount() - 1, 1}));
        QTest::keyClick(pc, Qt::Key_Home);
        QCOMPARE(pc->focusCell(), (GridCellId{1, 1}));

        // Enter on a folder opens it; Enter on ".." comes back to it.
        keyTo(pc, rowOf(pc, "Movies"));
        QTest::keyClick(pc, Qt::Key_Return);
        QCOMPARE(f.window->pcFolder(), (f.pc.path() / "Movies").string());
        QCOMPARE(focusedName(pc), QStringLiteral(".."));
        QTest::keyClick(pc, Qt::Key_Return);
        QCOMPARE(f.window->pcFolder(), f.pc.str());
        QCOMPARE(focusedName(pc), QStringLiteral("Movies"));
        // Opens Movies again; the focus then starts on "..", row 1.
        QTest::keyClick(pc, Qt::Key_Return);

        // Two files selected with Shift, Enter copies both to the STB; the PC pane keeps
        // the focus and the selection.
        QTest::keyClick(pc, Qt::Key_Down);
        QTest::keyClick(pc, Qt::Key_Down, Qt::ShiftModifier);
        QStringList both = selectedNames(pc);
        both.sort();
        QCOMPARE(both, (QStringList{"m.ts", "n.ts"}));
        const QString last = focusedName(pc);
        QTest::keyClick(pc, Qt::Key_Return);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QCOMPARE(readFile(f.disk.path() / "sda2" / "m.ts").size(), std::size_t{10});
        QCOMPARE(readFile(f.disk.path() / "sda2" / "n.ts").size(), std::size_t{20});
        QVERIFY(tt::test::waitUntil([&] { return pc->hasFocus(); }));
        QCOMPARE(focusedName(pc), last);
        QCOMPARE(selectedNames(pc).size(), 2);
        QVERIFY(rowOf(receiver, "n.ts") > 0);

        // Over to the STB pane, whose focus stayed on its first row through the new listing.
        const QString receiverFirst = receiver->itemText(1, 1).trimmed();
        // From the PC pane, three Tabs pass both copy buttons and reach the receiver pane.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(receiver->hasFocus());
        QCOMPARE(focusedName(receiver), receiverFirst);

        // F2: the focus and selection move with the new name.
        keyTo(receiver, rowOf(receiver, "m.ts"));
        f.names = {"renamed.ts"};
        QTest::keyClick(receiver, Qt::Key_F2);
        QVERIFY(fs::exists(f.disk.path() / "sda2" / "renamed.ts"));
        QCOMPARE(focusedName(receiver), QStringLiteral("renamed.ts"));
        QCOMPARE(selectedNames(receiver), QStringList{"renamed.ts"});
        QVERIFY(receiver->hasFocus());

        // Delete: the row after the deleted one takes the focus and the selection.
        const QStringList rows = column(receiver, 1);
        const int index = rows.indexOf(QStringLiteral(" renamed.ts"));
        const QString after =
            (index + 1 < rows.size() ? rows[index + 1] : rows[index - 1]).trimmed();
        f.prompter.answers = {true};
        auto heardOnce = [](const tt::test::AccessibleEvents& events) {
            QStringList heard;
            for (const auto& event : events.of(QAccessible::Focus))
                heard << event.name;
            return heard;
        };
        // Held in an optional so recording starts only right before F7 (emplace) and stops after
        // the check (reset).
        std::optional<tt::test::AccessibleEvents> events;
        QTest::keyClick(receiver, Qt::Key_Delete);
        QVERIFY(!fs::exists(f.disk.path() / "sda2" / "renamed.ts"));
        QCOMPARE(focusedName(receiver), after);
        QCOMPARE(selectedNames(receiver), QStringList{after});
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));

        // F5 keeps them too.
        QTest::keyClick(receiver, Qt::Key_F5);
        QCOMPARE(focusedName(receiver), after);
        QCOMPARE(selectedNames(receiver), QStringList{after});
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});

        // F7: the new folder takes them.
        f.names = {"Made"};
        events.emplace();
        QTest::keyClick(receiver, Qt::Key_F7);
        QVERIFY(fs::is_directory(f.disk.path() / "sda2" / "Made"));
        QCOMPARE(heardOnce(*events), QStringList{"Made"});
        events.reset();
        QCOMPARE(focusedName(receiver), QStringLiteral("Made"));
        QCOMPARE(selectedNames(receiver), QStringList{"Made"});
    }

    // After a rename, a new folder or a delete, a screen reader hears the row that now has the
    // focus once, and never the old or deleted row first.
    void announcesTheNewRowOnce_data()
    {
        // The pane is stored as an int so the column takes a plain type.
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("heard");
        const int pc = static_cast<int>(Pane::Pc);
        const int receiver = static_cast<int>(Pane::Receiver);
        // Each row gives the row selected first and the name that must be heard afterwards.
        // Deleting "Movies" leaves the focus on the next row, "a.ts". Deleting the receiver's last
        // row, "top.ts", leaves it on the row before, "Video".
        QTest::newRow("PC rename") << "127.207.9.6" << pc << int(Qt::Key_F2) << "a.ts"
                                   << "b.ts";
        QTest::newRow("PC new folder") << "127.207.9.7" << pc << int(Qt::Key_F7) << "a.ts"
                                       << "Made";
        QTest::newRow("PC delete") << "127.207.9.8" << pc << int(Qt::Key_Delete) << "Movies"
                                   << "a.ts";
        QTest::newRow("STB rename") << "127.207.9.9" << receiver << int(Qt::Key_F2) << "top.ts"
                                    << "b.ts";
        QTest::newRow("STB new folder") << "127.207.9.10" << receiver << int(Qt::Key_F7) << "top.ts"
                                        << "Made";
        QTest::newRow("STB delete") << "127.207.9.11" << receiver << int(Qt::Key_Delete) << "top.ts"
                                    << "Video";
    }

    void announcesTheNewRowOnce()
    {
        QFETCH(QString, address);
        QFETCH(int, pane);
        QFETCH(int, key);
        QFETCH(QString, row);
        QFETCH(QString, heard);
        Fixture f(address.toStdString());
        QVERIFY(f.started);
        CGridCtrl* grid = f.window->grid(static_cast<Pane>(pane));
        selectRows(grid, {rowOf(grid, row)});
        grid->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return grid->hasFocus(); }));
        // F2 is answered with "b.ts" and F7 with "Made"; Delete uses no name.
        f.names = {key == Qt::Key_F2 ? "b.ts" : "Made"};
        // Answers the delete question; the rename and new-folder keys do not ask it.
        f.prompter.answers = {true};
        tt::test::AccessibleEvents events;
        auto focusEvents = [&] {
            QStringList names;
            for (const auto& event : events.of(QAccessible::Focus))
                names << event.name;
            return names;
        };
        QTest::keyClick(grid, static_cast<Qt::Key>(key));
        QCOMPARE(focusedName(grid), heard);
        QCOMPARE(focusEvents(), QStringList{heard});
        // Nor once more when what was queued meanwhile has run.
        QVERIFY(tt::test::waitUntil([&] { return grid->hasFocus(); }));
        // Runs whatever was queued during the action, so a late second announcement would show up
        // in the recheck.
        QCoreApplication::processEvents();
        QCOMPARE(focusEvents(), QStringList{heard});
    }

    // The keys of file managers, as a table of key and the focus and selection after it.
    void keysAsInFileManagers()
    {
        Fixture f("127.207.9.5");
        QVERIFY(f.started);
        for (const char* name : {"b1.ts", "b2.ts", "c.ts"})
            writeFile(f.pc.path() / name, 5);
        CGridCtrl* pc = f.pcGrid();
        f.window->activateWindow();
        // Lists the three new files, making the names below fit the table.
        QTest::keyClick(pc, Qt::Key_F5);
        QVERIFY(tt::test::waitUntil([&] { return pc->hasFocus(); }));
        QCOMPARE(column(pc, 1),
                 (QStringList{" ..", " Movies", " a.ts", " b1.ts", " b2.ts", " c.ts"}));
        struct Step
        {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int pauseMs; // the clock moves on before the key
            const char* focus;
            QStringList selected;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Step steps[] = {
            {"a letter goes to the next name with it", Qt::Key_B, none, 0, "b1.ts", {"b1.ts"}},
            {"more letters make one text", Qt::Key_2, none, 100, "b2.ts", {"b2.ts"}},
            {"after a second's pause a new text, from the next row round the end",
             Qt::Key_B,
             none,
             1000,
             "b1.ts",
             {"b1.ts"}},
            {"the same letter again goes on", Qt::Key_B, none, 100, "b2.ts", {"b2.ts"}},
            {"Ctrl+Up moves the focus alone", Qt::Key_Up, ctrl, 0, "b1.ts", {"b2.ts"}},
            {"Ctrl+Space adds the focused row",
             Qt::Key_Space,
             ctrl,
             0,
             "b1.ts",
             {"b1.ts", "b2.ts"}},
            {"Ctrl+Home", Qt::Key_Home, ctrl, 0, "..", {"b1.ts", "b2.ts"}},
            {"Ctrl+End", Qt::Key_End, ctrl, 0, "c.ts", {"b1.ts", "b2.ts"}},
            {"Ctrl+Down stays on the last row", Qt::Key_Down, ctrl, 0, "c.ts", {"b1.ts", "b2.ts"}},
            {"Ctrl+Space again", Qt::Key_Space, ctrl, 0, "c.ts", {"b1.ts", "b2.ts", "c.ts"}},
            {"Ctrl+Space takes it out", Qt::Key_Space, ctrl, 0, "c.ts", {"b1.ts", "b2.ts"}},
            {"Ctrl+A: every row but \"..\"",
             Qt::Key_A,
             ctrl,
             0,
             "c.ts",
             {"Movies", "a.ts", "b1.ts", "b2.ts", "c.ts"}},
            {"a name in either case", Qt::Key_M, none, 1000, "Movies", {"Movies"}},
            {"Enter opens the folder", Qt::Key_Return, none, 0, "..", {}},
            {"Backspace goes back, onto the folder left",
             Qt::Key_Backspace,
             none,
             0,
             "Movies",
             {"Movies"}},
        };
        for (const auto& step : steps) {
            // Advances the fake clock; the type-ahead uses it to decide whether a key continues
            // the text. For example, 'b' lands on b1.ts, '2' 100 ms later makes "b2" and lands on
            // b2.ts. A 'b' after 1000 ms starts over from the row after b2.ts, which is c.ts, and
            // wraps round the end to b1.ts.
            f.clock.sleepFor(std::chrono::milliseconds(step.pauseMs));
            QTest::keyClick(pc, step.key, step.modifiers);
            // QVERIFY2 rather than QCOMPARE, so a failure names the step and what it found.
            QVERIFY2(focusedName(pc) == QLatin1String(step.focus),
                     qPrintable(QStringLiteral("%1: focus on %2").arg(step.what, focusedName(pc))));
            QVERIFY2(selectedNames(pc) == step.selected,
                     qPrintable(QStringLiteral("%1: %2 selected")
                                    .arg(step.what, selectedNames(pc).join(QLatin1Char(',')))));
        }
        QCOMPARE(f.window->pcFolder(), f.pc.str());

        // On the STB's pane too: a folder opened with Enter, left with Backspace.
        CGridCtrl* receiver = f.receiverGrid();
        receiver->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));
        // At once: a text typed in the other pane does not go on here.
        QTest::keyClick(receiver, Qt::Key_V);
        QCOMPARE(focusedName(receiver), QStringLiteral("Video"));
        QTest::keyClick(receiver, Qt::Key_Return);
        QCOMPARE(f.window->receiverDir(), std::string("/Video"));
        QTest::keyClick(receiver, Qt::Key_Backspace);
        QCOMPARE(f.window->receiverDir(), std::string("/"));
        QCOMPARE(focusedName(receiver), QStringLiteral("Video"));

        // Enter on a focused button presses it; the window stays open.
        f.window->refreshButton()->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return f.window->refreshButton()->hasFocus(); }));
        const auto before = f.commandCount();
        QTest::keyClick(f.window->refreshButton(), Qt::Key_Return);
        QVERIFY(f.commandCount() > before);
        f.window->copyToPcButton()->setFocus();
        // With the selection emptied, pressing the copy button by key must give "Select file!".
        receiver->setSelectedRows({});
        // Keypad Enter must press a button just as Return does.
        QTest::keyClick(f.window->copyToPcButton(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Select file!"});
        QVERIFY(f.window->isVisible());
    }

    void popupByKeyboardAndRightClick()
    {
        Fixture f("127.207.9.2");
        QVERIFY(f.started);
        CGridCtrl* receiver = f.receiverGrid();
        CGridCtrl* pc = f.pcGrid();
        QMenu* menu = f.window->contextMenu();
        receiver->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));

        // Shift+F10 opens the popup at the focused row, which it acts on.
        keyTo(receiver, rowOf(receiver, "top.ts"));
        // Selection emptied first: Shift+F10 must select the focused row itself.
        receiver->setSelectedRows({});
        QTest::keyClick(receiver, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(tt::test::waitUntil([&] { return menu->isVisible(); }));
        QCOMPARE(selectedNames(receiver), QStringList{"top.ts"});
        const QRect row = receiver->cellRect(rowOf(receiver, "top.ts"), 1);
        const QPoint below = receiver->viewport()->mapToGlobal(row.bottomLeft());
        // Kept on the screen, the popup may sit left of the row's corner.
        const int right = menu->screen()->geometry().right() + 1;
        const QPoint expected(std::min(below.x(), right - menu->width()), below.y());
        // Allowed to differ by up to one row height in Manhattan distance.
        QVERIFY2((menu->geometry().topLeft() - expected).manhattanLength() <= row.height(),
                 qPrintable(QStringLiteral("menu at %1,%2, row below at %3,%4, screen %5")
                                .arg(menu->geometry().x())
                                .arg(menu->geometry().y())
                                .arg(below.x())
                                .arg(below.y())
                                .arg(menu->screen()->geometry().width())));
        QAction* copy = f.window->copyAction(Pane::Receiver);
        QCOMPARE(entryText(copy), QStringLiteral("Copy to PC"));
        // Underlined letters choose the entries; the keys that act without the popup show.
        QCOMPARE(copy->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("Copy to &PC"));
        QCOMPARE(entryKey(copy), QStringLiteral("Enter"));
        // Separators have no text, so they are skipped; the order of the entries is checked as
        // well.
        const auto entries = menu->actions();
        QStringList underlined;
        for (const QAction* action : entries) {
            if (!action->isSeparator())
                underlined << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QCOMPARE(underlined, (QStringList{"Copy to &STB", "Copy to &PC", "&Delete", "&Rename",
                                          "P&lay", "&New folder"}));
        // Found by object name, which does not depend on the shown text.
        const auto deleteEntry = std::find_if(entries.begin(), entries.end(), [](QAction* a) {
            return a->objectName() == QStringLiteral("delete");
        });
        QVERIFY(deleteEntry != entries.end());
        QCOMPARE(entryKey(*deleteEntry), QStringLiteral("Del"));
        QVERIFY(copy->isVisible() && copy->isEnabled());
        QVERIFY(!f.window->copyAction(Pane::Pc)->isVisible());
        // The first entry is the active one, so Return in the popup triggers the copy.
        QCOMPARE(menu->activeAction(), copy);
        // Its first entry copies the selection.
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QCOMPARE(readFile(f.pc.path() / "top.ts").size(), std::size_t{2048});
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));

        // The Menu key on the PC pane offers the copy the other way.
        pc->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return pc->hasFocus(); }));
        keyTo(pc, rowOf(pc, "a.ts"));
        QTest::keyClick(pc, Qt::Key_Menu);
        QVERIFY(tt::test::waitUntil([&] { return menu->isVisible(); }));
        QCOMPARE(entryText(f.window->copyAction(Pane::Pc)), QStringLiteral("Copy to STB"));
        QVERIFY(f.window->copyAction(Pane::Pc)->isVisible());
        QVERIFY(!f.window->copyAction(Pane::Receiver)->isVisible());
        menu->hide();

        // A right click outside the selection selects the row under the pointer first;
        // inside it, the selection stays whole.
        selectRows(pc, {rowOf(pc, "Movies"), rowOf(pc, "a.ts")});
        // The right click lands inside the two-row selection, so both rows stay selected.
        tt::test::rightClick(*pc, pc->cellRect(rowOf(pc, "a.ts"), 1).center());
        QVERIFY(tt::test::waitUntil([&] { return menu->isVisible(); }));
        QCOMPARE(selectedNames(pc).size(), 2);
        menu->hide();
        // top.ts is on the PC pane since the popup's copy above.
        tt::test::rightClick(*pc, pc->cellRect(rowOf(pc, "top.ts"), 1).center());
        QVERIFY(tt::test::waitUntil([&] { return menu->isVisible(); }));
        QCOMPARE(selectedNames(pc), QStringList{"top.ts"});
        QCOMPARE(focusedName(pc), QStringLiteral("top.ts"));
        menu->hide();
        // Below the rows it acts on nothing and leaves the selection be.
        tt::test::rightClick(*pc, {5, pc->cellRect(pc->rowCount() - 1, 1).bottom() + 30});
        QVERIFY(tt::test::waitUntil([&] { return menu->isVisible(); }));
        QVERIFY(!f.window->copyAction(Pane::Pc)->isEnabled());
        QCOMPARE(selectedNames(pc), QStringList{"top.ts"});
        menu->hide();
    }

    void afterAMessageTheKeysWorkAgain()
    {
        // Real message boxes, because the test is about where they open and where the keyboard
        // focus goes afterwards.
        Fixture f("127.207.9.3", 64ull << 20, {}, true);
        QVERIFY(f.started);
        CGridCtrl* receiver = f.receiverGrid();
        f.window->activateWindow();
        receiver->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));
        keyTo(receiver, rowOf(receiver, "top.ts"));

        // A refused name: the message box opens centred on the window, and once it is
        // closed the pane has the keys again.
        f.names = {"Video"};
        QRect box;
        // Set before F2, because the box runs modally; the callback notes its frame and closes it
        // with Return.
        whenModal([&](QWidget* modal) {
            box = modal->frameGeometry();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QTest::keyClick(receiver, Qt::Key_F2);
        QVERIFY(!box.isEmpty());
        // The box's centre must lie within 40 pixels of the window's centre, by Manhattan
        // distance.
        QVERIFY((box.center() - f.window->frameGeometry().center()).manhattanLength() < 40);
        QVERIFY(tt::test::waitUntil([&] { return receiver->hasFocus(); }));
        QCOMPARE(focusedName(receiver), QStringLiteral("top.ts"));

        writeFile(f.disk.path() / "sda2" / "later.ts", 3);
        // Sent to whatever widget has the focus, to show that the pane takes keys again after the
        // box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(rowOf(receiver, "later.ts") > 0);
        QCOMPARE(focusedName(receiver), QStringLiteral("top.ts"));

        // F5 works from the buttons too.
        writeFile(f.pc.path() / "later.ts", 3);
        f.window->refreshButton()->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return f.window->refreshButton()->hasFocus(); }));
        QTest::keyClick(f.window->refreshButton(), Qt::Key_F5);
        QVERIFY(rowOf(f.pcGrid(), "later.ts") > 0);
    }

    void screenReaderHearsTheNameOfTheFocusedRow()
    {
        Fixture f("127.207.9.4");
        QVERIFY(f.started);
        CGridCtrl* pc = f.pcGrid();
        tt::test::AccessibleEvents events;
        f.window->activateWindow();
        pc->setFocus();
        QVERIFY(tt::test::waitUntil([&] { return pc->hasFocus(); }));
        // Drops the events from giving the pane focus, so only the two moves are counted.
        events.clear();
        keyTo(pc, rowOf(pc, "Movies"));
        keyTo(pc, rowOf(pc, "a.ts"));
        const auto focus = events.of(QAccessible::Focus);
        QCOMPARE(focus.size(), std::size_t{2});
        // The name cell, not the icon column's "folder".
        QCOMPARE(focus[0].name, QStringLiteral("Movies"));
        // Children are counted row by row over four columns, and the name is column 1. For
        // example, Movies on row 2 is child 2 * 4 + 1 = 9.
        QCOMPARE(focus[0].child, rowOf(pc, "Movies") * 4 + 1);
        QCOMPARE(focus[1].name, QStringLiteral("a.ts"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(pc);
        QAccessibleInterface* cell = table->focusChild();
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("a.ts"));
        const auto headers = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->text(QAccessible::Name), QStringLiteral("File"));

        // The disk choice says what it is and which disk; each free space label says whose.
        // (Qt on Linux reads a combo box's name from its label, elsewhere from the name.)
        QCOMPARE(f.window->diskList()->accessibleName(), QStringLiteral("Receiver disk"));
        QAccessibleInterface* disks = QAccessible::queryAccessibleInterface(f.window->diskList());
        auto labels = disks->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("Receiver disk"));
        QCOMPARE(disks->text(QAccessible::Value), QStringLiteral("Disk 1-2 (64 MB)"));
        // Each pane is named by its side and folder, which no label overrides.
        for (const Pane pane : {Pane::Pc, Pane::Receiver}) {
            QAccessibleInterface* paneTable =
                QAccessible::queryAccessibleInterface(f.window->grid(pane));
            QVERIFY(paneTable->relations(QAccessible::Label).isEmpty());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(pc)->text(QAccessible::Name),
                 QStringLiteral("PC files, ") + QString::fromStdString(f.pc.str()));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.receiverGrid())->text(QAccessible::Name),
                 QStringLiteral("STB files, /"));
        // A row reads its kind, name, size and date; the kind column has a header.
        const int file = rowOf(pc, "a.ts");
        // The table interface does not count the header row, so its row indexes are one less than
        // the grid's.
        QAccessibleTableInterface* cells = table->tableInterface();
        QCOMPARE(cells->columnCount(), 4);
        QCOMPARE(cells->cellAt(file - 1, 0)->text(QAccessible::Name), QStringLiteral("file"));
        QCOMPARE(cells->cellAt(rowOf(pc, "Movies") - 1, 0)->text(QAccessible::Name),
                 QStringLiteral("folder"));
        QCOMPARE(cells->columnDescription(0), QStringLiteral("Kind"));
        QCOMPARE(cells->columnDescription(3), QStringLiteral("Date"));
        QVERIFY(!cells->cellAt(file - 1, 3)->text(QAccessible::Name).isEmpty());

        // The open popup is in the tree, among the application's windows.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.window->contextMenu());
        // Checks that the menu is among the application's children and that indexOfChild agrees
        // with where it was found.
        auto menuListed = [&] {
            for (int i = 0; i < application->childCount(); ++i)
                if (application->child(i) == menu)
                    return application->indexOfChild(menu) == i;
            return false;
        };
        QVERIFY(!menuListed());
        QTest::keyClick(pc, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(tt::test::waitUntil([&] { return f.window->contextMenu()->isVisible(); }));
        QVERIFY(menuListed());
        QCOMPARE(menu->parent(), application);
        f.window->contextMenu()->hide();
        QVERIFY(!menuListed());
    }

    void playFeedsThePlayerWhileTheWindowStaysUsable()
    {
        Fixture f("127.207.1.11");
        QVERIFY(f.started);
        const std::string fed = f.pc.file("player.out");
        // The player program writes what it reads to `fed`, so the bytes fed to it can be checked.
        f.player.program = tt::test::writeInputRecorder(f.pc, fed);

        CGridCtrl* receiver = f.receiverGrid();
        selectRows(receiver, {rowOf(receiver, "top.ts")});
        receiver->setFocus();
        QTest::keyClick(receiver, Qt::Key_P, Qt::ControlModifier);
        // The play may already be over, so either the summary shows it or playing() is false.
        QVERIFY(f.window->summary(Pane::Receiver)->text().startsWith("Playing top.ts") ||
                !f.window->playing());
        QVERIFY(tt::test::waitUntil([&] { return !f.window->playing(); }, 20000));
        QCOMPARE(f.player.starts.size(), std::size_t{1});
        // The single argument "-" asks the player to read from its input.
        QCOMPARE(f.player.starts[0].arguments, std::vector<std::string>{"-"});
        QVERIFY(tt::test::waitUntil(
            [&] {
                std::error_code ec;
                // 2048 bytes, the size of top.ts, must reach the player's input in full.
                return fs::file_size(fed, ec) == 2048;
            },
            20000));
        QVERIFY(!f.window->summary(Pane::Receiver)->text().startsWith("Playing"));
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});

        // No player: "Install VLC!".
        f.player.program.reset();
        selectRows(receiver, {rowOf(receiver, "top.ts")});
        receiver->setFocus();
        QTest::keyClick(receiver, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(tt::test::waitUntil([&] { return !f.window->playing(); }, 20000));
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Install VLC!"});
    }

    void deleteOnBothSides()
    {
        Fixture f("127.207.1.6");
        QVERIFY(f.started);
        // The menu opens only over a selection.
        selectRows(f.receiverGrid(), {rowOf(f.receiverGrid(), "top.ts")});
        const QRect cell = f.receiverGrid()->cellRect(rowOf(f.receiverGrid(), "top.ts"), 1);
        // Press and release are sent apart; the popup opens only when a row is selected.
        QTest::mousePress(f.receiverGrid()->viewport(), Qt::RightButton, {}, cell.center());
        QTest::mouseRelease(f.receiverGrid()->viewport(), Qt::RightButton, {}, cell.center());
        QVERIFY(tt::test::waitUntil([&] { return f.window->contextMenu()->isVisible(); }));
        f.window->contextMenu()->hide();

        // One answer per question, in order: No, then Yes for the receiver, then Yes for the PC.
        f.prompter.answers = {false, true, true};
        f.window->deleteSelected(Pane::Receiver); // No
        QVERIFY(fs::exists(f.disk.path() / "sda2" / "top.ts"));
        f.window->deleteSelected(Pane::Receiver);
        QVERIFY(!fs::exists(f.disk.path() / "sda2" / "top.ts"));
        QCOMPARE(rowOf(f.receiverGrid(), "top.ts"), -1);

        // ".." is selected too, but it is not deleted and not counted in the question.
        selectRows(f.pcGrid(), {1, rowOf(f.pcGrid(), "Movies"), rowOf(f.pcGrid(), "a.ts")});
        f.window->deleteSelected(Pane::Pc);
        QVERIFY(!fs::exists(f.pc.path() / "Movies"));
        QVERIFY(!fs::exists(f.pc.path() / "a.ts"));
        QVERIFY(fs::exists(f.pc.path()));
        QCOMPARE(column(f.pcGrid(), 1), QStringList{" .."});
        // The question names what goes; the parent row is never among it.
        QCOMPARE(QString::fromStdString([&] {
                     std::string all;
                     for (const auto& text : f.prompter.allTexts())
                         all += text + "|";
                     return all;
                 }()),
                 QStringLiteral("Delete file \"top.ts\"?|Delete file \"top.ts\"?|"
                                "Delete 1 file and 1 folder?|"));
    }

    void switchingDiskAndClosing()
    {
        Fixture f("127.207.1.7");
        QVERIFY(f.started);
        doubleClick(f.receiverGrid(), rowOf(f.receiverGrid(), "Video"));
        auto before = f.commandCount();
        // Choosing the first disk mounts it, reads its free space and lists its root, going back
        // to "/".
        f.window->diskList()->setCurrentIndex(0);
        QCOMPARE(f.window->receiverDir(), std::string("/"));
        QCOMPARE(column(f.receiverGrid(), 1), QStringList{" one.txt"});
        QCOMPARE(
            f.commandsSince(before),
            (std::vector<std::string>{"SIG_MOUNT_START|/dev/sda1", "SIG_COMMAND_START|df /dev/sda1",
                                      "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/"}));
        before = f.commandCount();
        // Switching to the disk already chosen sends nothing.
        f.window->switchDisk(0);
        QCOMPARE(f.commandCount(), before);

        // Escape and Enter keep the window; the close box unmounts first.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        QVERIFY(f.window->isVisible());
        f.window->close();
        QVERIFY(!f.window->isVisible());
        // Waits for the unmount command, up to three seconds; it may be sent after close()
        // returns.
        QVERIFY(f.sim->waitForCommands(before + 1, std::chrono::seconds(3)));
        QCOMPARE(f.commandsSince(before), std::vector<std::string>{"SIG_MOUNT_END"});
    }

    void diskSelectionWindow()
    {
        tt::DiskSelectDialog dialog(
            {{"Disk 1-1", "1048576", "/dev/sda1"}, {"Disk 1-2", "4294967296", "/dev/sda2"}},
            nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Disk"));
        CGridCtrl* grid = dialog.grid();
        QCOMPARE(column(grid, 0), (QStringList{"Disk 1-1", "Disk 1-2"}));
        // The sizes come from the byte strings: 1048576 shows as "1 MB" and 4294967296 as "4 GB".
        QCOMPARE(column(grid, 1), (QStringList{"1 MB", "4 GB"}));
        {
            const tt::test::PrefixTranslator tr;
            QCOMPARE(dialog.windowTitle(), tr("Select Disk"));
            QCOMPARE(grid->itemText(0, 0), tr("Disk"));
            QCOMPARE(column(grid, 0), (QStringList{tr("Disk 1-1"), tr("Disk 1-2")}));
            // The sizes are not translated; only the labels are.
            QCOMPARE(column(grid, 1), (QStringList{"1 MB", "4 GB"}));
        }
        QCOMPARE(grid->itemText(0, 0), QStringLiteral("Disk"));
        QCOMPARE(column(grid, 0), (QStringList{"Disk 1-1", "Disk 1-2"}));
        // The dialog opens with the first disk selected.
        QCOMPARE(grid->selectedCellRange().maxRow, 1);
        dialog.show();
        selectRows(grid, {2});
        dialog.confirm();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenDevice(), std::string("/dev/sda2"));

        tt::DiskSelectDialog other({{"Disk 1-1", "1", "/dev/sda1"}, {"Disk 2", "2", "/dev/sdb"}},
                                   nullptr);
        // A zero-time timer runs once exec() has started its event loop; the double click on row 2
        // accepts the dialog.
        QTimer::singleShot(0, &other, [&] { doubleClick(other.grid(), 2); });
        QCOMPARE(other.exec(), int(QDialog::Accepted));
        QCOMPARE(other.chosenDevice(), std::string("/dev/sdb"));
    }

    // In the disk choice, letters go to the next disk named so; Tab leaves the grid for the
    // buttons and never moves the chosen disk; Enter on Select takes it.
    void diskChoiceByKeyboard()
    {
        tt::DiskSelectDialog dialog({{"Disk 1-1", "1", "/dev/sda1"},
                                     {"Disk 1-2", "2", "/dev/sda2"},
                                     {"Disk 2", "3", "/dev/sdb"}},
                                    nullptr);
        CGridCtrl* grid = dialog.grid();
        QPushButton* select = nullptr;
        QPushButton* exit = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            (button->text() == QStringLiteral("Select") ? select : exit) = button;
        QVERIFY(select && exit);
        // Runs inside exec(). The first 'D' goes from Disk 1-1 on row 1 to the next name with D,
        // row 2, and the second goes to row 3.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(tt::test::waitUntil([&] { return grid->hasFocus(); }));
            QTest::keyClick(grid, Qt::Key_D);
            QCOMPARE(grid->focusCell().row, 2);
            QTest::keyClick(grid, Qt::Key_D);
            QCOMPARE(grid->focusCell().row, 3);
            QCOMPARE(grid->selectedCellRange().maxRow, 3);
            QTest::keyClick(grid, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), select);
            QTest::keyClick(select, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), exit);
            QTest::keyClick(exit, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), select);
            // Tab and Shift+Tab across the buttons must leave the chosen disk unchanged.
            QCOMPARE(grid->selectedCellRange().maxRow, 3);
            QTest::keyClick(select, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenDevice(), std::string("/dev/sdb"));
    }

    // The main window's command: Connect, the disk selection (skipped for a single
    // entry), the window, and the address remembered after it closed.
    void fileBrowserCommand()
    {
        TempDir work;
        TempDir disk;
        writeFile(disk.path() / "sdb" / "x.ts", 3);
        tt::sim::StbSim sim(diskReceiver("127.207.1.8", disk));
        QVERIFY(sim.start());
        // An in-memory settings store, so the test can read what was remembered and nothing
        // touches the real settings.
        struct Settings : tt::SettingsStore
        {
            std::optional<std::string> read(const std::string& name) override
            {
                auto it = values.find(name);
                return it == values.end() ? std::nullopt : std::optional(it->second);
            }
            void write(const std::string& name, const std::string& value) override
            {
                values[name] = value;
            }
            std::map<std::string, std::string> values;
        } settings;
        tt::test::FakeReachability reachability;
        ScriptedPrompter prompter;
        tt::test::ThreadedFakeClock clock;
        tt::test::FakePlayerLauncher player;
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.workingFolder = work.str();
        ports.clock = &clock;
        tt::MainWindow main(ports);
        main.show();

        // An address question answered with nothing, which ends the command before anything is
        // stored.
        prompter.addresses = {std::nullopt};
        main.action("file browser")->trigger();
        QVERIFY(settings.values.empty());

        prompter.addresses = {"127.207.1.8"};
        QString shownPc;
        // The receiver's only partition is sdb, so no disk selection appears and the browser is
        // the first modal window.
        whenModal([&](QWidget* modal) {
            auto* browser = qobject_cast<FileBrowserWindow*>(modal);
            QVERIFY(browser);
            shownPc = browser->receiverPathField()->text() + " " +
                      browser->grid(Pane::Receiver)->itemText(1, 1);
            browser->close();
        });
        main.action("file browser")->trigger();
        // Path field, a space, then the name cell with its own leading space: "/" + " " + " x.ts".
        QCOMPARE(shownPc, QStringLiteral("/  x.ts"));
        QCOMPARE(settings.values[tt::kLastConnectIp], std::string("127.207.1.8"));
        QCOMPARE(main.model().address(), std::string("127.207.1.8"));
        QVERIFY(prompter.texts().empty());
        // The working folder must stay empty after the command.
        QVERIFY(fs::is_empty(work.path()));
    }

    // Two entries show "Select Disk" (Exit ends the command, nothing remembered); a receiver
    // without a disk says so and opens nothing.
    void diskSelectionInTheStartSequence()
    {
        TempDir work;
        TempDir disk;
        writeFile(disk.path() / "sda1" / "a.ts", 1);
        writeFile(disk.path() / "sda2" / "b.ts", 1);
        tt::sim::StbSim sim(diskReceiver("127.207.1.9", disk));
        QVERIFY(sim.start());
        TempDir emptyDisk;
        tt::sim::StbSim noDisk(diskReceiver("127.207.1.10", emptyDisk));
        QVERIFY(noDisk.start());

        ScriptedPrompter prompter;
        tt::test::FakeReachability reachability;
        tt::test::ThreadedFakeClock clock;
        tt::FileBrowserPorts ports(prompter, reachability, clock);
        prompter.addresses = {"127.207.1.9"};
        QStringList shown;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::DiskSelectDialog*>(modal);
            QVERIFY(dialog);
            shown = column(dialog->grid(), 0);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Escape in the disk selection ends the start sequence, so runFileBrowser returns false.
        QVERIFY(!tt::runFileBrowser(ports, "", work.str(), nullptr));
        QCOMPARE(shown, (QStringList{"Disk 1-1", "Disk 1-2"}));

        prompter.addresses = {"127.207.1.10"};
        QVERIFY(!tt::runFileBrowser(ports, "", work.str(), nullptr));
        QCOMPARE(prompter.texts(), std::vector<std::string>{"No usb memory connected!"});
        // A receiver without a disk is asked for its disk info and nothing more; nothing is
        // mounted.
        QCOMPARE(noDisk.commandLog(), std::vector<std::string>{"SIG_GET_DISK_INFO"});
        QVERIFY(fs::is_empty(work.path()));
    }
};

// Builds the application object and runs every slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestFileBrowser)
#include "tst_file_browser.moc"
