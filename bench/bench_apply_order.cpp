#include "channeldb/apply_order.h"
#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/record_table.h"
#include "sample_db/sample_database.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// A full database (9999 channels, every user list at its limit) and a rescan of it: the
// table shuffled, every tenth channel with a new service id (found by name), every fiftieth
// one new. With moveTransponders every transponder is 5 MHz off, so only names match.
struct Pair
{
    tt::ChannelImages reference;
    tt::ChannelImages in;
};

Pair rescanPair(bool moveTransponders)
{
    Pair pair{tt::makeSampleDatabase(5, true), {}};
    pair.in = pair.reference;
    const auto from = tt::channelTable(pair.reference.chdata);
    const auto to = tt::channelTable(pair.in.chdata);
    std::vector<int> order(static_cast<std::size_t>(from.count()));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto ch = to[static_cast<int>(i)];
        std::copy_n(from[order[i]].data(), tt::layout::ch::kSize, ch.data());
        if (i % 10 == 0)
            ch.setServiceId(static_cast<std::uint16_t>(ch.serviceId() ^ 0x5555));
        if (i % 50 == 0)
            ch.setName("New channel " + std::to_string(i));
    }
    if (moveTransponders) {
        const auto tps = tt::transponderTable(pair.in.chdata);
        for (int t = 0; t < tps.count(); ++t)
            tps[t].setFrequency(static_cast<std::uint16_t>(tps[t].frequency() + 5));
    }
    return pair;
}

void BM_ApplyOrder9999Rescan(benchmark::State& state)
{
    const Pair pair = rescanPair(state.range(0) != 0);
    for (auto _ : state) {
        auto result = tt::applyOrder(pair.reference, pair.in, tt::UserListSource::Reference,
                                     tt::NameCharset::Iso8859_1);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ApplyOrder9999Rescan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// stbctl diff's work on the same pair: both matched, the moves counted, every field,
// transponder, satellite and user list compared; the second argument adds the verbose
// lines (about 9000 of them here, as nearly every channel moved).
void BM_Diff9999Against9999(benchmark::State& state)
{
    const Pair pair = rescanPair(state.range(0) != 0);
    for (auto _ : state) {
        auto diff = tt::diffDatabases(pair.reference, pair.in, tt::NameCharset::Iso8859_1,
                                      state.range(1) != 0);
        benchmark::DoNotOptimize(diff);
    }
}
BENCHMARK(BM_Diff9999Against9999)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// stbctl check on the full database.
void BM_Check9999(benchmark::State& state)
{
    const tt::ChannelImages images = tt::makeSampleDatabase(5, true);
    for (auto _ : state) {
        auto problems = tt::checkDatabase(images, tt::NameCharset::Iso8859_1);
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_Check9999)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
