#include "channeldb/record_table.h"
#include "editors/user_lists_editor.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kChannels = 9999;

// A prompter that is never asked anything in these runs.
class SilentPrompter : public tt::Prompter
{
public:
    void message(const std::string&) override {}
    void information(const std::string&) override {}
    bool question(const std::string&) override { return true; }
    std::optional<std::string> connectAddress(const std::string&) override { return {}; }
    bool enterPin(const std::string&) override { return false; }
};

// 9999 TV channels on one satellite, random names (a few repeated, some not starting with a
// letter), some HD, scrambled and locked.
tt::ChannelImages fullTvTable()
{
    tt::ChannelImages images;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 14);
    const auto table = tt::channelTable(images.chdata);
    for (int p = 0; p < kChannels; ++p) {
        std::string name = p % 13 == 0 ? "3" : std::string(1, static_cast<char>(letter(rng) - 32));
        const int n = p % 50 == 0 ? 2 : length(rng);
        for (int i = 0; i < n; ++i)
            name += static_cast<char>(letter(rng));
        const auto ch = table[p];
        ch.setSatelliteId(1);
        ch.setServiceType(p % 7 == 0 ? tt::kServiceHd : tt::kServiceSd);
        ch.setCasMask(p % 3 == 0 ? 0x2 : 0);
        ch.setLock(p % 11 == 0 ? 1 : 0);
        ch.setName(name);
    }
    table.setCount(kChannels);
    return images;
}

const tt::ChannelImages& images()
{
    static const tt::ChannelImages built = fullTvTable();
    return built;
}

// "<<" with the first 6000 rows of "All" selected into the empty TV part of list 1, with
// the rows the left grid then shows.
void BM_UserListsAdd6000(benchmark::State& state)
{
    SilentPrompter prompter;
    std::vector<int> rows(6000);
    for (int i = 0; i < 6000; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    for (auto _ : state) {
        state.PauseTiming();
        tt::UserListsEditor editor(images(), 0, {{"Astra", 1, 0}}, 10, 0);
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
    tt::UserListsEditor editor(images(), 0, {{"Astra", 1, 0}}, 10, 0);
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
