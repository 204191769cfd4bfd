#include "channeldb/record_table.h"
#include "editors/editor_files.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"
#include "support/random_tv_table.h"
#include "support/silent_prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
