#include "app/ui/main_window.h"
#include "base/prompter.h"
#include "base/settings_store.h"
#include "channeldb/sat_list_rebuild.h"
#include "grid/ui_language.h"
#include "sample_db/sample_database.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/ui/qt_benchmark_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompter : public tt::Prompter
{
public:
    void message(const std::string&) override {}
    void information(const std::string&) override {}
    bool question(const std::string&) override { return false; }
    std::optional<std::string> connectAddress(const std::string&) override { return {}; }
    bool enterPin(const std::string&) override { return false; }
};

const char* const kLanguages[] = {"en", "de", "ar"};

// What the program does before the user sees its window: the language chosen and
// installed, the main window built and shown with a database in it, and the events of its
// first showing handled. The argument picks the language: English (no translation loaded),
// German, Arabic (right to left).
void BM_StartUp(benchmark::State& state)
{
    const QString code = QString::fromLatin1(kLanguages[state.range(0)]);
    tt::MemorySettingsStore settings;
    tt::test::FakeReachability reachability;
    SilentPrompter prompter;
    tt::test::FakePlayerLauncher player;
    const tt::ChannelImages images = tt::makeSampleDatabase(21);
    for (auto _ : state) {
        tt::UiLanguage language;
        language.apply(code);
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.language = &language;
        tt::MainWindow window(ports);
        window.model().images() = images;
        window.model().satList() = tt::rebuildSatList(images);
        window.model().showMode(tt::kModeTv);
        window.refillAll();
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    state.SetLabel(kLanguages[state.range(0)]);
}
BENCHMARK(BM_StartUp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}
