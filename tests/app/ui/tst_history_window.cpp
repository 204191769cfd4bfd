/*
 * Tests the main window's history dialog and its receiver status label against a receiver
 * simulator running in-process at a loopback address. The fixture starts the simulator serving a
 * sample database. It connects the window to scripted fakes for prompts, settings, reachability,
 * the player and file choice, and points the working and history folders at temporary directories.
 * A test saves history entries directly, downloads through the window, then drives the history
 * dialog, the update command, undo and accessibility actions. It checks the model, status label,
 * grids and prompts. Each fixture is given an address that no other test uses.
 */
#include "app/receiver_history.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/history_dialog.h"
#include "app/ui/main_window.h"
#include "base/settings_store.h"
#include "channeldb/backup_file.h"
#include "channeldb/delete_channels.h"
#include "grid/grid_accessible.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/ui_support.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using tt::test::gridTexts;
using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// Answers every file chooser with the same scripted path; until a test sets path, each returns an
// empty optional.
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

// The window with a history of its own, against an in-process receiver.
struct Fixture
{
    // Starts the simulator before building the window; started records whether start succeeded,
    // and each test checks it first.
    explicit Fixture(const std::string& address, std::vector<tt::sim::Fault> faults = {})
        : simAddress(address)
    {
        tt::sim::SimOptions options;
        options.address = address;
        options.images = served;
        options.saveToDb = false;
        options.faults = std::move(faults);
        sim = std::make_unique<tt::sim::StbSim>(options);
        started = sim->start();
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.files = &files;
        ports.workingFolder = work.str();
        ports.historyFolder = historyRoot.str();
        // Gives the window's link a receive limit of 3000 ms.
        ports.link.receiveLimit = std::chrono::milliseconds(3000);
        window = std::make_unique<tt::MainWindow>(ports);
        window->show();
    }

    // Queues the simulator's address as the prompter's answer, then connects; a model that has a
    // mode counts as a successful download.
    bool download()
    {
        prompter.addresses.push_back(simAddress);
        window->action("connect to STB")->trigger();
        return window->model().hasMode();
    }

    // A second view of the history folder the window writes to, so tests can save and list entries
    // outside the window.
    tt::ReceiverHistory history() const { return {historyRoot.str(), {}}; }

    std::string simAddress;
    // The images the simulator serves, initialised before the constructor body copies them into
    // the options.
    tt::ChannelImages served = tt::makeSampleDatabase(3);
    TempDir work;
    TempDir historyRoot;
    tt::MemorySettingsStore settings;
    tt::test::FakeReachability reachability;
    ScriptedPrompter prompter;
    tt::test::FakePlayerLauncher player;
    ScriptedFiles files;
    std::unique_ptr<tt::sim::StbSim> sim;
    bool started = false;
    // Declared last so it is destroyed first, before the simulator and the fakes it was given.
    std::unique_ptr<tt::MainWindow> window;
};

// Returns a copy of the images with the given positions deleted; the caller's images stay
// unchanged.
tt::ChannelImages withoutChannels(tt::ChannelImages images, const std::vector<int>& positions)
{
    tt::deleteChannels(images, positions);
    return images;
}

QStringList rowTexts(QTreeWidget* list, int row)
{
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts << list->topLevelItem(row)->text(c);
    return texts;
}

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    // Drops modal handlers left over by a test, so they cannot act on the next test's modals.
    void cleanup() { tt::test::forgetModalActions(); }

    void listsEntriesNewestFirstAndActsOnTheChosenOne()
    {
        Fixture f("127.132.1.1");
        QVERIFY(f.started);
        // An entry with two fewer channels, sent at a fixed past time, so it lists as the oldest
        // once the download adds its own entry.
        const auto earlier = withoutChannels(f.served, {0, 1});
        QVERIFY(f.history().save("127.132.1.1", tt::HistoryKind::Sent, earlier,
                                 std::chrono::system_clock::from_time_t(1'700'000'000)));
        QVERIFY(f.download());

        // The model changes so that compare has something to show.
        const auto entries = f.history().listAll();
        QCOMPARE(entries.size(), std::size_t(2));

        bool checked = false;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<tt::HistoryDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("History"));
            QTreeWidget* list = dialog->list();
            QCOMPARE(list->topLevelItemCount(), 2);
            // Column 5 compares an entry with the one below it. The download has the two channels
            // the earlier entry lacks, and the oldest entry has nothing before it, so its cell is
            // empty.
            QCOMPARE(list->headerItem()->text(5), QStringLiteral("Changes from the entry before"));
            const QStringList newest = rowTexts(list, 0);
            QCOMPARE(newest[0], QString::fromStdString(entries[0].when));
            QCOMPARE(newest[1], QStringLiteral("127.132.1.1"));
            QCOMPARE(newest[2], QStringLiteral("downloaded"));
            QCOMPARE(newest[3], QString::number(entries[0].channels));
            QCOMPARE(newest[5], QStringLiteral("channels added: 2"));
            const QStringList oldest = rowTexts(list, 1);
            QCOMPARE(oldest[2], QStringLiteral("sent"));
            // The oldest entry's count is the newest's minus the two deleted channels.
            QCOMPARE(oldest[3], QString::number(entries[0].channels - 2));
            QCOMPARE(oldest[5], QString());

            // Compare with current: the compare window with its report.
            list->setCurrentItem(list->topLevelItem(1));
            QString report;
            whenModal([&](QWidget* c) {
                auto* changes = qobject_cast<tt::ChangesDialog*>(c);
                QVERIFY(changes);
                report = changes->report()->toPlainText();
                changes->reject();
            });
            // Compares entry 1 with the current images, which hold all served channels, so two
            // show as added.
            dialog->compareButton()->click();
            QVERIFY(report.startsWith(QStringLiteral("channels added: 2\n")));

            // Export writes the entry as it is.
            f.files.path = f.work.file("exported.ech");
            dialog->exportButton()->click();
            // The exported file has the same bytes as the entry's stored file.
            QCOMPARE(tt::test::readFile(tt::localPath(*f.files.path)),
                     tt::test::readFile(tt::localPath(entries[1].path)));

            // Restore closes the window with the entry shown, as one undo step.
            dialog->restoreButton()->click();
            checked = true;
        });
        f.window->action("History\u2026")->trigger();
        QVERIFY(checked);
        // Restore puts entry 1's images into the model, marks it modified and adds one undo step
        // named after the restore.
        QCOMPARE(f.window->model().images(), earlier);
        QVERIFY(f.window->model().modified());
        QCOMPARE(f.window->undoAction()->text(), QStringLiteral("&Undo restore"));
        // So far, the export confirmation is the only prompt.
        QCOMPARE(f.prompter.texts(),
                 std::vector<std::string>{"Data exported!\n\n" + *f.files.path});

        // Delete asks first; No keeps the entry, Yes takes it out of the list and the folder.
        f.prompter.shown.clear();
        // The first delete is answered No, the second Yes.
        f.prompter.answers = {false, true};
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<tt::HistoryDialog*>(w);
            QVERIFY(dialog);
            dialog->list()->setCurrentItem(dialog->list()->topLevelItem(0));
            dialog->deleteButton()->click();
            QCOMPARE(dialog->list()->topLevelItemCount(), 2);
            dialog->deleteButton()->click();
            QCOMPARE(dialog->list()->topLevelItemCount(), 1);
            dialog->reject();
        });
        f.window->action("History\u2026")->trigger();
        // The deleted entry is also gone from the folder, and both delete questions appeared as
        // prompts.
        QCOMPARE(f.history().listAll().size(), std::size_t(1));
        QCOMPARE(f.prompter.allTexts().size(), std::size_t(2));
        QVERIFY(f.prompter.allTexts()[0].starts_with("Delete this history entry?\n\n"));
    }

    void theStatusBarSaysWhatTheCheckFound()
    {
        struct Case
        {
            const char* address;
            std::vector<tt::sim::Fault> faults;
            QString status;
            std::string firstText;
        };
        // Each case gives an address, simulator faults, the expected status text and the start of
        // the first prompt. Without a fault the status reads verified, the second case reads could
        // not verify, and the third shows no status and opens with a warning.
        const Case cases[] = {
            {"127.132.2.1", {}, QStringLiteral("Receiver verified"), "Update STB"},
            {"127.132.2.2",
             {tt::sim::Fault::goneAfter("SIG_UPDATE_CHANNEL")},
             QStringLiteral("Could not verify"),
             "Update STB"},
            {"127.132.2.3",
             {tt::sim::Fault::flipStored("SIG_SET_MENUDATA", 100)},
             QString(),
             "Receiver differs!"},
        };
        for (const auto& c : cases) {
            Fixture f(c.address, c.faults);
            QVERIFY(f.started);
            QVERIFY(f.download());
            QVERIFY(f.window->statusLabel()->text().isEmpty());
            // Marked modified beforehand, so the last check can see whether the update clears the
            // flag; the true answer confirms the update.
            f.window->model().setModified(true);
            f.prompter.shown.clear();
            f.prompter.answers = {true};
            f.window->action("update STB")->trigger();
            // A label of its own: what a screen reader reads is the text shown.
            QCOMPARE(f.window->statusLabel()->text(), c.status);
            QCOMPARE(f.window->statusLabel()->accessibleName(), c.status);
            QVERIFY(!f.prompter.texts().empty());
            QVERIFY(f.prompter.texts()[0].starts_with(c.firstText));
            // Verified and unverifiable updates clear the modified flag, while a receiver that
            // differs leaves it set.
            QCOMPARE(f.window->model().modified(), c.status.isEmpty());
        }
    }

    // The status speaks of what the receiver was checked to hold: an edit, an undo back to
    // an earlier list, or a download ends it.
    void theStatusGoesWhenTheListIsNoLongerWhatWasChecked()
    {
        Fixture f("127.132.2.9");
        QVERIFY(f.started);
        QVERIFY(f.download());
        // Confirms an update and expects the verified status; called after each change below to
        // set the status again.
        const auto verify = [&] {
            f.window->model().setModified(true);
            f.prompter.answers = {true};
            f.window->action("update STB")->trigger();
            QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Receiver verified"));
        };
        verify();
        // An edit: one channel deleted.
        tt::test::clickRow(f.window->channelGrid(), 0);
        f.prompter.answers = {true};
        QTest::keyClick(f.window->channelGrid(), Qt::Key_Delete);
        QVERIFY(f.window->model().modified());
        QCOMPARE(f.window->statusLabel()->text(), QString());
        verify();
        // Undo brings back the list from before the delete rather than the one just verified, so
        // the status clears.
        f.window->undoAction()->trigger();
        QCOMPARE(f.window->statusLabel()->text(), QString());
        verify();
        QVERIFY(f.download());
        QCOMPARE(f.window->statusLabel()->text(), QString());
    }

    // A screen reader's "Toggle" on a mode button does what a click does.
    void theModeButtonsToggleLikeAClick()
    {
        Fixture f("127.132.2.10");
        QVERIFY(f.started);
        QVERIFY(f.download());
        QCOMPARE(f.window->model().mode(), tt::kModeTv);
        // Checks that the button offers the accessible toggle action, then triggers it.
        const auto toggle = [](QWidget* button) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            QVERIFY(a && a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        };
        // Toggling the radio button switches the model to radio mode and unchecks TV; toggling TV
        // switches back.
        toggle(f.window->radioButton());
        QCOMPARE(f.window->model().mode(), tt::kModeRadio);
        QVERIFY(f.window->radioButton()->isChecked());
        QVERIFY(!f.window->tvButton()->isChecked());
        toggle(f.window->tvButton());
        QCOMPARE(f.window->model().mode(), tt::kModeTv);
        QVERIFY(f.window->tvButton()->isChecked());
    }

    void newChannelsHaveTheirCategoryAndTag()
    {
        Fixture f("127.132.3.1");
        QVERIFY(f.started);
        const std::vector<int> added = {2, 5, 9};
        // The earlier download lacked positions 2, 5 and 9, so downloading the full sample makes
        // exactly those channels new.
        QVERIFY(f.history().save("127.132.3.1", tt::HistoryKind::Downloaded,
                                 withoutChannels(f.served, added)));
        QVERIFY(f.download());
        const QStringList categories = gridTexts(f.window->categoryGrid());
        QCOMPARE(categories.last(), QStringLiteral("New"));
        tt::test::clickRow(f.window->categoryGrid(), static_cast<int>(categories.size()) - 1);
        QCOMPARE(f.window->model().focusedCategoryKind(), tt::Category::New);
        const auto& view = f.window->model().channelView();
        std::vector<int> positions;
        for (const auto& entry : view)
            positions.push_back(entry.position);
        // The sample's first channels are TV channels.
        QCOMPARE(positions, added);
        tt::CGridCtrl* grid = f.window->channelGrid();
        QCOMPARE(grid->rowCount(), 3);
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Image 3 marks a new channel, and its spoken text starts with "new ".
            QCOMPARE(grid->itemImage(r, 0), 3);
            QVERIFY(tt::gridCellSpeech(*grid, r, 0).startsWith(QStringLiteral("new ")));
        }
        // In "SAT" only the new ones carry the tag.
        tt::test::clickRow(f.window->categoryGrid(), 0);
        const auto& all = f.window->model().channelView();
        QCOMPARE(grid->rowCount(), static_cast<int>(all.size()));
        int tagged = 0;
        // Checks the first 12 rows of the SAT view, scrolling each row into view before reading
        // its image and speech; rows that are not new have image -1.
        for (int r = 0; r < 12; ++r) {
            const int position = all[static_cast<std::size_t>(r)].position;
            const bool isNew = std::find(added.begin(), added.end(), position) != added.end();
            QVERIFY(grid->ensureVisible(r, 0));
            QCOMPARE(grid->itemImage(r, 0), isNew ? 3 : -1);
            QCOMPARE(tt::gridCellSpeech(*grid, r, 0).startsWith(QStringLiteral("new ")), isNew);
            tagged += isNew ? 1 : 0;
        }
        // All three new channels fall within those first 12 rows.
        QCOMPARE(tagged, 3);
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
