#include "channeldb/record_table.h"
#include "editors/user_lists_editor.h"
#include "support/random_tv_table.h"
#include "support/silent_prompter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kChannels = 9999;

const tt::ChannelImages& images()
{
    static const tt::ChannelImages built = tt::test::randomTvTable(kChannels);
    return built;
}

// "<<" with the first 6000 rows of "All" selected into the empty TV part of list 1, with
// the rows the left grid then shows.
void BM_UserListsAdd6000(benchmark::State& state)
{
    tt::test::SilentPrompter prompter;
    std::vector<int> rows(6000);
    for (int i = 0; i < 6000; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    for (auto _ : state) {
        state.PauseTiming();
        tt::UserListsEditor editor(images(), 0, {{"Astra", 1, 0}}, 10, 0,
                                   tt::NameCharset::Iso8859_1);
        state.ResumeTiming();
        const auto result = editor.add(rows, prompter);
        std::size_t text = 0;
        for (int r = 0; r < editor.leftRowCount(); ++r)
            text += editor.leftRow(r).text.size();
        benchmark::DoNotOptimize(text);
        if (result.added != 6000)
            state.SkipWithError("not every channel was added");
    }
}
BENCHMARK(BM_UserListsAdd6000)->Unit(benchmark::kMillisecond);

// Choosing "A-Z" for the right grid over 9999 channels, with the rows it then shows.
void BM_UserListsAzCategory(benchmark::State& state)
{
    tt::UserListsEditor editor(images(), 0, {{"Astra", 1, 0}}, 10, 0, tt::NameCharset::Iso8859_1);
    for (auto _ : state) {
        state.PauseTiming();
        editor.chooseCategory(3);
        state.ResumeTiming();
        editor.chooseCategory(0);
        std::size_t text = 0;
        for (int r = 0; r < editor.rightRowCount(); ++r)
            text += editor.rightRow(r).text.size();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_UserListsAzCategory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
