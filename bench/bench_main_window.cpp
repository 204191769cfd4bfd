/*
 * Times the main window's channel view work over a 9999-channel TV list built once and shared by
 * every benchmark: rebuilding the All and A–Z views, the two ordering functions alone, and one
 * find keystroke. model() fills the database on its first call, so setup falls outside every timed
 * loop. All names share a first letter, so ordering must compare past the first character.
 */
#include "app/channel_search.h"
#include "app/main_window_model.h"
#include "channeldb/az_order.h"
#include "channeldb/channel.h"
#include "channeldb/record_table.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kChannels = 9999;

// 9999 TV channels on one satellite whose names all start with "A"; a few names repeat.
void fillSameLetterChannels(tt::ChannelImages& images)
{
    // A fixed seed gives every run the same names, so timings compare across runs.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 14);
    const auto table = tt::channelTable(images.chdata);
    for (int p = 0; p < kChannels; ++p) {
        std::string name = "A";
        // Every 50th channel (p = 0, 50, 100, ...) gets two letters, giving 200 three-character
        // names from only 676 combinations; the rest get 3 to 14.
        const int n = p % 50 == 0 ? 2 : length(rng);
        for (int i = 0; i < n; ++i)
            name += static_cast<char>(letter(rng));
        const auto ch = table[p];
        ch.setSatelliteId(1);
        // Flags follow fixed residues of p (7, 3 and 11), so rows vary without touching the random
        // stream.
        ch.setServiceType(p % 7 == 0 ? tt::kServiceHd : tt::kServiceSd);
        ch.setCasMask(p % 3 == 0 ? 0x2 : 0);
        ch.setLock(p % 11 == 0 ? 1 : 0);
        ch.setName(name);
    }
    // The count is set only after all 9999 records are written.
    table.setCount(kChannels);
}

tt::MainWindowModel& model()
{
    // Built once by the lambda; later benchmarks reuse it with whatever category the previous one
    // left, which is why each selects its own first.
    static tt::MainWindowModel m = [] {
        tt::MainWindowModel built("/tmp");
        fillSameLetterChannels(built.images());
        built.satList() = {{"Astra", 1, 0}};
        built.showMode(tt::kModeTv);
        return built;
    }();
    return m;
}

std::vector<std::string> sameLetterKeys()
{
    std::vector<std::string> keys;
    // Keys come from names read back from the table, so both ordering benchmarks sort what the
    // model stores.
    const auto table = tt::channelTable(model().images().chdata);
    for (int p = 0; p < kChannels; ++p)
        keys.push_back(tt::azSortKey(table[p].name()));
    return keys;
}

// The rules part of showing "All": collecting the view and forming every row.
void BM_RebuildAllChannelRows(benchmark::State& state)
{
    auto& m = model();
    // Chosen before the loop, so only entryClicked and forming the rows are timed.
    m.categoryClicked(0);
    for (auto _ : state) {
        m.entryClicked(0);
        auto rows = m.channelRows();
        benchmark::DoNotOptimize(rows.data());
    }
    // Read after the loop, from the last rebuild.
    state.counters["rows"] = static_cast<double>(m.channelRowCount());
}
BENCHMARK(BM_RebuildAllChannelRows)->Unit(benchmark::kMillisecond);

void BM_AzOrder(benchmark::State& state)
{
    const auto keys = sameLetterKeys();
    for (auto _ : state) {
        auto order = tt::azOrder(keys);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_AzOrder)->Unit(benchmark::kMillisecond);

void BM_AzOrderBySelectionSort(benchmark::State& state)
{
    const auto keys = sameLetterKeys();
    for (auto _ : state) {
        // Same keys as BM_AzOrder, so the two times compare directly.
        auto order = tt::azOrderBySelectionSort(keys);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_AzOrderBySelectionSort)->Unit(benchmark::kMillisecond);

// The whole "A (a)" view: collecting 9999 channels, sorting them and forming the rows.
void BM_RebuildAzView(benchmark::State& state)
{
    auto& m = model();
    m.categoryClicked(2);
    for (auto _ : state) {
        m.entryClicked(0);
        auto rows = m.channelRows();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(m.channelRowCount());
}
BENCHMARK(BM_RebuildAzView)->Unit(benchmark::kMillisecond);

} // namespace

// The rules part of one find keystroke in "All": the matching rows and their texts.
void BM_FindMatchingRows(benchmark::State& state)
{
    auto& m = model();
    m.categoryClicked(0);
    std::size_t shown = 0;
    for (auto _ : state) {
        // Only matching rows have their texts formed; shown keeps the last count for the counter.
        const auto rows = tt::matchingRows(m, "ab");
        for (const int r : rows)
            benchmark::DoNotOptimize(m.channelRow(r));
        shown = rows.size();
    }
    state.counters["rows_shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_FindMatchingRows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
