#include "channeldb/record_table.h"
#include "editors/editor_files.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kChannels = 9999;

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

// The window opened on the table through a working folder of its own.
std::unique_ptr<tt::UserListsEditorWindow> openWindow(tt::Prompter& prompter)
{
    static const QString folder = QDir::tempPath() + "/tt-bench-user-lists";
    QDir().mkpath(folder);
    tt::saveEditorFiles(folder.toStdString(), fullTvTable(),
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
    SilentPrompter prompter;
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
    SilentPrompter prompter;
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
