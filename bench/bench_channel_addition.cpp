#include "channeldb/channel_addition.h"
#include "channeldb/db_layout.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "sample_db/sample_database.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// A full database (9999 channels, every user list at its limit) and a rescan of it: the
// table shuffled, every tenth channel with a new service id (still found by name), every
// fiftieth one renamed as well, so about 200 are missing.
struct Pair
{
    tt::ChannelImages current;
    tt::ChannelImages other;
};

Pair rescanPair()
{
    Pair pair{tt::makeSampleDatabase(5, true), {}};
    pair.other = pair.current;
    const auto from = tt::channelTable(pair.current.chdata);
    const auto to = tt::channelTable(pair.other.chdata);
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
    return pair;
}

void BM_MissingChannels9999(benchmark::State& state)
{
    const Pair pair = rescanPair();
    std::size_t missing = 0;
    for (auto _ : state) {
        auto result = tt::findMissingChannels(pair.current, pair.other, tt::NameCharset::Iso8859_1);
        missing = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["missing"] = static_cast<double>(missing);
}
BENCHMARK(BM_MissingChannels9999)->Unit(benchmark::kMillisecond);

// 1000 random channels deleted from the full database and added back from it, with their
// user list entries (state.range(0) != 0) or without.
void BM_AddChannels1000(benchmark::State& state)
{
    const tt::ChannelImages other = tt::makeSampleDatabase(5, true);
    const int count = tt::channelTable(other.chdata).count();
    std::vector<int> sources(static_cast<std::size_t>(count));
    std::iota(sources.begin(), sources.end(), 0);
    std::shuffle(sources.begin(), sources.end(), std::mt19937(9));
    sources.resize(1000);
    tt::ChannelImages current = other;
    tt::deleteChannels(current, sources);
    const bool lists = state.range(0) != 0;
    int added = 0;
    for (auto _ : state) {
        auto result = tt::addChannels(current, other, sources, lists);
        added = result.channelsAdded;
        benchmark::DoNotOptimize(result);
    }
    state.counters["added"] = added;
}
BENCHMARK(BM_AddChannels1000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// What the dialog works out on every tick: the counts and the limits, nothing written.
void BM_AddChannels1000Plan(benchmark::State& state)
{
    const tt::ChannelImages other = tt::makeSampleDatabase(5, true);
    const int count = tt::channelTable(other.chdata).count();
    std::vector<int> sources(static_cast<std::size_t>(count));
    std::iota(sources.begin(), sources.end(), 0);
    std::shuffle(sources.begin(), sources.end(), std::mt19937(9));
    sources.resize(1000);
    tt::ChannelImages current = other;
    tt::deleteChannels(current, sources);
    for (auto _ : state) {
        auto result = tt::addChannels(current, other, sources, true, false);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_AddChannels1000Plan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
