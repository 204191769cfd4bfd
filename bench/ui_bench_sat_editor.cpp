#include "base/prompter.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_table.h"
#include "editors/ui/sat_list_editor.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/silent_prompter.h"
#include "support/ui/qt_benchmark_main.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Opening "edit sat lists" on a full database as the hand-off does it: the window is built,
// reads and deletes chdata.dat and chidx.dat, and fills its three grids, the start
// identifiers pointing at a channel on the last satellite.
void BM_OpenSatListEditorFull(benchmark::State& state)
{
    const tt::ChannelImages images = tt::makeSampleDatabase(7, true);
    const auto channels = tt::channelTable(images.chdata);
    const auto last = channels[channels.count() - 1];
    const auto folder = std::filesystem::temp_directory_path() / "tt-bench-sat-editor";
    std::filesystem::create_directories(folder);
    tt::test::SilentPrompter prompter(false);
    tt::SatEditorStart start;
    start.workingFolder = folder.string();
    start.visibleRows = 30;
    start.ids = {last.satelliteId(), last.transponderId(), last.channelId()};
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tt::writeImage((folder / tt::kChdataFile).string(), images.chdata);
        tt::writeImage((folder / tt::kChidxFile).string(), images.chidx);
        state.ResumeTiming();
        tt::SatListEditor editor(start, prompter);
        if (!editor.load()) {
            state.SkipWithError("hand-off files not read");
            break;
        }
        rows = editor.satelliteGrid()->rowCount() + editor.transponderGrid()->rowCount() +
               editor.channelGrid()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenSatListEditorFull)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}
