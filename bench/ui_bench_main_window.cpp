#include "app/main_window_model.h"
#include "app/ui/main_window.h"
#include "base/prompter.h"
#include "base/settings_store.h"
#include "channeldb/channel.h"
#include "channeldb/record_table.h"
#include "grid/grid_ctrl.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/ui/qt_benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <deque>
#include <memory>
#include <random>

namespace {

constexpr int kChannels = 9999;

// Answers the Connect dialog with the simulator's address and stays silent otherwise.
class BenchPrompter : public tt::Prompter
{
public:
    explicit BenchPrompter(std::string address) : m_address(std::move(address)) {}
    void message(const std::string& text) override { lastMessage = text; }
    void information(const std::string& text) override { lastMessage = text; }
    bool question(const std::string&) override { return true; }
    std::optional<std::string> connectAddress(const std::string&) override { return m_address; }
    bool enterPin(const std::string&) override { return false; }
    std::string lastMessage;

private:
    std::string m_address;
};

// 9999 TV channels, SD and HD, some scrambled and locked, with varied names.
void fillTvChannels(tt::ChannelImages& images)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(4, 18);
    const auto table = tt::channelTable(images.chdata);
    for (int p = 0; p < kChannels; ++p) {
        std::string name(1, static_cast<char>(letter(rng) - 32));
        for (int i = length(rng); i > 0; --i)
            name += static_cast<char>(letter(rng));
        const auto ch = table[p];
        ch.setSatelliteId(static_cast<std::uint16_t>(1 + p % 4));
        ch.setServiceType(p % 5 == 0 ? tt::kServiceHd : tt::kServiceSd);
        ch.setCasMask(p % 3 == 0 ? 0x2 : 0);
        ch.setLock(p % 13 == 0 ? 1 : 0);
        ch.setName(name);
    }
    table.setCount(kChannels);
}

// A shown main window with its fakes; the Connect dialog is answered with `address`.
struct BenchWindow
{
    explicit BenchWindow(const std::string& address, const std::string& folder = "/tmp")
        : prompter(address)
    {
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.workingFolder = folder;
        window = std::make_unique<tt::MainWindow>(ports);
        window->show();
    }

    tt::MemorySettingsStore settings;
    tt::test::FakeReachability reachability;
    tt::test::FakePlayerLauncher player;
    BenchPrompter prompter;
    std::unique_ptr<tt::MainWindow> window;
};

// 9999 TV channels on two satellites, shown in TV mode and painted once.
void showTvChannels(tt::MainWindow& window)
{
    tt::MainWindowModel& model = window.model();
    fillTvChannels(model.images());
    model.satList() = {{"Astra 19.2E", 1, 0}, {"Hotbird 13.0E", 2, 0}};
    model.showMode(tt::kModeTv);
    window.refillAll();
    QApplication::processEvents();
}

// Showing "All" with 9999 TV channels: the view rules and refilling the channel grid.
void BM_ShowAllTvChannels(benchmark::State& state)
{
    BenchWindow bench("");
    tt::MainWindow& window = *bench.window;
    showTvChannels(window);
    tt::MainWindowModel& model = window.model();
    for (auto _ : state) {
        model.entryClicked(0);
        window.refillChannels();
    }
    state.counters["rows"] = window.channelGrid()->rowCount();
}
BENCHMARK(BM_ShowAllTvChannels)->Unit(benchmark::kMillisecond);

// Types "e" into the find field (or Backspace) and runs the event loop until the channel
// list has been painted. Kept out of line: profiles of the benchmark count this function.
[[gnu::noinline]] bool typeAndWaitForPaint(QLineEdit& edit, tt::CGridCtrl& grid, bool type)
{
    QKeyEvent key(QEvent::KeyPress, type ? Qt::Key_E : Qt::Key_Backspace, Qt::NoModifier,
                  type ? QStringLiteral("e") : QString());
    grid.resetPaintedCellCount();
    QApplication::sendEvent(&edit, &key);
    QElapsedTimer timer;
    timer.start();
    while (grid.paintedCellCount() == 0 && timer.elapsed() < 1000)
        QApplication::processEvents();
    return grid.paintedCellCount() > 0 && edit.text() == (type ? "e" : "");
}

// One keystroke in the find field with 9999 TV channels in "All", until the channel list
// is painted again: alternately "e" typed into the empty field (many matches) and Backspace
// (the full list). The key goes through the application's event filters as a typed one does;
// the paint is the one the event loop does, waited for.
void BM_FindKeystrokeIn9999Channels(benchmark::State& state)
{
    BenchWindow bench("");
    tt::MainWindow& window = *bench.window;
    showTvChannels(window);
    tt::CGridCtrl& grid = *window.channelGrid();
    QLineEdit& edit = *window.findEdit();
    int k = 0;
    long shown = 0;
    long painted = 0;
    for (auto _ : state) {
        const bool type = k++ % 2 == 0;
        if (!typeAndWaitForPaint(edit, grid, type)) {
            state.SkipWithError("the keystroke did not redraw the list");
            break;
        }
        shown += grid.rowCount();
        painted += grid.paintedCellCount();
    }
    const auto iterations = static_cast<double>(std::max<long>(k, 1));
    state.counters["rows_shown_avg"] = static_cast<double>(shown) / iterations;
    state.counters["cells_painted_avg"] = static_cast<double>(painted) / iterations;
}
BENCHMARK(BM_FindKeystrokeIn9999Channels)->Unit(benchmark::kMillisecond);

// "connect to STB" against an in-process receiver with a full database, until the three
// grids are filled.
void BM_DownloadFullDatabase(benchmark::State& state)
{
    tt::sim::SimOptions options;
    options.address = "127.52.1.1";
    options.sampleFull = true;
    options.saveToDb = false;
    tt::sim::StbSim sim(options);
    std::string error;
    if (!sim.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const char* folder = std::getenv("TMPDIR");
    BenchWindow bench(options.address, folder && *folder ? folder : "/tmp");
    tt::MainWindow& window = *bench.window;
    for (auto _ : state) {
        window.connectToStb();
        if (!window.model().hasMode() || window.channelGrid()->rowCount() == 0) {
            state.SkipWithError(("download failed: " + bench.prompter.lastMessage).c_str());
            break;
        }
    }
    state.counters["channels"] = window.channelGrid()->rowCount();
}
BENCHMARK(BM_DownloadFullDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}
