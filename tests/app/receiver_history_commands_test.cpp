#include "app/backup_commands.h"
#include "app/channel_delete.h"
#include "app/channel_moves.h"
#include "app/history_commands.h"
#include "app/receiver_history.h"
#include "app/stb_commands.h"
#include "app/undo_commands.h"
#include "base/settings_store.h"
#include "channeldb/backup_file.h"
#include "channeldb/channel.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "sample_db/sample_database.h"
#include "stb_sim.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace tt {
namespace {

using Texts = std::vector<std::string>;
using test::quickLink;

std::vector<HistoryKind> kinds(const std::vector<HistoryEntry>& entries)
{
    std::vector<HistoryKind> out;
    for (const auto& e : entries)
        out.push_back(e.kind);
    return out;
}

ChannelImages entryImages(const HistoryEntry& entry)
{
    auto images = importBackup(entry.path);
    EXPECT_TRUE(images) << entry.path;
    return images ? *images : ChannelImages{};
}

// Notes, at each message box, how many entries the receiver's history holds then.
class HistoryWatch : public test::ScriptedPrompter
{
public:
    HistoryWatch(const ReceiverHistory& history, std::string address)
        : m_history(history), m_address(std::move(address))
    {
    }
    using ScriptedPrompter::information;
    using ScriptedPrompter::message;
    void message(const std::string& text) override
    {
        seen.push_back(m_history.list(m_address).size());
        ScriptedPrompter::message(text);
    }
    void information(const std::string& text) override
    {
        seen.push_back(m_history.list(m_address).size());
        ScriptedPrompter::information(text);
    }
    std::vector<std::size_t> seen;

private:
    const ReceiverHistory& m_history;
    std::string m_address;
};

// The window's model against a simulated receiver, with a history in a fresh folder.
class HistoryCommands : public ::testing::Test
{
protected:
    void startSim(const std::string& address, std::vector<sim::Fault> faults = {})
    {
        sim::SimOptions options;
        options.address = address;
        options.images = served;
        options.saveToDb = false;
        options.faults = std::move(faults);
        simulator = std::make_unique<sim::StbSim>(options);
        std::string error;
        ASSERT_TRUE(simulator->start(&error)) << error;
    }

    bool connect(const std::string& address)
    {
        prompter.addresses.push_back(address);
        return connectToStb(model, prompter, reachability, settings, quickLink(), &history);
    }

    UpdateStbOutcome update()
    {
        prompter.answers.push_back(true);
        return updateStb(model, prompter, reachability, settings, quickLink(), &history);
    }

    // One more channel: the one at position 0 deleted, as the user would.
    void deleteFirstChannel()
    {
        model.showMode(kModeTv);
        prompter.answers.push_back(true);
        ASSERT_TRUE(deleteSelectedChannels(model, prompter, {0}, 0));
        ASSERT_TRUE(model.modified());
    }

    ChannelImages served = makeSampleDatabase(3);
    test::TempDir folder;
    test::TempDir historyRoot;
    ReceiverHistory history{historyRoot.str(), HistoryLimits{}};
    MainWindowModel model{folder.str()};
    test::ScriptedPrompter prompter;
    test::FakeReachability reachability;
    MemorySettingsStore settings;
    std::unique_ptr<sim::StbSim> simulator;
};

TEST_F(HistoryCommands, DownloadUpdateAndReplacedChangesGoToTheHistory)
{
    const std::string address = "127.130.1.1";
    startSim(address);
    ASSERT_TRUE(connect(address));
    ASSERT_TRUE(connect(address)); // the same state: kept once
    auto entries = history.list(address);
    ASSERT_EQ(kinds(entries), std::vector<HistoryKind>{HistoryKind::Downloaded});
    EXPECT_EQ(entryImages(entries[0]), served);

    // Unsent changes that a download replaces are kept first.
    deleteFirstChannel();
    const ChannelImages unsent = model.images();
    ASSERT_TRUE(connect(address));
    entries = history.list(address);
    ASSERT_EQ(kinds(entries),
              (std::vector<HistoryKind>{HistoryKind::Downloaded, HistoryKind::Unsent,
                                        HistoryKind::Downloaded}));
    EXPECT_EQ(entryImages(entries[1]), unsent);

    // What "update STB" sent.
    deleteFirstChannel();
    const ChannelImages sent = model.images();
    const auto outcome = update();
    EXPECT_TRUE(outcome.sent);
    EXPECT_EQ(outcome.check, UpdateCheck::Verified);
    entries = history.list(address);
    ASSERT_EQ(entries[0].kind, HistoryKind::Sent);
    EXPECT_EQ(entryImages(entries[0]), sent);

    // An import over unsent changes keeps them too; the window's own database came from
    // this receiver.
    deleteFirstChannel();
    const ChannelImages beforeImport = model.images();
    const std::string backup = folder.file("other.ech");
    ASSERT_FALSE(exportBackup(backup, makeSampleDatabase(8)));
    ASSERT_TRUE(importData(model, backup, prompter, &history));
    entries = history.list(address);
    ASSERT_EQ(entries[0].kind, HistoryKind::Unsent);
    EXPECT_EQ(entryImages(entries[0]), beforeImport);
    // And unsent changes to an imported database go to "imported".
    deleteFirstChannel();
    ASSERT_TRUE(connect(address));
    const auto imported = history.list("");
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].kind, HistoryKind::Unsent);
    EXPECT_EQ(imported[0].receiver, "imported");
    EXPECT_EQ(prompter.texts(), (Texts{"Update STB"}));
}

TEST_F(HistoryCommands, AHistoryThatCannotBeWrittenCostsOnlyAMessage)
{
    const std::string address = "127.130.2.1";
    startSim(address);
    const std::string blocked = historyRoot.file("blocked");
    std::ofstream(localPath(blocked)) << "x";
    history = ReceiverHistory(blocked, HistoryLimits{});
    ASSERT_TRUE(connect(address));
    EXPECT_EQ(prompter.texts(), Texts{"History not saved!\n\n" + blocked + "/" + address});
    EXPECT_EQ(model.images(), served);
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_FALSE(model.modified());

    prompter.shown.clear();
    deleteFirstChannel();
    const auto outcome = update();
    EXPECT_TRUE(outcome.sent);
    EXPECT_EQ(prompter.texts(),
              (Texts{"History not saved!\n\n" + blocked + "/" + address, "Update STB"}));
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(simulator->images(), model.images());
}

TEST(HistoryVerify, TheUpdateIsCheckedByDownloadingItAgain)
{
    struct Case
    {
        const char* name;
        std::vector<sim::Fault> faults;
        const char* verifySetting;
        UpdateCheck check;
        bool modifiedAfter;
        std::vector<HistoryKind> history;
        // The file the warning names, when the receiver differs.
        const char* differing = "";
    };
    using K = HistoryKind;
    const Case cases[] = {
        {"stored as sent", {}, nullptr, UpdateCheck::Verified, false, {K::Sent}},
        {"stored with one byte changed",
         {sim::Fault::flipStored("SIG_SET_CHDATA", -100)},
         nullptr,
         UpdateCheck::Differs,
         true,
         {K::Downloaded, K::Sent},
         "chdata.dat"},
        {"stored with one byte of chidx.dat changed",
         {sim::Fault::flipStored("SIG_SET_CHINDEX", 100)},
         nullptr,
         UpdateCheck::Differs,
         true,
         {K::Downloaded, K::Sent},
         "chidx.dat"},
        // The check's list did not end with its end line, but the three files came back
        // equal: they are what counts.
        {"list without its end line",
         {sim::Fault::replaceReply("SIG_CHN_START",
                                   "SIG_SAT_LIST_START|1\nAstra:1:0\nxSIG_CHN_END")},
         nullptr,
         UpdateCheck::Verified,
         false,
         {K::Sent}},
        {"gone after the update",
         {sim::Fault::goneAfter("SIG_UPDATE_CHANNEL")},
         nullptr,
         UpdateCheck::CouldNotVerify,
         false,
         {K::Sent}},
        {"check turned off",
         {sim::Fault::flipStored("SIG_SET_CHDATA")},
         "0",
         UpdateCheck::NotChecked,
         false,
         {K::Sent}},
    };
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "127.130.10." + std::to_string(n++);
        sim::SimOptions options;
        options.address = address;
        options.images = makeSampleDatabase(4);
        options.saveToDb = false;
        options.faults = c.faults;
        sim::StbSim simulator(options);
        ASSERT_TRUE(simulator.start());
        test::TempDir folder;
        test::TempDir root;
        const ReceiverHistory history(root.str(), HistoryLimits{});
        MainWindowModel model(folder.str());
        model.images() = makeSampleDatabase(5);
        model.setAddress(address);
        model.showMode(kModeTv);
        model.setModified(true);
        MemorySettingsStore settings;
        if (c.verifySetting)
            settings.write(kVerifyUpdate, c.verifySetting);
        HistoryWatch prompter(history, address);
        prompter.answers = {true};
        test::FakeReachability reachability;
        const auto outcome =
            updateStb(model, prompter, reachability, settings, quickLink(), &history);
        EXPECT_TRUE(outcome.sent);
        // The update and its check leave the working folder as they found it.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.name;
        // Every state is kept before the first message: a session ended while it is open
        // loses nothing.
        EXPECT_EQ(prompter.seen,
                  std::vector<std::size_t>(prompter.texts().size(), c.history.size()));
        EXPECT_EQ(outcome.check, c.check);
        EXPECT_EQ(model.modified(), c.modifiedAfter);
        const auto entries = history.list(address);
        EXPECT_EQ(kinds(entries), c.history);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entryImages(entries.back()), model.images()); // what was sent
        // The check is one more download on a connection of its own; a receiver gone takes
        // none.
        const auto log = simulator.commandLog();
        const auto handshakes = std::count_if(log.begin(), log.end(), [](const std::string& s) {
            return s.starts_with("SIG_BACKUP_DATA_CHECK");
        });
        const bool checked = c.check == UpdateCheck::Verified || c.check == UpdateCheck::Differs;
        EXPECT_EQ(handshakes, checked ? 2 : 1);

        if (c.check == UpdateCheck::Differs) {
            // The warning names the counts and the file; the history holds what the
            // receiver has, as the receiver itself serves it.
            ASSERT_EQ(prompter.texts().size(), 1u);
            const std::string warning = prompter.texts()[0];
            EXPECT_EQ(warning.rfind("Receiver differs!\n\nchannels added: 0\n", 0), 0u) << warning;
            EXPECT_NE(warning.find("\n" + std::string(c.differing) + ": 1 byte differs"),
                      std::string::npos)
                << warning;
            const std::string other =
                c.differing == std::string("chdata.dat") ? "chidx.dat" : "chdata.dat";
            EXPECT_EQ(warning.find(other), std::string::npos) << warning;
            EXPECT_EQ(entryImages(entries.front()), simulator.images());
            EXPECT_NE(simulator.images(), model.images());
            // Both are named by the time of the update.
            EXPECT_EQ(entries.front().when, entries.back().when);
        } else {
            EXPECT_EQ(prompter.texts(), Texts{"Update STB"});
        }
    }
}

TEST_F(HistoryCommands, ARestoredEntryIsOneUndoStepAndGoesBackByteForByte)
{
    const std::string address = "127.130.3.1";
    startSim(address);
    ASSERT_TRUE(connect(address));
    const auto downloaded = history.list(address).at(0);
    deleteFirstChannel();
    deleteFirstChannel();
    ASSERT_EQ(update().check, UpdateCheck::Verified);
    ASSERT_NE(simulator->images(), served);

    model.showMode(kModeTv);
    const UndoView view = modelView(model);
    ASSERT_TRUE(restoreHistoryEntry(model, history, downloaded, prompter, view));
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.images(), served);
    EXPECT_EQ(model.undoStack().undoText(), "Undo restore");
    ASSERT_TRUE(undoChange(model));
    EXPECT_NE(model.images(), served);
    EXPECT_FALSE(model.modified()); // back to what the receiver holds
    ASSERT_TRUE(redoChange(model));
    EXPECT_TRUE(model.modified());

    // "update STB" sends it, and the receiver holds the entry's bytes again.
    const auto outcome = update();
    EXPECT_EQ(outcome.check, UpdateCheck::Verified);
    EXPECT_EQ(simulator->images(), entryImages(downloaded));
    EXPECT_EQ(buildBackup(simulator->images()), buildBackup(served));

    // Export writes the entry as a backup; delete removes it.
    const std::string exported = folder.file("exported.ech");
    ASSERT_TRUE(exportHistoryEntry(history, downloaded, exported, prompter));
    EXPECT_EQ(test::readFile(localPath(exported)), test::readFile(localPath(downloaded.path)));
    const auto count = history.list(address).size();
    // Delete asks first, and says when the entry is the receiver's newest of its kind.
    prompter.shown.clear();
    prompter.answers.push_back(false);
    EXPECT_FALSE(deleteHistoryEntries(history, {downloaded}, prompter));
    EXPECT_EQ(history.list(address).size(), count);
    const std::string question = "Delete this history entry?\n\n" + downloaded.when +
                                 ", downloaded from " + address +
                                 "\n\nIt is the newest state downloaded from this receiver.";
    EXPECT_EQ(prompter.allTexts(), Texts{question});
    prompter.answers.push_back(true);
    ASSERT_TRUE(deleteHistoryEntries(history, {downloaded}, prompter));
    EXPECT_EQ(history.list(address).size(), count - 1);
    // A missing entry cannot be restored: the import's own message.
    prompter.shown.clear();
    EXPECT_FALSE(restoreHistoryEntry(model, history, downloaded, prompter, view));
    EXPECT_EQ(prompter.texts(), Texts{"File open error!\n\n" + downloaded.path});
}

// A rescan brings a few channels the receiver did not have: the earlier state is the
// served one without them.
TEST_F(HistoryCommands, NewListsExactlyTheChannelsTheRescanBrought)
{
    const std::string address = "127.130.4.1";
    startSim(address);
    const std::vector<int> added = {3, 40, 41, 400, 1200, 1498};
    ChannelImages earlier = served;
    ASSERT_EQ(deleteChannels(earlier, added), static_cast<int>(added.size()));
    ASSERT_TRUE(history.save(address, HistoryKind::Sent, earlier));

    ASSERT_TRUE(connect(address));
    const auto table = channelTable(model.images().chdata);
    std::set<int> marked;
    for (int p = 0; p < table.count(); ++p) {
        if (model.isNewChannel(p))
            marked.insert(p);
    }
    EXPECT_EQ(marked, std::set<int>(added.begin(), added.end()));

    // "New" lists the TV ones in table order; radio mode its radio ones.
    for (const int mode : {kModeTv, kModeRadio}) {
        SCOPED_TRACE(mode);
        if (model.mode() != mode) {
            ASSERT_TRUE(model.modeButtonClicked(mode));
        }
        const auto& rows = model.categoryRows();
        ASSERT_EQ(rows.back(), "New");
        model.categoryClicked(static_cast<int>(rows.size()) - 1);
        EXPECT_EQ(model.focusedCategoryKind(), Category::New);
        std::vector<int> expected;
        for (const int p : added) {
            if (static_cast<int>(table[p].serviceType() % 2) == mode)
                expected.push_back(p);
        }
        std::vector<int> shown;
        for (const auto& entry : model.channelView())
            shown.push_back(entry.position);
        EXPECT_EQ(shown, expected);
        for (int r = 0; r < model.channelRowCount(); ++r)
            EXPECT_TRUE(model.channelRowIsNew(r));
    }

    // Moves and deletes work there as in "SAT"; the marks follow the channels.
    ASSERT_TRUE(model.modeButtonClicked(kModeTv));
    model.categoryClicked(static_cast<int>(model.categoryRows().size()) - 1);
    const int before = model.channelRowCount();
    ASSERT_GE(before, 2);
    EXPECT_TRUE(channelMoveKeysActive(model));
    const auto moved = moveChannelsTo(model, {1}, 0, 0);
    EXPECT_TRUE(moved.moved);
    prompter.answers.push_back(true);
    ASSERT_TRUE(deleteSelectedChannels(model, prompter, {0}, 0));
    EXPECT_EQ(model.channelRowCount(), before - 1);
    for (int r = 0; r < model.channelRowCount(); ++r)
        EXPECT_TRUE(model.isNewChannel(model.channelView()[static_cast<std::size_t>(r)].position));

    // The next download compares with this one: nothing new, no category.
    ASSERT_TRUE(connect(address));
    EXPECT_EQ(std::count(model.categoryRows().begin(), model.categoryRows().end(), "New"), 0);
}

// Only a download says what is new; a restore clears the tags (undo brings them back), and
// neither a restore nor an import tags anything.
TEST_F(HistoryCommands, ARestoreOrAnImportTagsNothingNew)
{
    const std::string address = "127.130.6.1";
    startSim(address);
    const std::vector<int> added = {3, 40, 1200};
    ChannelImages earlier = served;
    ASSERT_EQ(deleteChannels(earlier, added), static_cast<int>(added.size()));
    ASSERT_TRUE(history.save(address, HistoryKind::Sent, earlier));
    // A very different state of the same receiver.
    const auto other = history.save(address, HistoryKind::Unsent, makeSampleDatabase(8));
    ASSERT_TRUE(other && !other->empty());
    ASSERT_TRUE(connect(address));
    const auto newCount = [&] {
        int n = 0;
        for (int p = 0; p < channelTable(model.images().chdata).count(); ++p)
            n += model.isNewChannel(p) ? 1 : 0;
        return n;
    };
    const auto hasNew = [&] {
        return std::count(model.categoryRows().begin(), model.categoryRows().end(), "New") == 1;
    };
    ASSERT_EQ(newCount(), 3);
    ASSERT_TRUE(hasNew());

    HistoryEntry entry;
    for (const auto& e : history.list(address)) {
        if (e.kind == HistoryKind::Unsent)
            entry = e;
    }
    ASSERT_FALSE(entry.path.empty());
    ASSERT_TRUE(restoreHistoryEntry(model, history, entry, prompter, modelView(model)));
    EXPECT_EQ(newCount(), 0);
    EXPECT_FALSE(hasNew());
    ASSERT_TRUE(undoChange(model));
    EXPECT_EQ(newCount(), 3);
    EXPECT_TRUE(hasNew());
    ASSERT_TRUE(redoChange(model));
    EXPECT_EQ(newCount(), 0);
    EXPECT_FALSE(hasNew());

    // An import over a downloaded list tags nothing either.
    ASSERT_TRUE(connect(address));
    ASSERT_TRUE(importData(model, entry.path, prompter, &history));
    EXPECT_EQ(newCount(), 0);
    EXPECT_FALSE(hasNew());
}

// Deleting the last channels of "New" removes the category at once and shows "SAT".
TEST_F(HistoryCommands, AnEmptiedNewGoesAndSatIsShown)
{
    const std::string address = "127.130.7.1";
    startSim(address);
    ChannelImages earlier = served;
    ASSERT_EQ(deleteChannels(earlier, {3, 40, 41, 400, 1200, 1498}), 6);
    ASSERT_TRUE(history.save(address, HistoryKind::Sent, earlier));
    ASSERT_TRUE(connect(address));
    const int newRow = static_cast<int>(model.categoryRows().size()) - 1;
    ASSERT_EQ(model.categoryRows().back(), "New");
    model.categoryClicked(newRow);
    std::vector<int> rows;
    for (int r = 0; r < model.channelRowCount(); ++r)
        rows.push_back(r);
    ASSERT_FALSE(rows.empty());
    prompter.answers.push_back(true);
    ASSERT_TRUE(deleteSelectedChannels(model, prompter, rows, 0));
    EXPECT_EQ(std::count(model.categoryRows().begin(), model.categoryRows().end(), "New"), 0);
    EXPECT_EQ(model.focusedCategoryKind(), Category::Sat);
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 0);
    EXPECT_GT(model.channelRowCount(), 0);
}

TEST_F(HistoryCommands, NoHistoryMeansNoNewCategory)
{
    const std::string address = "127.130.5.1";
    startSim(address);
    prompter.addresses.push_back(address);
    ASSERT_TRUE(connectToStb(model, prompter, reachability, settings, quickLink()));
    EXPECT_EQ(model.categoryRows(), (Texts{"SAT", "User", "A-Z", "FTA/CAS", "SD/HD"}));
    prompter.addresses.push_back(address);
    ASSERT_TRUE(connect(address));
    EXPECT_EQ(model.categoryRows(), (Texts{"SAT", "User", "A-Z", "FTA/CAS", "SD/HD"}));
}

} // namespace
} // namespace tt
