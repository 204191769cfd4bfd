// Grid refill, one screen of painting and the repaint of a one-row selection move, with the
// main window's channel list shape: 9999 rows x 4 columns (276/50/50/50), rows 24 high.
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "support/ui/qt_benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 9999;

// Three solid 24x24 pixmaps; `fill` refers to them by image index 0, 1 and 2, in this colour
// order.
QList<QPixmap> icons()
{
    QList<QPixmap> list;
    for (const QColor& colour : {QColor(Qt::blue), QColor(Qt::darkYellow), QColor(Qt::gray)}) {
        QPixmap pixmap(24, 24);
        pixmap.fill(colour);
        list.push_back(pixmap);
    }
    return list;
}

std::unique_ptr<tt::CGridCtrl> makeGrid()
{
    auto grid = std::make_unique<tt::CGridCtrl>();
    // The height is ten 24-pixel rows plus 4; the width 446 is the four column widths (426) plus
    // 20.
    grid->resize(446, 10 * 24 + 4);
    grid->setImageList(icons());
    grid->show();
    // Handles the show before the grid is returned, so no benchmark times its first layout and
    // paint.
    QApplication::processEvents();
    return grid;
}

void fill(tt::CGridCtrl& grid)
{
    tt::GridContent content;
    content.rows = kRows;
    content.rowHeight = 24;
    content.singleRowSelection = false;
    const unsigned text = tt::GridFormat::Default;
    content.columns = {
        {{}, 276, text, text}, {{}, 50, text, text}, {{}, 50, text, text}, {{}, 50, text, text}};
    tt::refillGrid(grid, content);
    // Column 0 gets text. Columns 1 to 3 get image index c-1, or -1 where (r+c)%4 is 0: row 3,
    // column 1 gets -1, and row 0, column 1 gets image 0.
    for (int r = 0; r < kRows; ++r) {
        grid.setItemText(r, 0, QString::asprintf("  %4d    Channel name number %d", r + 1, r));
        for (int c = 1; c < 4; ++c)
            grid.setItemImage(r, c, (r + c) % 4 == 0 ? -1 : c - 1);
    }
}

void BM_RefillChannelList(benchmark::State& state)
{
    auto grid = makeGrid();
    for (auto _ : state) {
        fill(*grid);
        benchmark::DoNotOptimize(grid->rowCount());
    }
    // Handles the events that the refills left queued, before the grid is destroyed.
    QApplication::processEvents();
}
BENCHMARK(BM_RefillChannelList)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreen(benchmark::State& state)
{
    auto grid = makeGrid();
    fill(*grid);
    // Rows 5000 on are on screen, with rows 5002 to 5004 selected and the focus in row 5003, so
    // selection and focus drawing fall inside the timed paint.
    grid->setTopRow(5000);
    grid->setSelectedRange(5002, 0, 5004, 3);
    grid->setFocusCell(5003, 0);
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const QRegion all(grid->viewport()->rect());
    for (auto _ : state) {
        QPainter painter(&image);
        grid->paintCells(painter, all);
    }
    // The count grows with every paint, so it is reset and one extra paint after the loop gives
    // the cells of a single screen.
    grid->resetPaintedCellCount();
    QPainter painter(&image);
    grid->paintCells(painter, all);
    state.counters["cells_per_screen"] = grid->paintedCellCount();
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

// A Down key in list mode, then the repaint it causes; counts the cells painted per move.
void BM_SelectionMoveOneRow(benchmark::State& state)
{
    auto grid = makeGrid();
    fill(*grid);
    grid->setFocus();
    grid->setFocusCell(3, 0);
    grid->setSelectedRange(3, 0, 3, 3);
    QApplication::processEvents();
    // Drops the cells painted while setting up, so the counter covers only the moves.
    grid->resetPaintedCellCount();
    int moves = 0;
    for (auto _ : state) {
        // Moves 0 to 3 go Down and 4 to 7 go Up, so the focus goes from row 3 to row 7 and back.
        const bool up = (moves / 4) % 2 == 1; // stays within the first screen
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &key);
        QElapsedTimer timer;
        timer.start();
        const int before = grid->paintedCellCount();
        // Runs the event loop until a paint adds cells, giving up after one second.
        while (grid->paintedCellCount() == before && timer.elapsed() < 1000)
            QApplication::processEvents();
        ++moves;
    }
    // std::max keeps the division defined when no move ran.
    state.counters["cells_painted_per_move"] =
        static_cast<double>(grid->paintedCellCount()) / std::max(moves, 1);
}
BENCHMARK(BM_SelectionMoveOneRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}
