/*
 * Tests the main window from end to end against an in-process receiver simulator on its own
 * loopback address per test. Fake settings, reachability, prompts, file choosers and player let
 * each test control and record what the window asks for. Fixture starts the simulator and builds
 * and shows the window; download() queues the simulator's address for the connect prompt and
 * triggers "connect to STB". The tests then work through menu actions, mouse and key events on the
 * three grids, and modal handlers registered with whenModal before the action that opens the
 * dialog. They check the model's images and undo stack, the settings writes and the prompter's
 * texts; cleanup drops any handler a test left queued.
 */
#include "app/channel_moves.h"
#include "app/ui/apply_order_dialog.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/channel_number_dialog.h"
#include "app/ui/connect_dialog.h"
#include "app/ui/duplicates_dialog.h"
#include "app/ui/ipv4_edit.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_prompter.h"
#include "base/file_io.h"
#include "base/name_charset.h"
#include "base/reachability.h"
#include "base/settings_store.h"
#include "channeldb/apply_order.h"
#include "channeldb/backup_file.h"
#include "channeldb/database_views.h"
#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "channeldb/user_list.h"
#include "editors/ui/transponder_import_dialog.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/bracket_translator.h"
#include "support/ui/ui_support.h"
#include "widgets/window_keys.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <memory>
#include <sstream>

using tt::withoutMnemonic;
using tt::test::button;
using tt::test::gridTexts;
using tt::test::ScriptedPrompter;
using tt::test::selectedRows;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// Notes, at each check, whether the busy cursor shows and whether a Connect dialog is
// still on the screen.
class WatchingReachability : public tt::Reachability
{
public:
    // Records the address asked, whether the wait cursor is set as an application override at that
    // moment, and whether any Connect dialog is still visible among the top-level widgets, then
    // returns the scripted answer.
    bool isReachable(const std::string& address) override
    {
        asked.push_back(address);
        const QCursor* cursor = QApplication::overrideCursor();
        busy.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        for (QWidget* w : QApplication::topLevelWidgets())
            dialogShown |= qobject_cast<tt::ConnectDialog*>(w) && w->isVisible();
        return answers;
    }
    // The answer given to every check; a test sets it to false to simulate a receiver that does
    // not answer.
    bool answers = true;
    std::vector<std::string> asked;
    // One entry per check, true when the wait cursor was showing during it.
    std::vector<bool> busy;
    // Stays true once any check has seen a visible Connect dialog.
    bool dialogShown = false;
};

// Counts writes, to see that an unchanged row count is not written again.
class CountingSettings : public tt::MemorySettingsStore
{
public:
    // Counts every write before passing it on, so a test can see whether a value was stored again.
    void write(const std::string& name, const std::string& value) override
    {
        ++writes;
        MemorySettingsStore::write(name, value);
    }
    int writes = 0;
};

// Every chooser records the folder it would start in and returns the same scripted path; an empty
// path stands for a cancelled dialog.
class ScriptedFiles : public tt::BackupFileChooser
{
public:
    std::optional<std::string> chooseSavePath(const std::string& start) override
    {
        starts.push_back(start);
        return path;
    }
    std::optional<std::string> chooseOpenPath(const std::string& start) override
    {
        starts.push_back(start);
        return path;
    }
    std::optional<std::string> chooseXmlSavePath(const std::string& start) override
    {
        starts.push_back(start);
        return path;
    }
    std::optional<std::string> chooseXmlOpenPath(const std::string& start) override
    {
        starts.push_back(start);
        return path;
    }
    std::optional<std::string> chooseListSavePath(const std::string& start) override
    {
        starts.push_back(start);
        return path;
    }
    std::optional<std::string> path;
    std::vector<std::string> starts;
};

// Counts the channels whose service type has the parity given by mode; the tests pass tt::kModeTv
// or tt::kModeRadio as that parity.
int channelsOfMode(const tt::ChannelImages& images, int mode)
{
    const auto table = tt::channelTable(images.chdata);
    int n = 0;
    for (int i = 0; i < table.count(); ++i)
        n += (table[i].serviceType() % 2) == mode ? 1 : 0;
    return n;
}

// One window with its fakes and an in-process receiver on its own address.
// A newer satellites.xml for the first satellite: its first transponder a MHz up, and one
// more in its LNB's range, clear of every transponder it has.
std::string newerList(const tt::Image& chdata)
{
    // The first satellite and its own transponders; tps is indexed by the transponder numbers that
    // own holds.
    const auto sat = tt::satelliteTable(chdata)[0];
    const auto own = tt::transpondersOfSatellite(chdata, sat.id());
    const auto tps = tt::transponderTable(chdata);
    const auto tp = tps[own[0]];
    // A frequency counts as taken when it is within 2 MHz of any of the satellite's transponders.
    const auto taken = [&](int frequency) {
        for (const int t : own) {
            if (std::abs(tps[t].frequency() - frequency) <= 2)
                return true;
        }
        return false;
    };
    // Starts at 10800 MHz and steps 5 MHz up to the first free frequency; for example, if 10800
    // and 10805 are both taken, the added transponder is at 10810.
    int added = 10800;
    while (taken(added))
        added += 5;
    std::ostringstream xml;
    // The changed transponder keeps its symbol rate and polarisation, so the only difference is
    // its frequency, one higher; frequencies and symbol rates are written multiplied by 1000.
    xml << "<satellites><sat name=\"S\" position=\"" << sat.position()
        << "\"><transponder frequency=\"" << (tp.frequency() + 1) * 1000 << "\" symbol_rate=\""
        << tp.symbolRate() * 1000 << "\" polarization=\"" << (tp.polarisation() ? 0 : 1)
        << "\" fec_inner=\"3\" system=\"0\"/><transponder frequency=\"" << added * 1000
        << "\" symbol_rate=\"2000000\" polarization=\"1\"/></sat></satellites>";
    return xml.str();
}

// Owns everything the window is built on; the window is declared last, so it is destroyed before
// the fakes and the simulator it uses.
struct Fixture
{
    explicit Fixture(const std::string& address, std::optional<std::string> rows = {})
        : simAddress(address)
    {
        // An optional GridRowCount preset is stored before the window reads the settings; the
        // write counter is then cleared, so only writes made by the window are counted.
        if (rows)
            settings.write(tt::kGridRowCount, *rows);
        settings.writes = 0;
        tt::sim::SimOptions options;
        options.address = address;
        // The simulator keeps its data in memory and does not save it.
        options.saveToDb = false;
        sim = std::make_unique<tt::sim::StbSim>(options);
        std::string error;
        // A start failure is logged rather than failing here; tests that need the receiver check
        // started first.
        started = sim->start(&error);
        if (!started)
            qWarning("simulator: %s", error.c_str());
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        // Backup choosers are scripted, and the working folder is the temporary directory, which
        // the export test later expects as the first start folder.
        ports.files = &files;
        ports.workingFolder = work.str();
        // Bounds each receive on the link to three seconds, so a receiver that stops answering
        // fails a test instead of hanging it.
        ports.link.receiveLimit = std::chrono::milliseconds(3000);
        window = std::make_unique<tt::MainWindow>(ports);
        window->show();
    }

    bool download()
    {
        // The scripted prompter answers the connect question with the simulator's address; the
        // trigger runs the whole download before returning.
        prompter.addresses.push_back(simAddress);
        window->action("connect to STB")->trigger();
        // Prompts from the download are cleared, so later checks see only the prompts of their own
        // steps.
        prompter.shown.clear();
        // The model has a mode only once channel data has been loaded.
        return window->model().hasMode();
    }

    // Keys go to the active window: raises it and waits until it is.
    bool activate()
    {
        // Waits for the window to be active, because QTest key clicks after this are expected to
        // reach it.
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The loopback address the simulator listens on and the connect prompt is given.
    std::string simAddress;
    TempDir work;
    CountingSettings settings;
    // The simulator answers on loopback; ICMP may be refused to an unprivileged test.
    tt::test::FakeReachability reachability;
    ScriptedPrompter prompter;
    // Streaming starts the player; a fake stands in for VLC.
    tt::test::FakePlayerLauncher player;
    ScriptedFiles files;
    // Created in the constructor, because its options depend on the address.
    std::unique_ptr<tt::sim::StbSim> sim;
    bool started = false;
    std::unique_ptr<tt::MainWindow> window;
};

// Scrolls the row into view first, because cellRect is only meaningful for a row that is shown; a
// double click is sent as a click followed by a double click, the order a real mouse produces.
void clickRow(tt::CGridCtrl* grid, int row, bool doubleClick = false)
{
    QVERIFY(grid->ensureVisible(row, 0));
    const QPoint at = grid->cellRect(row, 0).center();
    if (doubleClick) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
}

// Reads column 0 of every row, fixed rows included, straight from the grid.
QStringList columnTexts(const tt::CGridCtrl* grid)
{
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << grid->itemText(r, 0);
    return texts;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Drops modal handlers a failed test left queued, so they cannot act on the next test's
    // dialogs.
    void cleanup() { tt::test::forgetModalActions(); }

    void startsEmptyWithGreyedCommandsAndExitsWithoutQuestion()
    {
        Fixture f("127.51.1.1");
        tt::MainWindow& w = *f.window;
        // Before any data is loaded, the title is the program name alone.
        QCOMPARE(w.windowTitle(), QString("torin-twin"));

        auto* bar = w.findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList layout;
        // Builds the menu structure as one string, titles followed by their entries, "-" for
        // separators and mnemonics removed, so the whole layout is checked in one comparison.
        for (QAction* menu : bar->actions()) {
            layout << withoutMnemonic(menu->text());
            for (QAction* item : menu->menu()->actions())
                layout << (item->isSeparator() ? QString("-") : withoutMnemonic(item->text()));
        }
        QCOMPARE(layout.join('|'),
                 QString("File|connect to STB|update STB|-|export data|import data|"
                         "apply order from backup\u2026|compare with backup\u2026|"
                         "Add channels from backup\u2026|History\u2026|-|"
                         "update transponders from satellites.xml\u2026|"
                         "export satellites.xml\u2026|-|print channel list\u2026|"
                         "export channel list\u2026|-|exit|Edit|Undo|Redo|-|edit user lists|"
                         "edit sat lists|Find duplicates\u2026|-|file browser|-|"
                         "channel number display|Character set\u2026"));
        // Every command that needs channel data is greyed out while nothing is loaded.
        for (const char* greyed :
             {"update STB", "export data", "apply order from backup\u2026",
              "Add channels from backup\u2026",
              "update transponders from satellites.xml\u2026", "export satellites.xml\u2026",
              "compare with backup\u2026", "print channel list\u2026", "export channel list\u2026",
              "edit user lists", "edit sat lists", "Find duplicates\u2026"})
            QVERIFY2(!w.action(greyed)->isEnabled(), greyed);
        QVERIFY(!w.undoAction()->isEnabled());
        QVERIFY(!w.redoAction()->isEnabled());
        // Only commands that work without data are enabled: connecting, importing, exiting, the
        // file browser and the row count.
        for (const char* usable :
             {"connect to STB", "import data", "exit", "file browser", "channel number display"})
            QVERIFY2(w.action(usable)->isEnabled(), usable);

        QVERIFY(!w.tvButton()->isChecked());
        QVERIFY(!w.radioButton()->isChecked());
        QCOMPARE(w.categoryGrid()->rowCount(), 0);
        QCOMPARE(w.entryGrid()->rowCount(), 0);
        QCOMPARE(w.channelGrid()->rowCount(), 0);
        // The channel list already has its four columns: name, HD, scrambled and locked, as the
        // download test reads them.
        QCOMPARE(w.channelGrid()->columnCount(), 4);

        // Without a mode the buttons stay inert.
        QTest::mouseClick(w.radioButton(), Qt::LeftButton);
        // Without a mode the radio button does not even stay checked, and the model keeps
        // kModeNone.
        QVERIFY(!w.radioButton()->isChecked());
        QCOMPARE(w.model().mode(), tt::kModeNone);

        // "update STB" has nothing to send and shows no prompt; "exit" without a mode closes
        // without asking, as the empty prompter shows.
        w.action("update STB")->trigger();
        w.action("exit")->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(f.prompter.shown.empty());
    }

    void downloadFillsTheThreeGrids()
    {
        Fixture f("127.51.2.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        // A clean download shows no message at all.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        // The address that worked is stored as the last one to connect to.
        QCOMPARE(f.settings.read(tt::kLastConnectIp), std::optional<std::string>(f.simAddress));

        // TV mode has five categories, and the first one is selected after a download.
        QCOMPARE(gridTexts(w.categoryGrid()),
                 QStringList({"SAT", "User", "A-Z", "FTA/CAS", "SD/HD"}));
        QCOMPARE(selectedRows(w.categoryGrid()), std::vector<int>{0});

        // The SAT entries are "All" followed by the TV satellites in the model's order.
        QStringList entries{"All"};
        for (const auto& sat : w.model().satList()) {
            if (sat.mode == tt::kModeTv)
                entries << QString::fromLatin1(sat.name.c_str());
        }
        QVERIFY(entries.size() > 1);
        QCOMPARE(gridTexts(w.entryGrid()), entries);
        QCOMPARE(selectedRows(w.entryGrid()), std::vector<int>{0});

        // The window's images are exactly what the simulator holds.
        const tt::ChannelImages images = f.sim->images();
        QCOMPARE(w.model().images(), images);
        const int tvChannels = channelsOfMode(images, tt::kModeTv);
        QVERIFY(tvChannels > 10);
        QCOMPARE(w.channelGrid()->rowCount(), tvChannels);
        const auto rows = w.model().channelRows();
        bool sawHd = false, sawScrambled = false, sawLocked = false, sawAccent = false;
        for (int r = 0; r < tvChannels; ++r) {
            // Each row's texts and icons are compared with the model's row of the same index; icon
            // index 0 is HD, 1 scrambled, 2 locked, and -1 means no icon.
            const auto& row = rows[static_cast<std::size_t>(r)];
            // Names are decoded, Latin-1 by default (the sample has "T\xe9l\xe9 Monte Carlo").
            const QString text = w.channelGrid()->itemText(r, 0);
            QCOMPARE(text, QString::fromStdString(row.text));
            QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(text));
            sawAccent |= text.contains(QStringLiteral("T\u00e9l\u00e9 Monte Carlo"));
            QCOMPARE(w.channelGrid()->itemImage(r, 1), row.hd ? 0 : -1);
            QCOMPARE(w.channelGrid()->itemImage(r, 2), row.scrambled ? 1 : -1);
            QCOMPARE(w.channelGrid()->itemImage(r, 3), row.locked ? 2 : -1);
            sawHd |= row.hd;
            sawScrambled |= row.scrambled;
            sawLocked |= row.locked;
        }
        // The sample has at least one channel of each kind, so each icon and the accent decoding
        // are really tested.
        QVERIFY(sawHd && sawScrambled && sawLocked && sawAccent);
        // Rows are formatted "  %4d    %s": channel 1 becomes "     1    ", two spaces, the number
        // right-aligned in four and four more spaces, so names start at column 10.
        QVERIFY(w.channelGrid()->itemText(0, 0).startsWith("     1    "));
        QCOMPARE(w.channelGrid()->rowHeight(0), 24);
        QCOMPARE(w.channelGrid()->columnWidth(0), 276);

        QVERIFY(w.tvButton()->isChecked());
        for (const char* usable :
             {"update STB", "export data", "edit user lists", "edit sat lists"})
            QVERIFY2(w.action(usable)->isEnabled(), usable);

        // A click on "A-Z" lists the 27 letter rows; a click on "B (b)" its channels.
        clickRow(w.categoryGrid(), 2);
        // Entry row 1 is "B (b)", and clicking it lists only the channels under that letter.
        QCOMPARE(w.entryGrid()->rowCount(), 27);
        QCOMPARE(w.entryGrid()->itemText(1, 0), QString("B (b)"));
        clickRow(w.entryGrid(), 1);
        QCOMPARE(w.channelGrid()->rowCount(), w.model().channelRowCount());
        for (int r = 0; r < w.channelGrid()->rowCount(); ++r) {
            // Skips the ten characters of the number column and checks the name's first letter in
            // either case.
            const QString name = w.channelGrid()->itemText(r, 0).mid(10);
            QVERIFY2(name.startsWith('B') || name.startsWith('b'), qPrintable(name));
        }
        // The keyboard moves the category selection and the entries follow it.
        w.categoryGrid()->setFocus();
        // Up from A-Z selects User; the entry grid refills to that category's rows without a
        // click.
        QTest::keyClick(w.categoryGrid(), Qt::Key_Up);
        QCOMPARE(w.entryGrid()->rowCount(), 10);
        QCOMPARE(w.entryGrid()->itemText(0, 0).isEmpty(), false);
    }

    void namesShowInTheirCharacterSetsAndTheChosenDefaultIsRemembered()
    {
        Fixture f("127.51.10.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        // The two names below are stored as raw encoded bytes; what the list shows for them
        // depends on the chosen character set.
        QVERIFY(f.download());
        // Two listed channels get a Cyrillic and a Greek name behind their selectors.
        const auto& view = w.model().channelView();
        QVERIFY(view.size() >= 2);
        const auto table = tt::channelTable(w.model().images().chdata);
        table[view[0].position].setName("\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB");
        table[view[1].position].setName("\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC");
        const tt::ChannelImages before = w.model().images();
        // The write counter is cleared so only the character-set write is counted.
        f.settings.writes = 0;

        // Runs once the input dialog's own event loop is running: it checks that ISO-8859-1 is
        // offered as the current choice, then picks WINDOWS-1251 and accepts.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->textValue(), QString("ISO-8859-1"));
            dialog->setTextValue("WINDOWS-1251");
            dialog->accept();
        });
        w.action(QString("Character set\u2026"))->trigger();

        QCOMPARE(f.settings.read(tt::kNameCharset), std::optional<std::string>("WINDOWS-1251"));
        // Choosing a set stores it with exactly one write.
        QCOMPARE(f.settings.writes, 1);
        const QStringList texts = gridTexts(w.channelGrid());
        QVERIFY(texts.size() >= 2);
        QVERIFY2(texts[0].endsWith(QStringLiteral("    Первый канал")), qPrintable(texts[0]));
        QVERIFY2(texts[1].endsWith(QStringLiteral("    ΕΡΤ Ελληνικά")), qPrintable(texts[1]));
        // The sample's Latin-1 "T\xe9l\xe9 Monte Carlo" is now read as Windows-1251.
        QVERIFY(texts.join('|').contains(QStringLiteral("T\u0439l\u0439 Monte Carlo")));
        // Only the decoding for display changes; the channel bytes are untouched.
        QCOMPARE(w.model().images(), before);

        // A new window starts with the remembered set.
        tt::test::FakeReachability reachability;
        ScriptedPrompter prompter;
        tt::test::FakePlayerLauncher player;
        tt::MainWindowPorts ports(f.settings, reachability, prompter, player);
        ports.workingFolder = f.work.str();
        tt::MainWindow again(ports);
        // A second window reading the same settings starts with Windows-1251 already chosen.
        QCOMPARE(again.model().nameCharset(), tt::NameCharset::Windows1251);
    }

    void radioModeShowsFourCategories()
    {
        Fixture f("127.51.3.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        // Radio mode drops SD/HD, leaving four categories, and lists only radio channels.
        QTest::mouseClick(w.radioButton(), Qt::LeftButton);
        QCOMPARE(w.model().mode(), tt::kModeRadio);
        QVERIFY(w.radioButton()->isChecked());
        QVERIFY(!w.tvButton()->isChecked());
        QCOMPARE(gridTexts(w.categoryGrid()), QStringList({"SAT", "User", "A-Z", "FTA/CAS"}));
        QCOMPARE(w.channelGrid()->rowCount(), channelsOfMode(w.model().images(), tt::kModeRadio));
        QTest::mouseClick(w.tvButton(), Qt::LeftButton);
        // Back in TV mode, SD/HD is listed again.
        QCOMPARE(w.categoryGrid()->rowCount(), 5);
    }

    void enterAndEscapeDoNothing()
    {
        Fixture f("127.51.4.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        clickRow(w.channelGrid(), 3);
        const auto before = selectedRows(w.channelGrid());
        // Escape, Return and Enter go to the window, the channel list and the TV button in turn;
        // none of them may close the window, prompt, move the selection or change the data.
        for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.channelGrid()),
                                static_cast<QWidget*>(w.tvButton())}) {
            for (auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(target, key);
        }
        QVERIFY(w.isVisible());
        QVERIFY(f.prompter.shown.empty());
        QCOMPARE(selectedRows(w.channelGrid()), before);
        QCOMPARE(w.model().modified(), false);

        // Outside "SAT", Ctrl+Up moves the focus as usual and Delete does nothing.
        clickRow(w.categoryGrid(), 3);
        // Category 3 is FTA/CAS, where moves are not offered; the list needs at least three rows
        // for the steps below.
        QVERIFY(w.channelGrid()->rowCount() > 2);
        const QString second = w.channelGrid()->itemText(1, 0);
        clickRow(w.channelGrid(), 1);
        QTest::keyClick(w.channelGrid(), Qt::Key_Up, Qt::ControlModifier);
        // Ctrl+Up only moves the focus up one row; row 1 keeps its text, so nothing was reordered.
        QCOMPARE(w.channelGrid()->focusCell().row, 0);
        QCOMPARE(w.channelGrid()->itemText(1, 0), second);
        // Delete does nothing here either: no question and no change.
        QTest::keyClick(w.channelGrid(), Qt::Key_Delete);
        QVERIFY(f.prompter.shown.empty());
        QVERIFY(!w.model().modified());
    }

    void exitAsksOnlyWithAMode()
    {
        Fixture f("127.51.5.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        // One "no" for the menu action and one for the close box, then a "yes"; the same question
        // appears all three times.
        f.prompter.answers = {false};
        w.action("exit")->trigger();
        QVERIFY(w.isVisible());
        f.prompter.answers = {false};
        // close() returns false when the question is answered no.
        QVERIFY(!w.close()); // the close box asks the same question
        QVERIFY(w.isVisible());
        f.prompter.answers = {true};
        w.action("exit")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.prompter.allTexts(), std::vector<std::string>(3, "Exit program?"));
    }

    void everyMenuEntryHasItsOwnAltKey()
    {
        Fixture f("127.51.14.1");
        tt::MainWindow& w = *f.window;
        auto* bar = w.findChild<QMenuBar*>();
        QVERIFY(bar);
        QSet<QKeySequence> menuKeys;
        for (QAction* menu : bar->actions()) {
            // QKeySequence::mnemonic gives Alt plus the letter after "&", or an empty sequence
            // when the text has none.
            menuKeys << QKeySequence::mnemonic(menu->text());
            QSet<QKeySequence> keys;
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                // Every entry needs a mnemonic, and within one menu no two entries may share it.
                QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!keys.contains(key), qPrintable(item->text()));
                keys << key;
            }
        }
        // The bar has exactly two menus, on Alt+F and Alt+E.
        QCOMPARE(menuKeys, (QSet<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_F),
                                               QKeySequence(Qt::ALT | Qt::Key_E)}));

        // Alt+E, then N, as a user without a mouse opens "channel number display".
        QVERIFY(f.activate());
        bool opened = false;
        // Notes whether the modal that opens is the channel number dialog, then rejects it so the
        // key step can return.
        whenModal([&opened](QWidget* modal) {
            opened = qobject_cast<tt::ChannelNumberDialog*>(modal) != nullptr;
            qobject_cast<QDialog*>(modal)->reject();
        });
        QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
        // Alt+E opens the Edit menu as a popup; the test waits for it before sending N to it.
        QVERIFY(tt::test::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QVERIFY(tt::test::waitUntil([&opened] { return opened; }));
        // Choosing the entry closes the popup.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void channelNumberDisplayResizesFromTheTenRowLayout()
    {
        Fixture f("127.51.6.1");
        tt::MainWindow& w = *f.window;
        // Where the user put the window is where it stays.
        w.move(40, 300);
        // The window system may apply a move later, so the test waits until the position is really
        // there before saving the geometry.
        QVERIFY(tt::test::waitUntil([&] { return w.pos() == QPoint(40, 300); }));
        const QRect window = w.geometry();
        const QRect frame = w.gridFrame()->geometry();
        const QRect grid = w.channelGrid()->geometry();
        const QRect category = w.categoryGrid()->geometry();

        // Types the count into the dialog and presses Apply from a queued handler, since the
        // action returns only once the dialog has closed.
        auto runDialog = [&](const QString& typed) {
            whenModal([typed](QWidget* modal) {
                auto* d = qobject_cast<tt::ChannelNumberDialog*>(modal);
                QVERIFY(d);
                d->field()->setText(typed);
                button(d, "Apply")->click();
            });
            w.action("channel number display")->trigger();
        };

        runDialog("30");
        // Thirty rows is 20 more than the ten-row layout, at the 24 px row height the download
        // test checks: 20 × 24 = 480 px taller, with the top moved up by half of that, 240.
        QCOMPARE(w.geometry().height(), window.height() + 480);
        QCOMPARE(w.geometry().top(), window.top() - 240);
        QCOMPARE(w.geometry().left(), window.left());
        QCOMPARE(w.geometry().width(), window.width());
        // The frame, the channel list and the category list all grow at the bottom by the same 480
        // px.
        QCOMPARE(w.gridFrame()->geometry(), frame.adjusted(0, 0, 0, 480));
        QCOMPARE(w.channelGrid()->geometry(), grid.adjusted(0, 0, 0, 480));
        QCOMPARE(w.categoryGrid()->geometry(), category.adjusted(0, 0, 0, 480));
        QCOMPARE(f.settings.read(tt::kGridRowCount), std::optional<std::string>("30"));
        // The new count is stored with a single write.
        QCOMPARE(f.settings.writes, 1);

        // The same value again changes nothing and writes nothing.
        runDialog("30");
        QCOMPARE(w.geometry().height(), window.height() + 480);
        QCOMPARE(f.settings.writes, 1);

        runDialog("12");
        // From 30 down to 12 rows is measured from the ten-row layout as well: 2 × 24 = 48 px
        // taller than at first, with the top 24 px higher.
        QCOMPARE(w.geometry().height(), window.height() + 48);
        QCOMPARE(w.geometry().top(), window.top() - 24);
        QVERIFY(f.prompter.shown.empty());

        // Near the top of the screen the title bar stays on it.
        w.move(40, 10);
        QVERIFY(tt::test::waitUntil([&] { return w.pos() == QPoint(40, 10); }));
        runDialog("30");
        QCOMPARE(w.geometry().height(), window.height() + 480);
        // Moving the window up by 240 would take the title bar off the screen, so the top stops at
        // the screen's available top edge.
        QCOMPARE(w.pos(), QPoint(40, w.screen()->availableGeometry().top()));

        // A window started with GridRowCount 30 has the same 30-row size.
        Fixture g("127.51.6.2", "30");
        // A window started with 30 rows already stored gets the same size as one resized to 30,
        // and it writes nothing back.
        QCOMPARE(g.window->geometry().height(), window.height() + 480);
        QCOMPARE(g.window->channelGrid()->height(), grid.height() + 480);
        QCOMPARE(g.settings.writes, 0);
    }

    void fewerRowsKeepTheColumnsInsideTheList()
    {
        // 30 rows show a list of 11 to 30 channels without a scroll bar; back at 10 rows the
        // scroll bar comes, and the columns must narrow so no horizontal one is needed.
        Fixture f("127.51.9.1", "30");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        tt::CGridCtrl* grid = w.channelGrid();
        // Tries each category, and each entry within it, until the channel list has between 11 and
        // 30 rows.
        auto fits = [&] { return grid->rowCount() > 10 && grid->rowCount() <= 30; };
        for (int category = 0; category < 5 && !fits(); ++category) {
            clickRow(w.categoryGrid(), category);
            for (int entry = 0; entry < w.entryGrid()->rowCount() && !fits(); ++entry)
                clickRow(w.entryGrid(), entry);
        }
        QVERIFY(fits());
        const QString shown = grid->itemText(0, 0);
        // With 30 rows, such a list needs no vertical scroll bar.
        QVERIFY(!grid->verticalScrollBar()->isVisible());

        whenModal([](QWidget* modal) {
            auto* d = qobject_cast<tt::ChannelNumberDialog*>(modal);
            QVERIFY(d);
            d->field()->setText("10");
            button(d, "Apply")->click();
        });
        w.action("channel number display")->trigger();
        // Back at ten rows, the vertical scroll bar appears and takes width from the viewport.
        QVERIFY(tt::test::waitUntil([&] { return grid->verticalScrollBar()->isVisible(); }));
        int total = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            total += grid->columnWidth(c);
        // The column widths add up to exactly the narrower viewport, so there is no horizontal
        // overflow.
        QCOMPARE(total, grid->viewport()->width());
        QVERIFY(tt::test::waitUntil([&] { return !grid->horizontalScrollBar()->isVisible(); }));
        // The list keeps its first row at the top through the resize.
        QCOMPARE(grid->itemText(0, 0), shown);
    }

    void exportThenImportGivesTheSameImagesMarkedModified()
    {
        Fixture f("127.51.7.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        const tt::ChannelImages downloaded = w.model().images();
        const std::string pin = w.model().pin();
        const std::string path = f.work.file("backup.ech");

        f.files.path = path;
        w.action("export data")->trigger();
        // The first save dialog starts in the working folder.
        QCOMPARE(f.files.starts.size(), std::size_t{1});
        QCOMPARE(f.files.starts[0], f.work.str());
        // Exporting reports the path it wrote; no other message is shown.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Data exported!\n\n" + path});
        // The backup has a fixed size for the sample database.
        QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{1201184});

        // Change the window first, so the import visibly replaces it.
        QTest::mouseClick(w.radioButton(), Qt::LeftButton);
        w.action("import data")->trigger();
        // The open dialog starts at the file last used.
        QCOMPARE(f.files.starts.back(), path);
        QCOMPARE(w.model().images(), downloaded);
        QCOMPARE(w.model().pin(), pin);
        QVERIFY(w.model().modified());
        // Imported data belongs to no receiver, so the model has no address, and it is marked
        // modified.
        QVERIFY(w.model().address().empty());
        // An import shows TV mode again, even though radio was chosen before it.
        QCOMPARE(w.model().mode(), tt::kModeTv);
        QVERIFY(w.tvButton()->isChecked());
        QCOMPARE(w.model().casList().size(), std::size_t{30});
        QCOMPARE(w.categoryGrid()->rowCount(), 5);
        QCOMPARE(w.channelGrid()->rowCount(), channelsOfMode(downloaded, tt::kModeTv));

        // Cancelled dialogs change nothing.
        f.files.path.reset();
        w.action("import data")->trigger();
        QVERIFY(w.model().modified());
        // A cancelled import leaves the modified flag set and adds no message.
        QCOMPARE(f.prompter.texts().size(), std::size_t{1});
    }

    void exchangesShowTheBusyCursorOnlyWhileTheyRun()
    {
        tt::sim::SimOptions options;
        options.address = "127.203.10.1";
        options.saveToDb = false;
        tt::sim::StbSim sim(options);
        QVERIFY(sim.start());
        TempDir work;
        tt::MemorySettingsStore settings;
        WatchingReachability reachability;
        // A real QtPrompter, so the Connect dialog and the message boxes are real windows that the
        // handlers below can inspect.
        tt::QtPrompter prompter;
        tt::test::FakePlayerLauncher player;
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.workingFolder = work.str();
        ports.link.receiveLimit = std::chrono::milliseconds(3000);
        tt::MainWindow w(ports);
        prompter.setWindow(&w);
        w.show();

        // Types the address into the real Connect dialog; then notes the box that follows.
        bool busyUnderDialog = true;
        // Both flags start true, so a handler that never runs leaves the assertions below failing.
        bool busyUnderBox = true;
        QString boxText;
        // Fills in the real Connect dialog, optionally with one part of the address left blank,
        // and queues a second handler for the message box that follows the Connect click.
        auto connectTo = [&](const QString& address, int blankPart = -1) {
            boxText.clear();
            whenModal([&, address, blankPart](QWidget* modal) {
                auto* d = qobject_cast<tt::ConnectDialog*>(modal);
                QVERIFY(d);
                // Records whether a busy cursor is already showing while the dialog is up; it must
                // not be.
                busyUnderDialog = QApplication::overrideCursor() != nullptr;
                d->addressEdit()->setText(address);
                if (blankPart >= 0)
                    d->addressEdit()->part(blankPart)->clear();
                // Registered inside the first handler, because the box opens only after Connect is
                // clicked.
                whenModal([&](QWidget* box) {
                    busyUnderBox = QApplication::overrideCursor() != nullptr;
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(message);
                    boxText = message->text();
                    message->button(QMessageBox::Ok)->click();
                });
                button(d, "Connect")->click();
            });
            w.action("connect to STB")->trigger();
        };

        // A receiver that does not answer: the error box has the normal cursor, and the
        // busy cursor has gone afterwards.
        reachability.answers = false;
        connectTo("127.203.10.1");
        // The dialog had the normal cursor; the reachability check ran under the busy cursor, with
        // the dialog already gone.
        QVERIFY(!busyUnderDialog);
        QCOMPARE(reachability.busy, std::vector<bool>{true});
        QVERIFY(!reachability.dialogShown);
        QCOMPARE(boxText, QString("Connection failed!"));
        // The error box appears with the busy cursor removed, and no override is left behind
        // afterwards.
        QVERIFY(!busyUnderBox);
        QVERIFY(!QApplication::overrideCursor());

        // A blank part is no address: "Connection failed!" with nothing asked or sent.
        connectTo("127.203.10.1", 2);
        QCOMPARE(boxText, QString("Connection failed!"));
        // The blank part fails before any check is made, so the count of addresses asked stays at
        // one.
        QCOMPARE(reachability.asked.size(), std::size_t{1});
        QVERIFY(!QApplication::overrideCursor());

        reachability.answers = true;
        connectTo("127.203.10.1");
        QVERIFY(w.model().hasMode());
        QVERIFY(boxText.isEmpty());
        // The successful connection's check ran under the busy cursor too; no box appeared, and no
        // cursor is left over.
        QCOMPARE(reachability.busy, (std::vector<bool>{true, true}));
        QVERIFY(!reachability.dialogShown);
        QVERIFY(!QApplication::overrideCursor());
    }

    void rowNumbersLineUpWhenTheyGrowADigit()
    {
        TempDir work;
        tt::MemorySettingsStore settings;
        tt::test::FakeReachability reachability;
        ScriptedPrompter prompter;
        tt::test::FakePlayerLauncher player;
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.workingFolder = work.str();
        tt::MainWindow w(ports);
        // Twelve channels with the same name, numbered 1 to 12, so the number on row index 9 grows
        // from one digit to two.
        const auto table = tt::channelTable(w.model().images().chdata);
        for (int p = 0; p < 12; ++p) {
            table[p].setSatelliteId(1);
            table[p].setChannelId(static_cast<std::uint16_t>(100 + p));
            table[p].setName("Same Name");
        }
        table.setCount(12);
        // The model and grids are filled directly, with no receiver.
        w.model().showMode(tt::kModeTv);
        w.refillAll();
        w.show();
        tt::CGridCtrl* grid = w.channelGrid();
        // The kept text for channel 10 is "    10    Same Name"; channel 9 has one more leading
        // space, because "%4d" right-aligns the number.
        QCOMPARE(grid->itemText(9, 0), QString("    10    Same Name")); // the text as kept
        // The selection and focus cell are cleared so no highlight changes a row's background
        // before the grab.
        grid->resetSelectedRange();
        grid->setFocusCell(-1, -1);
        QCOMPARE(grid->topRow(), 0); // rows 9 and 10 are the last two shown

        // The same name ends at the same pixel on rows 9 and 10 when it starts there too.
        const QImage shot = grid->viewport()->grab().toImage();
        // Scans from the cell's right edge leftward, each column top to bottom, and returns the
        // first column with a pixel more than 60 grey levels darker than the background, which is
        // sampled 2 px inside the right edge.
        auto inkEnd = [&](int row) {
            const QRect cell = grid->cellRect(row, 0);
            const QRgb background = shot.pixel(cell.right() - 2, cell.center().y());
            for (int x = cell.right() - 2; x > cell.left(); --x) {
                for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
                    if (qGray(shot.pixel(x, y)) + 60 < qGray(background))
                        return x;
                }
            }
            return -1;
        };
        // Row index 8 is channel 9 and index 9 is channel 10; the name must end at the same x on
        // both.
        const int nine = inkEnd(8);
        QVERIFY(nine > 0);
        QCOMPARE(inkEnd(9), nine);
    }

    void doubleClickAfterAMoveAsksForAnUpdateFirst()
    {
        Fixture f("127.51.8.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        tt::CGridCtrl* grid = w.channelGrid();

        // Unmodified: the receiver is asked to stream the row's channel.
        int unlocked = 0;
        // Skips locked channels, so the first double click streams without asking for the PIN.
        while (w.model().channelRow(unlocked).locked)
            ++unlocked;
        clickRow(grid, unlocked, true);
        QVERIFY(tt::test::waitUntil([&] { return f.sim->lastStreamPosition().has_value(); }));
        // The simulator was asked to stream the channel-table position behind that row, and the
        // fake player was started once with VLC.
        QCOMPARE(*f.sim->lastStreamPosition(),
                 static_cast<long long>(w.model().channelView()[std::size_t(unlocked)].position));
        QVERIFY(tt::test::waitUntil([&] { return f.player.starts.size() == 1; }));
        QCOMPARE(f.player.starts.front().program, std::string("/usr/bin/vlc"));

        // Names without the number column, since the numbers stay in place when rows are swapped.
        const QString row2 = grid->itemText(2, 0).mid(10);
        const QString row1 = grid->itemText(1, 0).mid(10);
        clickRow(grid, 2);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(grid->itemText(1, 0).mid(10), row2);
        QCOMPARE(grid->itemText(2, 0).mid(10), row1);
        // Selection and focus follow the moved row, and the data is now modified.
        QCOMPARE(selectedRows(grid), std::vector<int>{1});
        QCOMPARE(grid->focusCell().row, 1);
        QVERIFY(w.model().modified());

        // A block moved below the visible rows scrolls the list by one row.
        QCOMPARE(grid->topRow(), 0);
        clickRow(grid, 9);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(selectedRows(grid), std::vector<int>{10});
        // The list shows rows 0 to 9; moving row 9 down to 10 scrolls it by one, so the moved row
        // stays visible.
        QCOMPARE(grid->topRow(), 1);

        f.prompter.shown.clear();
        clickRow(grid, 4, true);
        // With unsent changes, a double click asks for an update first instead of streaming.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Update STB first!"});

        // Delete asks first; on Yes the row goes and the list keeps its place.
        const int before = grid->rowCount();
        clickRow(grid, 4);
        QCOMPARE(grid->topRow(), 1);
        f.prompter.answers = {true};
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(f.prompter.allTexts().back(), std::string("Delete channel?"));
        QCOMPARE(grid->rowCount(), before - 1);
        // After the confirmed delete, the list has one row fewer and stays scrolled by one.
        QCOMPARE(grid->topRow(), 1);

        // "update STB" sends the edited database and clears the flag; streaming works again.
        f.prompter.shown.clear();
        f.prompter.answers = {true};
        w.action("update STB")->trigger();
        // The question and the confirmation, then the simulator holds exactly the edited images.
        QCOMPARE(f.prompter.allTexts(), (std::vector<std::string>{"Update STB?", "Update STB"}));
        QVERIFY(!w.model().modified());
        QCOMPARE(f.sim->images(), w.model().images());

        // A locked channel asks for the PIN every time; a wrong one streams nothing.
        int locked = 0;
        while (!w.model().channelRow(locked).locked)
            ++locked;
        const long long position = w.model().channelView()[std::size_t(locked)].position;
        f.prompter.shown.clear();
        f.prompter.pins = {"x"};
        clickRow(grid, locked, true);
        // A wrong PIN gives "Wrong PIN!" and the simulator's last stream position stays elsewhere.
        QCOMPARE(f.prompter.allTexts(), (std::vector<std::string>{w.model().pin(), "Wrong PIN!"}));
        QVERIFY(f.sim->lastStreamPosition() != position);
        f.prompter.pins = {w.model().pin()};
        // The same row with the right PIN streams its position.
        clickRow(grid, locked, true);
        QVERIFY(tt::test::waitUntil([&] { return f.sim->lastStreamPosition() == position; }));
    }

    void undoAndRedoTakeMovesAndDeletesBackAndForth()
    {
        Fixture f("127.202.1.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        tt::CGridCtrl* grid = w.channelGrid();
        QAction* undo = w.undoAction();
        QAction* redo = w.redoAction();
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        const QStringList original = gridTexts(grid);

        clickRow(grid, 2);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QVERIFY(undo->isEnabled());
        // The undo text names the step, mnemonic included.
        QCOMPARE(undo->text(), QString("&Undo move"));
        QVERIFY(!redo->isEnabled());
        clickRow(grid, 5);
        f.prompter.answers = {true};
        QTest::keyClick(grid, Qt::Key_Delete);
        // A confirmed delete becomes the newest step.
        QCOMPARE(withoutMnemonic(undo->text()), QString("Undo delete"));
        const QStringList changed = gridTexts(grid);
        const tt::ChannelImages changedImages = w.model().images();

        // Undo shows the view the step was made in, even from another category.
        clickRow(w.categoryGrid(), 3);
        // Undoing from category 3 switches back to category 0, where both steps were made, and
        // selects row 5, which is back after the delete is undone.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.model().focusedCategory(), 0);
        QCOMPARE(selectedRows(grid), std::vector<int>{5});
        QCOMPARE(withoutMnemonic(undo->text()), QString("Undo move"));
        QCOMPARE(withoutMnemonic(redo->text()), QString("Redo delete"));
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        // The second undo restores the original order and selects row 2, where the moved channel
        // started.
        QCOMPARE(gridTexts(grid), original);
        QCOMPARE(selectedRows(grid), std::vector<int>{2});
        QVERIFY(!undo->isEnabled());
        QCOMPARE(withoutMnemonic(undo->text()), QString("Undo"));
        // Back to what the receiver holds: nothing to update before streaming.
        QVERIFY(!w.model().modified());
        QCOMPARE(w.model().images(), f.sim->images());

        // Ctrl+Shift+Z and Ctrl+Y both redo; after both, the list and images are the changed ones
        // again and nothing is left to redo.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.model().modified());
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(gridTexts(grid), changed);
        QCOMPARE(w.model().images(), changedImages);
        QVERIFY(!redo->isEnabled());

        // A new step after an undo drops what could be redone.
        undo->trigger();
        // Undo makes the delete redoable; a new move then clears the redo step and its text.
        QVERIFY(redo->isEnabled());
        clickRow(grid, 7);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(!redo->isEnabled());
        QCOMPARE(withoutMnemonic(redo->text()), QString("Redo"));
    }

    void aLanguageChangeRetranslatesTheOpenWindow()
    {
        Fixture f("127.51.15.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        clickRow(w.channelGrid(), 2);
        QTest::keyClick(w.channelGrid(), Qt::Key_Up, Qt::ControlModifier);
        // The texts are saved after a move, so the undo text "Undo move" can be checked through
        // the translation too.
        const QStringList categories = columnTexts(w.categoryGrid());
        const QStringList entries = columnTexts(w.entryGrid());
        QCOMPARE(categories.value(0), QString("SAT"));
        QCOMPARE(entries.value(0), QString("All"));
        const QString tv = w.tvButton()->text();
        const QString undo = w.undoAction()->text();
        const QString connect = w.action("connect to STB")->text();

        tt::test::BracketTranslator brackets;
        // Installing a translator makes the window retranslate; BracketTranslator wraps each text
        // in brackets, and the change is polled because it need not be immediate.
        QVERIFY(qApp->installTranslator(&brackets));
        QTRY_COMPARE(w.tvButton()->text(), QString("[TV Channels]"));
        // Longer texts widen the buttons, and the find field makes room for them.
        QVERIFY(w.radioButton()->width() >= w.radioButton()->sizeHint().width());
        // The radio button is at least its size hint and still ends left of the find field.
        QVERIFY(w.radioButton()->geometry().right() < w.findEdit()->x());
        QCOMPARE(w.action("connect to STB")->text(), QString("[&connect to STB]"));
        QCOMPARE(w.findChild<QMenuBar*>()->actions().value(0)->text(), QString("[&File]"));
        QCOMPARE(w.undoAction()->text(), QString("[&Undo move]"));
        // Accessible names are retranslated as well as visible texts.
        QCOMPARE(w.categoryGrid()->accessibleName(), QString("[Categories]"));
        // The program's own entries change; the satellites keep their names.
        const QStringList bracketed = columnTexts(w.entryGrid());
        QCOMPARE(columnTexts(w.categoryGrid()).value(0), QString("[SAT]"));
        QCOMPARE(bracketed.value(0), QString("[All]"));
        // Only "All" is the program's own text; the satellite names after it stay as they were.
        QCOMPARE(bracketed.mid(1), entries.mid(1));
        // The list stays where it was.
        QCOMPARE(w.model().focusedCategory(), 0);
        QCOMPARE(w.model().focusedEntry(), 0);
        // Retranslating keeps the category, the entry and the selection, which is on row 1 after
        // the move.
        QCOMPARE(selectedRows(w.channelGrid()), std::vector<int>{1});

        QVERIFY(qApp->removeTranslator(&brackets));
        // Removing the translator brings back every saved English text.
        QTRY_COMPARE(w.tvButton()->text(), tv);
        QCOMPARE(w.undoAction()->text(), undo);
        QCOMPARE(w.action("connect to STB")->text(), connect);
        QCOMPARE(columnTexts(w.categoryGrid()), categories);
        QCOMPARE(columnTexts(w.entryGrid()), entries);
    }

    void findNarrowsTheChannelListKeepingRowNumbers()
    {
        Fixture f("127.202.2.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        tt::CGridCtrl* grid = w.channelGrid();
        QLineEdit* find = w.findEdit();
        QCOMPARE(find->placeholderText(), QString("Find channel"));
        const int all = grid->rowCount();

        // A name from further down, typed in the other case.
        const int target = all / 2;
        const QString name = grid->itemText(target, 0).mid(10);
        // Ctrl+F from the list puts the focus in the find field.
        QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), find);
        // The name is typed in upper case, so a match has to ignore case.
        QTest::keyClicks(find, name.toUpper());
        QVERIFY(grid->rowCount() >= 1 && grid->rowCount() < all);
        // A keystroke makes the rows shown only; the others are made when needed.
        QVERIFY(tt::test::waitUntil([&] { return grid->filledRowCount() > 0; }));
        // Only the rows on screen are filled, at most one more than the model's visible row count;
        // the others stay unfilled until they are needed.
        QVERIFY(grid->filledRowCount() <= w.model().visibleRows() + 1);
        int shownTarget = -1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QVERIFY(grid->itemText(r, 0).mid(10).toUpper().contains(name.toUpper()));
            // Each shown row keeps its number from the unfiltered list, so the target, found at
            // index target, shows target + 1.
            if (grid->itemText(r, 0).trimmed().startsWith(QString::number(target + 1) + " "))
                shownTarget = r;
        }
        QVERIFY2(shownTarget >= 0, "the row keeps its unfiltered number");
        // The count label shows the shown rows out of all rows, for example "3 of 120".
        QCOMPARE(w.findCount()->text(), QString("%1 of %2").arg(grid->rowCount()).arg(all));

        // Moves need real neighbours: nothing happens while filtered.
        const tt::ChannelImages before = w.model().images();
        clickRow(grid, shownTarget);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        // Ctrl+Up and Ctrl+Down while filtered leave the images unchanged.
        QCOMPARE(w.model().images(), before);

        // Delete works on the row shown.
        const int position = w.model().channelView()[std::size_t(target)].position;
        const std::string deleted = tt::channelTable(w.model().images().chdata)[position].name();
        f.prompter.answers = {true};
        QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(w.model().modified());
        QCOMPARE(w.model().channelRowCount(), all - 1);
        // The deleted channel's record has gone from its position: either a different name is
        // there now or the table ends at that position.
        QVERIFY(tt::channelTable(w.model().images().chdata)[position].name() != deleted ||
                tt::channelTable(w.model().images().chdata).count() == position);

        // Esc empties the field and the whole list comes back.
        find->setFocus();
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(find->text().isEmpty());
        // Escape clears the field and brings back the full list, one row shorter after the delete,
        // and empties the count.
        QCOMPARE(grid->rowCount(), all - 1);
        QVERIFY(w.findCount()->text().isEmpty());

        // Accents fold on both sides; a text that is in no name leaves the list empty.
        QTest::keyClicks(find, "tele monte");
        const QStringList accented = gridTexts(grid);
        QVERIFY(!accented.isEmpty());
        for (const QString& text : accented)
            QVERIFY2(text.contains(QStringLiteral("T\u00e9l\u00e9 Monte")), qPrintable(text));
        find->setText(QStringLiteral("T\u00c9L\u00c9 MONTE"));
        QCOMPARE(gridTexts(grid), accented);
        find->setText(QStringLiteral("\u00e9\u00e9\u00e9xq"));
        QCOMPARE(grid->rowCount(), 0);
        // A text that is in no name leaves no rows, and the count shows 0 of all.
        QCOMPARE(w.findCount()->text(), QString("0 of %1").arg(all - 1));
    }

    void draggingABlockMovesItAsThePressesWouldInOneStep()
    {
        Fixture f("127.202.3.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QVERIFY(f.activate());
        tt::CGridCtrl* grid = w.channelGrid();
        // Dragging is on in the SAT category's unfiltered list.
        QVERIFY(grid->dragAndDrop());

        // Rows 2 and 3 selected, dragged by row 3 and dropped on the upper half of row 7.
        clickRow(grid, 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->cellRect(3, 0).center());
        QCOMPARE(selectedRows(grid), (std::vector<int>{2, 3}));
        tt::MainWindowModel expected = w.model();
        // The expected result is computed on a copy of the model with the same move the keys would
        // make; the block {2, 3} dropped before row 7 lands at rows 5 and 6, because row 7 becomes
        // row 5 once the two rows are taken out.
        tt::moveChannelsTo(expected, {2, 3}, 5, 0);

        QWidget* port = grid->viewport();
        const QPoint from = grid->cellRect(3, 0).center();
        const QPoint to = grid->cellRect(7, 0).topLeft() + QPoint(20, 3);
        // Moves are sent as QMouseEvents with the left button held, so the grid sees a drag; the
        // first move 12 px down starts it and the second reaches the drop point.
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        for (const QPoint at : {from + QPoint(0, 12), to}) {
            QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);

        // One drag is one undo step, and undoing it gives back the simulator's images.
        QCOMPARE(w.model().images(), expected.images());
        QCOMPARE(selectedRows(grid), (std::vector<int>{5, 6}));
        QCOMPARE(w.model().undoStack().stepCount(), std::size_t{1});
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo move"));
        w.undoAction()->trigger();
        QCOMPARE(w.model().images(), f.sim->images());

        // A press on a selected row without a drag is a plain click; other categories and a
        // filtered list do not drag.
        QTest::mouseClick(port, Qt::LeftButton, {}, grid->cellRect(3, 0).center());
        // A press and release on a selected row without movement selects just that row.
        QCOMPARE(selectedRows(grid), std::vector<int>{3});
        w.findEdit()->setText("a");
        // Typing into the find field turns dragging off, and so does another category.
        QVERIFY(!grid->dragAndDrop());
        w.findEdit()->clear();
        clickRow(w.categoryGrid(), 2);
        QVERIFY(!grid->dragAndDrop());
    }

    void applyOrderFromBackupShowsTheReportAndAppliesAsOneStep()
    {
        Fixture f("127.51.11.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        const tt::ChannelImages reference = w.model().images();
        const std::string referencePath = f.work.file("before-rescan.ech");
        // exportBackup returns an error value; a false one means the reference was written.
        QVERIFY(!tt::exportBackup(referencePath, reference));

        // A rescan: the channel table reversed, its lists gone, one channel now a new one.
        tt::ChannelImages rescan = reference;
        const auto from = tt::channelTable(reference.chdata);
        const auto to = tt::channelTable(rescan.chdata);
        const int n = from.count();
        for (int p = 0; p < n; ++p)
            std::copy_n(from[n - 1 - p].data(), 64, to[p].data());
        // Flipping the 0x4000 bit of the first channel's service ID, and renaming it, stops it
        // from matching any reference channel.
        to[0].setServiceId(static_cast<std::uint16_t>(to[0].serviceId() ^ 0x4000));
        to[0].setName("Fresh channel");
        for (int k = 1; k <= 10; ++k)
            tt::userList(rescan.chidx, k).tv().setCount(0);
        const std::string rescanPath = f.work.file("rescan.ech");
        QVERIFY(!tt::exportBackup(rescanPath, rescan));
        f.files.path = rescanPath;
        w.action("import data")->trigger();
        QCOMPARE(w.model().images(), rescan);
        f.prompter.shown.clear();

        // Cancel changes nothing.
        f.files.path = referencePath;
        QAction* apply = w.action(QString("apply order from backup\u2026"));
        QVERIFY(apply->isEnabled());
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<tt::ApplyOrderDialog*>(modal);
            QVERIFY(dialog);
            dialog->cancelButton()->click();
        });
        apply->trigger();
        QCOMPARE(w.model().images(), rescan);
        // Cancelling adds no step; the newest step is still the import.
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo import"));

        // The report, then Apply with the user lists.
        QStringList counts, notIn, notFound;
        bool listsChecked = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::ApplyOrderDialog*>(modal);
            QVERIFY(dialog);
            // The report labels are found by object name; their texts are the counts.
            for (const char* name : {"matched by service:", "matched by name:",
                                     "not in the reference:", "reference channels not found:"})
                counts << dialog->findChild<QLabel*>(name)->text();
            for (int i = 0; i < dialog->notInReferenceList()->count(); ++i)
                notIn << dialog->notInReferenceList()->item(i)->text();
            for (int i = 0; i < dialog->notFoundList()->count(); ++i)
                notFound << dialog->notFoundList()->item(i)->text();
            listsChecked = dialog->userListsBox()->isChecked();
            dialog->applyButton()->click();
        });
        apply->trigger();
        // Of the n channels, n - 1 match by service and none by name; the fresh channel is the one
        // not in the reference, and its old counterpart is the one reference channel not found.
        QCOMPARE(counts, QStringList({QString::number(n - 1), "0", "1", "1"}));
        QCOMPARE(notIn.size(), 1);
        QVERIFY2(notIn[0].startsWith("Fresh channel ("), qPrintable(notIn[0]));
        QCOMPARE(notFound.size(), 1);
        QVERIFY(listsChecked);
        QVERIFY(f.prompter.shown.empty());

        // With the user-lists box checked, the lists come from the reference, so the expected
        // images are computed with UserListSource::Reference and the window's character set.
        const tt::ChannelImages expected =
            tt::applyOrder(reference, rescan, tt::UserListSource::Reference,
                           w.model().nameCharset())
                .images;
        QCOMPARE(w.model().images(), expected);
        QCOMPARE(tt::userList(w.model().images().chidx, 1).tv().positions(),
                 tt::userList(expected.chidx, 1).tv().positions());
        QVERIFY(w.model().modified());
        // The whole apply order is one undo step after the import.
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo apply order"));
        QCOMPARE(gridTexts(w.channelGrid()).size(), w.model().channelRowCount());

        // One step back gives the rescan, one forward the new order again.
        w.undoAction()->trigger();
        QCOMPARE(w.model().images(), rescan);
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo import"));
        w.redoAction()->trigger();
        QCOMPARE(w.model().images(), expected);

        // A file that is no backup gives the import's own message; nothing changes.
        const std::string bad = f.work.file("bad.ech");
        std::ofstream(bad) << "not a backup";
        f.files.path = bad;
        apply->trigger();
        // A file that is not a backup is rejected with the import's own message, and the images
        // stay as they were.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Version not matching!"});
        QCOMPARE(w.model().images(), expected);
    }

    void transpondersFromSatellitesXmlAreReviewedAndAppliedAsOneStep()
    {
        Fixture f("127.51.12.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        const tt::ChannelImages before = w.model().images();

        // The export is a satellites.xml that changes nothing when read back.
        const std::string exported = f.work.file("mine.xml");
        f.files.path = exported;
        w.action(QString("export satellites.xml\u2026"))->trigger();
        // The export reports its path, and the file is checked again at the end to show that a
        // failed import does not remove it.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Data exported!\n\n" + exported});
        f.prompter.shown.clear();

        // A newer list: the first satellite's first transponder a MHz up, one more.
        const std::string xml = f.work.file("satellites.xml");
        std::ofstream(xml) << newerList(before.chdata);
        const auto file = tt::parseSatellitesXml(tt::readWholeFile(xml).value_or(""));
        QVERIFY(file);
        // The expected result is computed from the same file, and it must fit in the transponder
        // table.
        const auto expected = tt::importTransponders(before.chdata, *file);
        QVERIFY(!expected.noRoom);

        f.files.path = xml;
        QAction* update = w.action(QString("update transponders from satellites.xml\u2026"));
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<tt::TransponderImportDialog*>(modal);
            QVERIFY(dialog);
            dialog->cancelButton()->click();
        });
        update->trigger();
        // Cancelling the review changes nothing.
        QCOMPARE(w.model().images(), before);

        QString added, changed;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::TransponderImportDialog*>(modal);
            QVERIFY(dialog);
            added = dialog->findChild<QLabel*>("transponders added:")->text();
            changed = dialog->findChild<QLabel*>("transponders changed:")->text();
            dialog->applyButton()->click();
        });
        update->trigger();
        QCOMPARE(added, QString("1"));
        QCOMPARE(changed, QString("1"));
        // Only the channel data takes the transponder changes; the index image is unchanged.
        QCOMPARE(w.model().images().chdata, expected.chdata);
        QCOMPARE(w.model().images().chidx, before.chidx);
        QVERIFY(w.model().modified());
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo update transponders"));
        w.undoAction()->trigger();
        // Undo gives back the downloaded images and clears the modified flag.
        QCOMPARE(w.model().images(), before);
        QVERIFY(!w.model().modified());
        QVERIFY(f.prompter.shown.empty());

        // Malformed XML names the file and the line; nothing changes.
        std::ofstream(xml) << "<satellites>\n<sat>\n</satellites>\n";
        update->trigger();
        // A parse error shows the file's path and the failing line with the parser's message.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"XML error!\n\n" + xml +
                                                              "\nLine 3: Start-end tags mismatch"});
        QCOMPARE(w.model().images(), before);
        QVERIFY(std::filesystem::exists(exported));
    }

    void aFullTransponderTableStillTakesTheChanges()
    {
        Fixture f("127.51.128.28");
        tt::MainWindow& w = *f.window;
        const tt::ChannelImages full = tt::makeSampleDatabase(5, true);
        // The sample built with the true flag fills the transponder table to its 3000 entries.
        QCOMPARE(tt::transponderTable(full.chdata).count(), 3000);
        const std::string ech = f.work.file("full.ech");
        QVERIFY(!tt::exportBackup(ech, full));
        f.files.path = ech;
        w.action("import data")->trigger();
        QVERIFY(w.model().hasMode());
        const tt::ChannelImages before = w.model().images();

        const std::string xml = f.work.file("satellites.xml");
        std::ofstream(xml) << newerList(before.chdata);
        const auto file = tt::parseSatellitesXml(tt::readWholeFile(xml).value_or(""));
        QVERIFY(file);
        // With the table full, only changes to existing transponders can be taken; this computes
        // that result for the same file.
        const auto changesOnly = tt::importTransponders(before.chdata, *file, std::nullopt,
                                                        tt::ImportScope::ChangesOnly);
        QCOMPARE(changesOnly.changed, 1);

        // The review opens with the room message; its Apply takes the change alone.
        f.files.path = xml;
        QString room, apply, added, skipped;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::TransponderImportDialog*>(modal);
            QVERIFY(dialog);
            room = dialog->roomMessage()->isVisibleTo(dialog) ? dialog->roomMessage()->text()
                                                              : QString();
            apply = dialog->applyButton()->text();
            added = dialog->findChild<QLabel*>("transponders added:")->text();
            skipped = dialog->findChild<QLabel*>("transponders skipped:")->text();
            dialog->applyButton()->click();
        });
        w.action(QString("update transponders from satellites.xml\u2026"))->trigger();
        // The review shows the room message with the limit, and its Apply button offers the
        // changes alone.
        QCOMPARE(room, QString("Max. no. of transponders reached!\n\nLimit : 3000"));
        QCOMPARE(apply, QString("Apply changes only"));
        QCOMPARE(added, QString("0"));
        // Nothing is added, and the skipped count is the one computed for changes only.
        QCOMPARE(skipped, QString::number(changesOnly.skipped));
        QVERIFY(f.prompter.shown.empty());
        QCOMPARE(w.model().images().chdata, changesOnly.chdata);
        QVERIFY(w.model().images().chdata != before.chdata);
        // The table stays at its full 3000 entries while the change itself is taken.
        QCOMPARE(tt::transponderTable(w.model().images().chdata).count(), 3000);
    }

    void duplicatesComparisonPrintAndExportOfTheList()
    {
        Fixture f("127.51.13.1");
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        const tt::ChannelImages downloaded = w.model().images();
        w.action(QString("Find duplicates\u2026"))->trigger();
        // The downloaded data has no duplicates, and finding none says so.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"No duplicates found."});
        f.prompter.shown.clear();

        // A backup with channel 0 twice: imported, compared with the download, then cleaned.
        const std::string original = f.work.file("original.ech");
        QVERIFY(!tt::exportBackup(original, downloaded));
        tt::ChannelImages twice = downloaded;
        const auto chans = tt::channelTable(twice.chdata);
        const int n = chans.count();
        // Copies channel 0's 64-byte record into slot n and raises the count, so the table ends
        // with a second copy of channel 0.
        std::copy_n(chans[0].data(), 64, chans[n].data());
        chans.setCount(n + 1);
        const std::string doubled = f.work.file("doubled.ech");
        QVERIFY(!tt::exportBackup(doubled, twice));
        f.files.path = doubled;
        w.action("import data")->trigger();
        QCOMPARE(w.model().images(), twice);

        QString report;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::ChangesDialog*>(modal);
            QVERIFY(dialog);
            report = dialog->report()->toPlainText();
            dialog->reject();
        });
        f.files.path = original;
        w.action(QString("compare with backup\u2026"))->trigger();
        // Compared with the original backup, the doubled data has one channel added, listed after
        // a blank line with "+ ".
        QVERIFY2(report.startsWith("channels added: 1\nchannels removed: 0\n"), qPrintable(report));
        QVERIFY2(report.contains("\n\n+ "), qPrintable(report));

        // Every copy with its name, its number as the TV list shows it and its user lists;
        // the copy at the end is ticked to stay.
        const bool radio = chans[0].isRadio();
        // The channel's kind picks which part of the user lists and which numbering, TV or radio,
        // to expect.
        const auto part = radio ? tt::ListPart::Radio : tt::ListPart::Tv;
        const QString kind = radio ? "radio" : "TV";
        int ofKind = 0;
        // The copy at the end is numbered by counting every channel of its kind from 0 to n.
        for (int p = 0; p <= n; ++p)
            ofKind += chans[p].isRadio() == radio ? 1 : 0;
        QString lists;
        // The user lists that hold position 0, as "1, 3"; "none" is expected when there are none.
        for (int k = 1; k <= 10; ++k) {
            const auto entries = tt::userList(twice.chidx, k).part(part).positions();
            if (std::find(entries.begin(), entries.end(), 0) != entries.end())
                lists += (lists.isEmpty() ? "" : ", ") + QString::number(k);
        }
        QList<QStringList> copies;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::DuplicatesDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->groups()->topLevelItemCount(), 1);
            QTreeWidgetItem* group = dialog->groups()->topLevelItem(0);
            for (int i = 0; i < group->childCount(); ++i) {
                QTreeWidgetItem* copy = group->child(i);
                copies << QStringList{copy->text(0), copy->text(1), copy->text(2),
                                      copy->checkState(0) == Qt::Checked ? "kept" : ""};
            }
            // Each group keeps exactly one copy: ticking the second unticks the first, and
            // unticking the only ticked copy is undone at once.
            group->child(1)->setCheckState(0, Qt::Checked);
            QCOMPARE(group->child(0)->checkState(0), Qt::Unchecked);
            group->child(1)->setCheckState(0, Qt::Unchecked); // one copy always stays
            QCOMPARE(group->child(1)->checkState(0), Qt::Checked);
            dialog->deleteButton()->click();
        });
        w.action(QString("Find duplicates\u2026"))->trigger();
        const QString name =
            QString::fromStdString(tt::decodeName(chans[0].name(), w.model().nameCharset()));
        // The first copy shows number 1 and its lists and comes ticked; the copy at the end has no
        // lists and is not ticked.
        QCOMPARE(copies,
                 (QList<QStringList>{{name, kind + " 1", lists.isEmpty() ? "none" : lists, "kept"},
                                     {name, QString("%1 %2").arg(kind).arg(ofKind), "none", ""}}));
        // The first copy went; the one at the end stayed, with the first one's list entries.
        const auto left = tt::channelTable(w.model().images().chdata);
        QCOMPARE(left.count(), n);
        // Deleting position 0 shifts every record down one, so position 0 now holds the old
        // channel 1 and position n - 1 holds the surviving copy.
        QVERIFY(std::equal(left[0].data(), left[0].data() + 64, chans[1].data()));
        QVERIFY(std::equal(left[n - 1].data(), left[n - 1].data() + 64, chans[0].data()));
        for (int k = 1; k <= 10; ++k) {
            const auto entries = tt::userList(w.model().images().chidx, k).part(part).positions();
            // The deleted copy's user-list entries now point to the kept copy at n - 1.
            QCOMPARE(std::find(entries.begin(), entries.end(), n - 1) != entries.end(),
                     lists.split(", ").contains(QString::number(k)));
        }
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo delete duplicates"));
        QVERIFY(w.model().modified());
        // The duplicate deletion is one undo step, which undo and redo take back and forth.
        w.undoAction()->trigger();
        QCOMPARE(w.model().images(), twice);
        w.redoAction()->trigger();

        // The print preview opens on the list shown.
        bool previewed = false;
        // Closing the preview returns from the print action; the flag shows which dialog opened.
        whenModal([&](QWidget* modal) {
            previewed = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
            modal->close();
        });
        w.action(QString("print channel list\u2026"))->trigger();
        QVERIFY(previewed);

        // The export: CSV or HTML by the extension.
        const QStringList rows = gridTexts(w.channelGrid());
        QVERIFY(!rows.isEmpty());
        // "  %4d    %s": the name starts at column 10.
        const QString firstName = rows[0].mid(10);
        f.prompter.shown.clear();
        const std::string csv = f.work.file("list.csv");
        f.files.path = csv;
        w.action(QString("export channel list\u2026"))->trigger();
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Data exported!\n\n" + csv});
        const QStringList lines =
            QString::fromStdString(tt::readWholeFile(csv).value_or("")).split('\n');
        // The CSV has a header line, one line per shown row and an empty string after the last
        // newline, so rows + 2 pieces.
        QCOMPARE(lines[0], QString("number,name,type,satellite,transponder,lock"));
        QCOMPARE(lines.size(), rows.size() + 2);
        // The first data line starts with number 1 and the name as shown.
        QVERIFY2(lines[1].startsWith("1," + firstName + ","), qPrintable(lines[1]));
        const std::string html = f.work.file("list.html");
        f.files.path = html;
        w.action(QString("export channel list\u2026"))->trigger();
        const QString page = QString::fromStdString(tt::readWholeFile(html).value_or(""));
        // The HTML is chosen by the extension; its heading names the category and entry shown, and
        // it has one <tr> per row plus one for the header.
        QVERIFY2(page.contains("<h1>SAT - All</h1>"), qPrintable(page.left(300)));
        QCOMPARE(page.count("<tr>"), rows.size() + 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
