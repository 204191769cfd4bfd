#include "app/channel_delete.h"
#include "app/channel_moves.h"
#include "app/main_window_model.h"
#include "app/undo_commands.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"

#include <benchmark/benchmark.h>

namespace {

// A full database (every table and all ten user lists at their limits) shown in SAT/All.
void loadFullDatabase(tt::MainWindowModel& model)
{
    model.images() = tt::makeSampleDatabase(12, true);
    model.satList() = tt::rebuildSatList(model.images());
    model.showMode(tt::kModeTv);
    model.undoStack().markClean();
}

// Undo of one delete of 500 channels spread over the list, view rebuild included; the
// redo that sets up the next round is not timed.
void BM_UndoDeleteOf500Channels(benchmark::State& state)
{
    tt::MainWindowModel model("/tmp");
    loadFullDatabase(model);
    std::vector<int> rows;
    for (int r = 0; r < 500; ++r)
        rows.push_back(r * 7);
    tt::test::ScriptedPrompter prompter;
    prompter.answers = {true};
    if (!tt::deleteSelectedChannels(model, prompter, rows, 0)) {
        state.SkipWithError("delete failed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(tt::undoChange(model));
        state.PauseTiming();
        tt::redoChange(model);
        state.ResumeTiming();
    }
    state.counters["step_bytes"] = static_cast<double>(model.undoStack().memoryBytes());
}
BENCHMARK(BM_UndoDeleteOf500Channels)->Unit(benchmark::kMillisecond);

// 1,000 single-row moves in a row; the counter is what the undo history holds after them
// (the step limit keeps the last 500).
void BM_UndoMemoryOf1000Moves(benchmark::State& state)
{
    tt::MainWindowModel model("/tmp");
    loadFullDatabase(model);
    for (auto _ : state) {
        state.PauseTiming();
        model.undoStack().clear();
        state.ResumeTiming();
        int row = 200;
        for (int i = 0; i < 1000; ++i) {
            tt::moveChannels(model, {row}, tt::MoveDirection::Down, 0);
            ++row;
        }
    }
    state.counters["undo_bytes"] = static_cast<double>(model.undoStack().memoryBytes());
    state.counters["steps_kept"] = static_cast<double>(model.undoStack().stepCount());
    state.counters["bytes_per_move"] = static_cast<double>(model.undoStack().memoryBytes()) /
                                       static_cast<double>(model.undoStack().stepCount());
}
BENCHMARK(BM_UndoMemoryOf1000Moves)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
