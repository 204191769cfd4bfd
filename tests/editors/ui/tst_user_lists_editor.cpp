/*
 * Exercises the user-lists editor window end to end by writing channel images into a temporary
 * working folder, opening the window on them and driving it with clicks, keys, synthetic drags,
 * translators and layout direction. The Opened helper writes the files, loads the editor and shows
 * it, while a ScriptedPrompter records each message and answers each question from a queue. The
 * tests then check the grids, choices, prompts, geometry and the files handed back on close. The
 * drag helpers send raw mouse events so that drops land on exact rows of either grid.
 */
#include "app/channel_fixture.h"
#include "channeldb/menu_data.h"
#include "editors/editor_files.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/bracket_translator.h"
#include "support/ui/prefix_translator.h"
#include "support/ui/ui_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using tt::test::clickRow;
using tt::test::gridTexts;
using tt::test::ScriptedPrompter;
using tt::test::selectedRows;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

namespace fs = std::filesystem;

// Collects the item texts of a combo box in index order, so a whole choice list can be compared at
// once.
QStringList choices(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Mouse events as the grid under the pressed button receives them: every move and the
// release go to the grid the drag started in, wherever the mouse is.
void sendMouse(tt::CGridCtrl* from, QEvent::Type type, QPoint pos)
{
    // Each event goes to the starting grid's viewport, even when the drop point lies over another
    // widget.
    QWidget* port = from->viewport();
    // Press and release report the left button as the one that changed, while a move reports none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The left button counts as held for the press and the moves, and as released only on the
    // release.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, port->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

// Drags the selected rows of one grid by a row and drops them on a point of another (or the
// same) grid's viewport.
void dragRows(tt::CGridCtrl* from, int pressRow, tt::CGridCtrl* onto, QPoint at)
{
    // The press lands on the centre of the first cell of the row the drag starts from.
    const QPoint start = from->cellRect(pressRow, 0).center();
    // The drop point is given in the target viewport's coordinates and is mapped through global
    // coordinates into the source viewport's coordinates, because every event goes to the source
    // viewport.
    const QPoint end = from->viewport()->mapFromGlobal(onto->viewport()->mapToGlobal(at));
    sendMouse(from, QEvent::MouseButtonPress, start);
    // A first short move of 12 pixels below the press comes before the jump to the drop point, so
    // the drag begins inside the source grid.
    sendMouse(from, QEvent::MouseMove, start + QPoint(0, 12));
    sendMouse(from, QEvent::MouseMove, end);
    sendMouse(from, QEvent::MouseButtonRelease, end);
}

// A point in the upper half of a row: the dragged rows go before it.
QPoint upperHalf(tt::CGridCtrl* grid, int row)
{
    // The point sits 20 pixels in from the left and 3 pixels down from the row's top, well inside
    // the upper half whatever the row height.
    return grid->cellRect(row, 0).topLeft() + QPoint(20, 3);
}

// "Astra" is listed twice, yet the category choice shows it only once, as the first test checks.
const tt::SatList kSats = {{"Astra", 1, 0}, {"Hotbird", 2, 0}, {"Astra", 1, 1}};

// Six TV channels and two radio channels; list 1 holds the six TV channels.
tt::ChannelImages smallDatabase()
{
    tt::ChannelImages images;
    // Channel table positions follow this order, 0 for Alpha up to 7 for Foxtrot, and
    // leftPositions in the tests reports these positions.
    tt::test::fillChannels(images, {{1, 0, 0, 0, "Alpha"},
                                    {1, 2, 1, 0, "Bravo"},
                                    {2, 0, 0, 1, "Charlie"},
                                    {2, 1, 0, 0, "Radio One"},
                                    {1, 0, 0, 0, "Delta"},
                                    {2, 0, 0, 0, "Echo"},
                                    {1, 1, 0, 0, "Radio Two"},
                                    {2, 0, 0, 0, "Foxtrot"}});
    // The list is addressed here as 1, while the window shows it as "User 1" at index 0. It holds
    // the six TV channels as table positions.
    tt::userList(images.chidx, 1).tv().assign({0, 1, 2, 4, 5, 7});
    // Only list 2 gets a name, so the other lists show their default "User N" labels.
    tt::setUserListName(images.menudata, 2, "News");
    return images;
}

// An editor opened on the images through the working folder, as the main window opens it.
struct Opened
{
    // The defaults give TV mode, ten visible rows and the first list.
    Opened(const tt::ChannelImages& images, int mode = 0, int rows = 10, int startList = 0)
    {
        // The three files are written before the window exists, because load reads them from the
        // working folder.
        QVERIFY(tt::saveEditorFiles(dir.str(), images,
                                    {tt::kChdataFile, tt::kChidxFile, tt::kMenudataFile}));
        tt::UserListsEditorStart start;
        start.mode = mode;
        start.satList = kSats;
        start.workingFolder = dir.str();
        start.visibleRows = rows;
        start.startList = startList;
        window = std::make_unique<tt::UserListsEditorWindow>(start, prompter);
        // The result is kept rather than checked, so a test that expects a failed load could still
        // build the fixture.
        loaded = window->load();
        window->show();
    }

    // The members are built in declaration order, so the folder and the prompter exist before the
    // window. The window is declared last, so it is destroyed first.
    TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<tt::UserListsEditorWindow> window;
    // This holds the result of load and is false until the constructor has called it.
    bool loaded = false;
};

} // namespace

class TestUserListsEditor : public QObject
{
    Q_OBJECT

private slots:
    void opensWithListsCategoriesAndGrids()
    {
        // The fixture opens on index 1, which is "News", a list with no channels.
        Opened o(smallDatabase(), 0, 10, 1);
        QVERIFY(o.loaded);
        // The folder is empty after loading, so load takes the files out of the working folder.
        QVERIFY(fs::is_empty(o.dir.path()));
        auto& w = *o.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("edit user lists"));
        for (const char* text : {"Rename", "<<", "X", "Exit"})
            QVERIFY2(w.button(QString::fromLatin1(text)), text);
        QCOMPARE(choices(w.listChoice()),
                 (QStringList{"User 1", "News", "User 3", "User 4", "User 5", "User 6", "User 7",
                              "User 8", "User 9", "User 10"}));
        QCOMPARE(w.listChoice()->currentText(), QStringLiteral("News"));
        QCOMPARE(choices(w.categoryChoice()),
                 (QStringList{"A-Z", "FTA/CAS", "SD/HD", "All", "Astra", "Hotbird"}));
        QCOMPARE(w.categoryChoice()->currentText(), QStringLiteral("All"));
        // The left grid shows the current user list, here the empty "News".
        QCOMPARE(w.leftGrid()->rowCount(), 0);
        // Each row text is the row number padded to six characters, four spaces, then the name.
        // Only the six TV channels appear, with the radio ones left out.
        QCOMPARE(gridTexts(w.rightGrid()),
                 (QStringList{"     1    Alpha", "     2    Bravo", "     3    Charlie",
                              "     4    Delta", "     5    Echo", "     6    Foxtrot"}));
        QCOMPARE(w.rightGrid()->columnCount(), 4);
        // Columns 1 to 3 carry icons with images 0, 1 and 2, and -1 means no icon.
        QCOMPARE(w.rightGrid()->itemImage(1, 1), 0); // HD
        QCOMPARE(w.rightGrid()->itemImage(1, 2), 1); // scrambled
        QCOMPARE(w.rightGrid()->itemImage(2, 3), 2); // locked
        QCOMPARE(w.rightGrid()->itemImage(0, 1), -1);

        w.listChoice()->setCurrentIndex(0);
        // setCurrentIndex alone does not switch the list, because the window reacts to activated,
        // so each test emits it by hand.
        emit w.listChoice()->activated(0);
        QCOMPARE(w.leftGrid()->rowCount(), 6);
        w.categoryChoice()->setCurrentIndex(5);
        // Index 5 is "Hotbird". The rows are renumbered from 1 within the category.
        emit w.categoryChoice()->activated(5);
        QCOMPARE(gridTexts(w.rightGrid()),
                 (QStringList{"     1    Charlie", "     2    Echo", "     3    Foxtrot"}));

        // Radio mode: no "SD/HD", "All" third, the radio parts and channels.
        Opened radio(smallDatabase(), 1);
        QCOMPARE(choices(radio.window->categoryChoice()),
                 (QStringList{"A-Z", "FTA/CAS", "All", "Astra"}));
        // Index 2 is "All", the same category that TV mode selects at index 3, because radio mode
        // has no "SD/HD" entry.
        QCOMPARE(radio.window->categoryChoice()->currentIndex(), 2);
        QCOMPARE(gridTexts(radio.window->rightGrid()),
                 (QStringList{"     1    Radio One", "     2    Radio Two"}));
    }

    void followsTheLanguageAndKeepsItsButtonKeys()
    {
        Opened o(smallDatabase(), 0, 10, 1);
        QVERIFY(o.loaded);
        auto& w = *o.window;
        // The right edge of Exit is recorded before translation, to show later that widening keeps
        // that edge in place.
        const int exitRight = w.button("Exit")->geometry().right();
        tt::test::BracketTranslator brackets;
        QCoreApplication::installTranslator(&brackets);
        // Installing a translator only posts LanguageChange, so the posted events are flushed to
        // make the window retranslate now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.windowTitle(), QStringLiteral("[edit user lists]"));
        QCOMPARE(w.button("Rename")->text(), QStringLiteral("[Rename]"));
        QCOMPARE(w.button("X")->toolTip(),
                 QStringLiteral("[Remove the selected entries from the list]"));
        // The categories are words, the satellites and the lists names.
        QCOMPARE(choices(w.categoryChoice()),
                 (QStringList{"[A-Z]", "[FTA/CAS]", "[SD/HD]", "[All]", "Astra", "Hotbird"}));
        // The user list names are not translated either, and the current list stays selected.
        QCOMPARE(w.listChoice()->currentText(), QStringLiteral("News"));
        // The longer texts widen the buttons; Exit keeps its right edge.
        for (const char* key : {"Rename", "Exit"})
            QVERIFY(w.button(key)->width() >= w.button(key)->sizeHint().width());
        QCOMPARE(w.button("Exit")->geometry().right(), exitRight);
        QCoreApplication::removeTranslator(&brackets);
        // Removing the translator and flushing again brings back the original texts, which shows
        // the window retranslates on every change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.button("Rename")->text(), QStringLiteral("Rename"));
        QCOMPARE(w.categoryChoice()->itemText(3), QStringLiteral("All"));
    }

    void growsWithTheVisibleRows()
    {
        // The two windows differ only in visible rows, ten against thirty.
        Opened ten(smallDatabase());
        Opened thirty(smallDatabase(), 0, 30);
        auto& a = *ten.window;
        auto& b = *thirty.window;
        // Twenty extra rows of 24 pixels give 480 more pixels for the window and for each grid.
        QCOMPARE(b.height() - a.height(), 480);
        QCOMPARE(b.width(), a.width());
        QCOMPARE(b.leftGrid()->height() - a.leftGrid()->height(), 480);
        QCOMPARE(b.rightGrid()->height() - a.rightGrid()->height(), 480);
        // "<<" and "X" move down by half of that, 240 pixels, and stay centred beside the grids.
        // Exit keeps its place.
        QCOMPARE(b.button("<<")->y() - a.button("<<")->y(), 240);
        QCOMPARE(b.button("X")->y() - a.button("X")->y(), 240);
        QCOMPARE(b.button("Exit")->y(), a.button("Exit")->y());
        // Ten rows of 24 pixels fill the grid.
        QCOMPARE(a.leftGrid()->viewport()->height(), 240);
    }

    void rightToLeftMirrorsEveryPlacedControl()
    {
        Opened o(smallDatabase(), 0, 10, 1);
        QVERIFY(o.loaded);
        auto& w = *o.window;
        // The controls in the window and those in the frame around the grids.
        const auto placed = [](tt::UserListsEditorWindow& window) {
            // The helper gathers the window's own child controls together with those of the frame
            // that holds the grids.
            return tt::test::childControls({&window, window.leftGrid()->parentWidget()});
        };
        const QList<QWidget*> controls = placed(w);
        // The count of 11 guards the mirror comparison, so it cannot pass on too few controls.
        QCOMPARE(controls.size(), 11);
        const QList<QRect> leftToRight = tt::test::geometries(controls);
        {
            // The direction object is scoped and restores left to right when this block ends,
            // which the last comparison relies on.
            const tt::test::ApplicationDirection rightToLeft(Qt::RightToLeft);
            // The expected geometries are the left-to-right rectangles mirrored, computed once and
            // reused after the translator and for the new window.
            const QList<QRect> mirrored = tt::test::mirrored(controls, leftToRight);
            QCOMPARE(tt::test::geometries(controls), mirrored);
            // The user list at the right, the choice of channels at the left.
            QVERIFY(w.rightGrid()->x() < w.button("<<")->x());
            QVERIFY(w.button("<<")->x() < w.leftGrid()->x());
            // The find count keeps to the field, now at its right.
            w.findEdit()->setText("a");
            const tt::test::InkHalves ink = tt::test::inkHalves(*w.findCount());
            // Under right to left all the count's ink must fall in its right half, next to the
            // field.
            QVERIFY(ink.right > 0 && ink.left == 0);
            w.findEdit()->clear();

            // Longer texts widen Rename and Exit towards the window's middle.
            const int exitLeft = w.button("Exit")->x();
            const int renameRight = w.button("Rename")->geometry().right();
            {
                // The prefix translator is scoped and lengthens the texts only inside this block.
                const tt::test::PrefixTranslator longer;
                QVERIFY(w.button("Exit")->width() >
                        leftToRight[controls.indexOf(w.button("Exit"))].width());
                // Under right to left Exit keeps its left edge and Rename its right edge, so the
                // buttons grow towards the middle while the grid geometry stays as mirrored.
                QCOMPARE(w.button("Exit")->x(), exitLeft);
                QCOMPARE(w.button("Rename")->geometry().right(), renameRight);
                QCOMPARE(w.leftGrid()->geometry(), mirrored[controls.indexOf(w.leftGrid())]);
            }
            // Once the translator is gone the layout is back to the plain mirrored geometry.
            QCOMPARE(tt::test::geometries(controls), mirrored);

            // A window opened right to left shows the same.
            Opened opened(smallDatabase(), 0, 10, 1);
            // A window created while right to left is active must lay out the same as one switched
            // over after opening.
            QCOMPARE(tt::test::geometries(placed(*opened.window)), mirrored);
        }
        // Leaving the scope restores left to right, and every control returns to its original
        // rectangle.
        QCOMPARE(tt::test::geometries(controls), leftToRight);
    }

    void addSkipsDuplicatesAndSelectsTheAddedRows()
    {
        auto images = smallDatabase();
        // The list of 11 entries holds every channel except Bravo at least once, several of them
        // twice.
        tt::userList(images.chidx, 1).tv().assign({0, 1, 2, 4, 5, 7, 0, 1, 2, 4, 5});
        Opened o(images, 0, 10);
        auto& w = *o.window;
        // "Delta" and "Echo" are both in the list already: nothing is added, nothing is said.
        clickRow(w.rightGrid(), 3);
        clickRow(w.rightGrid(), 4, Qt::ShiftModifier);
        QTest::mouseClick(w.button("<<"), Qt::LeftButton);
        QCOMPARE(w.leftGrid()->rowCount(), 11);
        QVERIFY(o.prompter.shown.empty());

        // This second list of 10 entries again leaves out Bravo, which is table position 1.
        tt::userList(images.chidx, 1).tv().assign({0, 2, 4, 5, 7, 0, 2, 4, 5, 7});
        Opened more(images, 0, 10);
        auto& m = *more.window;
        clickRow(m.rightGrid(), 0);
        // The range of rows 0 to 2 covers Alpha, Bravo and Charlie, and only Bravo is new.
        clickRow(m.rightGrid(), 2, Qt::ShiftModifier);
        QTest::mouseClick(m.button("<<"), Qt::LeftButton);
        // Only "Bravo" was missing: it becomes row 11, selected, focused and scrolled to.
        QCOMPARE(m.leftGrid()->rowCount(), 11);
        // Bravo is appended as row 10, numbered 11, and its row is selected across all columns.
        QCOMPARE(m.leftGrid()->itemText(10, 0), QStringLiteral("    11    Bravo"));
        QCOMPARE(selectedRows(m.leftGrid()), std::vector<int>{10});
        QVERIFY(m.leftGrid()->isCellSelected(10, 3));
        QCOMPARE(m.leftGrid()->focusCell().row, 10);
        // With 11 rows and 10 visible, scrolling row 10 into view puts row 1 at the top.
        QCOMPARE(m.leftGrid()->topRow(), 1);
    }

    void deleteAsksAndKeepsTheScroll()
    {
        auto images = smallDatabase();
        std::vector<std::int32_t> entries;
        for (int i = 0; i < 5; ++i)
            entries.insert(entries.end(), {0, 1, 2, 4, 5, 7});
        tt::userList(images.chidx, 1).tv().assign(entries);
        Opened o(images);
        auto& w = *o.window;
        // Scrolling to row 12 first lets the test check that deleting keeps this scroll position.
        w.leftGrid()->setTopRow(12);
        clickRow(w.leftGrid(), 14);
        clickRow(w.leftGrid(), 15, Qt::ShiftModifier);
        // The prompter answers the first question no, so the two selected rows stay.
        o.prompter.answers = {false};
        QTest::mouseClick(w.button("X"), Qt::LeftButton);
        QCOMPARE(w.leftGrid()->rowCount(), 30);
        o.prompter.answers = {true};
        QTest::mouseClick(w.button("X"), Qt::LeftButton);
        // A yes answer removes rows 14 and 15, leaving 28 rows, and the top row stays at 12.
        QCOMPARE(w.leftGrid()->rowCount(), 28);
        QCOMPARE(w.leftGrid()->topRow(), 12);
        QCOMPARE(o.prompter.allTexts(),
                 (std::vector<std::string>{"Delete channels?", "Delete channels?"}));
        // Nothing selected now: "X" asks nothing.
        QTest::mouseClick(w.button("X"), Qt::LeftButton);
        // Deleting clears the selection, so a third click of "X" shows no third question.
        QCOMPARE(o.prompter.shown.size(), std::size_t(2));
    }

    void insertAndDeleteWorkAsTheButtonsInTheirOwnGrids()
    {
        Opened o(smallDatabase(), 0, 10, 1);
        auto& w = *o.window;
        clickRow(w.rightGrid(), 1);
        clickRow(w.rightGrid(), 2, Qt::ShiftModifier);
        // Insert in the right grid works like "<<": Bravo and Charlie are added to the empty list
        // and selected there.
        QTest::keyClick(w.rightGrid(), Qt::Key_Insert);
        QCOMPARE(gridTexts(w.leftGrid()), (QStringList{"     1    Bravo", "     2    Charlie"}));
        QCOMPARE(selectedRows(w.leftGrid()), (std::vector<int>{0, 1}));
        // Each key only where its rows are chosen: Insert on the list, Delete on the choice.
        QTest::keyClick(w.leftGrid(), Qt::Key_Insert);
        QTest::keyClick(w.rightGrid(), Qt::Key_Delete);
        QCOMPARE(w.leftGrid()->rowCount(), 2);
        QVERIFY(o.prompter.shown.empty());

        clickRow(w.leftGrid(), 0);
        o.prompter.answers = {false};
        // Delete in the left grid asks the same question as "X", and a no answer keeps both rows.
        QTest::keyClick(w.leftGrid(), Qt::Key_Delete);
        QCOMPARE(w.leftGrid()->rowCount(), 2);
        o.prompter.answers = {true};
        QTest::keyClick(w.leftGrid(), Qt::Key_Delete);
        // After a yes answer the one selected row, Bravo, is gone and Charlie is renumbered 1.
        QCOMPARE(gridTexts(w.leftGrid()), QStringList{"     1    Charlie"});
        QCOMPARE(o.prompter.allTexts(),
                 (std::vector<std::string>{"Delete channels?", "Delete channels?"}));
    }

    void ctrlUpAndDownMoveTheSelectedRows()
    {
        Opened o(smallDatabase());
        auto& w = *o.window;
        // The window opens on list index 0, but activated is still emitted so that the list loads
        // into the left grid.
        w.listChoice()->setCurrentIndex(0);
        emit w.listChoice()->activated(0);
        auto* grid = w.leftGrid();
        clickRow(grid, 3);
        // Delta at row 3 and Foxtrot at row 5 are selected apart from each other with Ctrl.
        clickRow(grid, 5, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        // Ctrl+Up gathers the selection into one block that starts one row above the first
        // selected row: Delta and Foxtrot land on rows 2 and 3, and Charlie and Echo move down
        // after them.
        QCOMPARE(gridTexts(grid),
                 (QStringList{"     1    Alpha", "     2    Bravo", "     3    Delta",
                              "     4    Foxtrot", "     5    Charlie", "     6    Echo"}));
        QCOMPARE(selectedRows(grid), (std::vector<int>{2, 3}));
        QCOMPARE(grid->focusCell().row, 2);
        // The icons travel with their channel, so Charlie's lock is now on row 4.
        QCOMPARE(grid->itemImage(4, 3), 2); // Charlie's lock moved with it

        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        // Ctrl+Down moves the block to rows 3 and 4, which puts Charlie back on row 2.
        QCOMPARE(selectedRows(grid), (std::vector<int>{3, 4}));
        QCOMPARE(grid->itemText(2, 0), QStringLiteral("     3    Charlie"));

        // The last row going down and the first going up do nothing.
        clickRow(grid, 5);
        // A single selected row at either end cannot move past it, so the list is unchanged.
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        clickRow(grid, 0);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(grid->itemText(0, 0), QStringLiteral("     1    Alpha"));
        QCOMPARE(grid->itemText(5, 0), QStringLiteral("     6    Echo"));
        // Without Ctrl the arrow only moves the focus.
        QTest::keyClick(grid, Qt::Key_Down);
        // Without Ctrl only the focus moves, from row 0 to row 1.
        QCOMPARE(grid->focusCell().row, 1);
        QCOMPARE(grid->itemText(0, 0), QStringLiteral("     1    Alpha"));
    }

    void findNarrowsTheRightGridKeepingRowNumbers()
    {
        auto images = smallDatabase();
        // Channel 5, Echo, is renamed through a raw byte, so the test can check how find handles
        // an accented name.
        tt::channelTable(images.chdata)[5].setName("\xC9"
                                                   "cho");
        Opened o(images, 0, 10, 1);
        auto& w = *o.window;
        w.activateWindow();
        // The window must be active for the keyboard focus checks on the find field below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* find = w.findEdit();
        QCOMPARE(find->placeholderText(), QStringLiteral("Find channel"));
        QCOMPARE(w.findCount()->text(), QString());

        clickRow(w.rightGrid(), 0);
        // Ctrl+F in the right grid moves the focus into the find field.
        QTest::keyClick(w.rightGrid(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, "CH");
        // The match ignores case and keeps the channels' row numbers from the unfiltered category.
        // The count reads matches of the category total.
        QCOMPARE(gridTexts(w.rightGrid()),
                 (QStringList{"     3    Charlie", "     5    \u00c9cho"}));
        QCOMPARE(w.findCount()->text(), QStringLiteral("2 of 6"));
        find->setText(QStringLiteral("\u00e9c"));
        // Both "éc" and "ec" match "Écho", so the match also ignores the accent.
        QCOMPARE(gridTexts(w.rightGrid()), QStringList{"     5    \u00c9cho"});
        find->setText(QStringLiteral("ec"));
        QCOMPARE(gridTexts(w.rightGrid()), QStringList{"     5    \u00c9cho"});

        // "<<" takes the channels on the rows shown.
        find->setText(QStringLiteral("o"));
        QCOMPARE(gridTexts(w.rightGrid()),
                 (QStringList{"     2    Bravo", "     5    \u00c9cho", "     6    Foxtrot"}));
        clickRow(w.rightGrid(), 1);
        clickRow(w.rightGrid(), 2, Qt::ShiftModifier);
        QTest::mouseClick(w.button("<<"), Qt::LeftButton);
        // "<<" adds the channels on the selected shown rows, Écho and Foxtrot at table positions 5
        // and 7, not the channels at those row indices in the full category.
        QCOMPARE(w.editor().leftPositions(), (std::vector<int>{5, 7}));

        // Another category keeps the text; Esc in the field empties it.
        w.categoryChoice()->setCurrentIndex(5);
        // Changing the category keeps the find text and filters the new category, two of its three
        // channels.
        emit w.categoryChoice()->activated(5);
        QCOMPARE(gridTexts(w.rightGrid()),
                 (QStringList{"     2    \u00c9cho", "     3    Foxtrot"}));
        QCOMPARE(w.findCount()->text(), QStringLiteral("2 of 3"));
        // Esc in the field only empties it and does not close the window, and the count label is
        // then blank.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(find->text().isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(w.rightGrid()->rowCount(), 3);
        QCOMPARE(w.findCount()->text(), QString());
        find->setText(QStringLiteral("zz"));
        QCOMPARE(w.rightGrid()->rowCount(), 0);
        // A text with no match leaves the grid empty while the count still shows the category
        // total.
        QCOMPARE(w.findCount()->text(), QStringLiteral("0 of 3"));
    }

    void draggingInTheLeftGridMovesTheBlockAsTheRulesDo()
    {
        const auto images = smallDatabase();
        Opened o(images);
        auto& w = *o.window;
        w.listChoice()->setCurrentIndex(0);
        emit w.listChoice()->activated(0);
        auto* grid = w.leftGrid();
        // The left grid must have drag and drop turned on before the drags below can work.
        QVERIFY(grid->dragAndDrop());

        // Rows 1 and 2 dragged by row 2 and dropped on the upper half of row 5.
        clickRow(grid, 1);
        clickRow(grid, 2, Qt::ShiftModifier);
        // A second editor on the same images acts as the model: its drop of rows 1 and 2 before
        // row 5 is what the mouse drag must reproduce.
        tt::UserListsEditor expected(images, 0, kSats, 10, 0, tt::NameCharset::Iso8859_1);
        expected.drop({1, 2}, 5);
        dragRows(grid, 2, grid, upperHalf(grid, 5));
        QCOMPARE(w.editor().images(), expected.images());
        // Bravo and Charlie move in front of Foxtrot, the old row 5, so they end on rows 3 and 4
        // after Alpha, Delta and Echo.
        QCOMPARE(gridTexts(grid),
                 (QStringList{"     1    Alpha", "     2    Delta", "     3    Echo",
                              "     4    Bravo", "     5    Charlie", "     6    Foxtrot"}));
        QCOMPARE(selectedRows(grid), (std::vector<int>{3, 4}));
        // The focus goes to the last moved row, row 4.
        QCOMPARE(grid->focusCell().row, 4);
        QCOMPARE(grid->itemImage(3, 1), 0); // Bravo's HD icon moved with it

        // Dropped on itself nothing changes; a press without a drag is a plain click.
        dragRows(grid, 3, grid, upperHalf(grid, 4));
        QCOMPARE(w.editor().images(), expected.images());
        // A press and release with no move is handled as a click and selects only row 4.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(4, 0).center());
        QCOMPARE(selectedRows(grid), std::vector<int>{4});
        QVERIFY(o.prompter.shown.empty());
    }

    void draggingFromTheRightGridAddsAtTheDropRow()
    {
        auto images = smallDatabase();
        // The list starts with Alpha and Delta only.
        tt::userList(images.chidx, 1).tv().assign({0, 4});
        Opened o(images);
        auto& w = *o.window;
        w.listChoice()->setCurrentIndex(0);
        emit w.listChoice()->activated(0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* left = w.leftGrid();
        auto* right = w.rightGrid();
        // The right grid's drops go to the left grid.
        QCOMPARE(right->dropTarget(), left);

        // Bravo, Charlie and Delta (already in the list) dropped between Alpha and Delta.
        clickRow(right, 1);
        clickRow(right, 3, Qt::ShiftModifier);
        // Bravo, Charlie and Delta are dropped before left row 1. Delta is already there and is
        // skipped, so only Bravo and Charlie are inserted, at rows 1 and 2.
        dragRows(right, 2, left, upperHalf(left, 1));
        QCOMPARE(gridTexts(left), (QStringList{"     1    Alpha", "     2    Bravo",
                                               "     3    Charlie", "     4    Delta"}));
        QCOMPARE(selectedRows(left), (std::vector<int>{1, 2}));
        QCOMPARE(left->focusCell().row, 2);
        // The focus moves to the left grid, while the right grid's selection stays.
        QVERIFY(left->hasFocus());
        QVERIFY(o.prompter.shown.empty());
        // The right grid keeps its selection and scrolled nothing.
        QCOMPARE(selectedRows(right), (std::vector<int>{1, 2, 3}));

        // From a filtered right grid, below the last row: the end of the list.
        w.findEdit()->setText(QStringLiteral("o"));
        clickRow(right, 2); // Foxtrot
        // A drop 30 pixels below the last row's bottom appends, so Foxtrot, table position 7,
        // becomes row 4.
        dragRows(right, 2, left, left->cellRect(3, 0).bottomLeft() + QPoint(20, 30));
        QCOMPARE(left->itemText(4, 0), QStringLiteral("     5    Foxtrot"));
        QCOMPARE(w.editor().leftPositions(), (std::vector<int>{0, 1, 2, 4, 7}));

        // Released outside both grids, nothing happens.
        clickRow(right, 1); // Echo
        // The drop point lies far outside both grids, so nothing is added and the right selection
        // stays on Echo.
        dragRows(right, 1, right, QPoint(-300, -300));
        QCOMPARE(left->rowCount(), 5);
        QCOMPARE(selectedRows(right), std::vector<int>{1});
    }

    void droppingOnAFullListSaysMax()
    {
        auto images = smallDatabase();
        // With 5999 entries there is room for only one more channel.
        tt::userList(images.chidx, 1).tv().assign(std::vector<std::int32_t>(5999, 0));
        Opened o(images);
        auto& w = *o.window;
        w.listChoice()->setCurrentIndex(0);
        emit w.listChoice()->activated(0);
        auto* left = w.leftGrid();
        auto* right = w.rightGrid();
        clickRow(right, 1);
        clickRow(right, 2, Qt::ShiftModifier);
        // Two channels are dropped before row 0. Only Bravo fits, so the list reaches 6000, the
        // limit message is shown, and only Bravo's row is selected.
        dragRows(right, 1, left, upperHalf(left, 0));
        QCOMPARE(o.prompter.texts(), std::vector<std::string>{"Max. 6000 TV channels!"});
        QCOMPARE(left->rowCount(), 6000);
        QCOMPARE(left->itemText(0, 0), QStringLiteral("     1    Bravo"));
        QCOMPARE(selectedRows(left), std::vector<int>{0});
        QCOMPARE(left->topRow(), 0);
    }

    void renameChecksThenRenames()
    {
        Opened o(smallDatabase());
        auto& w = *o.window;
        // Each call queues a handler for the next modal dialog, so it must come before the rename
        // call that opens the dialog and blocks.
        auto type = [](const QString& text, bool thenExit = false) {
            whenModal([text, thenExit](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename"));
                auto* field = dialog->findChild<QLineEdit*>();
                field->setText(text);
                for (auto* b : dialog->findChildren<QPushButton*>()) {
                    if (b->text() == QStringLiteral("OK"))
                        b->click();
                }
                // After an invalid name the dialog stays open with the field kept, or emptied when
                // the text was blank, and the handler closes it with Exit.
                if (thenExit) {
                    QVERIFY(dialog->isVisible());
                    QCOMPARE(field->text(), text.trimmed().isEmpty() ? QString() : text);
                    for (auto* b : dialog->findChildren<QPushButton*>()) {
                        if (b->text() == QStringLiteral("Exit"))
                            b->click();
                    }
                }
            });
            return true;
        };
        type("  ", true);
        w.rename();
        type("Sixteen chars 16", true);
        w.rename();
        type("News");
        w.rename();
        // The three refusals are empty after trimming, 16 characters against a limit of 15, and
        // the name of another list. They leave the images as they were loaded.
        QCOMPARE(o.prompter.texts(),
                 (std::vector<std::string>{"Insert new name.", "Max. no. of characters : 15",
                                           "Name already exists!"}));
        QCOMPARE(w.listChoice()->itemText(0), QStringLiteral("User 1"));
        QCOMPARE(w.editor().images(), smallDatabase());

        // Surrounding spaces are trimmed, so a 15-character name passes the limit and is stored
        // for list 1.
        type(" Fifteen chars15 ");
        w.rename();
        QCOMPARE(w.listChoice()->itemText(0), QStringLiteral("Fifteen chars15"));
        QCOMPARE(w.listChoice()->currentIndex(), 0);
        QCOMPARE(tt::userListLabel(w.editor().images().menudata, 1), "Fifteen chars15");
    }

    void escAndEnterDoNothingAndClosingGivesTwoFilesBack()
    {
        const auto images = smallDatabase();
        Opened o(images);
        auto& w = *o.window;
        // Esc on a grid and Enter on a button or a grid neither close the window nor prompt.
        QTest::keyClick(w.leftGrid(), Qt::Key_Escape);
        QTest::keyClick(w.button("Rename"), Qt::Key_Return);
        QTest::keyClick(w.rightGrid(), Qt::Key_Enter);
        QVERIFY(w.isVisible());
        QVERIFY(o.prompter.shown.empty());

        QTest::mouseClick(w.button("Exit"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Exit accepts the dialog.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        tt::ChannelImages back;
        // The channel data file is not written back. Only the index and menu files come back, with
        // the same contents as the loaded ones.
        QVERIFY(!fs::exists(o.dir.file(tt::kChdataFile)));
        QVERIFY(tt::loadEditorFiles(o.dir.str(), back, {tt::kChidxFile, tt::kMenudataFile}));
        QCOMPARE(back.chidx, images.chidx);
        QCOMPARE(back.menudata, images.menudata);

        // The close box saves too.
        Opened other(images);
        // Closing with the window's close box also writes both files back.
        other.window->close();
        QVERIFY(fs::exists(other.dir.file(tt::kChidxFile)));
        QVERIFY(fs::exists(other.dir.file(tt::kMenudataFile)));
    }

    void aMissingFileIsAReadErrorAndNothingOpens()
    {
        TempDir dir;
        // The menu file is left out, so load fails.
        QVERIFY(tt::saveEditorFiles(dir.str(), smallDatabase(), {tt::kChdataFile, tt::kChidxFile}));
        ScriptedPrompter prompter;
        tt::UserListsEditorStart start;
        start.workingFolder = dir.str();
        tt::UserListsEditorWindow w(start, prompter);
        QVERIFY(!w.load());
        QCOMPARE(prompter.texts(), std::vector<std::string>{"File read error!"});
        // A failed load still takes the files it read out of the folder.
        QVERIFY(fs::is_empty(dir.path()));
        // Closed without a load it gives nothing back.
        w.close();
        // Closing a window whose load failed writes nothing back to the folder.
        QVERIFY(fs::is_empty(dir.path()));
    }
};

// QTEST_MAIN supplies the application and the main that runs every private slot as a test.
QTEST_MAIN(TestUserListsEditor)
#include "tst_user_lists_editor.moc"
