/*
 * Tests a grid widget end to end by sending it synthetic mouse, wheel and key events and then
 * checking selection, focus, notifications, clipboard text, scrolling, column stretching and
 * pixels grabbed from its viewport. makeGrid builds a shown, exposed grid through refillGrid and
 * writes "c<col>r<row>" into each data cell, so tests can read known texts back. click, mouse and
 * wheel deliver events straight to the viewport, and Recorder keeps every notify signal as a
 * (code, row, column) triple. inkWords and inkPieces measure dark pixel columns in grabbed images
 * to check where text lands in left-to-right and right-to-left layouts, with ApplicationDirection
 * objects setting the application's direction for the tests that need it.
 */
#include "channeldb/channel_row.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "support/ui/ui_support.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

using tt::CGridCtrl;
using tt::GridCellId;
using tt::GridCellRange;
using tt::GridColumn;
using tt::GridContent;
using tt::test::ApplicationDirection;
namespace GridNotify = tt::GridNotify;

namespace {

// One recorded notification; tests compare whole vectors of these against the expected sequence.
struct Note
{
    // The GridNotify code the grid emitted.
    int code;
    // Row and column as reported by the grid; a right click outside every cell reports -1 for
    // both, as rightClickAndDoubleClick expects.
    int row;
    int column;
    // The defaulted comparison compares code, row and column in that order, which QCOMPARE on
    // std::vector<Note> needs.
    friend bool operator==(const Note&, const Note&) = default;
};

// Records every notification of a grid.
class Recorder
{
public:
    // The grid is the connection's context object, so the connection is dropped when the grid is
    // destroyed. Notes are appended in emission order, which lets tests check the exact sequence
    // of codes.
    explicit Recorder(CGridCtrl& grid)
    {
        QObject::connect(&grid, &CGridCtrl::notify, &grid, [this](int code, int row, int column) {
            // Aggregate initialisation follows member order, so the signal's arguments map to
            // code, row, column.
            notes.push_back({code, row, column});
        });
    }
    // Tests clear this between phases to check only what a later action sent.
    std::vector<Note> notes;
};

// Takes every Esc pressed, as the program's windows do for their own keys.
class EscapeEater : public QObject
{
public:
    // The drag test sends two Esc presses and expects a count of 1, so the press that cancels a
    // drag is never counted here.
    int escapes = 0;

protected:
    // Returning true swallows the event; every event that is not an Esc key press is passed on
    // untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The static_cast is only reached after the type check, because || stops at the first true
        // operand.
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // Counted before being swallowed, so the test can see how many presses reached this
        // filter.
        ++escapes;
        return true;
    }
};

// A shown grid refilled with `rows` data rows of "c<col>r<row>" texts.
std::unique_ptr<CGridCtrl> makeGrid(int rows, int columns, bool single, bool header = false,
                                    int rowHeight = 20, QSize size = QSize(320, 220))
{
    // The grid is owned by the returned pointer, and the caller keeps it alive for the whole test.
    auto grid = std::make_unique<CGridCtrl>();
    // Without a frame the viewport fills the widget, so a 204-pixel-high widget gives a viewport
    // of 204 and room for 10 rows of 20.
    grid->setFrameShape(QFrame::NoFrame);
    grid->resize(size);
    grid->show();
    // Returns null if the window never becomes exposed; every caller checks the result with
    // QVERIFY before going on.
    if (!QTest::qWaitForWindowExposed(grid.get()))
        return nullptr;
    GridContent content;
    // Data rows only; with a header the grid ends up with rows + 1 rows, as
    // refillSetsApplicationValues shows (20 rows give 21).
    content.rows = rows;
    content.rowHeight = rowHeight;
    content.headerRow = header;
    content.singleRowSelection = single;
    for (int c = 0; c < columns; ++c)
        content.columns.push_back({QStringLiteral("H%1").arg(c), 60});
    // Refilling after show() lets the grid size its columns against a real viewport.
    tt::refillGrid(*grid, content);
    // Starts at fixedRowCount so the header texts stay; the text uses the grid row, so with a
    // header the first data row reads "c0r1", and without one "c0r0".
    for (int r = grid->fixedRowCount(); r < grid->rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            grid->setItemText(r, c, QStringLiteral("c%1r%2").arg(c).arg(r));
    // Lets pending layout and paint events run before the test measures rectangles or grabs
    // pixels.
    QApplication::processEvents();
    return grid;
}

// Builds a mouse event by hand and sends it synchronously to the viewport, so its handlers have
// run by the time this returns.
void mouse(CGridCtrl& grid, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // On release no buttons are held any more; on press, move and double click the given button
    // counts as held, so a move made during a drag reports the left button down.
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    // A move event has no triggering button, only held ones, matching what Qt itself delivers.
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    QWidget* target = grid.viewport();
    // The global position is mapped from the viewport, so handlers using either coordinate system
    // see the same point.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// Press and release at the centre of the cell's viewport rectangle, both carrying the same
// modifiers, the way a real click with held keys does.
void click(CGridCtrl& grid, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint pos = grid.cellRect(row, column).center();
    mouse(grid, QEvent::MouseButtonPress, pos, Qt::LeftButton, modifiers);
    mouse(grid, QEvent::MouseButtonRelease, pos, Qt::LeftButton, modifiers);
}

// Scans every row, header included, but tests only the last column, so a row counts as selected
// when its last cell is; the result comes out in ascending order.
std::vector<int> selectedRows(const CGridCtrl& grid)
{
    std::vector<int> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.isCellSelected(r, grid.columnCount() - 1))
            rows.push_back(r);
    return rows;
}

// A delta of 120 is one wheel notch; a negative delta scrolls down, so topRow grows. The pixel
// delta is left empty so only the angle delta drives scrolling.
void wheel(CGridCtrl& grid, int delta)
{
    const QPoint pos = grid.viewport()->rect().center();
    QWheelEvent event(pos, grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &event);
}

// The column ranges of a cell's ink (dark pixels), split at its widest gap: the text's two
// words as drawn, left first.
struct InkWords
{
    // All four fields stay 0 when the cell holds no dark pixel.
    int left = 0;       // x where the ink starts
    int right = 0;      // x where it ends
    int firstWidth = 0; // the left word's width
    int lastWidth = 0;  // the right word's width
};

// Collects each x that holds at least one pixel darker than mid grey, stopping that column's scan
// at the first one, so columns comes out ascending with one entry per inked column.
InkWords inkWords(const QImage& image, const QRect& cell)
{
    std::vector<int> columns;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    // A cell with no ink gives all zeros, which callers check through ink.right > ink.left or
    // positive widths.
    if (columns.empty())
        return {};
    // Index of the left member of the widest step between consecutive inked columns, starting with
    // the first pair.
    std::size_t gap = 0;
    // The strict > keeps the first of several equally wide steps.
    for (std::size_t i = 1; i < columns.size(); ++i)
        if (columns[i] - columns[i - 1] > columns[gap + 1] - columns[gap])
            gap = i - 1;
    // Example: inked columns 10, 11, 12, 20, 21 have steps 1, 1, 8, 1, so gap is 2 and the result
    // is left 10, right 21, firstWidth 12 - 10 + 1 = 3, lastWidth 21 - 20 + 1 = 2.
    return {columns.front(), columns.back(), columns[gap] - columns.front() + 1,
            columns.back() - columns[gap + 1] + 1};
}

// The widths of a cell's ink pieces, left to right: columns of dark pixels apart by more
// than `gap` empty ones start a new piece.
std::vector<int> inkPieces(const QImage& image, const QRect& cell, int gap)
{
    // Widths come out in left-to-right order of the pieces.
    std::vector<int> widths;
    // start < 0 means no piece is open; last is the x of the most recent inked column.
    int start = -1;
    int last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        bool ink = false;
        // The loop stops at the first dark pixel, because one is enough to mark the column.
        for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink)
            continue;
        // A jump of more than gap columns since the last ink closes the open piece. With gap 8,
        // ink at 10..14 and then at 30..31 closes a piece of 5 at x 30.
        if (last >= 0 && x - last > gap) {
            widths.push_back(last - start + 1);
            start = -1;
        }
        if (start < 0)
            start = x;
        last = x;
    }
    // Closes the last piece, which no later jump would close; in the example above it adds 2.
    if (start >= 0)
        widths.push_back(last - start + 1);
    return widths;
}

} // namespace

// Qt Test runs the private slots in declaration order, and each _data slot supplies the rows for
// the slot of the same name without the suffix.
class TestGridCtrl : public QObject
{
    Q_OBJECT

private slots:
    void emptyGridHasNoSelection();
    void outOfRangeOperationsFail();
    void shiftDownDependsOnSelectionKind_data();
    void shiftDownDependsOnSelectionKind();
    void copyGivesTabbedLines_data();
    void copyGivesTabbedLines();
    void ctrlAndShiftClicks();
    void headerRowIsNeverSelected();
    void clickNotificationOrder();
    void keyMoveNotificationOrder();
    void navigationKeys_data();
    void navigationKeys();
    void tabWrapsAndStopsAtLastCell();
    void keyColumnHoldsTheFocusOfARow();
    void ctrlTabIsLeftToTheDialog();
    void wheelScrollsLinesOrPages();
    void stretchFillsClientWidth_data();
    void stretchFillsClientWidth();
    void selectionMoveRepaintsOnlyTwoRows();
    void dragBelowTheGridAutoScrolls();
    void rowsDraggedOntoTheDropTarget();
    void rightClickAndDoubleClick();
    void refillSetsApplicationValues();
    void drawsSelectionFocusHeadersAndLines();
    void headerClickSelectsColumnWhenEnabled();
    void focusedGridShowsAFrameAndCutNamesATooltip();
    void rowSourceFillsRowsWhenNeeded();
    void rightToLeftMirrorsCellsAndHits_data();
    void rightToLeftMirrorsCellsAndHits();
    void leftAndRightKeysFollowTheDirection_data();
    void leftAndRightKeysFollowTheDirection();
    void dropLineSpansTheRowsCells_data();
    void dropLineSpansTheRowsCells();
    void applicationTurnedRightToLeftRedrawsMirrored();
    void namesReadInTheirOwnDirection_data();
    void namesReadInTheirOwnDirection();
    void channelNumberLeadsInTheGridsDirection_data();
    void channelNumberLeadsInTheGridsDirection();
    void cellsKeepTheirPaddingInBothDirections_data();
    void cellsKeepTheirPaddingInBothDirections();
};

// Zero data rows in one column: selection calls and key moves have nothing to act on.
void TestGridCtrl::emptyGridHasNoSelection()
{
    auto grid = makeGrid(0, 1, true);
    QVERIFY(grid);
    // A default GridCellRange stands for "nothing selected", here and in the later tests.
    QCOMPARE(grid->selectedCellRange(), GridCellRange{});
    QVERIFY(!grid->isCellSelected(0, 0));
    // Select-all on an empty grid must still leave the range empty.
    grid->selectAllCells();
    QCOMPARE(grid->selectedCellRange(), GridCellRange{});
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // A Down key with no rows sets no focus cell.
    QCOMPARE(grid->focusCell(), GridCellId{});
    // Only the white outside background is painted.
    const QImage image = grid->viewport()->grab().toImage();
    // The centre of the viewport holds no cell, so it shows the white outside background that
    // refillGrid sets.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
}

void TestGridCtrl::outOfRangeOperationsFail()
{
    // Three rows and two columns without a header: valid rows are 0 to 2 and valid columns 0 and
    // 1.
    auto grid = makeGrid(3, 2, true);
    QVERIFY(grid);
    // Each call below uses one index just past its range or negative; setters return false and
    // getters return an empty string or -1.
    QVERIFY(!grid->setItemText(3, 0, QStringLiteral("x")));
    QVERIFY(!grid->setItemImage(0, 2, 0));
    QCOMPARE(grid->itemText(-1, 0), QString());
    QCOMPARE(grid->itemImage(0, 5), -1);
    QCOMPARE(grid->rowHeight(3), -1);
    QVERIFY(!grid->setColumnWidth(2, 10));
    QVERIFY(!grid->setFocusCell(0, 2));
    // End row 3 is out of range, so the whole range is refused and the selection stays empty
    // instead of being clipped.
    QVERIFY(!grid->setSelectedRange(0, 0, 3, 1));
    QCOMPARE(grid->selectedCellRange(), GridCellRange{});
    // The refused calls changed no cell.
    QCOMPARE(grid->itemText(2, 1), QStringLiteral("c1r2"));
}

void TestGridCtrl::shiftDownDependsOnSelectionKind_data()
{
    // single picks single-row selection; rows is the expected list of selected rows.
    QTest::addColumn<bool>("single");
    QTest::addColumn<std::vector<int>>("rows");
    // A single-row grid keeps only the new focus row, while a multi-row grid extends from the
    // clicked row 2 to row 3.
    QTest::newRow("single-row") << true << std::vector<int>{3};
    QTest::newRow("several rows") << false << std::vector<int>{2, 3};
}

void TestGridCtrl::shiftDownDependsOnSelectionKind()
{
    QFETCH(bool, single);
    QFETCH(std::vector<int>, rows);
    auto grid = makeGrid(6, 2, single);
    QVERIFY(grid);
    // The click sets both the focus and the anchor for the Shift move.
    click(*grid, 2, 0);
    QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selectedRows(*grid), rows);
    // Focus stays in column 0, where the click was.
    QCOMPARE(grid->focusCell(), (GridCellId{3, 0}));
}

void TestGridCtrl::copyGivesTabbedLines_data()
{
    QTest::addColumn<int>("hiddenRow");
    QTest::addColumn<int>("hiddenColumn");
    QTest::addColumn<QString>("text");
    // Rows 2 to 4 of columns 0 to 2: cells joined by tabs, rows by CRLF, with no line break after
    // the last row.
    QTest::newRow("rows 2 to 4") << -1 << -1
                                 << "c0r2\tc1r2\tc2r2\r\nc0r3\tc1r3\tc2r3\r\nc0r4\tc1r4\tc2r4";
    // Hidden rows and columns are left out of the copied text entirely, not copied as empty cells.
    QTest::newRow("hidden row and column") << 3 << 1 << "c0r2\tc2r2\r\nc0r4\tc2r4";
    QTest::newRow("hidden last row and column") << 4 << 2 << "c0r2\tc1r2\r\nc0r3\tc1r3";
}

void TestGridCtrl::copyGivesTabbedLines()
{
    QFETCH(int, hiddenRow);
    QFETCH(int, hiddenColumn);
    QFETCH(QString, text);
    auto grid = makeGrid(6, 3, false);
    QVERIFY(grid);
    // A height of 0 hides the row; a width of 0 below hides the column.
    if (hiddenRow >= 0)
        grid->setRowHeight(hiddenRow, 0);
    if (hiddenColumn >= 0)
        grid->setColumnWidth(hiddenColumn, 0);
    // Without a header, rows 2 to 4 match the "c<col>r<row>" texts in the data strings.
    QVERIFY(grid->setSelectedRange(2, 0, 4, 2));
    // The clipboard is cleared before each key, so the second check cannot pass on the first
    // copy's text.
    QGuiApplication::clipboard()->clear();
    // Both Ctrl+C and Ctrl+Insert must copy the same text.
    QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid.get(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestGridCtrl::ctrlAndShiftClicks()
{
    // A multi-row grid of eight rows and two columns without a header.
    auto grid = makeGrid(8, 2, false);
    QVERIFY(grid);
    click(*grid, 1, 0);
    // Ctrl+click adds row 4 and keeps row 1; the column clicked makes no difference to which rows
    // are selected.
    click(*grid, 4, 1, Qt::ControlModifier);
    QCOMPARE(selectedRows(*grid), (std::vector<int>{1, 4}));
    // The grid's own selectedRows agrees with the helper's last-column scan.
    QCOMPARE(grid->selectedRows(), (std::vector<int>{1, 4}));
    // A plain Shift+click replaces the selection with rows 4 to 6, reaching from the last clicked
    // row to the new one.
    click(*grid, 6, 0, Qt::ShiftModifier);
    QCOMPARE(selectedRows(*grid), (std::vector<int>{4, 5, 6}));
    // Ctrl+Shift+click at row 2 gives rows 2 to 6, and the bounding range spans both columns.
    click(*grid, 2, 0, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(selectedRows(*grid), (std::vector<int>{2, 3, 4, 5, 6}));
    QCOMPARE(grid->selectedCellRange(), (GridCellRange{2, 0, 6, 1}));
    // A plain click drops everything and selects only its own row.
    click(*grid, 7, 0);
    QCOMPARE(selectedRows(*grid), (std::vector<int>{7}));

    // Ctrl+click in a single-row grid still keeps one row.
    auto single = makeGrid(8, 2, true);
    QVERIFY(single);
    click(*single, 1, 0);
    click(*single, 4, 0, Qt::ControlModifier);
    QCOMPARE(selectedRows(*single), (std::vector<int>{4}));
}

void TestGridCtrl::headerRowIsNeverSelected()
{
    // Single-row grid with a header, so row 0 is fixed and rows 1 to 4 hold data.
    auto grid = makeGrid(4, 2, true, true);
    QVERIFY(grid);
    // The call succeeds, but a range given on the header row comes back as the first data row.
    QVERIFY(grid->setSelectedRange(0, 0, 0, 1));
    QCOMPARE(grid->selectedCellRange(), (GridCellRange{1, 0, 1, 1}));
    QVERIFY(!grid->isCellSelected(0, 0));

    // A header click selects nothing but still reports the cell.
    grid->resetSelectedRange();
    // Recorded after the reset, so only the click's notes are kept.
    Recorder recorder(*grid);
    click(*grid, 0, 1);
    QCOMPARE(grid->selectedCellRange(), GridCellRange{});
    // ButtonDown names header row 0 even though nothing gets selected.
    QCOMPARE(recorder.notes.front(), (Note{GridNotify::ButtonDown, 0, 1}));
    QCOMPARE(grid->itemText(0, 1), QStringLiteral("H1"));

    // Ctrl+A selects the data rows only.
    grid->selectAllCells();
    // Rows 1 to 4 across both columns; the header row stays out.
    QCOMPARE(grid->selectedCellRange(), (GridCellRange{1, 0, 4, 1}));
}

void TestGridCtrl::clickNotificationOrder()
{
    // Single-row grid without a header, so grid row 2 is the third data row.
    auto grid = makeGrid(5, 2, true);
    QVERIFY(grid);
    Recorder recorder(*grid);
    click(*grid, 2, 1);
    // A click sends five notes: SelChanged comes once before Click and once after it, all naming
    // the clicked cell.
    const std::vector<Note> expected{{GridNotify::ButtonDown, 2, 1},
                                     {GridNotify::SelChanging, 2, 1},
                                     {GridNotify::SelChanged, 2, 1},
                                     {GridNotify::Click, 2, 1},
                                     {GridNotify::SelChanged, 2, 1}};
    QCOMPARE(recorder.notes, expected);
    // The click also gives the grid keyboard focus.
    QVERIFY(grid->hasFocus());
    QCOMPARE(selectedRows(*grid), std::vector<int>{2});
}

void TestGridCtrl::keyMoveNotificationOrder()
{
    auto grid = makeGrid(5, 2, true);
    QVERIFY(grid);
    // Sets the focus without sending notes, so the recorder starts empty.
    grid->setFocusCell(1, 0);
    Recorder recorder(*grid);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // A key move sends only the selection pair, with no ButtonDown or Click, and names the new
    // cell.
    const std::vector<Note> expected{{GridNotify::SelChanging, 2, 0},
                                     {GridNotify::SelChanged, 2, 0}};
    QCOMPARE(recorder.notes, expected);

    // No movement at the edge, no notification.
    recorder.notes.clear();
    // Column 0 is already the leftmost, so Left moves nothing.
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QVERIFY(recorder.notes.empty());

    // Ctrl+A reports both codes too.
    QTest::keyClick(grid.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(recorder.notes.size(), std::size_t{2});
    QCOMPARE(recorder.notes[0].code, GridNotify::SelChanging);
    QCOMPARE(recorder.notes[1].code, GridNotify::SelChanged);
    // selectedCount counts cells: 5 rows times 2 columns gives 10.
    QCOMPARE(grid->selectedCount(), 10);
}

void TestGridCtrl::navigationKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // expected is the focus cell after the key; the test also expects exactly its row selected.
    QTest::addColumn<GridCellId>("expected");
    // Start at row 5, column 1 of 30 rows x 4 columns; row 6 and column 2 are hidden,
    // row 0 is the header; 9 rows of 20 pixels (10 counting the hidden one) fit the page.
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << GridCellId{4, 1};
    // Row 6 has height 0, so Down from 5 skips it and lands on 7; Right likewise skips column 2.
    QTest::newRow("down skips hidden") << int(Qt::Key_Down) << 0 << GridCellId{7, 1};
    QTest::newRow("right skips hidden") << int(Qt::Key_Right) << 0 << GridCellId{5, 3};
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << GridCellId{5, 0};
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << GridCellId{5, 0};
    QTest::newRow("end") << int(Qt::Key_End) << 0 << GridCellId{5, 3};
    // Ctrl+Home stops at row 1 because row 0 is the header.
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << GridCellId{1, 0};
    // 30 data rows under the header make grid row 30 the last; column 3 is the last column.
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << GridCellId{30, 3};
    // Page Down moves ten row indices from 5 to 15, passing the hidden row 6 on the way.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << GridCellId{15, 1};
    // Page Up from row 5 cannot go a full page, so it stops at the first data row.
    QTest::newRow("page up at top") << int(Qt::Key_PageUp) << 0 << GridCellId{1, 1};
}

void TestGridCtrl::navigationKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(GridCellId, expected);
    // The 204-pixel height makes room for exactly ten 20-pixel rows, which the next line checks
    // before any keys are sent.
    auto grid = makeGrid(30, 4, true, true, 20, QSize(320, 204));
    QVERIFY(grid);
    QCOMPARE(grid->viewport()->height() / 20, 10);
    // Hidden row and column are set after the size check so that they do not affect it.
    grid->setRowHeight(6, 0);
    grid->setColumnWidth(2, 0);
    grid->setFocusCell(5, 1);
    // The int columns are cast back to Qt's key and modifier types.
    QTest::keyClick(grid.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid->focusCell(), expected);
    // Single-row mode makes the selection follow the focus to exactly that row.
    QCOMPARE(selectedRows(*grid), std::vector<int>{expected.row});
    // The focus cell is fully visible afterwards.
    const QRect rect = grid->cellRect(expected.row, expected.column);
    // A height of 20 means the grid scrolled far enough that the cell is not cut at the viewport
    // edge.
    QCOMPARE(rect.height(), 20);
}

void TestGridCtrl::keyColumnHoldsTheFocusOfARow()
{
    // 10 rows of 3 columns under a header; the focus of a row stays on column 1.
    auto grid = makeGrid(10, 3, false, true);
    QVERIFY(grid);
    // Column 1 becomes the key column, so every focus change inside a row ends on column 1.
    grid->setKeyColumn(1);
    grid->setFocus();
    // The first key lands on the first row's key cell.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QCOMPARE(grid->focusCell(), (GridCellId{1, 1}));
    // Left and Right have nowhere to go and say nothing.
    Recorder recorder(*grid);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QVERIFY(recorder.notes.empty());
    // Home and End go to the first and last rows; Shift+Home selects up to the first.
    QTest::keyClick(grid.get(), Qt::Key_End);
    QCOMPARE(grid->focusCell(), (GridCellId{10, 1}));
    QCOMPARE(selectedRows(*grid), std::vector<int>{10});
    // Up to row 9, then Shift+Home selects from 9 back to 1, which is nine rows.
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QTest::keyClick(grid.get(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(grid->focusCell(), (GridCellId{1, 1}));
    QCOMPARE(selectedRows(*grid).size(), std::size_t{9});
    // A click on another column of a row focuses the row's key cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(4, 2).center());
    QCOMPARE(grid->focusCell(), (GridCellId{4, 1}));

    // Whole rows at once, the header row refused.
    QVERIFY(grid->setSelectedRows({7, 2}));
    QCOMPARE(selectedRows(*grid), (std::vector<int>{2, 7}));
    QCOMPARE(grid->selectedCount(), 6);
    // Row 0 is the header, so the whole call is refused and the earlier rows stay selected.
    QVERIFY(!grid->setSelectedRows({0, 3}));
    QCOMPARE(selectedRows(*grid), (std::vector<int>{2, 7}));
    // An empty list succeeds and clears the selection.
    QVERIFY(grid->setSelectedRows({}));
    QCOMPARE(grid->selectedCount(), 0);
}

void TestGridCtrl::tabWrapsAndStopsAtLastCell()
{
    // Three by three without a header, multi-row selection.
    auto grid = makeGrid(3, 3, false);
    QVERIFY(grid);
    grid->setFocusCell(0, 2);
    // Tab past the last column wraps to column 0 of the next row, and Shift+Tab wraps back.
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    QCOMPARE(grid->focusCell(), (GridCellId{1, 0}));
    QTest::keyClick(grid.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grid->focusCell(), (GridCellId{0, 2}));
    // Shift+Tab moves, it does not extend the selection.
    QCOMPARE(selectedRows(*grid), std::vector<int>{0});

    // Ctrl+End takes the focus to the last cell, 2,2.
    QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->focusCell(), (GridCellId{2, 2}));
    Recorder recorder(*grid);
    // Tab at the last cell neither moves nor notifies, and the grid keeps keyboard focus instead
    // of passing it on.
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    QCOMPARE(grid->focusCell(), (GridCellId{2, 2}));
    QVERIFY(recorder.notes.empty());
    QVERIFY(grid->hasFocus());

    QTest::keyClick(grid.get(), Qt::Key_Home, Qt::ControlModifier);
    // Shift+Tab at the first cell stays put.
    QTest::keyClick(grid.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grid->focusCell(), (GridCellId{0, 0}));
}

void TestGridCtrl::ctrlTabIsLeftToTheDialog()
{
    // A plain widget acts as a dialog holding the grid above a line edit, so focus has somewhere
    // to go.
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new CGridCtrl(&dialog);
    auto* edit = new QLineEdit(&dialog);
    layout->addWidget(grid);
    layout->addWidget(edit);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The grid is sized with setColumnCount and setRowCount directly, without refillGrid.
    grid->setColumnCount(2);
    grid->setRowCount(2);
    grid->setFocus();
    // Focus arrives asynchronously, so the test waits for it before sending keys.
    QVERIFY(tt::test::waitUntil([&] { return grid->hasFocus(); }));

    // Plain Tab stays in the grid, also at its last cell; Ctrl+Tab moves on.
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(grid->focusCell(), (GridCellId{0, 0}));
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    // Ctrl+Tab moves focus to the line edit, and the grid keeps its focus cell at 1,1.
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(edit->hasFocus());
    QCOMPARE(grid->focusCell(), (GridCellId{1, 1}));

    // Editing keys do nothing in a read-only grid and are left to the dialog.
    Recorder recorder(*grid);
    // Each event is sent directly, so isAccepted after the send tells whether the grid took it; an
    // ignored key goes on to the parent.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Delete, Qt::NoModifier}, std::pair{Qt::Key_F2, Qt::NoModifier},
          std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_V, Qt::ControlModifier}}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid, &event);
        QVERIFY(!event.isAccepted());
    }
    QVERIFY(recorder.notes.empty());
    // Neither Delete nor Ctrl+V changed the cell.
    QCOMPARE(grid->itemText(1, 1), QString());
}

void TestGridCtrl::wheelScrollsLinesOrPages()
{
    // 100 rows in a 204-pixel viewport, so there is plenty to scroll.
    auto grid = makeGrid(100, 2, true, false, 20, QSize(320, 204));
    QVERIFY(grid);
    // Rows per page: 204 / 20 gives 10.
    const int page = grid->viewport()->height() / 20;
    // Three rows per notch: one notch down takes topRow to 3, one notch up back to 0.
    grid->setWheelScrollLines(3);
    wheel(*grid, -120);
    QCOMPARE(grid->topRow(), 3);
    wheel(*grid, 120);
    QCOMPARE(grid->topRow(), 0);

    // -1 means a page per notch: two notches (-240) scroll two pages, and one notch up scrolls
    // back one.
    grid->setWheelScrollLines(-1);
    wheel(*grid, -240);
    QCOMPARE(grid->topRow(), 2 * page);
    wheel(*grid, 120);
    QCOMPARE(grid->topRow(), page);
    // Half notches add up.
    wheel(*grid, -60);
    QCOMPARE(grid->topRow(), page);
    wheel(*grid, -60);
    QCOMPARE(grid->topRow(), 2 * page);
}

void TestGridCtrl::stretchFillsClientWidth_data()
{
    // widths are the starting column widths, client the viewport width, expected the widths after
    // stretching.
    QTest::addColumn<std::vector<int>>("widths");
    QTest::addColumn<int>("client");
    QTest::addColumn<std::vector<int>>("expected");
    // 426 pixels in a 428 viewport: the extra 2 over four columns gives 0 each with a remainder of
    // 2, which goes one pixel each to the first two columns.
    QTest::newRow("widen with remainder")
        << std::vector<int>{276, 50, 50, 50} << 428 << std::vector<int>{277, 51, 50, 50};
    // 300 into 298: the 2 missing pixels are taken one each from the first two columns.
    QTest::newRow("shrink with remainder")
        << std::vector<int>{100, 100, 100} << 298 << std::vector<int>{99, 99, 100};
    // 200 into 203 over the two visible columns: 1 each plus a remainder of 1 for the first, while
    // the hidden column stays 0.
    QTest::newRow("hidden column untouched")
        << std::vector<int>{100, 0, 100} << 203 << std::vector<int>{102, 0, 101};
    // 302 into 200 means shrinking by 102, or 51 per column: 300 becomes 249, and 2 would go
    // negative, so it stops at 1. The sum is then 250, not 200.
    QTest::newRow("never below one pixel")
        << std::vector<int>{300, 2} << 200 << std::vector<int>{249, 1};
}

void TestGridCtrl::stretchFillsClientWidth()
{
    QFETCH(std::vector<int>, widths);
    QFETCH(int, client);
    QFETCH(std::vector<int>, expected);
    // A fresh grid without refillGrid, so the widths are exactly those set below.
    CGridCtrl grid;
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(client, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setColumnCount(static_cast<int>(widths.size()));
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    // No frame and no scroll bars, so the viewport is the widget's full width and client is the
    // width to fill.
    QCOMPARE(grid.viewport()->width(), client);
    grid.stretchColumnsToFit();
    std::vector<int> actual;
    for (int c = 0; c < grid.columnCount(); ++c)
        actual.push_back(grid.columnWidth(c));
    QCOMPARE(actual, expected);
    // When the last column stopped at 1 pixel the total cannot match the client, so the sum is
    // only checked otherwise.
    if (expected.back() != 1)
        QCOMPARE(std::accumulate(actual.begin(), actual.end(), 0), client);
}

void TestGridCtrl::selectionMoveRepaintsOnlyTwoRows()
{
    // Single-row grid with four columns, so one row is four cells.
    auto grid = makeGrid(50, 4, true, false, 20, QSize(320, 204));
    QVERIFY(grid);
    grid->setFocus();
    click(*grid, 3, 1);
    // The first paint after the click is awaited and flushed, so the counter reset below starts
    // from a settled grid.
    QVERIFY(tt::test::waitUntil([&] { return grid->paintedCellCount() > 0; }));
    QApplication::processEvents();
    grid->resetPaintedCellCount();
    // Moving the selection down repaints the row it left and the row it reached: 2 rows times 4
    // cells gives 8.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QVERIFY(tt::test::waitUntil([&] { return grid->paintedCellCount() > 0; }));
    QApplication::processEvents();
    QCOMPARE(grid->paintedCellCount(), 8);
}

void TestGridCtrl::dragBelowTheGridAutoScrolls()
{
    // Forty rows and only ten visible, so dragging below the grid can scroll.
    auto grid = makeGrid(40, 2, false, false, 20, QSize(320, 204));
    QVERIFY(grid);
    const QPoint start = grid->cellRect(1, 0).center();
    mouse(*grid, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Moving with the button held from row 1 to row 3 extends the selection over 1 to 3.
    mouse(*grid, QEvent::MouseMove, grid->cellRect(3, 0).center(), Qt::LeftButton);
    QCOMPARE(selectedRows(*grid), (std::vector<int>{1, 2, 3}));
    // 30 pixels below the viewport's bottom edge, which starts the timed auto-scroll.
    const QPoint below(start.x(), grid->viewport()->height() + 30);
    mouse(*grid, QEvent::MouseMove, below, Qt::LeftButton);
    QVERIFY(tt::test::waitUntil([&] { return grid->topRow() >= 3; }));
    // Created after the press, so the first note it sees is the Click sent on release.
    Recorder recorder(*grid);
    mouse(*grid, QEvent::MouseButtonRelease, below, Qt::LeftButton);
    const int top = grid->topRow();
    QApplication::processEvents();
    // topRow must not change after the events left over from the release have run.
    QCOMPARE(grid->topRow(), top); // the timer stopped with the button
    const std::vector<int> rows = selectedRows(*grid);
    QCOMPARE(rows.front(), 1);
    // The grid scrolled, so the selection grew past the first screen, from row 1 to at least row
    // 12.
    QVERIFY(rows.back() >= 12);
    QCOMPARE(grid->focusCell().row, rows.back());
    QCOMPARE(recorder.notes.front(), (Note{GridNotify::Click, 1, 0}));
    QCOMPARE(recorder.notes.back().code, GridNotify::SelChanged);
}

void TestGridCtrl::rowsDraggedOntoTheDropTarget()
{
    // Two grids side by side; the source's selection is dragged onto the target.
    auto source = makeGrid(10, 2, false, false, 20, QSize(320, 204));
    auto target = makeGrid(40, 2, false, false, 20, QSize(320, 204));
    QVERIFY(source && target);
    target->move(source->geometry().right() + 50, source->y());
    source->setDropTarget(target.get());
    // dragAndDrop is off by default; a drop target still works without it.
    QVERIFY(!source->dragAndDrop());
    click(*source, 1, 0);
    // Rows 1 and 2 are selected, and the press below starts on the selected row 2.
    click(*source, 2, 0, Qt::ShiftModifier);
    Recorder recorder(*source);
    Recorder targetNotes(*target);
    // Viewport points of the target as the source sees them.
    const auto over = [&](QPoint p) {
        return source->viewport()->mapFromGlobal(target->viewport()->mapToGlobal(p));
    };

    mouse(*source, QEvent::MouseButtonPress, source->cellRect(2, 0).center(), Qt::LeftButton);
    // Without dragAndDrop() the source shows no line of its own.
    mouse(*source, QEvent::MouseMove, source->cellRect(6, 0).center(), Qt::LeftButton);
    QCOMPARE(source->dropLineRow(), -1);
    QCOMPARE(target->dropLineRow(), -1);
    QCOMPARE(source->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    // The lower half of target row 3 drops after it.
    mouse(*source, QEvent::MouseMove, over(target->cellRect(3, 0).center() + QPoint(0, 5)),
          Qt::LeftButton);
    QCOMPARE(target->dropLineRow(), 4);
    QCOMPARE(source->dropLineRow(), -1);
    QCOMPARE(source->viewport()->cursor().shape(), Qt::DragMoveCursor);
    // Near the target's lower edge it scrolls, and the line follows.
    const QPoint edge(40, target->viewport()->height() - 4);
    mouse(*source, QEvent::MouseMove, over(edge), Qt::LeftButton);
    QVERIFY(tt::test::waitUntil([&] { return target->topRow() >= 3; }));
    QCOMPARE(source->topRow(), 0);
    // 2 pixels below the top of a row is its upper half, so the line sits before that row.
    mouse(*source, QEvent::MouseMove,
          over(target->cellRect(target->topRow() + 2, 0).topLeft() + QPoint(20, 2)),
          Qt::LeftButton);
    const int top = target->topRow();
    QApplication::processEvents();
    QCOMPARE(target->topRow(), top); // away from the edge it stops
    QCOMPARE(target->dropLineRow(), top + 2);
    mouse(*source, QEvent::MouseButtonRelease,
          over(target->cellRect(top + 2, 0).topLeft() + QPoint(20, 2)), Qt::LeftButton);
    QCOMPARE(target->dropLineRow(), -1);
    QCOMPARE(source->viewport()->cursor().shape(), Qt::ArrowCursor);
    // The source reports the drop with the target's row, while the target itself sends nothing and
    // the source's selection is kept.
    QCOMPARE(recorder.notes, (std::vector<Note>{{GridNotify::ButtonDown, 2, 0},
                                                {GridNotify::DropOnTarget, top + 2, 0}}));
    QVERIFY(targetNotes.notes.empty());
    QCOMPARE(selectedRows(*source), (std::vector<int>{1, 2}));

    // An empty target takes the rows at its top; with dragAndDrop() on, the source shows its
    // own line while over itself and a drop there is a Drop.
    target->setRowCount(0);
    source->setDragAndDrop(true);
    recorder.notes.clear();
    mouse(*source, QEvent::MouseButtonPress, source->cellRect(1, 0).center(), Qt::LeftButton);
    mouse(*source, QEvent::MouseMove, over(QPoint(40, 40)), Qt::LeftButton);
    QCOMPARE(target->dropLineRow(), 0);
    // Back over the source, with dragAndDrop on: the target's line goes away and the source shows
    // its own.
    mouse(*source, QEvent::MouseMove, source->cellRect(6, 0).topLeft() + QPoint(20, 2),
          Qt::LeftButton);
    QCOMPARE(target->dropLineRow(), -1);
    QCOMPARE(source->dropLineRow(), 6);
    mouse(*source, QEvent::MouseButtonRelease, source->cellRect(6, 0).topLeft() + QPoint(20, 2),
          Qt::LeftButton);
    // A drop onto the grid itself is reported as Drop rather than DropOnTarget.
    QCOMPARE(recorder.notes,
             (std::vector<Note>{{GridNotify::ButtonDown, 1, 0}, {GridNotify::Drop, 6, 0}}));

    // Esc ends a drag with nothing dropped, even in a window that takes Esc for itself.
    EscapeEater window;
    // Installed on the application, so the filter sees key presses before the grid does.
    qApp->installEventFilter(&window);
    recorder.notes.clear();
    mouse(*source, QEvent::MouseButtonPress, source->cellRect(1, 0).center(), Qt::LeftButton);
    mouse(*source, QEvent::MouseMove, source->cellRect(6, 0).topLeft() + QPoint(20, 2),
          Qt::LeftButton);
    QCOMPARE(source->dropLineRow(), 6);
    // The first Esc cancels the drag: no line, an arrow cursor, and the release that follows drops
    // nothing.
    QTest::keyClick(source.get(), Qt::Key_Escape);
    QCOMPARE(source->dropLineRow(), -1);
    QCOMPARE(source->viewport()->cursor().shape(), Qt::ArrowCursor);
    mouse(*source, QEvent::MouseButtonRelease, source->cellRect(6, 0).topLeft() + QPoint(20, 2),
          Qt::LeftButton);
    QCOMPARE(recorder.notes, (std::vector<Note>{{GridNotify::ButtonDown, 1, 0}}));
    QCOMPARE(selectedRows(*source), (std::vector<int>{1, 2}));
    // With no drag running, Esc reaches the filter, which counts this single press.
    QTest::keyClick(source.get(), Qt::Key_Escape);
    QCOMPARE(window.escapes, 1);
}

void TestGridCtrl::rightClickAndDoubleClick()
{
    auto grid = makeGrid(3, 2, true);
    QVERIFY(grid);
    Recorder recorder(*grid);
    // Only releases are sent: a right-button release alone gives RightClick with its cell.
    mouse(*grid, QEvent::MouseButtonRelease, grid->cellRect(1, 1).center(), Qt::RightButton);
    // (300, 200) lies below the three 20-pixel rows, so the click names no cell.
    mouse(*grid, QEvent::MouseButtonRelease, QPoint(300, 200), Qt::RightButton);
    // A double click sends DoubleClick, and none of these three events selects anything.
    mouse(*grid, QEvent::MouseButtonDblClick, grid->cellRect(2, 0).center(), Qt::LeftButton);
    const std::vector<Note> expected{{GridNotify::RightClick, 1, 1},
                                     {GridNotify::RightClick, -1, -1},
                                     {GridNotify::DoubleClick, 2, 0}};
    QCOMPARE(recorder.notes, expected);
    QCOMPARE(grid->selectedCellRange(), GridCellRange{});
}

void TestGridCtrl::refillSetsApplicationValues()
{
    CGridCtrl grid;
    // Defaults of a fresh grid, before refillGrid changes them.
    QCOMPARE(grid.isEditable(), true);
    QCOMPARE(grid.listMode(), false);
    QCOMPARE(grid.titleTips(), true);
    QCOMPARE(grid.fixedRowSelection(), true);
    QCOMPARE(grid.gridLineColour(), 0xC0C0C0u);
    QVERIFY(grid.defaultCell(false, false)->margin() > 0);
    QCOMPARE(grid.defaultCell(false, false)->format(), tt::GridFormat::Default);

    grid.setColumnCount(1);
    grid.setRowCount(1);
    grid.setFocusCell(0, 0);
    grid.resize(300, 200);
    GridContent content;
    content.rows = 20; // more than fit: the stretch must allow for the vertical scroll bar
    content.rowHeight = 24;
    content.headerRow = true;
    content.singleRowSelection = false;
    // Fields: title, width, data cell format, header cell format; the header gets the fourth and
    // data rows the third, as the checks below show.
    content.columns = {{QStringLiteral("File"), 250, tt::GridFormat::Left | tt::GridFormat::VCenter,
                        tt::GridFormat::Center | tt::GridFormat::VCenter}};
    // Refill also clears the focus cell set above.
    tt::refillGrid(grid, content);
    QCOMPARE(grid.isEditable(), false);
    QCOMPARE(grid.listMode(), true);
    QCOMPARE(grid.singleRowSelection(), false);
    QCOMPARE(grid.rowResize(), false);
    QCOMPARE(grid.columnResize(), false);
    QCOMPARE(grid.titleTips(), false);
    QCOMPARE(grid.fixedRowSelection(), false);
    QCOMPARE(grid.outsideBackground(), 0xFFFFFFu);
    // 20 data rows plus the header row.
    QCOMPARE(grid.rowCount(), 21);
    QCOMPARE(grid.fixedRowCount(), 1);
    QCOMPARE(grid.rowHeight(0), 24);
    QCOMPARE(grid.itemText(0, 0), QStringLiteral("File"));
    QCOMPARE(grid.itemFormat(0, 0), tt::GridFormat::Center | tt::GridFormat::VCenter);
    // Without a row source the data rows hold no text.
    QCOMPARE(grid.itemText(1, 0), QString());
    QCOMPARE(grid.itemFormat(2, 0), tt::GridFormat::Left | tt::GridFormat::VCenter);
    QCOMPARE(grid.focusCell(), GridCellId{});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // 20 rows of 24 pixels exceed the 200-pixel widget, so the bar is shown and the single column
    // fills only the width left beside it.
    QVERIFY(grid.verticalScrollBar()->isVisible());
    QCOMPARE(grid.columnWidth(0), grid.viewport()->width());
    // Refill sets the margin to 0 for all four kinds of default cell and for existing cells too.
    for (const bool fixedRow : {false, true})
        for (const bool fixedColumn : {false, true})
            QCOMPARE(grid.defaultCell(fixedRow, fixedColumn)->margin(), 0);
    QCOMPARE(grid.cell(1, 0)->margin(), 0);
}

void TestGridCtrl::drawsSelectionFocusHeadersAndLines()
{
    // Single-row grid with a header: row 0 is the header and rows 1 to 3 hold data.
    auto grid = makeGrid(3, 2, true, true);
    QVERIFY(grid);
    grid->setSelectedRange(1, 0, 1, 1);
    grid->setFocusCell(1, 1);
    const QImage image = grid->viewport()->grab().toImage();
    const QPalette& palette = grid->palette();
    auto pixel = [&](int x, int y) { return image.pixel(x, y); };
    const QRect header0 = grid->cellRect(0, 0);
    const QRect header1 = grid->cellRect(0, 1);
    const QRect selected0 = grid->cellRect(1, 0);
    const QRect focus = grid->cellRect(1, 1);
    const QRect plain = grid->cellRect(2, 0);
    // The header above the focused column is sunken, the other one raised.
    QCOMPARE(pixel(header1.left(), header1.top() + 3), palette.color(QPalette::Dark).rgb());
    QCOMPARE(pixel(header0.left(), header0.top() + 3), palette.color(QPalette::Light).rgb());
    QCOMPARE(pixel(selected0.left() + 1, selected0.top() + 1),
             palette.color(QPalette::Highlight).rgb());
    // The focus cell's frame is drawn in its (highlighted) text colour.
    QCOMPARE(pixel(focus.left(), focus.center().y()),
             palette.color(QPalette::HighlightedText).rgb());
    QCOMPARE(pixel(plain.left() + 1, plain.top() + 1), palette.color(QPalette::Base).rgb());
    // Grid lines on the right and bottom edge of each cell, white outside the cells.
    QCOMPARE(pixel(plain.right(), plain.center().y()), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(pixel(plain.left() + 1, plain.bottom()), qRgb(0xC0, 0xC0, 0xC0));
    // Four rows of 20 end well above the viewport's bottom, so that area is outside every cell.
    QCOMPARE(pixel(plain.left() + 1, image.height() - 2), qRgb(0xFF, 0xFF, 0xFF));
}

void TestGridCtrl::focusedGridShowsAFrameAndCutNamesATooltip()
{
    QWidget window;
    auto* grid = new CGridCtrl(&window);
    auto* other = new QLineEdit(&window);
    grid->setGeometry(0, 0, 200, 120);
    other->setGeometry(0, 130, 100, 20);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setColumnCount(1);
    grid->setRowCount(2);
    // An 80-pixel column cuts the long name but fits "short".
    grid->setColumnWidth(0, 80);
    grid->setItemText(0, 0, QStringLiteral("short"));
    grid->setItemText(1, 0, QStringLiteral("A recording with a very long name.ts"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A dotted frame in the highlight colour along the edge while focused, none without.
    const QRgb highlight = grid->palette().color(QPalette::Highlight).rgb();
    // Counts highlight-coloured pixels along the viewport's bottom row.
    auto edgeHighlighted = [&] {
        const QImage image = grid->viewport()->grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, image.height() - 1) == highlight ? 1 : 0;
        return count;
    };
    other->setFocus();
    QVERIFY(tt::test::waitUntil([&] { return other->hasFocus(); }));
    QCOMPARE(edgeHighlighted(), 0);
    grid->setFocus();
    QVERIFY(tt::test::waitUntil([&] { return grid->hasFocus(); }));
    // The frame is dotted, so more than a quarter of the width is enough, rather than every pixel.
    QVERIFY(edgeHighlighted() > grid->viewport()->width() / 4);

    // The tooltip: the whole text of a cut cell, nothing over one that fits.
    auto tooltipAt = [&](int row) {
        const QPoint at = grid->cellRect(row, 0).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipAt(0), QString());
    QCOMPARE(tooltipAt(1), QStringLiteral("A recording with a very long name.ts"));
}

void TestGridCtrl::headerClickSelectsColumnWhenEnabled()
{
    // Built without refillGrid, so fixedRowSelection keeps its default of true.
    CGridCtrl grid;
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setColumnCount(3);
    grid.setRowCount(4);
    grid.setFixedRowCount(1);
    grid.topRow();
    // A click on the header above column 1 selects that column's data rows, 1 to 3.
    click(grid, 0, 1);
    QCOMPARE(grid.selectedCellRange(), (GridCellRange{1, 1, 3, 1}));
    // With fixed-row selection off, a header click changes nothing and the earlier range stays.
    grid.setFixedRowSelection(false);
    click(grid, 0, 2);
    QCOMPARE(grid.selectedCellRange(), (GridCellRange{1, 1, 3, 1}));
}

void TestGridCtrl::rowSourceFillsRowsWhenNeeded()
{
    // 10000 names that the row source reads by data row.
    std::vector<QString> names;
    for (int i = 0; i < 10000; ++i)
        names.push_back(QStringLiteral("n%1").arg(i));
    std::vector<int> asked;
    CGridCtrl grid;
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(320, 220); // the header and ten rows
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    GridContent content;
    content.rows = static_cast<int>(names.size());
    content.rowHeight = 20;
    content.headerRow = true;
    content.singleRowSelection = false;
    content.columns = {{QStringLiteral("Name"), 200, tt::GridFormat::Left}, {QString(), 60}};
    // Called once for each row the grid fills, with that row's cells; asked records the order of
    // the calls.
    content.rowSource = [&](int row, std::span<const std::unique_ptr<tt::CGridCell>> cells) {
        asked.push_back(row);
        cells[0]->setText(names[static_cast<std::size_t>(row)]);
        // Odd data rows get image 1 and even rows image 0.
        cells[1]->setImage(row % 2);
    };
    tt::refillGrid(grid, content);
    QVERIFY(tt::test::waitUntil([&] { return grid.paintedCellCount() > 0; }));

    // Painting made the header and the rows shown; data row r is grid row r + 1.
    QCOMPARE(grid.filledRowCount(), 11);
    QCOMPARE(asked.front(), 0);
    QCOMPARE(grid.itemText(0, 0), QStringLiteral("Name"));
    // Data row 0 is filled into grid row 1.
    QCOMPARE(grid.itemText(1, 0), QStringLiteral("n0"));
    QCOMPARE(grid.itemFormat(1, 0), tt::GridFormat::Left);

    // Rows out of view are made when read, copied or set; a set text stays.
    QCOMPARE(grid.itemText(9000, 0), QStringLiteral("n8999"));
    QCOMPARE(grid.itemImage(9000, 1), 1);
    grid.setSelectedRange(7000, 0, 7001, 1);
    // The second column holds only an image and no text, so each line ends in a tab followed by an
    // empty cell.
    QCOMPARE(grid.selectionText(), QStringLiteral("n6999\t\r\nn7000\t"));
    // The row is filled from the source before the text is set, so the image from data row 7999 is
    // still there.
    QVERIFY(grid.setItemText(8000, 0, QStringLiteral("mine")));
    QCOMPARE(grid.itemImage(8000, 1), 1);
    // 11 + rows 9000, 7000, 7001 and 8000 gives 15.
    QCOMPARE(grid.filledRowCount(), 15);

    // Scrolling makes the rows that come into view, and keeps selection and focus.
    grid.setFocusCell(7001, 0);
    grid.setTopRow(5000);
    // Ten more rows come into view at row 5000, giving 25.
    QVERIFY(tt::test::waitUntil([&] { return grid.filledRowCount() >= 25; }));
    // Grid row 5000 holds data row 4999.
    QVERIFY(std::find(asked.begin(), asked.end(), 4999) != asked.end());
    QCOMPARE(grid.selectedRows(), (std::vector<int>{7000, 7001}));
    QCOMPARE(grid.focusCell(), (GridCellId{7001, 0}));

    // Changed data shows in the rows refreshed only.
    names[8999] = QStringLiteral("new");
    names[7999] = QStringLiteral("other");
    // Only grid row 9000 is asked again and takes the new name, while row 8000 keeps the text set
    // on it.
    grid.refreshRows(9000, 9000);
    QCOMPARE(grid.itemText(9000, 0), QStringLiteral("new"));
    QCOMPARE(grid.itemText(8000, 0), QStringLiteral("mine"));
    // An out-of-range span is clamped to the data rows, so row 8000 now takes the source's text
    // over the set one.
    grid.refreshRows(-5, 20000); // the header row has no source and stays
    QCOMPARE(grid.itemText(8000, 0), QStringLiteral("other"));
    QCOMPARE(grid.itemText(0, 0), QStringLiteral("Name"));

    // Emptying the grid lets go of the source.
    grid.deleteAllItems();
    grid.setColumnCount(1);
    grid.setRowCount(3);
    // From here on no call may reach the old source.
    const std::size_t before = asked.size();
    QCOMPARE(grid.itemText(2, 0), QString());
    QCOMPARE(asked.size(), before);
}

void TestGridCtrl::rightToLeftMirrorsCellsAndHits_data()
{
    // fixedColumns is 0 or 1; scroll is the horizontal scroll bar's value, 0 or 30.
    QTest::addColumn<int>("fixedColumns");
    QTest::addColumn<int>("scroll");
    QTest::newRow("plain") << 0 << 0;
    QTest::newRow("scrolled") << 0 << 30;
    QTest::newRow("fixed column") << 1 << 0;
    QTest::newRow("fixed column, scrolled") << 1 << 30;
}

void TestGridCtrl::rightToLeftMirrorsCellsAndHits()
{
    QFETCH(int, fixedColumns);
    QFETCH(int, scroll);
    // Six columns of 60 in a 320-pixel viewport under a header row.
    auto grid = makeGrid(4, 6, true, true);
    QVERIFY(grid);
    grid->setFixedColumnCount(fixedColumns);
    for (int c = 0; c < 6; ++c)
        grid->setColumnWidth(c, 60);
    QApplication::processEvents();
    grid->horizontalScrollBar()->setValue(scroll);
    const int width = grid->viewport()->width();
    std::vector<QRect> leftToRight;
    // Rectangles in the left-to-right layout, row by row, to be mirrored below.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            leftToRight.push_back(grid->cellRect(r, c));

    // Turning the direction must keep the viewport width and the scroll value.
    grid->setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    QCOMPARE(grid->viewport()->width(), width);
    QCOMPARE(grid->horizontalScrollBar()->value(), scroll);
    // Column 0 now leads at the right edge.
    QCOMPARE(grid->cellRect(1, 0).right(), width - 1);
    auto ltr = leftToRight.begin();
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c, ++ltr) {
            const QRect rect = grid->cellRect(r, c);
            // A cell scrolled out of view has an empty rectangle in both directions.
            if (ltr->isEmpty()) {
                QVERIFY(rect.isEmpty());
                continue;
            }
            // Mirroring keeps y and size: x becomes width - x - w, so a 60-wide cell at x 60 in a
            // 320 viewport moves to x 200.
            QCOMPARE(rect,
                     QRect(width - ltr->x() - ltr->width(), ltr->y(), ltr->width(), ltr->height()));
            // Hit testing at both opposite corners must give back the same cell.
            QCOMPARE(grid->cellAt(rect.topLeft()), (GridCellId{r, c}));
            QCOMPARE(grid->cellAt(rect.bottomRight()), (GridCellId{r, c}));
        }
    }
    // The last column scrolled into view ends at the left edge, beside any fixed one.
    grid->ensureVisible(1, 5);
    QCOMPARE(grid->cellRect(1, 5), QRect(0, 20, 60, 20));
    QCOMPARE(grid->cellAt(QPoint(0, 25)), (GridCellId{1, 5}));
    // A fixed column stays at the right edge while the others scroll.
    if (fixedColumns > 0)
        QCOMPARE(grid->cellAt(QPoint(width - 1, 25)), (GridCellId{1, 0}));
}

void TestGridCtrl::leftAndRightKeysFollowTheDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    // Starting from column 2: left to right, Left goes to 1 and Right to 3; right to left, the two
    // swap.
    QTest::newRow("left to right: left") << false << int(Qt::Key_Left) << 1;
    QTest::newRow("left to right: right") << false << int(Qt::Key_Right) << 3;
    QTest::newRow("right to left: left") << true << int(Qt::Key_Left) << 3;
    QTest::newRow("right to left: right") << true << int(Qt::Key_Right) << 1;
    // Home still goes to column 0, which in right to left lies at the right.
    QTest::newRow("right to left: home") << true << int(Qt::Key_Home) << 0;
}

void TestGridCtrl::leftAndRightKeysFollowTheDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(int, key);
    QFETCH(int, column);
    auto grid = makeGrid(5, 5, true);
    QVERIFY(grid);
    grid->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Five columns of 50 fit the viewport, so no scrolling moves the cells between the two
    // measurements.
    for (int c = 0; c < 5; ++c)
        grid->setColumnWidth(c, 50);
    grid->setFocusCell(2, 2);
    QApplication::processEvents();
    // Screen x is compared, so the checks below hold in both directions.
    const int before = grid->cellRect(2, 2).center().x();
    QTest::keyClick(grid.get(), Qt::Key(key));
    QCOMPARE(grid->focusCell(), (GridCellId{2, column}));
    // The focus goes the way the arrow points.
    const int after = grid->cellRect(2, column).center().x();
    if (key == Qt::Key_Left)
        QVERIFY(after < before);
    else if (key == Qt::Key_Right)
        QVERIFY(after > before);
}

void TestGridCtrl::dropLineSpansTheRowsCells_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestGridCtrl::dropLineSpansTheRowsCells()
{
    QFETCH(bool, rightToLeft);
    // Two columns of 60 leave most of the 320-pixel row outside the cells.
    auto grid = makeGrid(10, 2, false, false, 20, QSize(320, 204));
    QVERIFY(grid);
    grid->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    grid->setColumnWidth(0, 60);
    grid->setColumnWidth(1, 60);
    // Turns on drops within the grid itself, so it shows its own drop line.
    grid->setDragAndDrop(true);
    QApplication::processEvents();
    const int width = grid->viewport()->width();
    click(*grid, 1, 0);
    // Rows 1 and 2 are selected; the press below starts on row 2.
    click(*grid, 2, 0, Qt::ShiftModifier);
    Recorder recorder(*grid);
    mouse(*grid, QEvent::MouseButtonPress, grid->cellRect(2, 1).center(), Qt::LeftButton);
    // The upper half of row 6 drops before it.
    const QPoint over = grid->cellRect(6, 1).center() - QPoint(0, 5);
    mouse(*grid, QEvent::MouseMove, over, Qt::LeftButton);
    QCOMPARE(grid->dropLineRow(), 6);
    const QRect row = grid->cellRect(6, 0) | grid->cellRect(6, 1);
    // Right to left, the two columns sit at the right end, starting at width - 120.
    QCOMPARE(row.left(), rightToLeft ? width - 120 : 0);
    // The line is one pixel high and spans only the row's cells.
    QCOMPARE(grid->dropLineRect(), QRect(row.left(), row.top(), 120, 1));

    const QImage image = grid->viewport()->grab().toImage();
    const QRgb highlight = grid->palette().color(QPalette::Highlight).rgb();
    // The line may fall on the row's top pixel or the one just above it, so both are accepted.
    auto lineAt = [&](int x) {
        return image.pixel(x, row.top()) == highlight || image.pixel(x, row.top() - 1) == highlight;
    };
    QVERIFY(lineAt(row.left() + 2));
    QVERIFY(lineAt(row.right() - 2));
    // 10 pixels in from the far edge lies outside the cells, where no line may show.
    QVERIFY(!lineAt(rightToLeft ? 10 : width - 10));

    mouse(*grid, QEvent::MouseButtonRelease, over, Qt::LeftButton);
    // The drop names column 0, although the pointer was over column 1.
    QCOMPARE(recorder.notes,
             (std::vector<Note>{{GridNotify::ButtonDown, 2, 1}, {GridNotify::Drop, 6, 0}}));
}

void TestGridCtrl::applicationTurnedRightToLeftRedrawsMirrored()
{
    // 30 rows under a header need the vertical scroll bar; row 1's first cell is red, row
    // 2's second cell shows a blue image.
    auto grid = makeGrid(30, 2, true, true);
    QVERIFY(grid);
    grid->setColumnWidth(0, 120);
    grid->setColumnWidth(1, 120);
    // Cell 1,0 gets a red background, the colour the red check below samples 2 pixels below the
    // row's top.
    grid->setItemBackColour(1, 0, 0xFF0000);
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    grid->setImageList(QList<QPixmap>{blue});
    grid->setItemImage(2, 1, 0);
    QApplication::processEvents();
    const int width = grid->viewport()->width();
    auto red = [&](const QImage& image, int x) {
        return image.pixel(x, grid->cellRect(1, 0).top() + 2) == qRgb(0xFF, 0, 0);
    };
    QImage image = grid->viewport()->grab().toImage();
    QVERIFY(red(image, 5));
    QVERIFY(!red(image, width - 5));

    // Sets the application direction for this test; the grid picks it up asynchronously, hence the
    // wait.
    const ApplicationDirection rightToLeft(Qt::RightToLeft);
    QVERIFY(tt::test::waitUntil([&] { return grid->layoutDirection() == Qt::RightToLeft; }));
    QApplication::processEvents();
    image = grid->viewport()->grab().toImage();
    QVERIFY(red(image, width - 5));
    QVERIFY(!red(image, 5));
    // The scroll bar moves to the left of the cells.
    QVERIFY(grid->verticalScrollBar()->isVisible());
    // The scroll bar's right edge is left of the viewport's left edge.
    QVERIFY(grid->verticalScrollBar()->geometry().right() < grid->viewport()->geometry().left());
    // A cell's text keeps to its right, its image leads at the right end.
    const QRect text = grid->cellRect(3, 0);
    // Trimming one pixel on the right and bottom keeps the grid lines out of the ink.
    const InkWords ink = inkWords(image, text.adjusted(0, 0, -1, -1));
    // The text "c0r3" starts past the cell's centre, so it is right-aligned.
    QVERIFY(ink.left > text.center().x());
    const QRect withImage = grid->cellRect(2, 1);
    int blueLeft = -1;
    for (int x = withImage.left(); x <= withImage.right() && blueLeft < 0; ++x)
        if (image.pixel(x, withImage.center().y()) == QColor(Qt::blue).rgb())
            blueLeft = x;
    // The blue image starts within 12 pixels of the cell's right end.
    QVERIFY(blueLeft > withImage.right() - 12);
}

void TestGridCtrl::namesReadInTheirOwnDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    // name holds a long and a short word separated by four blanks.
    QTest::addColumn<QString>("name");
    // Each name has a long and a short word apart. Read in the name's own direction the
    // short one ends up at the left; in the other direction, at the right.
    QTest::newRow("Hebrew in a left-to-right grid") << false << QStringLiteral(u"טלוויזיה    HD");
    QTest::newRow("Arabic in a left-to-right grid") << false << QStringLiteral(u"تلفزيون    HD");
    QTest::newRow("Latin in a right-to-left grid") << true << QStringLiteral(u"HD    טלוויזיה");
    QTest::newRow("Hebrew in a right-to-left grid") << true << QStringLiteral(u"טלוויזיה    HD");
}

void TestGridCtrl::namesReadInTheirOwnDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, name);
    // The whole application turned, as a translation does: the painter takes its direction.
    const ApplicationDirection direction(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A single-row grid with one column; the text goes into cell 1,0.
    auto grid = makeGrid(3, 1, true);
    QVERIFY(grid);
    // The grid takes the application's direction.
    QCOMPARE(grid->layoutDirection(), direction.value());
    grid->setItemText(1, 0, name);
    QApplication::processEvents();
    // Inside the grid lines and the focused grid's frame.
    const QRect cell = grid->cellRect(1, 0).adjusted(2, 0, -2, -1);
    const InkWords ink = inkWords(grid->viewport()->grab().toImage(), cell);
    // The short word must be drawn on the left: with its own direction right to left, a Hebrew or
    // Arabic name puts "HD" last, at the left.
    QVERIFY(ink.firstWidth > 0 && ink.lastWidth > 0);
    QVERIFY2(
        ink.firstWidth < ink.lastWidth,
        qPrintable(QStringLiteral("%1 then %2 pixels").arg(ink.firstWidth).arg(ink.lastWidth)));
    // Aligned to the grid's leading side all the same.
    if (rightToLeft)
        QVERIFY(ink.right > cell.right() - 20);
    else
        QVERIFY(ink.left < cell.left() + 20);
}

void TestGridCtrl::channelNumberLeadsInTheGridsDirection_data()
{
    // channelRowText builds a row from a number and a name; the u8 literal's bytes are handed over
    // as chars.
    const auto row = [](int number, const char8_t* name) {
        return QString::fromStdString(
            tt::channelRowText(number, std::string_view(reinterpret_cast<const char*>(name))));
    };
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("text");
    // The three pieces as drawn, left to right: N the number, L the name's long word, S its
    // short one. The number is the narrowest, the short word next.
    QTest::addColumn<QString>("order");
    QTest::newRow("Latin in a left-to-right grid")
        << false << row(7, u8"Television    HD") << "NLS";
    QTest::newRow("Latin in a right-to-left grid") << true << row(7, u8"Television    HD") << "LSN";
    // The name keeps its own right-to-left order between the number and the far end, so its short
    // word comes right after the number.
    QTest::newRow("Hebrew in a left-to-right grid") << false << row(7, u8"טלוויזיה    HD") << "NSL";
    QTest::newRow("Arabic in a left-to-right grid") << false << row(7, u8"تلفزيون    HD") << "NSL";
    QTest::newRow("Hebrew in a right-to-left grid") << true << row(7, u8"טלוויזיה    HD") << "SLN";
    // A five-digit number behaves like a single digit.
    QTest::newRow("five digits, Latin, right to left")
        << true << row(12345, u8"Documentary    Newsroom24Channel") << "SLN";
    // Not a channel row (too few blanks before the number): the whole text reads in the
    // direction of its first letter.
    QTest::newRow("other shape, Hebrew in a left-to-right grid")
        << false << QStringLiteral(u"  7    טלוויזיה    HD") << "SLN";
    QTest::newRow("other shape, Latin in a right-to-left grid")
        << true << QStringLiteral(u"  7    Television    HD") << "NLS";
}

void TestGridCtrl::channelNumberLeadsInTheGridsDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, text);
    QFETCH(QString, order);
    const ApplicationDirection direction(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // 420 pixels wide, with a 300-pixel column, so the whole text fits.
    auto grid = makeGrid(3, 1, true, false, 20, QSize(420, 220));
    QVERIFY(grid);
    grid->setColumnWidth(0, 300);
    grid->setItemText(1, 0, text);
    QApplication::processEvents();
    const QRect cell = grid->cellRect(1, 0).adjusted(2, 0, -2, -1);
    const QImage image = grid->viewport()->grab().toImage();
    // Four blanks part the pieces; a word's letters stand closer.
    const int blank = grid->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // Pieces split at gaps wider than two blanks: the four-blank gaps split, the gaps between
    // letters do not.
    const std::vector<int> widths = inkPieces(image, cell, 2 * blank);
    QCOMPARE(widths.size(), std::size_t{3});
    std::vector<int> sorted = widths;
    std::ranges::sort(sorted);
    // The three widths must all differ for the labels to be clear.
    QVERIFY(sorted[0] < sorted[1] && sorted[1] < sorted[2]);
    QString drawn;
    for (const int width : widths)
        drawn += width == sorted[0] ? u'N' : width == sorted[1] ? u'S' : u'L';
    QCOMPARE(drawn, order);
    // On the grid's leading side, after the number's padding.
    const InkWords ink = inkWords(image, cell);
    if (rightToLeft)
        QVERIFY(ink.right > cell.right() - 60);
    else
        QVERIFY(ink.left < cell.left() + 60);
}

// The macro expands to main(); the member definitions after it still belong to TestGridCtrl and
// run with the rest.
QTEST_MAIN(TestGridCtrl)
#include "tst_grid_ctrl.moc"

void TestGridCtrl::cellsKeepTheirPaddingInBothDirections_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("format");
    // A name as the lists store it, with its blank in front; a size, right-aligned, with its
    // blank behind.
    const unsigned left = tt::GridFormat::Default;
    const unsigned right = tt::GridFormat::Default | tt::GridFormat::Right;
    QTest::newRow("Latin name, left to right") << false << QStringLiteral(" VIVA Berlin") << left;
    QTest::newRow("Latin name, right to left") << true << QStringLiteral(" VIVA Berlin") << left;
    QTest::newRow("Arabic name, right to left") << true << QStringLiteral(u" تلفزيون دبي") << left;
    QTest::newRow("Arabic name, left to right") << false << QStringLiteral(u" تلفزيون دبي") << left;
    QTest::newRow("size, left to right") << false << QStringLiteral("2 KB ") << right;
    QTest::newRow("size, right to left") << true << QStringLiteral("2 KB ") << right;
}

// A cell just as wide as its text and a blank at each end shows the whole text with the same
// padding at both ends, whichever way the grid runs.
void TestGridCtrl::cellsKeepTheirPaddingInBothDirections()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, text);
    QFETCH(unsigned, format);
    // The direction is set before the grid is made, so the grid starts in it.
    const ApplicationDirection direction(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto grid = makeGrid(3, 1, true);
    QVERIFY(grid);
    const QFontMetrics metrics(grid->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // The trimmed text plus one blank for each end, plus a pixel; for example a 60-pixel text with
    // 4-pixel blanks gives a column of 69.
    grid->setColumnWidth(0, metrics.horizontalAdvance(text.trimmed()) + 2 * blank + 1);
    // setItem sets the text and its format together.
    QVERIFY(grid->setItem(2, 0, text, format));
    QApplication::processEvents();
    // The cell without the grid lines at either side.
    const QRect cell = grid->cellRect(2, 0).adjusted(1, 0, -1, -1);
    const InkWords ink = inkWords(grid->viewport()->grab().toImage(), cell);
    QVERIFY(ink.right > ink.left);
    // The gaps between the ink and the cell's two edges must match within 3 pixels, and each must
    // be no more than 3 pixels short of a blank.
    const int before = ink.left - cell.left();
    const int after = cell.right() - ink.right;
    QVERIFY2(std::abs(before - after) <= 3 && std::min(before, after) >= blank - 3,
             qPrintable(QStringLiteral("%1 px before, %2 px after, a blank is %3 px")
                            .arg(before)
                            .arg(after)
                            .arg(blank)));
}
