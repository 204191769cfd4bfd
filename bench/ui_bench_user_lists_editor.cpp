#include "channeldb/record_table.h"
#include "editors/editor_files.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"
#include "support/random_tv_table.h"
#include "support/silent_prompter.h"
#include "support/ui/qt_benchmark_main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int kChannels = 9999;

// The window opened on the table through a working folder of its own.
std::unique_ptr<tt::UserListsEditorWindow> openWindow(tt::Prompter& prompter)
{
    static const QString folder = QDir::tempPath() + "/tt-bench-user-lists";
    QDir().mkpath(folder);
    tt::saveEditorFiles(folder.toStdString(), tt::test::randomTvTable(kChannels),
                        {tt::kChdataFile, tt::kChidxFile, tt::kMenudataFile});
    tt::UserListsEditorStart start;
    start.satList = {{"Astra", 1, 0}};
    start.workingFolder = folder.toStdString();
    auto window = std::make_unique<tt::UserListsEditorWindow>(start, prompter);
    window->load();
    window->show();
    QApplication::processEvents();
    return window;
}

// Choosing "A-Z" for the right grid with 9999 channels: the order and the grid refilled.
void BM_UiUserListsAzCategory(benchmark::State& state)
{
    tt::test::SilentPrompter prompter;
    auto window = openWindow(prompter);
    QComboBox* categories = window->categoryChoice();
    for (auto _ : state) {
        state.PauseTiming();
        categories->setCurrentIndex(3);
        emit categories->activated(3);
        state.ResumeTiming();
        categories->setCurrentIndex(0);
        emit categories->activated(0);
    }
    state.counters["rows"] = window->rightGrid()->rowCount();
}
BENCHMARK(BM_UiUserListsAzCategory)->Unit(benchmark::kMillisecond);

// "<<" with 6000 rows of "All" selected into an empty TV list part, until the left grid shows
// them selected.
void BM_UiUserListsAdd6000(benchmark::State& state)
{
    tt::test::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openWindow(prompter);
        window->rightGrid()->setSelectedRange(0, 0, 5999, 3);
        state.ResumeTiming();
        window->addChannels();
        state.PauseTiming();
        if (window->leftGrid()->rowCount() != 6000)
            state.SkipWithError("not every channel was added");
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UiUserListsAdd6000)->Unit(benchmark::kMillisecond);

// One keystroke in the right grid's find field with 9999 channels in "All", until the grid
// is painted: a letter found in many names, then the field emptied again.
void BM_UiUserListsFindKeystroke(benchmark::State& state)
{
    tt::test::SilentPrompter prompter;
    auto window = openWindow(prompter);
    const QString texts[] = {QStringLiteral("e"), QString()};
    int k = 0;
    long shown = 0;
    for (auto _ : state) {
        window->findEdit()->setText(texts[k++ % 2]);
        window->rightGrid()->viewport()->repaint();
        shown += window->rightGrid()->rowCount();
    }
    state.counters["rows_shown_avg"] =
        static_cast<double>(shown) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiUserListsFindKeystroke)->Unit(benchmark::kMillisecond);

// Six selected rows dragged from the bottom to the top of a 6000-entry list: the rules, the
// redraw of the rows between and the selection.
void BM_UiUserListsDropBlock(benchmark::State& state)
{
    tt::test::SilentPrompter prompter;
    auto window = openWindow(prompter);
    window->rightGrid()->setSelectedRange(0, 0, 5999, 3);
    window->addChannels();
    tt::CGridCtrl* left = window->leftGrid();
    bool up = true;
    for (auto _ : state) {
        const int first = up ? 5994 : 0;
        left->setSelectedRange(first, 0, first + 5, 3);
        window->dropChannels(up ? 0 : 6000);
        up = !up;
    }
}
BENCHMARK(BM_UiUserListsDropBlock)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}
