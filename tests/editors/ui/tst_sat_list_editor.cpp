/*
 * Drives the satellite list editor window end to end with Qt Test. Each case writes channel images
 * into a temporary folder, starts a SatListEditor on them with a scripted prompter, and clicks,
 * types and right-clicks as a user would. It then checks the grids, the prompter's log, the
 * model's tables or the files the editor writes back on closing. Dialogs and popup menus opened by
 * the editor run their own blocking event loops, so actions on them are armed beforehand with
 * whenModal or whenPopup and run from a timer once the window shows. EditorRun ties the temporary
 * folder, the prompter and the editor together for one run.
 */
#include "channeldb/channel_operations.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/satellite_operations.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/user_list.h"
#include "editors/ui/channel_dialog.h"
#include "editors/ui/sat_editor_icons.h"
#include "editors/ui/sat_list_editor.h"
#include "editors/ui/satellite_dialog.h"
#include "editors/ui/transponder_dialog.h"
#include "editors/ui/transponder_import_dialog.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/editor_database.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/bracket_translator.h"
#include "support/ui/ui_support.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>

using tt::CGridCtrl;
using tt::ChannelImages;
using tt::SatListEditor;
using tt::test::rightClick;
using tt::test::rightClickRow;
using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// Writes the images under the two names that readBack and the tests' existence checks use;
// EditorRun calls it before constructing the editor because load() reads these files.
void writeHandOff(const TempDir& dir, const ChannelImages& images)
{
    QVERIFY(tt::writeImage(dir.file("chdata.dat"), images.chdata));
    QVERIFY(tt::writeImage(dir.file("chidx.dat"), images.chidx));
}

// The images the editor wrote back when it closed.
ChannelImages readBack(const TempDir& dir)
{
    ChannelImages images;
    tt::readImage(dir.file("chdata.dat"), images.chdata);
    tt::readImage(dir.file("chidx.dat"), images.chidx);
    return images;
}

// A point below the last row, where no cell is.
void rightClickEmpty(CGridCtrl& grid)
{
    // The tests use this on grids holding fewer rows than the visible row count, so a point four
    // pixels above the viewport's bottom edge falls below the last row and hits no cell.
    rightClick(grid, QPoint(10, grid.viewport()->height() - 4));
}

void leftClickRow(CGridCtrl& grid, int row)
{
    // Clicks the centre of the row's first cell, which selects the row and moves the focus to it;
    // later selectedRows and popup checks rely on that.
    const QPoint pos = grid.cellRect(row, 0).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// Runs action on the popup menu once it shows (QMenu::exec blocks in the code under test).
// The returned timer may be deleted to stop waiting.
QTimer* whenPopup(std::function<void(QMenu*)> action)
{
    // Parenting to qApp keeps the timer alive after the caller's scope, since the caller goes on
    // to a right click that blocks in QMenu::exec. The timer frees itself once a menu appears, or
    // after five seconds.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The timer is the connection's context object, so deleting the timer also disconnects the
    // lambda, and the action can no longer run.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        // Polls every 5 ms for an open popup; whichever grid opened it, any QMenu that is the
        // active popup counts.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopping before the action runs keeps a later tick from entering the action a second
            // time while it still works on the menu.
            timer->stop();
            timer->deleteLater();
            action(menu);
        }
    });
    timer->start();
    // With the timer as context, this five-second cleanup is dropped when the timer is deleted
    // earlier, so it only ends a wait for a popup that never showed.
    QTimer::singleShot(5000, timer, &QTimer::deleteLater);
    return timer;
}

// Collects, in menu order, the text and enabled state of every action the popup held, separators
// included, so tests can compare whole menus at once.
struct MenuState
{
    QStringList texts;
    QList<bool> enabled;
};

// Picks the entry with the English text (or none when empty), recording what the menu showed.
void pickFromPopup(const QString& text, MenuState* state = nullptr)
{
    // Must be armed before the right click, because the click opens the menu inside QMenu::exec
    // and returns only once the menu has closed.
    whenPopup([text, state](QMenu* menu) {
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (state) {
                state->texts << a->text();
                state->enabled << a->isEnabled();
            }
            // Entries are named by their English text, whatever the language shows.
            if (a->objectName() == text)
                chosen = a;
        }
        // Closing first lets QMenu::exec return. The trigger is queued on a zero timer, so the
        // command runs through the action's triggered signal after the popup is gone.
        menu->close();
        if (chosen)
            QTimer::singleShot(0, chosen, &QAction::trigger);
    });
}

// Reads column 0 only, the name column; channel names come back with the three blanks the editor
// puts in front of them.
QStringList gridTexts(const CGridCtrl& grid)
{
    QStringList texts;
    for (int r = 0; r < grid.rowCount(); ++r)
        texts << grid.itemText(r, 0);
    return texts;
}

// A row counts as selected when its first cell is; the other columns are not looked at.
QList<int> selectedRows(const CGridCtrl& grid)
{
    QList<int> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.isCellSelected(r, 0))
            rows << r;
    }
    return rows;
}

// Runs the editor as the main window does, lets test act on it once it shows, and closes
// it with the close box.
struct EditorRun
{
    // Members are destroyed in reverse order of declaration, so editor goes first while prompter
    // and dir still exist for it.
    TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<SatListEditor> editor;
    // What "Update transponders…" is given as the chosen satellites.xml.
    std::optional<std::string> satellitesXml;

    // rows becomes the editor's visible row count, which sets the grid heights: ten rows of 24
    // pixels give a 240-pixel viewport. nameCharset is the set used for names without a selector
    // byte, which the character-set tests set to Windows-1251.
    explicit EditorRun(const ChannelImages& images, tt::SatEditorStartIds ids = {}, int rows = 10,
                       tt::NameCharset nameCharset = tt::NameCharset::Iso8859_1)
    {
        // The files must exist before load(), which reads them and then removes them.
        writeHandOff(dir, images);
        tt::SatEditorStart start;
        // Typed PINs are compared against this PIN; channelEditUnlockAsksForThePin first scripts a
        // wrong one and then this one.
        start.pin = "0042";
        start.workingFolder = dir.str();
        start.visibleRows = rows;
        start.ids = ids;
        start.nameCharset = nameCharset;
        // The lambda captures this, so a satellitesXml set after construction, as in the update
        // test, is what the editor receives when it asks for the file.
        start.chooseSatellitesXml = [this] { return satellitesXml; };
        editor = std::make_unique<SatListEditor>(start, prompter);
    }
};

// The editor database with names in several sets: satellite Astra as "Экспресс" in
// Windows-1251 (no selector), the channels of transponder 1 as "Первый канал" (ISO 8859-5
// selector), "ΕΡΤ Ελληνικά" (ISO 8859-7) and one with a byte ISO 8859-7 lacks (0xAE).
ChannelImages namesInSeveralSets()
{
    ChannelImages images = tt::test::editorDatabase();
    tt::satelliteTable(images.chdata)[0].setName("\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1");
    // The table is a view onto images.chdata, so setName writes into the images that are returned.
    const auto chans = tt::channelTable(images.chdata);
    chans[0].setName("\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB");
    chans[1].setName("\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC");
    // The literal is split because a hex escape consumes every hex digit that follows it; written
    // as one literal, \xAE would also swallow the d of "dio".
    chans[2].setName("\x03\xD1\xAE"
                     "dio");
    return images;
}

// Opens the channel dialog on a channel row, runs action on it, and waits until it closed.
void onChannelDialog(SatListEditor& e, int row, std::function<void(tt::ChannelDialog&)> action)
{
    // done is set only after the dialog has closed, so waitUntil returns when the whole exchange
    // is over and the next call may arm a new handler.
    bool done = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::ChannelDialog*>(modal);
        QVERIFY(dialog);
        action(*dialog);
        // If action already saved or exited, the dialog is hidden and Exit is not clicked;
        // otherwise Exit closes it without saving.
        if (dialog->isVisible())
            dialog->exitButton()->click();
        done = true;
    });
    pickFromPopup("Edit Channel");
    rightClickRow(*e.channelGrid(), row);
    // Waiting here keeps consecutive calls from overlapping, because the tests call this helper
    // several times in a row.
    QVERIFY(tt::test::waitUntil([&] { return done; }));
}

} // namespace

// Each private slot is one Qt Test case, run in declaration order by QTEST_MAIN; the _data slot
// supplies the rows for eachEditGivesTheExpectedBytes.
class TestSatListEditor : public QObject
{
    Q_OBJECT

private slots:
    void opensWithStartIdentifiersAndDeletesTheFiles();
    void startRowsAreScrolledIntoView();
    void namesStartingWithADigitKeepTheirIndent();
    void unreadableHandOffIsReportedAndWritesNothing();
    void openAndCloseGivesIdenticalFilesAndIgnoresEscEnter();
    void satelliteWithoutTranspondersShowsEmptyGrids();
    void popupEnablingFollowsTheClickedRow();
    void addTransponderToTheFocusedSatellite();
    void deleteTransponderListsItsChannels();
    void channelEditUnlockAsksForThePin();
    void addRadioChannelGetsNoVideoPid();
    void satelliteDialogOnRightClick();
    void eachEditGivesTheExpectedBytes_data();
    void eachEditGivesTheExpectedBytes();
    void growsWithTheVisibleRows();
    void rightToLeftMirrorsEveryPlacedControl();
    void satelliteDialogFieldsAndTones();
    void windowsFollowTheLanguage();
    void transponderDialogModes();
    void channelDialogModes();
    void namesShowInTheirCharacterSets();
    void typedNamesAreStoredInTheSetOfTheNameTheyReplace();
    void savedUnchangedEveryNameKeepsItsBytes();
    void updateTranspondersReviewsTheFileForTheFocusedSatellite();
};

void TestSatListEditor::opensWithStartIdentifiersAndDeletesTheFiles()
{
    // A channel identifier on another transponder selects no channel row.
    for (const auto& [ids, satRow, tpRow, chRows] :
         {std::tuple{tt::SatEditorStartIds{10, 1, 2003}, 0, 0, QList<int>{2}},
          std::tuple{tt::SatEditorStartIds{10, 2, 2004}, 0, 1, QList<int>{0}},
          std::tuple{tt::SatEditorStartIds{10, 2, 2001}, 0, 1, QList<int>{}},
          std::tuple{tt::SatEditorStartIds{20, 0, 0}, 1, 0, QList<int>{}}}) {
        // The identifiers are satellite, transponder and channel ids, in the order the scroll test
        // builds them from a channel. Traced: {10, 2, 2004} selects Astra, its second transponder
        // and that transponder's first channel. {20, 0, 0} names only Hotbird, whose first
        // transponder is selected while no channel is.
        EditorRun run(tt::test::editorDatabase(), ids);
        QVERIFY(run.editor->load());
        // load() consumes the hand-off: both files are gone right after it, and only closing
        // writes them back.
        QVERIFY(!std::filesystem::exists(run.dir.file("chdata.dat")));
        QVERIFY(!std::filesystem::exists(run.dir.file("chidx.dat")));
        SatListEditor& e = *run.editor;
        QCOMPARE(e.windowTitle(), QString("edit sat lists"));
        QCOMPARE(gridTexts(*e.satelliteGrid()),
                 (QStringList{"Astra 19.2E", "Hotbird 13.0E", "Thor 0.8W"}));
        QCOMPARE(selectedRows(*e.satelliteGrid()), QList<int>{satRow});
        QCOMPARE(selectedRows(*e.transponderGrid()), QList<int>{tpRow});
        QCOMPARE(selectedRows(*e.channelGrid()), chRows);
        QCOMPARE(e.satelliteCounter()->text(), QString("3"));
        // The counters show the row counts of their grids as filled for the start identifiers.
        QCOMPARE(e.transponderCounter()->text(), QString::number(e.transponderGrid()->rowCount()));
        QCOMPARE(e.channelCounter()->text(), QString::number(e.channelGrid()->rowCount()));
    }

    EditorRun run(tt::test::editorDatabase(), {10, 1, 0});
    QVERIFY(run.editor->load());
    const CGridCtrl& channels = *run.editor->channelGrid();
    // The grid has one name column and four icon columns; itemImage gives -1 where a column shows
    // no icon.
    QCOMPARE(channels.columnCount(), 5);
    QCOMPARE(gridTexts(channels), (QStringList{"   Das Erste", "   ZDF HD", "   Radio Eins"}));
    QCOMPARE(gridTexts(*run.editor->transponderGrid()),
             (QStringList{"11493/22000/H", "12603/22000/V"}));
    // TV or radio, HD, scrambled, locked.
    const QList<int> zdf = {channels.itemImage(1, 1), channels.itemImage(1, 2),
                            channels.itemImage(1, 3), channels.itemImage(1, 4)};
    QCOMPARE(zdf, (QList<int>{tt::SatIconTv, tt::SatIconHd, tt::SatIconScrambled, -1}));
    const QList<int> radio = {channels.itemImage(2, 1), channels.itemImage(2, 2),
                              channels.itemImage(2, 3), channels.itemImage(2, 4)};
    QCOMPARE(radio, (QList<int>{tt::SatIconRadio, -1, -1, tt::SatIconLocked}));
    // growsWithTheVisibleRows multiplies this 24-pixel row height by the visible row count.
    QCOMPARE(channels.rowHeight(0), 24);
}

void TestSatListEditor::startRowsAreScrolledIntoView()
{
    // The last channel of a full database: its satellite, transponder and channel rows lie
    // far below the first ten rows.
    const ChannelImages images = tt::makeSampleDatabase(7, true);
    // The sample database holds enough rows that the last channel's rows lie past the first ten;
    // the final check on the satellite grid's top row shows that the grid scrolled.
    const auto channels = tt::channelTable(images.chdata);
    const auto last = channels[channels.count() - 1];
    EditorRun run(images, {last.satelliteId(), last.transponderId(), last.channelId()});
    QVERIFY(run.editor->load());
    run.editor->show();
    for (CGridCtrl* grid :
         {run.editor->satelliteGrid(), run.editor->transponderGrid(), run.editor->channelGrid()}) {
        const QList<int> rows = selectedRows(*grid);
        QCOMPARE(rows.size(), 1);
        const int top = grid->topRow();
        // Visible means from topRow up to, but not including, topRow plus the ten rows that
        // EditorRun asks for by default.
        QVERIFY2(rows[0] >= top && rows[0] < top + 10, qPrintable(grid->objectName()));
        // Focus follows the selected start row, so keyboard moves and popup commands start from
        // it.
        QCOMPARE(grid->focusCell().row, rows[0]);
    }
    QVERIFY(run.editor->satelliteGrid()->topRow() > 0);
}

void TestSatListEditor::namesStartingWithADigitKeepTheirIndent()
{
    ChannelImages images = tt::test::editorDatabase();
    // A name starting with a digit still gets the three-blank indent in the grid text, and the
    // painted pixels must show the same offset.
    tt::channelTable(images.chdata)[1].setName("3sat HD");
    EditorRun run(images, {10, 1, 0});
    QVERIFY(run.editor->load());
    run.editor->show();
    CGridCtrl& grid = *run.editor->channelGrid();
    QCOMPARE(grid.itemText(1, 0), QString("   3sat HD"));
    // Grabbed after show(), so the rows are painted at their real positions.
    const QImage shot = grid.viewport()->grab().toImage();
    // Scans columns left to right, each from two pixels below the cell top. Returns the first x
    // where a pixel is more than 60 gray levels darker than the background, which is sampled at
    // the cell's left edge. Returns -1 when the cell has no such ink.
    auto inkStart = [&](int row) {
        const QRect cell = grid.cellRect(row, 0);
        const QRgb background = shot.pixel(cell.left() + 2, cell.center().y());
        for (int x = cell.left() + 2; x < cell.right(); ++x) {
            for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
                if (qGray(shot.pixel(x, y)) + 60 < qGray(background))
                    return x;
            }
        }
        return -1;
    };
    const int name = inkStart(0);
    QVERIFY(name > 0);
    // The two names must start within two pixels of each other, so both begin after the same
    // indent.
    QVERIFY2(std::abs(inkStart(1) - name) <= 2, "the same three blanks in front");
}

void TestSatListEditor::unreadableHandOffIsReportedAndWritesNothing()
{
    // A missing file, and a short one, are both unreadable; neither file stays.
    for (const bool shortFile : {false, true}) {
        EditorRun run(tt::test::editorDatabase());
        if (shortFile) {
            // Only chidx.dat is made short here; the other branch removes it. In both branches
            // chdata.dat stays readable.
            QVERIFY(tt::writeImage(run.dir.file("chidx.dat"), tt::Image(1000, 0)));
        } else {
            std::filesystem::remove(run.dir.file("chidx.dat"));
        }
        // load() fails, reports through the prompter, and still removes chdata.dat even though
        // that file was readable.
        QVERIFY(!run.editor->load());
        QCOMPARE(run.prompter.texts(), (std::vector<std::string>{"File read error!"}));
        QVERIFY(!std::filesystem::exists(run.dir.file("chdata.dat")));
        QVERIFY(!std::filesystem::exists(run.dir.file("chidx.dat")));
        // Closing after a failed load must not write the files back.
        run.editor->close();
        QVERIFY(!std::filesystem::exists(run.dir.file("chdata.dat")));
    }
}

void TestSatListEditor::openAndCloseGivesIdenticalFilesAndIgnoresEscEnter()
{
    const ChannelImages images = tt::test::editorDatabase();
    EditorRun run(images, {10, 2, 2004});
    QVERIFY(run.editor->load());
    // exec() makes the editor itself the modal widget that whenModal finds.
    bool escEnterIgnored = false;
    whenModal([&](QWidget* modal) {
        // Escape and both Enter keys go to the window and to its channel grid; none of them may
        // close the window or show a prompt.
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(modal, static_cast<Qt::Key>(key));
            QTest::keyClick(run.editor->channelGrid(), static_cast<Qt::Key>(key));
        }
        escEnterIgnored = modal->isVisible() && run.prompter.shown.empty();
        // Closing as the close box does ends exec() with Accepted, and the editor writes the files
        // back to the folder.
        modal->close();
    });
    QCOMPARE(run.editor->exec(), int(QDialog::Accepted));
    QVERIFY(escEnterIgnored);
    const ChannelImages saved = readBack(run.dir);
    // With no edit made, the written images equal the ones handed in byte for byte.
    QVERIFY(saved.chdata == images.chdata);
    QVERIFY(saved.chidx == images.chidx);
    QVERIFY(!run.editor->modifiedChannels());
}

void TestSatListEditor::satelliteWithoutTranspondersShowsEmptyGrids()
{
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // Row 2 is Thor, which has no transponders, so both lower grids and their counters empty.
    leftClickRow(*e.satelliteGrid(), 2);
    QCOMPARE(e.transponderGrid()->rowCount(), 0);
    QCOMPARE(e.channelGrid()->rowCount(), 0);
    QCOMPARE(e.transponderCounter()->text(), QString("0"));
    QCOMPARE(e.channelCounter()->text(), QString("0"));
    // Back to Hotbird by keyboard: the selection change refills.
    QTest::keyClick(e.satelliteGrid(), Qt::Key_Up);
    QCOMPARE(gridTexts(*e.transponderGrid()), QStringList{"10971/29700/H"});
    QCOMPARE(gridTexts(*e.channelGrid()), QStringList{"   Rai 1"});
}

void TestSatListEditor::popupEnablingFollowsTheClickedRow()
{
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;

    MenuState onRow;
    // An empty text records the menu without choosing any entry.
    pickFromPopup({}, &onRow);
    rightClickRow(*e.transponderGrid(), 1);
    // The menu has five actions; the fourth is a separator with empty text, and its enabled state
    // is recorded too.
    QCOMPARE(onRow.texts, (QStringList{"Edit Transponder", "Add Transponder", "Delete Transponder",
                                       "", "Update transponders\u2026"}));
    QCOMPARE(onRow.enabled, (QList<bool>{true, true, true, true, true}));
    // A right click on a row selects it and refills the channel grid for that transponder.
    QCOMPARE(selectedRows(*e.transponderGrid()), QList<int>{1});
    QCOMPARE(gridTexts(*e.channelGrid()), QStringList{"   Arte"});

    // Empty space keeps the focused row, so the command row is that row.
    MenuState onEmpty;
    pickFromPopup({}, &onEmpty);
    rightClickEmpty(*e.transponderGrid());
    QCOMPARE(onEmpty.enabled, (QList<bool>{true, true, true, true, true}));

    // Without any focused channel row, Edit and Delete are off.
    MenuState channelEmpty;
    pickFromPopup({}, &channelEmpty);
    rightClickEmpty(*e.channelGrid());
    QCOMPARE(channelEmpty.texts, (QStringList{"Edit Channel", "Add Channel", "Delete Channel"}));
    QCOMPARE(channelEmpty.enabled, (QList<bool>{false, true, false}));

    MenuState channelRow;
    pickFromPopup({}, &channelRow);
    // Right-clicking channel row 0 focuses it, which turns Edit and Delete on.
    rightClickRow(*e.channelGrid(), 0);
    QCOMPARE(channelRow.enabled, (QList<bool>{true, true, true}));

    // A satellite without transponders: no row to edit, but Add still offered.
    leftClickRow(*e.satelliteGrid(), 2);
    MenuState noTransponders;
    pickFromPopup({}, &noTransponders);
    rightClickEmpty(*e.transponderGrid());
    // Only the two row commands go off; Add, the separator and Update stay enabled when the
    // satellite has no transponder rows.
    QCOMPARE(noTransponders.enabled, (QList<bool>{false, true, false, true, true}));
    // And no channel popup without a focused transponder.
    bool shown = false;
    // Armed to catch a popup that must not appear; if one did, the watcher closes it so the test
    // cannot hang in exec.
    QTimer* watch = whenPopup([&shown](QMenu* menu) {
        shown = true;
        menu->close();
    });
    rightClickEmpty(*e.channelGrid());
    // One round of events gives any popup the chance to open. Deleting the watcher then stops its
    // polling and drops its five-second cleanup with it.
    QApplication::processEvents();
    delete watch;
    QVERIFY(!shown);
}

void TestSatListEditor::addTransponderToTheFocusedSatellite()
{
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // Thor is focused, so the new transponder belongs to it; its transponder grid is empty, hence
    // the click on empty space.
    leftClickRow(*e.satelliteGrid(), 2);

    QString title, button;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::TransponderDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        button = dialog->saveButton()->text();
        QVERIFY(dialog->frequencyField()->text().isEmpty());
        // A new transponder starts with no system chosen and an empty FEC list; the FEC entries
        // only come with a system.
        QCOMPARE(dialog->fecList()->count(), 0);
        QCOMPARE(dialog->systemList()->currentIndex(), -1);
        dialog->frequencyField()->setText("12000");
        dialog->symbolRateField()->setText("27500");
        dialog->systemList()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
        // test emits it for the dialog to fill the FEC list.
        emit dialog->systemList()->activated(1);
        dialog->fecList()->setCurrentIndex(1);
        dialog->polarisationList()->setCurrentIndex(1);
        dialog->pilotList()->setCurrentIndex(2);
        dialog->saveButton()->click();
    });
    pickFromPopup("Add Transponder");
    rightClickEmpty(*e.transponderGrid());
    // The confirmation message shown after the add marks the end of the exchange.
    QVERIFY(tt::test::waitUntil([&] { return !run.prompter.shown.empty(); }));
    QCOMPARE(title, QString("Add Transponder"));
    QCOMPARE(button, QString("Add"));
    // Polarisation index 1 appears as H in the grid's frequency/symbol rate/polarisation text.
    QCOMPARE(run.prompter.texts(), (std::vector<std::string>{"Add transponder.\n\n12000/27500/H"}));
    QCOMPARE(gridTexts(*e.transponderGrid()), QStringList{"12000/27500/H"});
    QCOMPARE(selectedRows(*e.transponderGrid()), QList<int>{0});
    QCOMPARE(e.transponderCounter()->text(), QString("1"));
    QCOMPARE(e.channelGrid()->rowCount(), 0);
    // The editor database holds three transponders, so the new one is appended at index 3 and
    // carries Thor's satellite id, 30.
    const auto tp = tt::transponderTable(e.model().images().chdata)[3];
    QCOMPARE(int(tp.satelliteId()), 30);
    QCOMPARE(int(tp.fec()), 7);
    QCOMPARE(int(tp.pilot()), 2);
}

void TestSatListEditor::deleteTransponderListsItsChannels()
{
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // The first question is declined and the second accepted; the loop waits for each prompt
    // before making the next right click.
    run.prompter.answers = {false, true};
    for (int attempt = 0; attempt < 2; ++attempt) {
        pickFromPopup("Delete Transponder");
        rightClickRow(*e.transponderGrid(), 0);
        QVERIFY(tt::test::waitUntil([&] { return int(run.prompter.shown.size()) == attempt + 1; }));
    }
    // Both times the question lists the transponder and its three channels, with the grid's
    // three-blank indent.
    const std::string question = "Delete transponder and channels?\n\n11493/22000/H\n"
                                 "   Das Erste\n   ZDF HD\n   Radio Eins\n";
    QCOMPARE(run.prompter.allTexts(), (std::vector<std::string>{question, question}));
    QCOMPARE(gridTexts(*e.transponderGrid()), QStringList{"12603/22000/V"});
    QCOMPARE(gridTexts(*e.channelGrid()), QStringList{"   Arte"});
    // The deletion marks channels modified. The channel table drops from five entries to two, and
    // user list 1 keeps one TV position.
    QVERIFY(e.modifiedChannels());
    QCOMPARE(tt::channelTable(e.model().images().chdata).count(), 2);
    QCOMPARE(tt::userList(e.model().images().chidx, 1).tv().positions(),
             std::vector<std::int32_t>{0});
}

void TestSatListEditor::channelEditUnlockAsksForThePin()
{
    EditorRun run(tt::test::editorDatabase(), {10, 1, 0});
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // The first PIN request is answered with a wrong PIN.
    run.prompter.pins = {"1234"};

    // Radio Eins is locked: a wrong PIN and then Exit keep the dialog open.
    bool stayedOpen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::ChannelDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Edit Channel Info"));
        // Radio Eins is a radio channel, so its type list and video PID field are disabled.
        QVERIFY(!dialog->typeList()->isEnabled());
        QVERIFY(!dialog->videoPidField()->isEnabled());
        QCOMPARE(dialog->nameField()->text(), QString("Radio Eins"));
        // Latin-1 ü must be stored as the single byte 0xFC, since this run uses ISO 8859-1 names.
        dialog->nameField()->setText(QString::fromLatin1("Radio Zwei \xfc"));
        // Index 0 of the lock list unlocks, and that is the change that asks for the PIN.
        dialog->lockList()->setCurrentIndex(0);
        dialog->saveButton()->click();
        // A wrong PIN leaves the dialog open, so the second save, with the right PIN, runs in the
        // same dialog.
        stayedOpen = dialog->isVisible();
        run.prompter.pins = {"0042"};
        dialog->saveButton()->click();
    });
    pickFromPopup("Edit Channel");
    rightClickRow(*e.channelGrid(), 2);
    // Three prompter entries are expected, which allTexts lists below in order.
    QVERIFY(tt::test::waitUntil([&] { return run.prompter.shown.size() == 3; }));
    QVERIFY(stayedOpen);
    QCOMPARE(run.prompter.allTexts(), (std::vector<std::string>{"0042", "Wrong PIN!", "0042"}));
    QCOMPARE(e.channelGrid()->itemText(2, 0), QString::fromLatin1("   Radio Zwei \xfc"));
    // Column 4, the lock icon column, now shows no icon, and the stored video PID stays 0xFFFF as
    // for the radio channel added in addRadioChannelGetsNoVideoPid.
    QCOMPARE(e.channelGrid()->itemImage(2, 4), -1);
    const auto ch = tt::channelTable(e.model().images().chdata)[2];
    QCOMPARE(ch.name(), std::string("Radio Zwei \xfc"));
    QCOMPARE(int(ch.videoPid()), 0xFFFF);
    // Changing only the name and the lock leaves modifiedChannels false, unlike adding or deleting
    // a channel.
    QVERIFY(!e.modifiedChannels());

    // Locking again needs no PIN.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::ChannelDialog*>(modal);
        dialog->lockList()->setCurrentIndex(1);
        dialog->saveButton()->click();
    });
    pickFromPopup("Edit Channel");
    rightClickRow(*e.channelGrid(), 2);
    QVERIFY(tt::test::waitUntil([&] { return e.channelGrid()->itemImage(2, 4) >= 0; }));
    // The prompter count stays at three, so locking asked for nothing.
    QCOMPARE(run.prompter.shown.size(), std::size_t(3));
}

void TestSatListEditor::addRadioChannelGetsNoVideoPid()
{
    // Astra's second transponder carries only Arte, so the added channel becomes row 1.
    EditorRun run(tt::test::editorDatabase(), {10, 2, 0});
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::ChannelDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Add Channel"));
        QCOMPARE(dialog->saveButton()->text(), QString("Add"));
        QVERIFY(dialog->typeList()->isEnabled());
        QCOMPARE(dialog->typeList()->currentText(), QString("SDTV"));
        QCOMPARE(dialog->lockList()->currentText(), QString("Unlock"));
        dialog->nameField()->setText("Klassik");
        // A video PID typed before switching to Radio is cleared, and the field is disabled.
        dialog->videoPidField()->setText("77");
        dialog->typeList()->setCurrentIndex(1);
        QVERIFY(!dialog->videoPidField()->isEnabled());
        QVERIFY(dialog->videoPidField()->text().isEmpty());
        for (QLineEdit* f : {dialog->serviceIdField(), dialog->pmtPidField(),
                             dialog->audioPidField(), dialog->pcrPidField()})
            f->setText("9");
        dialog->saveButton()->click();
    });
    pickFromPopup("Add Channel");
    rightClickEmpty(*e.channelGrid());
    QVERIFY(tt::test::waitUntil([&] { return !run.prompter.shown.empty(); }));
    QCOMPARE(run.prompter.texts(), (std::vector<std::string>{"Add channel.\n\nKlassik"}));
    QCOMPARE(gridTexts(*e.channelGrid()), (QStringList{"   Arte", "   Klassik"}));
    QCOMPARE(selectedRows(*e.channelGrid()), QList<int>{1});
    // Radio gets the radio icon. As the sixth channel in the table, it lands at index 5 with video
    // PID 0xFFFF and service type 1, the index picked in the type list.
    QCOMPARE(e.channelGrid()->itemImage(1, 1), int(tt::SatIconRadio));
    QVERIFY(e.modifiedChannels());
    const auto ch = tt::channelTable(e.model().images().chdata)[5];
    QCOMPARE(int(ch.videoPid()), 0xFFFF);
    QCOMPARE(int(ch.serviceType()), 1);
}

void TestSatListEditor::satelliteDialogOnRightClick()
{
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    bool focusOnName = false;
    // The satellite grid opens its dialog straight from the right click, with no popup in between.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::SatelliteDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameField()->text(), QString("Hotbird 13.0E"));
        // Renaming Hotbird to Astra's name is refused as a duplicate; the dialog stays open with
        // focus on the name.
        dialog->nameField()->setText("Astra 19.2E");
        dialog->saveButton()->click();
        focusOnName = dialog->focusWidget() == dialog->nameField();
        QVERIFY(dialog->isVisible());
        dialog->nameField()->setText("Eutelsat 13E");
        dialog->saveButton()->click();
    });
    rightClickRow(*e.satelliteGrid(), 1);
    // The grid showing the second name proves that the second save was accepted.
    QVERIFY(
        tt::test::waitUntil([&] { return e.satelliteGrid()->itemText(1, 0) == "Eutelsat 13E"; }));
    QCOMPARE(run.prompter.texts(), (std::vector<std::string>{"Name already exists!"}));
    QVERIFY(focusOnName);
    // The edited row stays selected, and its transponder stays listed.
    QCOMPARE(selectedRows(*e.satelliteGrid()), QList<int>{1});
    QCOMPARE(gridTexts(*e.transponderGrid()), QStringList{"10971/29700/H"});
    QCOMPARE(tt::satelliteTable(e.model().images().chdata)[1].name(), std::string("Eutelsat 13E"));
}

using Drive = std::function<void(SatListEditor&, ScriptedPrompter&)>;
using Apply = std::function<void(ChannelImages&)>;
// Registering both function types lets QTest::addColumn and QFETCH carry them as data columns.
Q_DECLARE_METATYPE(Drive)
Q_DECLARE_METATYPE(Apply)

void TestSatListEditor::eachEditGivesTheExpectedBytes_data()
{
    QTest::addColumn<Drive>("drive");
    QTest::addColumn<Apply>("apply");

    // Each row drives the window through one command and applies the same change to the
    // images directly; the files written on closing must equal those images.
    auto dialogThen = [](auto action) { whenModal([action](QWidget* modal) { action(modal); }); };
    // dialogThen arms the dialog handler first. Each Drive then arms any popup pick and
    // right-clicks last, because the click blocks until the dialog or menu closes.
    QTest::newRow("edit satellite") << Drive([dialogThen](SatListEditor& e, ScriptedPrompter&) {
        dialogThen([](QWidget* modal) {
            auto* d = qobject_cast<tt::SatelliteDialog*>(modal);
            d->positionField()->setText("5");
            d->hemisphereList()->setCurrentIndex(1);
            // setEditText does not emit textEdited, so the test emits it itself to run the
            // dialog's handling of typed LNB text.
            d->lnbList()->setEditText("10600");
            emit d->lnbList()->lineEdit()->textEdited("10600");
            d->toneList()->setCurrentIndex(1);
            // An empty motor field is saved as 255, the last value of the expected record, as
            // satelliteDialogFieldsAndTones also shows.
            d->motorField()->clear();
            d->saveButton()->click();
        });
        rightClickRow(*e.satelliteGrid(), 0);
    }) << Apply([](ChannelImages& images) {
        // The expected record keeps Astra's name and holds the values the dialog should store; the
        // file written on closing is compared with it byte for byte.
        tt::updateSatellite(images.chdata, 0,
                            {"Astra 19.2E", 3550, 2, 10600, 10600, 1, 1, 0, 3, 255});
    });
    QTest::newRow("edit transponder") << Drive([dialogThen](SatListEditor& e, ScriptedPrompter&) {
        dialogThen([](QWidget* modal) {
            auto* d = qobject_cast<tt::TransponderDialog*>(modal);
            d->symbolRateField()->setText("27500");
            // Choosing system 0 and emitting its activation refills the FEC list before index 5 is
            // picked from it.
            d->systemList()->setCurrentIndex(0);
            emit d->systemList()->activated(0);
            d->fecList()->setCurrentIndex(5);
            d->saveButton()->click();
        });
        pickFromPopup("Edit Transponder");
        rightClickRow(*e.transponderGrid(), 1);
    }) << Apply([](ChannelImages& images) {
        // Frequency 12603 and the polarisation stay as the transponder had them; only the rate,
        // system and FEC change.
        tt::updateTransponder(images.chdata, 1, {12603, 27500, 5, 0, 2});
    });
    QTest::newRow("add transponder") << Drive([dialogThen](SatListEditor& e, ScriptedPrompter&) {
        dialogThen([](QWidget* modal) {
            auto* d = qobject_cast<tt::TransponderDialog*>(modal);
            d->frequencyField()->setText("11000");
            d->symbolRateField()->setText("22000");
            d->systemList()->setCurrentIndex(0);
            emit d->systemList()->activated(0);
            d->fecList()->setCurrentIndex(0);
            d->polarisationList()->setCurrentIndex(0);
            d->pilotList()->setCurrentIndex(0);
            d->saveButton()->click();
        });
        pickFromPopup("Add Transponder");
        rightClickEmpty(*e.transponderGrid());
    }) << Apply([](ChannelImages& images) {
        // The new transponder goes to satellite 0, Astra, which is the focused satellite when the
        // editor starts without identifiers.
        tt::addTransponder(images.chdata, 0, {11000, 22000, 0, 0, 0});
    });
    QTest::newRow("delete transponder") << Drive([](SatListEditor& e, ScriptedPrompter& p) {
        // Accepts the deletion question.
        p.answers = {true};
        pickFromPopup("Delete Transponder");
        rightClickRow(*e.transponderGrid(), 0);
    }) << Apply([](ChannelImages& images) { tt::deleteTransponder(images, 0, 0); });
    QTest::newRow("edit channel") << Drive([dialogThen](SatListEditor& e, ScriptedPrompter&) {
        dialogThen([](QWidget* modal) {
            auto* d = qobject_cast<tt::ChannelDialog*>(modal);
            d->nameField()->setText("Erste");
            d->pcrPidField()->setText("600");
            d->lockList()->setCurrentIndex(1);
            d->saveButton()->click();
        });
        pickFromPopup("Edit Channel");
        rightClickRow(*e.channelGrid(), 0);
    }) << Apply([](ChannelImages& images) {
        // The expected record keeps the channel's other values and sets the new name, the PCR PID
        // 600 and lock 1.
        tt::updateChannel(images.chdata, 0, {"Erste", 101, 201, 301, 401, 600, 0, 1});
    });
    QTest::newRow("add channel") << Drive([dialogThen](SatListEditor& e, ScriptedPrompter&) {
        dialogThen([](QWidget* modal) {
            auto* d = qobject_cast<tt::ChannelDialog*>(modal);
            d->nameField()->setText("Neu");
            d->typeList()->setCurrentIndex(2);
            for (QLineEdit* f : {d->serviceIdField(), d->pmtPidField(), d->videoPidField(),
                                 d->audioPidField(), d->pcrPidField()})
                f->setText("1000");
            d->saveButton()->click();
        });
        pickFromPopup("Add Channel");
        rightClickEmpty(*e.channelGrid());
    }) << Apply([](ChannelImages& images) {
        // The chosen type index, 2, and the typed values 1000 appear in the expected record.
        tt::addChannel(images.chdata, 0, {"Neu", 1000, 1000, 1000, 1000, 1000, 2, 0});
    });
    QTest::newRow("delete channel") << Drive([](SatListEditor& e, ScriptedPrompter& p) {
        // Accepts the deletion question for channel row 1.
        p.answers = {true};
        pickFromPopup("Delete Channel");
        rightClickRow(*e.channelGrid(), 1);
    }) << Apply([](ChannelImages& images) { tt::deleteChannels(images, {1}); });
}

void TestSatListEditor::eachEditGivesTheExpectedBytes()
{
    QFETCH(Drive, drive);
    QFETCH(Apply, apply);
    // The same images feed the editor and the expected result; apply changes only the expected
    // copy.
    ChannelImages expected = tt::test::editorDatabase();
    EditorRun run(expected);
    QVERIFY(run.editor->load());
    run.editor->show();
    drive(*run.editor, run.prompter);
    // A short wait lets the queued trigger and dialog handlers start before polling until no modal
    // or popup window is left.
    QTest::qWait(20);
    QVERIFY(tt::test::waitUntil([] {
        return QApplication::activeModalWidget() == nullptr &&
               QApplication::activePopupWidget() == nullptr;
    }));
    // Closing writes the files back; they are read only after that.
    run.editor->close();
    apply(expected);
    const ChannelImages saved = readBack(run.dir);
    QVERIFY(saved.chdata == expected.chdata);
    QVERIFY(saved.chidx == expected.chidx);
    // Guards each row against a drive that changed nothing: the written bytes must differ from the
    // starting database.
    QVERIFY(saved.chdata != tt::test::editorDatabase().chdata);
}

void TestSatListEditor::growsWithTheVisibleRows()
{
    EditorRun ten(tt::test::editorDatabase(), {}, 10);
    EditorRun twenty(tt::test::editorDatabase(), {}, 20);
    for (EditorRun* run : {&ten, &twenty}) {
        QVERIFY(run->editor->load());
        run->editor->show();
    }
    // Ten more rows at 24 pixels each make the window 240 pixels taller; its width stays the same.
    QCOMPARE(twenty.editor->height() - ten.editor->height(), 240);
    QCOMPARE(twenty.editor->width(), ten.editor->width());
    // Centred like the 10-row window, it grows half upwards and half downwards.
    QCOMPARE(ten.editor->y() - twenty.editor->y(), 120);
    for (auto grid : {&SatListEditor::satelliteGrid, &SatListEditor::transponderGrid,
                      &SatListEditor::channelGrid}) {
        // Each grid grows by the same 240 pixels as the window.
        QCOMPARE(((*twenty.editor).*grid)()->height() - ((*ten.editor).*grid)()->height(), 240);
        // Ten rows of 24 pixels give the ten-row viewport exactly 240 pixels, with no spare space
        // below the last row.
        QCOMPARE(((*ten.editor).*grid)()->viewport()->height(), 240);
    }
}

void TestSatListEditor::rightToLeftMirrorsEveryPlacedControl()
{
    // The frame in the content; the labels, counters and grids in the frame.
    const auto placed = [](const SatListEditor& e) {
        // The grids' parent is the frame that holds the labels, counters and grids.
        QWidget* frame = e.satelliteGrid()->parentWidget();
        return tt::test::childControls({frame}) << frame;
    };
    EditorRun run(tt::test::editorDatabase());
    QVERIFY(run.editor->load());
    SatListEditor& e = *run.editor;
    const QList<QWidget*> controls = placed(e);
    // Ten controls are expected: the frame plus its child controls.
    QCOMPARE(controls.size(), 10);
    const QList<QRect> leftToRight = tt::test::geometries(controls);
    {
        // The direction holds for this block and reverts when rightToLeft is destroyed, which the
        // comparison after the block checks.
        const tt::test::ApplicationDirection rightToLeft(Qt::RightToLeft);
        // Each control's geometry must be its left-to-right geometry mirrored, so the satellite
        // grid now sits right of the channel grid.
        QCOMPARE(tt::test::geometries(controls), tt::test::mirrored(controls, leftToRight));
        QVERIFY(e.satelliteGrid()->x() > e.channelGrid()->x());
        // The count's digits keep to its label, now at their right.
        const tt::test::InkHalves ink = tt::test::inkHalves(*e.satelliteCounter());
        QVERIFY(ink.right > 0 && ink.left == 0);
        // Placing the counters again for a language keeps them mirrored.
        QEvent languageChange(QEvent::LanguageChange);
        // A LanguageChange event makes the editor place its counters again.
        QCoreApplication::sendEvent(&e, &languageChange);
        QCOMPARE(tt::test::geometries(controls), tt::test::mirrored(controls, leftToRight));

        // A window opened right to left shows the same.
        EditorRun opened(tt::test::editorDatabase());
        QVERIFY(opened.editor->load());
        QCOMPARE(tt::test::geometries(placed(*opened.editor)),
                 tt::test::mirrored(controls, leftToRight));
    }
    QCOMPARE(tt::test::geometries(controls), leftToRight);
}

void TestSatListEditor::satelliteDialogFieldsAndTones()
{
    ChannelImages images = tt::test::editorDatabase();
    ScriptedPrompter prompter;
    const auto thor = tt::satelliteTable(images.chdata)[2];
    // The dialog is built directly, without the editor, so it can be checked alone; Thor's values
    // fill its fields.
    tt::SatelliteDialog dialog(tt::satelliteForm(thor), images.chdata, thor.id(), {thor.name()},
                               prompter);
    QCOMPARE(dialog.windowTitle(), QString("Edit Satellite Info"));
    QCOMPARE(dialog.saveButton()->text(), QString("save"));
    QCOMPARE(dialog.exitButton()->text(), QString("exit"));
    QStringList labels;
    for (auto* l : dialog.findChildren<QLabel*>())
        labels << l->text();
    QCOMPARE(labels, (QStringList{"Satellite Name :", "Position :", "LNB :", "22 KHz :", "DiSEqC :",
                                  "DiSEqC 1.1 :", "LNB power :", "Satelite position :"}));
    QCOMPARE(dialog.positionField()->text(), QString("0.8"));
    QCOMPARE(dialog.hemisphereList()->currentText(), QString("W"));
    QCOMPARE(dialog.lnbList()->currentText(), QString("5150"));
    // The LNB list has 13 entries; text typed later must not add a fourteenth.
    QCOMPARE(dialog.lnbList()->count(), 13);
    QCOMPARE(dialog.diseqcList()->itemText(6), QString("Mini B"));
    QCOMPARE(dialog.diseqc11List()->count(), 17);
    QCOMPARE(dialog.lnbPowerList()->itemText(2), QString("Horizontal(18V)"));
    QCOMPARE(dialog.toneList()->count(), 2);
    QCOMPARE(dialog.motorField()->text(), QString());

    // Entry 0 is the Universal LNB, as windowsFollowTheLanguage shows; picking it leaves only Auto
    // for the tone. Emitting activated runs the handler that a user's pick would run.
    dialog.lnbList()->setCurrentIndex(0);
    emit dialog.lnbList()->activated(0);
    QCOMPARE(dialog.toneList()->count(), 1);
    QCOMPARE(dialog.toneList()->currentText(), QString("Auto"));
    dialog.show();
    dialog.lnbList()->lineEdit()->setFocus();
    dialog.lnbList()->lineEdit()->selectAll();
    // Typing a frequency over the selected text brings both tone entries back, with Off chosen.
    QTest::keyClicks(dialog.lnbList()->lineEdit(), "9750");
    QCOMPARE(dialog.toneList()->count(), 2);
    QCOMPARE(dialog.toneList()->currentText(), QString("Off"));
    QCOMPARE(dialog.lnbList()->count(), 13); // typing adds no entry

    dialog.motorField()->setText("48");
    // 48 is above the range of 1 to 47 named in the message, so the dialog stays open with focus
    // on the motor field.
    dialog.saveButton()->click();
    QCOMPARE(prompter.texts().back(), std::string("Invalid position no.\n\nRange : 1 ~ 47"));
    QCOMPARE(dialog.focusWidget(), dialog.motorField());
    QVERIFY(dialog.isVisible());
    dialog.motorField()->setText("");
    dialog.saveButton()->click();
    // An empty motor field is accepted and stored as 255.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.values().lnbType), 2);
    QCOMPARE(int(dialog.values().lof1), 9750);
    QCOMPARE(int(dialog.values().position), 3592);
    QCOMPARE(int(dialog.values().motorPosition), 255);
}

void TestSatListEditor::windowsFollowTheLanguage()
{
    ChannelImages images = tt::test::editorDatabase();
    EditorRun run(images);
    QVERIFY(run.editor->load());
    SatListEditor& e = *run.editor;
    const auto thor = tt::satelliteTable(images.chdata)[2];
    tt::SatelliteDialog satellite(tt::satelliteForm(thor), images.chdata, thor.id(), {thor.name()},
                                  run.prompter);
    satellite.lnbList()->setEditText("9999");
    // A dialog given no form and no transponder is in add mode, titled Add Transponder.
    tt::TransponderDialog transponder(std::nullopt, images.chdata, thor.id(), std::nullopt,
                                      run.prompter);
    // merge describes a review with two skipped transponders, one for its modulation and one for a
    // missing value, so the review dialog has reasons to translate.
    tt::TransponderImport merge;
    merge.skipped = 2;
    tt::TransponderAttributes apsk;
    apsk.system = 1;
    apsk.modulation = 4;
    tt::TransponderUpdate skipped;
    skipped.change = tt::TransponderChange::Skipped;
    skipped.fileText = "11000000/27500000/H";
    skipped.skipReason = tt::skipReasonWords(tt::SkipReason::Modulation, apsk);
    skipped.satellitePosition = 0;
    merge.updates = {skipped, skipped};
    merge.updates[1].skipReason = tt::skipReasonWords(tt::SkipReason::MissingValue, {});
    tt::TransponderImportDialog review(merge, images.chdata, tt::NameCharset::Iso8859_1,
                                       "torin-twin", "satellites.xml");
    const QTreeWidgetItem* reviewed = review.changes()->topLevelItem(0);
    // Before any translator is installed, the skip reason reads in English.
    QCOMPARE(reviewed->child(0)->text(1),
             QString("11000000/27500000/H: 16APSK: not supported by this receiver"));

    // Every shown text changes as soon as the language does; the values stay.
    tt::test::BracketTranslator brackets;
    // The translator wraps each translated text in brackets, so retranslated texts can be told
    // from stale ones. Installing it posts LanguageChange events, which sendPostedEvents delivers
    // at once.
    QCoreApplication::installTranslator(&brackets);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(e.windowTitle(), QString("[edit sat lists]"));
    QCOMPARE(e.transponderMenu()->actions()[0]->text(), QString("[Edit Transponder]"));
    QCOMPARE(e.channelMenu()->actions()[2]->text(), QString("[Delete Channel]"));
    QCOMPARE(e.channelGrid()->columnNames()[1], QString("[TV or radio]"));
    QCOMPARE(satellite.windowTitle(), QString("[Edit Satellite Info]"));
    QCOMPARE(satellite.saveButton()->text(), QString("[save]"));
    QCOMPARE(satellite.diseqcList()->itemText(5), QString("[Mini A]"));
    QCOMPARE(satellite.lnbList()->itemText(0), QString("[Universal]"));
    // A typed LNB value is data and keeps its text.
    QCOMPARE(satellite.lnbList()->currentText(), QString("9999"));
    QVERIFY(satellite.nameField()->accessibleName().startsWith("[Satellite Name"));
    QCOMPARE(transponder.windowTitle(), QString("[Add Transponder]"));
    QCOMPARE(transponder.pilotList()->itemText(2), QString("[Ignore]"));
    QCOMPARE(reviewed->child(0)->text(0), QString("[skipped]"));
    QCOMPARE(reviewed->child(0)->text(1),
             QString("[11000000/27500000/H: [16APSK: not supported by this receiver]]"));
    QCOMPARE(reviewed->child(1)->text(1), QString("[11000000/27500000/H: [no frequency]]"));
    // The review's counter label is found by its English caption used as object name.
    QCOMPARE(review.findChild<QLabel*>("transponders skipped:")->text(), QString("2"));

    // A chosen LNB is the English choice in any language; popup entries keep their keys.
    satellite.lnbList()->setCurrentIndex(0);
    // The form keeps the English LNB text and choice, whatever language the list shows.
    QCOMPARE(satellite.form().lnbText, std::string("Universal"));
    QCOMPARE(satellite.form().lnbChoice, tt::kLnbUniversal);
    // Object names do not change with the language, which pickFromPopup relies on.
    QCOMPARE(e.transponderMenu()->actions()[4]->objectName(), QString("Update transponders\u2026"));

    // Removing the translator and delivering the events restores the English texts, including the
    // chosen LNB's text.
    QCoreApplication::removeTranslator(&brackets);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(e.transponderMenu()->actions()[0]->text(), QString("Edit Transponder"));
    QCOMPARE(satellite.lnbList()->currentText(), QString("Universal"));
    QCOMPARE(reviewed->child(0)->text(1),
             QString("11000000/27500000/H: 16APSK: not supported by this receiver"));
    e.close();
}

void TestSatListEditor::transponderDialogModes()
{
    ChannelImages images = tt::test::editorDatabase();
    ScriptedPrompter prompter;
    const auto tp = tt::transponderTable(images.chdata)[1];
    // Built from the second transponder in the table, which the checks below show as 12603,
    // DVB-S2, Vertical.
    tt::TransponderDialog edit(tt::transponderForm(tp), images.chdata, 10, 1, prompter);
    QCOMPARE(edit.windowTitle(), QString("Edit Transponder Info"));
    QCOMPARE(edit.saveButton()->text(), QString("save"));
    QCOMPARE(edit.systemList()->currentText(), QString("DVB-S2"));
    QCOMPARE(edit.fecList()->currentText(), QString("QPSK 3/4"));
    QCOMPARE(edit.polarisationList()->currentText(), QString("Vertical"));
    QCOMPARE(edit.pilotList()->currentText(), QString("Ignore"));
    QStringList labels;
    for (auto* l : edit.findChildren<QLabel*>())
        labels << l->text();
    QCOMPARE(labels, (QStringList{"Frequency :", "Symbol Rate :", "FEC :", "Polar :", "Pilot :"}));
    // Another system brings its list with nothing chosen: "Select FEC!" on the FEC list.
    edit.show();
    edit.systemList()->setCurrentIndex(0);
    emit edit.systemList()->activated(0);
    // System 0 brings six FEC entries, with none chosen after the switch.
    QCOMPARE(edit.fecList()->count(), 6);
    QCOMPARE(edit.fecList()->currentIndex(), -1);
    edit.saveButton()->click();
    // Saving without a FEC asks for one and moves focus to the FEC list.
    QCOMPARE(prompter.texts(), std::vector<std::string>{"Select FEC!"});
    QCOMPARE(edit.focusWidget(), edit.fecList());
    // The same frequency, rate and polarisation as the other transponder is refused.
    edit.fecList()->setCurrentIndex(0);
    edit.frequencyField()->setText("11493");
    edit.polarisationList()->setCurrentIndex(1);
    // 11493 with polarisation index 1, H, at the same 22000 rate matches Astra's other
    // transponder, so the save is refused with focus on the frequency.
    edit.saveButton()->click();
    QCOMPARE(prompter.texts().back(), std::string("Transponder already exists!"));
    QCOMPARE(edit.focusWidget(), edit.frequencyField());
    edit.exitButton()->click();
    // Exit closes the dialog with Rejected.
    QCOMPARE(edit.result(), int(QDialog::Rejected));
}

void TestSatListEditor::channelDialogModes()
{
    ChannelImages images = tt::test::editorDatabase();
    ScriptedPrompter prompter;
    // A new channel: no form, transponder 0, a suggested free name, and the PIN the dialog would
    // check.
    tt::ChannelDialog add(std::nullopt, images.chdata, 0, {tt::newChannelName(images.chdata)},
                          "0042", prompter);
    QStringList labels;
    for (auto* l : add.findChildren<QLabel*>())
        labels << l->text();
    QCOMPARE(labels, (QStringList{"Channel name :", "Channel type :", "Service ID :", "PMT PID :",
                                  "Video PID :", "Audio PID :", "PCR PID :", "Lock :"}));
    QStringList types;
    for (int i = 0; i < add.typeList()->count(); ++i)
        types << add.typeList()->itemText(i);
    QCOMPARE(types, (QStringList{"SDTV", "Radio", "HDTV"}));
    // Radio empties the video PID; a TV type brings back what was typed, also after HDTV.
    add.videoPidField()->setText("512");
    add.typeList()->setCurrentIndex(1);
    QVERIFY(!add.videoPidField()->isEnabled());
    QVERIFY(add.videoPidField()->text().isEmpty());
    add.typeList()->setCurrentIndex(2);
    QVERIFY(add.videoPidField()->isEnabled());
    QCOMPARE(add.videoPidField()->text(), QString("512"));
    add.typeList()->setCurrentIndex(1);
    QVERIFY(add.videoPidField()->text().isEmpty());
    add.typeList()->setCurrentIndex(0);
    QVERIFY(add.videoPidField()->isEnabled());
    QCOMPARE(add.videoPidField()->text(), QString("512"));
    add.videoPidField()->clear();
    add.show();
    add.nameField()->setText("Fresh");
    add.serviceIdField()->setText("5");
    add.pmtPidField()->setText("5");
    // The video PID was cleared while a TV type is chosen, so the range check refuses the save and
    // focuses that field.
    add.saveButton()->click();
    QCOMPARE(prompter.texts(), std::vector<std::string>{"Video PID range : 1 ~ 65535"});
    QCOMPARE(add.focusWidget(), add.videoPidField());
    QCOMPARE(prompter.allTexts().size(), std::size_t(1)); // no PIN for a new channel
}

void TestSatListEditor::namesShowInTheirCharacterSets()
{
    // Windows-1251 is the set for names without a selector byte, which the satellite name uses.
    EditorRun run(namesInSeveralSets(), {10, 1, 0}, 10, tt::NameCharset::Windows1251);
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    QCOMPARE(gridTexts(*e.satelliteGrid()),
             (QStringList{"Экспресс", "Hotbird 13.0E", "Thor 0.8W"}));
    QCOMPARE(gridTexts(*e.channelGrid()),
             (QStringList{"   Первый канал", "   ΕΡΤ Ελληνικά", QString("   Ρ\uFFFDdio")}));
    QStringList shown;
    // Each dialog shows the name decoded as in the grid, without the indent.
    for (int row : {0, 1})
        onChannelDialog(e, row, [&](tt::ChannelDialog& d) { shown << d.nameField()->text(); });
    QCOMPARE(shown, (QStringList{"Первый канал", "ΕΡΤ Ελληνικά"}));

    bool satelliteShown = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::SatelliteDialog*>(modal);
        QVERIFY(dialog);
        satelliteShown = dialog->nameField()->text() == QString("Экспресс");
        dialog->exitButton()->click();
    });
    rightClickRow(*e.satelliteGrid(), 0);
    QVERIFY(tt::test::waitUntil([&] { return satelliteShown; }));

    // A question that quotes a name quotes it as shown.
    run.prompter.answers = {false};
    pickFromPopup("Delete Channel");
    rightClickRow(*e.channelGrid(), 1);
    QVERIFY(tt::test::waitUntil([&] { return !run.prompter.shown.empty(); }));
    QCOMPARE(run.prompter.allTexts(),
             std::vector<std::string>{"Delete channel?\n\n   ΕΡΤ Ελληνικά"});
}

void TestSatListEditor::typedNamesAreStoredInTheSetOfTheNameTheyReplace()
{
    const ChannelImages images = namesInSeveralSets();
    EditorRun run(images, {10, 1, 0}, 10, tt::NameCharset::Windows1251);
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // chans reads the model's images, and the checks below expect it to show each edit once it is
    // saved.
    const auto chans = tt::channelTable(e.model().images().chdata);

    // Cyrillic typed over a name behind the ISO 8859-5 selector: ISO 8859-5 bytes.
    onChannelDialog(e, 0, [](tt::ChannelDialog& d) {
        d.nameField()->setText("Россия 1");
        d.saveButton()->click();
    });
    // The selector byte stays first, and the Cyrillic letters are stored in that selector's set
    // rather than in Windows-1251.
    QCOMPARE(chans[0].name(), std::string("\x01\xC0\xDE\xE1\xE1\xD8\xEF 1"));
    QCOMPARE(e.channelGrid()->itemText(0, 0), QString("   Россия 1"));

    // Cyrillic has no place in ISO 8859-7: refused, focus on the name, nothing written.
    bool refusedOnName = false;
    onChannelDialog(e, 1, [&](tt::ChannelDialog& d) {
        d.nameField()->setText("ΕΡΤ Россия");
        // Focus is moved away first, so the check proves that the refusal put it back on the name.
        d.serviceIdField()->setFocus();
        d.saveButton()->click();
        refusedOnName = d.isVisible() && d.focusWidget() == d.nameField();
    });
    QVERIFY(refusedOnName);
    QCOMPARE(run.prompter.texts(),
             std::vector<std::string>{
                 "Character not supported!\n\nU+0420 \"Р\" cannot be stored in ISO-8859-7."});
    // The stored name is unchanged from the original images.
    QCOMPARE(chans[1].name(), tt::channelTable(images.chdata)[1].name());

    // A name another channel shows already is a duplicate.
    bool duplicate = false;
    // Row 2's name sits behind the ISO 8859-7 selector, so the Greek word fits and the dialog
    // closes.
    onChannelDialog(e, 2, [&](tt::ChannelDialog& d) {
        d.nameField()->setText("Ελληνικά");
        d.saveButton()->click();
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(chans[2].name(), std::string("\x03\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"));
    // Row 2 now shows that same name, so renaming row 1 to it is refused and the dialog stays
    // open.
    onChannelDialog(e, 1, [&](tt::ChannelDialog& d) {
        d.nameField()->setText("Ελληνικά");
        d.saveButton()->click();
        duplicate = d.isVisible();
    });
    QVERIFY(duplicate);
    QCOMPARE(run.prompter.texts().back(), std::string("Name already exists!"));

    // A satellite name goes into the default set.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::SatelliteDialog*>(modal);
        QVERIFY(dialog);
        // A satellite name has no selector, so the editor's default set, Windows-1251 here,
        // encodes it.
        dialog->nameField()->setText("Ямал 90E");
        dialog->saveButton()->click();
    });
    rightClickRow(*e.satelliteGrid(), 0);
    QVERIFY(tt::test::waitUntil([&] { return e.satelliteGrid()->itemText(0, 0) == "Ямал 90E"; }));
    QCOMPARE(tt::satelliteTable(e.model().images().chdata)[0].name(),
             std::string("\xDF\xEC\xE0\xEB 90E"));
}

void TestSatListEditor::savedUnchangedEveryNameKeepsItsBytes()
{
    const ChannelImages images = namesInSeveralSets();
    EditorRun run(images, {10, 1, 0}, 10, tt::NameCharset::Windows1251);
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;
    // Each dialog saved as it opened, the name with the byte ISO 8859-7 lacks included.
    for (int row = 0; row < 3; ++row) {
        onChannelDialog(e, row, [](tt::ChannelDialog& d) {
            d.saveButton()->click();
            QVERIFY(!d.isVisible());
        });
    }
    whenModal(
        [&](QWidget* modal) { qobject_cast<tt::SatelliteDialog*>(modal)->saveButton()->click(); });
    rightClickRow(*e.satelliteGrid(), 0);
    QVERIFY(tt::test::waitUntil([&] { return !QApplication::activeModalWidget(); }));
    // No prompt at all: no refusal for that byte and no duplicate warning.
    QVERIFY(run.prompter.shown.empty());
    e.close();
    const ChannelImages saved = readBack(run.dir);
    QVERIFY(saved.chdata == images.chdata);
    QVERIFY(saved.chidx == images.chidx);
}

void TestSatListEditor::updateTranspondersReviewsTheFileForTheFocusedSatellite()
{
    EditorRun run(tt::test::editorDatabase());
    // Set after construction; the editor receives it through the lambda that EditorRun installed.
    run.satellitesXml = run.dir.file("satellites.xml");
    // Astra: 11493 H one MHz off with its pilot off now, and a new 10714 V; Hotbird, not
    // focused, gets a new one that must not arrive.
    std::ofstream(*run.satellitesXml)
        << "<satellites>\n<sat name=\"Astra 1KX (19.2E)\" flags=\"0\" position=\"192\">\n"
           "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" "
           "fec_inner=\"3\" system=\"0\" modulation=\"1\" pilot=\"0\"/>\n"
           "<transponder frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"1\" "
           "fec_inner=\"4\" system=\"0\" modulation=\"1\"/>\n</sat>\n"
           "<sat name=\"Hot Bird\" position=\"130\"><transponder frequency=\"11000000\" "
           "symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\"/></sat>\n"
           "</satellites>\n";
    QVERIFY(run.editor->load());
    run.editor->show();
    SatListEditor& e = *run.editor;

    // Cancel first: nothing changes.
    bool cancelled = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::TransponderImportDialog*>(modal);
        QVERIFY(dialog);
        // Cancel leaves the grid and modifiedChannels as they were.
        dialog->cancelButton()->click();
        cancelled = true;
    });
    pickFromPopup("Update transponders\u2026");
    // The command works on the focused satellite, Astra, whichever of its transponder rows is
    // clicked.
    rightClickRow(*e.transponderGrid(), 0);
    QVERIFY(tt::test::waitUntil([&] { return cancelled; }));
    QCOMPARE(gridTexts(*e.transponderGrid()), (QStringList{"11493/22000/H", "12603/22000/V"}));
    QVERIFY(!e.modifiedChannels());

    // The review speaks of Astra alone: the file's Hot Bird is no satellite "not in the
    // database", and Hotbird's transponder is no transponder "not in the file".
    QStringList counts, lines, headings;
    bool otherSatellitesCounted = true;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<tt::TransponderImportDialog*>(modal);
        QVERIFY(dialog);
        // The counter labels are found by their English captions used as object names; each text
        // is the count.
        for (const char* name : {"transponders added:", "transponders changed:",
                                 "transponders not in the file:", "satellites matched:"})
            counts << dialog->findChild<QLabel*>(name)->text();
        // findChild returns null when the dialog has no such label, so the flag turns false when
        // the label is absent.
        otherSatellitesCounted = dialog->findChild<QLabel*>("satellites not in the database:");
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().startsWith("Transponders"))
                headings << label->text();
        }
        QTreeWidget* changes = dialog->changes();
        QCOMPARE(changes->topLevelItemCount(), 1);
        lines << changes->topLevelItem(0)->text(0);
        for (int i = 0; i < changes->topLevelItem(0)->childCount(); ++i)
            lines << changes->topLevelItem(0)->child(i)->text(0) + " " +
                         changes->topLevelItem(0)->child(i)->text(1);
        dialog->applyButton()->click();
    });
    pickFromPopup("Update transponders\u2026");
    rightClickRow(*e.transponderGrid(), 1);
    // Applying marks channels modified, which ends the wait.
    QVERIFY(tt::test::waitUntil([&] { return e.modifiedChannels(); }));
    // One added (10714 V), one changed (11493 H becoming 11494), one not in the file (12603 V),
    // and one satellite matched.
    QCOMPARE(counts, (QStringList{"1", "1", "1", "1"}));
    QVERIFY(!otherSatellitesCounted);
    QCOMPARE(headings, QStringList{"Transponders of Astra 19.2E (19.2E) from satellites.xml:"});
    // The file's 11494000 shows as 11494 and 10714000 as 10714. Pilot 0 in the file shows as Off,
    // and the new transponder, with no pilot attribute, shows Ignore.
    QCOMPARE(lines, (QStringList{"Astra 19.2E (19.2E): 1 added, 1 changed, 1 not in the file",
                                 "changed 11493/22000/H 3/4 On  \u2192  11494/22000/H 3/4 Off",
                                 "added 10714/22000/V 5/6 Ignore",
                                 "not in the file 12603/22000/V QPSK 3/4 Ignore"}));
    // The changed transponder keeps its row, the new one is appended, and 12603 V stays even
    // though the file lacks it.
    QCOMPARE(gridTexts(*e.transponderGrid()),
             (QStringList{"11494/22000/H", "12603/22000/V", "10714/22000/V"}));
    QVERIFY(e.modifiedChannels());
    QVERIFY(run.prompter.shown.empty());

    e.close();
    const ChannelImages saved = readBack(run.dir);
    const auto tps = tt::transponderTable(saved.chdata);
    // Four transponders in all: Hotbird's 10971 keeps index 2, the new one is appended at index 3
    // with Astra's id 10, and Astra's transponder count becomes 3.
    QCOMPARE(tps.count(), 4);
    QCOMPARE(tps[2].frequency(), std::uint16_t{10971});
    QCOMPARE(tps[3].satelliteId(), std::uint16_t{10});
    QCOMPARE(tt::satelliteTable(saved.chdata)[0].transponderCount(), std::uint8_t{3});
}

// QTEST_MAIN creates the QApplication that the widgets need and runs the slots. The moc include
// follows because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestSatListEditor)
#include "tst_sat_list_editor.moc"
