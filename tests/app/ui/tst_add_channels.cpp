/*
 * Drives the main window's "Add channels from backup…" flow from start to end against an
 * in-process simulated receiver. Lists builds a full sample database and a copy with a fixed set
 * of channels removed. Fixture starts a receiver serving one of them, wires the window to scripted
 * fakes and temporary folders, and downloads through "connect to STB". Each test arms whenModal
 * with a callback that drives the AddChannelsDialog (or the HistoryDialog) once it opens, triggers
 * the action, and then checks the model's images, the undo action and the prompter's messages.
 * cleanup calls forgetModalActions after each test.
 */
#include "app/receiver_history.h"
#include "app/ui/add_channels_dialog.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/history_dialog.h"
#include "app/ui/main_window.h"
#include "base/conversions.h"
#include "base/settings_store.h"
#include "base/text_search.h"
#include "channeldb/backup_file.h"
#include "channeldb/channel_addition.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/sat_list_rebuild.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/ui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// Every chooser returns the same `path`, so a test chooses the backup to open or save by setting
// it before it triggers an action; while `path` is unset each chooser returns an empty optional.
class ScriptedFiles : public tt::BackupFileChooser
{
public:
    std::optional<std::string> chooseSavePath(const std::string&) override { return path; }
    std::optional<std::string> chooseOpenPath(const std::string&) override { return path; }
    std::optional<std::string> chooseXmlSavePath(const std::string&) override { return path; }
    std::optional<std::string> chooseXmlOpenPath(const std::string&) override { return path; }
    std::optional<std::string> chooseListSavePath(const std::string&) override { return path; }
    std::optional<std::string> path;
};

// Charset for decoding names, passed to decodeName and findMissingChannels so that names compare
// the way the dialog decodes them.
constexpr tt::NameCharset kSet = tt::NameCharset::Iso8859_1;

// The sample database, and the same with some channels gone: the receiver serves the
// second, a backup holds the first.
struct Lists
{
    tt::ChannelImages original = tt::makeSampleDatabase(3);
    // Sorted positions in original's channel table with no duplicates; its size is the missing
    // count every test expects the dialog to show.
    std::vector<int> deleted;
    // original with `deleted` removed; most tests have the receiver serve this image.
    tt::ChannelImages reduced;

    Lists()
    {
        // The first two of list 1's TV part, a radio channel and a few more.
        const auto tv = tt::userList(original.chidx, 1).tv().positions();
        // This is a std::set, so a TV position that equals 5, 17, 40, 41 or the radio channel
        // found below is kept only once, and `deleted` can then hold fewer than seven entries.
        std::set<int> chosen = {tv.at(0), tv.at(1), 5, 17, 40, 41};
        const auto channels = tt::channelTable(original.chdata);
        // Only the radio channel with the lowest table position is added, because the break ends
        // the scan after the first match.
        for (int p = 0; p < channels.count(); ++p) {
            if (channels[p].isRadio()) {
                chosen.insert(p);
                break;
            }
        }
        // Copied from the set, so deleteChannels gets the positions in ascending order.
        deleted.assign(chosen.begin(), chosen.end());
        // reduced starts as a full copy, and deleteChannels then edits only that copy in place,
        // which leaves original untouched for the backups.
        reduced = original;
        tt::deleteChannels(reduced, deleted);
    }
};

// The window against an in-process receiver serving `served`, with a history of its own.
struct Fixture
{
    Fixture(const std::string& address, const tt::ChannelImages& served) : simAddress(address)
    {
        tt::sim::SimOptions options;
        options.address = address;
        options.images = served;
        options.saveToDb = false;
        sim = std::make_unique<tt::sim::StbSim>(options);
        // The constructor goes on even if start fails, so every test checks `started` with QVERIFY
        // before it relies on the receiver.
        started = sim->start();
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.files = &files;
        ports.workingFolder = work.str();
        ports.historyFolder = historyRoot.str();
        // Three-second receive limit for the window's link to the simulated receiver.
        ports.link.receiveLimit = std::chrono::milliseconds(3000);
        window = std::make_unique<tt::MainWindow>(ports);
        window->show();
    }

    // Queues the receiver's address as the prompter's next answer for the question that "connect
    // to STB" asks. The result is whether the model has a mode afterwards, which the tests treat
    // as a finished download.
    bool download()
    {
        prompter.addresses.push_back(simAddress);
        window->action("connect to STB")->trigger();
        return window->model().hasMode();
    }

    std::string simAddress;
    TempDir work;
    TempDir historyRoot;
    tt::MemorySettingsStore settings;
    tt::test::FakeReachability reachability;
    ScriptedPrompter prompter;
    tt::test::FakePlayerLauncher player;
    ScriptedFiles files;
    std::unique_ptr<tt::sim::StbSim> sim;
    bool started = false;
    // Declared last, so it is destroyed first: before `files`, whose address its ports hold, and
    // before the other fakes and folders passed to it.
    std::unique_ptr<tt::MainWindow> window;
};

// Counts only the top-level rows that are not hidden, which is what the find filter leaves in
// view; child rows are not counted.
int shownRows(QTreeWidget* list)
{
    int shown = 0;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        shown += list->topLevelItem(r)->isHidden() ? 0 : 1;
    return shown;
}

// Removes every '&' so that an action text with a keyboard mnemonic compares equal to the plain
// text; a literal '&' is removed as well.
QString withoutMnemonic(QString text)
{
    return text.remove('&');
}

} // namespace

class TestAddChannels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { tt::test::forgetModalActions(); }

    void countsTicksFindAndAddAsOneStep()
    {
        const Lists lists;
        Fixture f("127.51.39.1", lists.reduced);
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        QCOMPARE(w.model().images(), lists.reduced);
        // Forgets the prompts shown during the download, so the empty() check further down sees
        // only what the addition showed.
        f.prompter.shown.clear();
        const std::string backup = f.work.file("before-reset.ech");
        // The test continues only if exportBackup's result is false.
        QVERIFY(!tt::exportBackup(backup, lists.original));
        f.files.path = backup;
        QAction* add = w.action(QString("Add channels from backup\u2026"));
        QVERIFY(add && add->isEnabled());

        // Cancel changes nothing.
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<tt::AddChannelsDialog*>(modal);
            QVERIFY(dialog);
            // Cancelling must leave the model exactly as it was downloaded.
            dialog->cancelButton()->click();
        });
        // trigger returns only after the modal dialog has closed, and the armed callback has run
        // inside it, so the model can be checked right after.
        add->trigger();
        QCOMPARE(w.model().images(), lists.reduced);

        // The names of the deleted channels, as the dialog shows them.
        const auto channels = tt::channelTable(lists.original.chdata);
        std::vector<std::string> names;
        for (const int p : lists.deleted)
            names.push_back(tt::decodeName(channels[p].name(), kSet));
        // The query is the first three characters of the first deleted name. `matching` is the
        // number of deleted names the same matcher accepts, which is the row count the find field
        // should leave in view.
        const std::string query = names.front().substr(0, 3);
        int matching = 0;
        const tt::TextMatcher matcher(query);
        for (const auto& name : names)
            matching += matcher.matches(name) ? 1 : 0;
        const int n = static_cast<int>(lists.deleted.size());

        QStringList counts;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::AddChannelsDialog*>(modal);
            QVERIFY(dialog);
            const auto record = [&] {
                // Each snapshot reads missing/ticked/fit from the three labels; five snapshots are
                // taken, in the order the expected list below gives them.
                counts << dialog->missingCount()->text() + "/" + dialog->tickedCount()->text() +
                              "/" + dialog->fitCount()->text();
            };
            record();
            QVERIFY(!dialog->addButton()->isEnabled());
            QCOMPARE(dialog->list()->topLevelItemCount(), n);
            QVERIFY(dialog->userListsBox()->isChecked());
            // Find as you type, then "Tick all" ticks the rows shown.
            QTest::keyClicks(dialog->findEdit(), QString::fromStdString(query));
            QCOMPARE(shownRows(dialog->list()), matching);
            dialog->tickAllButton()->click();
            record();
            // Clearing the field shows every row again, but the ticks stay on only the filtered
            // rows until Tick none.
            dialog->findEdit()->clear();
            QCOMPARE(shownRows(dialog->list()), n);
            dialog->tickNoneButton()->click();
            record();
            // After Tick all every row is ticked; this state is not recorded, and the next
            // snapshot has one row unticked by hand.
            dialog->tickAllButton()->click();
            // One row unticked by hand, and ticked again.
            QTreeWidgetItem* first = dialog->list()->topLevelItem(0);
            first->setCheckState(0, Qt::Unchecked);
            record();
            first->setCheckState(0, Qt::Checked);
            record();
            // With room for every channel, no limit text is shown.
            QVERIFY(!dialog->limitText()->isVisible());
            QVERIFY(dialog->addButton()->isEnabled());
            dialog->addButton()->click();
        });
        add->trigger();
        const QString all = QString::number(n);
        const QString some = QString::number(matching);
        // For example, with n = 7 and matching = 2 the snapshots are 7/0/0, 7/2/2, 7/0/0, 7/6/6
        // and 7/7/7; fit equals ticked each time because no limit comes near.
        QCOMPARE(counts,
                 QStringList({all + "/0/0", all + "/" + some + "/" + some, all + "/0/0",
                              all + "/" + QString::number(n - 1) + "/" + QString::number(n - 1),
                              all + "/" + all + "/" + all}));
        // A successful addition shows no prompt at all.
        QVERIFY(f.prompter.shown.empty());

        // Exactly the deleted channels came back, with their user list entries.
        const tt::ChannelImages added = w.model().images();
        // The same channel count as the original, and no original channel missing, means every
        // deleted channel came back once.
        QCOMPARE(tt::channelTable(added.chdata).count(), channels.count());
        QVERIFY(tt::findMissingChannels(added, lists.original, kSet).empty());
        QCOMPARE(tt::userList(added.chidx, 1).tv().count(),
                 tt::userList(lists.original.chidx, 1).tv().count());
        QVERIFY(w.model().modified());
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo add channels"));

        // "Update STB?" lists them as added.
        f.prompter.answers.push_back(false);
        w.action("update STB")->trigger();
        QCOMPARE(f.prompter.details.size(), std::size_t{1});
        const std::string& details = f.prompter.details.front();
        // The details must hold the count line and, for each name, a line that starts with "+ ",
        // the name and " (".
        QVERIFY2(details.find(tt::format("channels added: %d\n", n)) != std::string::npos,
                 details.c_str());
        for (const auto& name : names)
            QVERIFY2(details.find("\n+ " + name + " (") != std::string::npos, name.c_str());

        // Undo and redo, byte for byte.
        w.undoAction()->trigger();
        QCOMPARE(w.model().images(), lists.reduced);
        w.redoAction()->trigger();
        QCOMPARE(w.model().images(), added);
    }

    void aLimitStopsTheWholeAddition()
    {
        const Lists lists;
        tt::ChannelImages full = lists.reduced;
        // A TV part of list 1 that holds 6000 entries leaves no room for more, while the channel
        // table still has space.
        tt::userList(full.chidx, 1).tv().setCount(6000);
        Fixture f("127.51.39.2", full);
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        const std::string backup = f.work.file("before-reset.ech");
        QVERIFY(!tt::exportBackup(backup, lists.original));
        f.files.path = backup;
        const int n = static_cast<int>(lists.deleted.size());

        QString limit, withoutLists;
        int fitting = -1;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::AddChannelsDialog*>(modal);
            QVERIFY(dialog);
            dialog->tickAllButton()->click();
            // Read with user lists on: fewer than all the ticked channels fit, and the limit is
            // named.
            fitting = dialog->fitCount()->text().toInt();
            limit = dialog->limitText()->text();
            // Without user lists no list limit applies, so all n channels fit and the limit text
            // becomes empty.
            dialog->userListsBox()->setChecked(false);
            withoutLists = dialog->fitCount()->text();
            QVERIFY(dialog->limitText()->text().isEmpty());
            // Turned back on before Add, so the addition meets the limit. The prompter then shows
            // the same text once, and the model stays as downloaded and unmodified.
            dialog->userListsBox()->setChecked(true);
            dialog->addButton()->click();
        });
        w.action(QString("Add channels from backup\u2026"))->trigger();
        QVERIFY(fitting >= 0 && fitting < n);
        QCOMPARE(limit, QString("Max. 6000 TV channels!"));
        QCOMPARE(withoutLists, QString::number(n));
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Max. 6000 TV channels!"});
        QCOMPARE(w.model().images(), full);
        QVERIFY(!w.model().modified());
        // Either there is no undo step, or the top one is not the addition.
        QVERIFY(!w.undoAction()->isEnabled() ||
                withoutMnemonic(w.undoAction()->text()) != QString("Undo add channels"));
    }

    // Every limit, as the list shown would overflow it: the dialog counts what fits and
    // names the limit, Add shows it and changes nothing.
    void eachLimitIsNamedAndAddChangesNothing()
    {
        const Lists lists;
        // Position of the first satellite record. The satellites case moves every satellite at
        // this position off it, so the backup's channels on that position need a new satellite.
        const std::uint16_t position = tt::satelliteTable(lists.original.chdata)[0].position();
        struct Case
        {
            const char* what;
            std::function<void(tt::ChannelImages&)> fill;
            QString message;
        };
        const std::vector<Case> cases = {
            {"channels",
             [](tt::ChannelImages& db) {
                 const auto channels = tt::channelTable(db.chdata);
                 // Zeroes the records from the current count up to position 9998 and sets the
                 // count to 9998, one short of the 9999 limit in the message, so the deleted
                 // channels cannot all fit.
                 std::fill(channels[channels.count()].data(), channels[9998].data(), 0);
                 channels.setCount(9998);
             },
             "Max. no. of channels in a list reached!\n\nLimit : 9999"},
            {"transponders",
             [](tt::ChannelImages& db) {
                 // Every transponder retuned out of reach: each channel needs its own back.
                 const auto tps = tt::transponderTable(db.chdata);
                 for (int t = 0; t < tps.count(); ++t)
                     tps[t].setFrequency(static_cast<std::uint16_t>(tps[t].frequency() + 7));
                 tps.setCount(3000);
             },
             "Max. no. of transponders reached!\n\nLimit : 3000"},
            {"satellites",
             [position](tt::ChannelImages& db) {
                 const auto sats = tt::satelliteTable(db.chdata);
                 for (int s = 0; s < sats.count(); ++s) {
                     if (sats[s].position() == position)
                         sats[s].setPosition(static_cast<std::uint16_t>(position + 1));
                 }
                 // 300 satellites is the limit in the message, so no new satellite can be added.
                 sats.setCount(300);
             },
             "Max. no. of satellites reached!\n\nLimit : 300"},
            {"user list",
             [](tt::ChannelImages& db) { tt::userList(db.chidx, 1).tv().setCount(6000); },
             "Max. 6000 TV channels!"},
        };
        // One backup of the original serves every case. Each case builds its own window with fresh
        // fakes and loads `current` straight into the model, without a receiver.
        const std::string backup = m_work.file("original.ech");
        QVERIFY(!tt::exportBackup(backup, lists.original));
        for (const Case& c : cases) {
            tt::ChannelImages current = lists.reduced;
            c.fill(current);
            tt::MemorySettingsStore settings;
            tt::test::FakeReachability reachability;
            ScriptedPrompter prompter;
            tt::test::FakePlayerLauncher player;
            ScriptedFiles files;
            files.path = backup;
            tt::MainWindowPorts ports(settings, reachability, prompter, player);
            ports.files = &files;
            ports.workingFolder = m_work.str();
            tt::MainWindow w(ports);
            w.model().images() = current;
            // Because the model is filled directly, the satellite list is rebuilt from the images
            // and a mode is set, and refillAll shows the data before the action runs.
            w.model().satList() = tt::rebuildSatList(current);
            w.model().showMode(tt::kModeTv);
            w.refillAll();
            w.show();

            QString shown;
            int ticked = -1, fitting = -1;
            whenModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<tt::AddChannelsDialog*>(modal);
                QVERIFY(dialog);
                dialog->tickAllButton()->click();
                ticked = dialog->tickedCount()->text().toInt();
                fitting = dialog->fitCount()->text().toInt();
                shown = dialog->limitText()->text();
                dialog->addButton()->click();
            });
            w.action(QString("Add channels from backup\u2026"))->trigger();
            // Some channels are ticked and fewer of them fit, so the dialog saw the limit before
            // Add was clicked.
            QVERIFY2(ticked > 0 && fitting < ticked, c.what);
            QCOMPARE(shown, c.message);
            QCOMPARE(prompter.texts(), std::vector<std::string>{c.message.toStdString()});
            // Add shows the message once and leaves `current` untouched. Undo stays disabled
            // because this window has no earlier change.
            QVERIFY2(w.model().images() == current, c.what);
            QVERIFY2(!w.undoAction()->isEnabled(), c.what);
        }
    }

    void aHistoryEntryGivesItsChannelsBack()
    {
        const Lists lists;
        // Here the receiver serves the full list, so the download's History entry holds every
        // channel.
        Fixture f("127.51.39.3", lists.original);
        QVERIFY(f.started);
        tt::MainWindow& w = *f.window;
        QVERIFY(f.download());
        // The channels deleted in the window; the entry of the download still has them.
        const std::string reducedPath = f.work.file("reduced.ech");
        QVERIFY(!tt::exportBackup(reducedPath, lists.reduced));
        f.files.path = reducedPath;
        // Importing the reduced backup deletes the channels in the window, and the History keeps
        // the download's entry unchanged.
        w.action("import data")->trigger();
        QCOMPARE(w.model().images(), lists.reduced);
        f.prompter.shown.clear();

        int missing = -1;
        whenModal([&](QWidget* modal) {
            auto* history = qobject_cast<tt::HistoryDialog*>(modal);
            QVERIFY(history);
            // The entry of the download: the one with every channel.
            const QString count = QString::number(tt::channelTable(lists.original.chdata).count());
            QTreeWidgetItem* entry = nullptr;
            for (int r = 0; r < history->list()->topLevelItemCount(); ++r) {
                if (history->list()->topLevelItem(r)->text(3) == count)
                    entry = history->list()->topLevelItem(r);
            }
            QVERIFY(entry);
            history->list()->setCurrentItem(entry);
            QVERIFY(history->addChannelsButton()->isEnabled());
            // Armed inside the history callback, so it catches the add dialog that the History
            // button opens while the History dialog is still modal.
            whenModal([&](QWidget* inner) {
                auto* dialog = qobject_cast<tt::AddChannelsDialog*>(inner);
                QVERIFY(dialog);
                missing = dialog->missingCount()->text().toInt();
                dialog->tickAllButton()->click();
                dialog->addButton()->click();
            });
            history->addChannelsButton()->click();
        });
        w.action(QString("History\u2026"))->trigger();
        // The entry is missing exactly the deleted channels, and after the addition none of the
        // original's channels is missing.
        QCOMPARE(missing, static_cast<int>(lists.deleted.size()));
        QVERIFY(tt::findMissingChannels(w.model().images(), lists.original, kSet).empty());
        QCOMPARE(withoutMnemonic(w.undoAction()->text()), QString("Undo add channels"));
    }

private:
    TempDir m_work;
};

QTEST_MAIN(TestAddChannels)
#include "tst_add_channels.moc"
