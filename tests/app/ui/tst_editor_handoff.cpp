/*
 * Tests handing the channel data from the main window to the user-lists and satellite-lists
 * editors and back. Each command writes the model's images as files into a hidden hand-off folder
 * inside the working folder, then opens the editor modally. When the editor closes, the results
 * are read back into the model, and the main window restores the list, selection, focus and scroll
 * it showed before. Handlers passed to whenModal act on the modal that the following trigger
 * opens, and they nest for dialogs the editor raises. The tests check image equality, the modified
 * flag, that the working folder ends as it began, and the prompts shown when writing or reading
 * fails.
 */
#include "app/ui/main_window.h"
#include "base/settings_store.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/sat_list_rebuild.h"
#include "editors/ui/sat_list_editor.h"
#include "editors/ui/satellite_dialog.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/sample_main_window.h"
#include "support/ui/ui_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using tt::test::button;
using tt::test::clickRow;
using tt::test::rightClickRow;
using tt::test::ScriptedPrompter;
using tt::test::selectedRows;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

namespace fs = std::filesystem;

// Adds to the sample main window a way to reach one user list with a range of channel rows
// selected.
struct Fixture : tt::test::SampleMainWindow
{
    // The user list category with list k (0 to 9) chosen, rows first..last selected.
    void showUserList(int k, int first, int last)
    {
        // Category row 1 is the user list category, and row k of the entry grid is list k.
        clickRow(window->categoryGrid(), 1);
        clickRow(window->entryGrid(), k);
        clickRow(window->channelGrid(), first);
        // A shift-click extends the selection from first to last; a single row needs only the
        // first click.
        if (last != first)
            clickRow(window->channelGrid(), last, Qt::ShiftModifier);
    }
};

} // namespace

class TestEditorHandoff : public QObject
{
    Q_OBJECT

private slots:
    void userListsRoundTripChangesNoByte()
    {
        Fixture f;
        f.showUserList(2, 3, 4);
        const auto before = f.window->model().images();
        // Runs with the flag clear and then set, because an untouched round trip must leave the
        // flag as it found it.
        for (const bool modified : {false, true}) {
            f.window->model().setModified(modified);
            bool opened = false;
            whenModal([&](QWidget* editor) {
                // Set inside the handler, so the check after trigger also fails when no editor
                // opened.
                opened = editor->windowTitle() == QStringLiteral("edit user lists");
                // It opens on the focused list, and the three files are gone already: only
                // the hand-off's own folder is there, empty.
                QCOMPARE(editor->findChild<QComboBox*>("listChoice")->currentIndex(), 2);
                int entries = 0;
                // There must be exactly one entry, the hidden hand-off folder, and it must be
                // empty.
                for (const auto& e : fs::directory_iterator(f.dir.path())) {
                    ++entries;
                    QVERIFY(e.path().filename().string().starts_with(".torin-twin-"));
                    QVERIFY(fs::is_empty(e.path()));
                }
                QCOMPARE(entries, 1);
                editor->close();
            });
            f.window->action("edit user lists")->trigger();
            QVERIFY(opened);
            // After closing, the images, modified flag, empty working folder, focused list and
            // selected channel rows must all be as before, with no prompt shown.
            QVERIFY(f.window->model().images() == before);
            QCOMPARE(f.window->model().modified(), modified);
            QVERIFY(fs::is_empty(f.dir.path()));
            QCOMPARE(f.window->entryGrid()->focusCell().row, 2);
            QCOMPARE(selectedRows(f.window->channelGrid()), (std::vector<int>{3, 4}));
        }
        QVERIFY(f.prompter.shown.empty());
    }

    void bothEditorsReadNamesInTheChosenSet()
    {
        Fixture f;
        auto& model = f.window->model();
        model.setNameCharset(tt::NameCharset::Windows1251);
        // The name is stored as raw bytes, which read as the expected text only when decoded in
        // the chosen character set.
        tt::satelliteTable(model.images().chdata)[0].setName("\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1");
        // The satellite list is rebuilt and the grids refilled, so the new name is in both the
        // model and the window before either editor opens.
        model.satList() = tt::rebuildSatList(model.images());
        f.window->refillAll();
        QString satelliteShown, categoryShown;
        whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<tt::SatListEditor*>(modal);
            QVERIFY(editor);
            satelliteShown = editor->satelliteGrid()->itemText(0, 0);
            editor->close();
        });
        f.window->action("edit sat lists")->trigger();
        whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<tt::UserListsEditorWindow*>(modal);
            QVERIFY(editor);
            categoryShown = editor->categoryChoice()->itemText(4);
            editor->close();
        });
        f.window->action("edit user lists")->trigger();
        // Both editors must show the same decoded text, so each must read names in the set chosen
        // on the model.
        QCOMPARE(satelliteShown, QStringLiteral("Экспресс"));
        QCOMPARE(categoryShown, QStringLiteral("Экспресс"));
    }

    void aRenameAndAnAddComeBackAsTheirBytes()
    {
        Fixture f;
        // Entry row 4 is the list that the code below addresses as 5; it gets the new name and the
        // added channel.
        f.showUserList(4, 1, 1);
        auto expected = f.window->model().images();
        whenModal([&](QWidget* w) {
            auto* editor = static_cast<tt::UserListsEditorWindow*>(w);
            // A nested handler answers the rename dialog that editor->rename() opens, setting the
            // name to "Movies".
            whenModal([](QWidget* rename) {
                rename->findChild<QLineEdit*>()->setText("Movies");
                button(rename, "OK")->click();
            });
            editor->rename();
            // The first channel of "All" that list 5 does not hold yet.
            const auto& right = editor->editor().rightPositions();
            const auto& left = editor->editor().leftPositions();
            int row = 0;
            while (std::find(left.begin(), left.end(), right[std::size_t(row)]) != left.end())
                ++row;
            // The expected images get that position appended to list 5's TV positions, the same
            // change addChannels makes in the editor.
            tt::userList(expected.chidx, 5).tv().assign([&] {
                auto entries = tt::userList(expected.chidx, 5).tv().positions();
                entries.push_back(right[std::size_t(row)]);
                return entries;
            }());
            clickRow(editor->rightGrid(), row);
            editor->addChannels();
            button(editor, "Exit")->click();
        });
        tt::setUserListName(expected.menudata, 5, "Movies");
        f.window->action("edit user lists")->trigger();
        // Only the rename and the add come back: the model equals the expected images and is not
        // marked modified.
        QVERIFY(f.window->model().images() == expected);
        QVERIFY(!f.window->model().modified());
        QVERIFY(fs::is_empty(f.dir.path()));
        // The new name shows, the list stays chosen and its channel row selected.
        QCOMPARE(f.window->entryGrid()->itemText(4, 0), QStringLiteral("Movies"));
        QCOMPARE(f.window->entryGrid()->focusCell().row, 4);
        QCOMPARE(selectedRows(f.window->entryGrid()), std::vector<int>{4});
        QCOMPARE(selectedRows(f.window->channelGrid()), std::vector<int>{1});
        // The channel grid shows list 5 including its new channel.
        QCOMPARE(f.window->channelGrid()->rowCount(), tt::userList(expected.chidx, 5).tv().count());
    }

    void aFailedWriteOpensNoEditor()
    {
        Fixture f;
        // Without the working folder, the hand-off files cannot be written.
        fs::remove_all(f.dir.path());
        const auto before = f.window->model().images();
        // Prompts are cleared before each command, so each command is judged alone.
        for (const char* command : {"edit user lists", "edit sat lists"}) {
            f.prompter.shown.clear();
            f.window->action(command)->trigger();
            // There must be exactly one write error, no editor open and unchanged images.
            QCOMPARE(f.prompter.texts(), std::vector<std::string>{"File write error!"});
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(f.window->model().images() == before);
        }
    }

    void aFailedReadBackKeepsEveryImage()
    {
        Fixture f;
        f.showUserList(0, 0, 0);
        const auto before = f.window->model().images();
        const QString label = f.window->entryGrid()->itemText(0, 0);
        whenModal([&](QWidget* w) {
            auto* editor = static_cast<tt::UserListsEditorWindow*>(w);
            whenModal([](QWidget* rename) {
                rename->findChild<QLineEdit*>()->setText("Lost");
                button(rename, "OK")->click();
            });
            editor->rename();
            // menudata.dat cannot be written: chidx.dat must not come back alone. The
            // hand-off goes through a hidden folder of its own.
            std::vector<fs::path> handoff;
            // The folder holds the user's own chdata.dat, written below before trigger, and the
            // hand-off folder.
            for (const auto& e : fs::directory_iterator(f.dir.path()))
                handoff.push_back(e.path());
            QCOMPARE(handoff.size(), std::size_t(2));
            // Takes whichever entry is not the user's file.
            const auto folder = handoff[0].filename() == "chdata.dat" ? handoff[1] : handoff[0];
            QVERIFY(folder.filename().string().starts_with(".torin-twin-"));
            // A non-empty directory now takes menudata.dat's path in the hand-off folder, so that
            // file cannot come back.
            fs::create_directories(folder / "menudata.dat" / "in-the-way");
            button(editor, "Exit")->click();
        });
        // A file of the user's with a receiver file's name stays as it is.
        std::ofstream(f.dir.path() / "chdata.dat") << "the user's own";
        f.window->action("edit user lists")->trigger();
        // The read failure is reported once and no image changes, so the rename to "Lost" is
        // dropped with everything else.
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"File read error!"});
        QVERIFY(f.window->model().images() == before);
        // The working folder is left as it was found.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(f.dir.path()))
            left.push_back(e.path().filename().string());
        // Only the user's file remains, with its content unchanged, and the list keeps its old
        // label.
        QCOMPARE(left, std::vector<std::string>{"chdata.dat"});
        QCOMPARE(tt::test::readFile(f.dir.path() / "chdata.dat"), std::string("the user's own"));
        QCOMPARE(f.window->entryGrid()->itemText(0, 0), label);
    }

    void satListsRoundTripRestoresTheView()
    {
        Fixture f;
        auto* grid = f.window->channelGrid();
        clickRow(f.window->entryGrid(), 1);
        // More than 12 rows are needed so the grid can be scrolled to top row 3.
        QVERIFY(grid->rowCount() > 12);
        grid->setTopRow(3);
        // Selects rows 5 to 7, with focus on row 7.
        clickRow(grid, 5);
        clickRow(grid, 7, Qt::ShiftModifier);
        const auto before = f.window->model().images();
        // The flag is cleared so the check afterwards shows the round trip did not set it.
        f.window->model().setModified(false);
        whenModal([](QWidget* editor) { editor->close(); });
        f.window->action("edit sat lists")->trigger();
        QVERIFY(f.window->model().images() == before);
        QVERIFY(!f.window->model().modified());
        QVERIFY(fs::is_empty(f.dir.path()));
        QCOMPARE(f.window->entryGrid()->focusCell().row, 1);
        QCOMPARE(selectedRows(grid), (std::vector<int>{5, 6, 7}));
        QCOMPARE(grid->focusCell().row, 7);
        // The entry, selection, focus and top row must all be restored.
        QCOMPARE(grid->topRow(), 3);
        QVERIFY(f.prompter.shown.empty());
    }

    void aSatelliteRenamedInTheEditorShowsInTheMainWindow()
    {
        Fixture f;
        // Entry row 2 shows satList()[1], the satellite renamed below.
        clickRow(f.window->entryGrid(), 2);
        const std::uint16_t id = f.window->model().satList()[1].id;
        const auto sats = tt::satelliteTable(f.window->model().images().chdata);
        int row = 0;
        // Finds the satellite table row holding that id; the editor's satellite grid is
        // right-clicked at this same row.
        while (sats[row].id() != id)
            ++row;
        auto expected = f.window->model().images();
        // The expected images differ only in that satellite's name.
        tt::satelliteTable(expected.chdata)[row].setName("Renamed 1.0E");
        f.window->model().setModified(false);
        whenModal([&](QWidget* w) {
            auto* editor = qobject_cast<tt::SatListEditor*>(w);
            QVERIFY(editor);
            // A nested handler for the satellite dialog that the right-click opens sets the new
            // name and saves.
            whenModal([](QWidget* modal) {
                auto* dialog = qobject_cast<tt::SatelliteDialog*>(modal);
                QVERIFY(dialog);
                dialog->nameField()->setText("Renamed 1.0E");
                dialog->saveButton()->click();
            });
            rightClickRow(*editor->satelliteGrid(), row);
            // Waits until the editor's grid shows the new name before closing, so the rename is
            // already in the editor when it closes.
            QVERIFY(tt::test::waitUntil(
                [&] { return editor->satelliteGrid()->itemText(row, 0) == "Renamed 1.0E"; }));
            editor->close();
        });
        f.window->action("edit sat lists")->trigger();
        QVERIFY(f.window->model().images() == expected);
        QVERIFY(!f.window->model().modified());
        // The main window's entry row 2 shows the new name and keeps focus, and the hand-off
        // folder is gone.
        QCOMPARE(f.window->entryGrid()->itemText(2, 0), QStringLiteral("Renamed 1.0E"));
        QCOMPARE(f.window->entryGrid()->focusCell().row, 2);
        QVERIFY(fs::is_empty(f.dir.path()));
    }
};

QTEST_MAIN(TestEditorHandoff)
#include "tst_editor_handoff.moc"
