#include "app/ui/main_window.h"
#include "base/prompter.h"
#include "base/settings_store.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/ui/qt_benchmark_main.h"
#include "widgets/ui_language.h"

#include <QApplication>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <cstring>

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
constexpr const char* kStartOnce = "--start-once";

// What the program does from its start until its window is on the screen, in a process of
// its own: the application, the language installed, the empty main window built and shown,
// the events of its first showing handled. Returns the exit status.
int startOnce(int argc, char** argv, const char* code)
{
    QApplication app(argc, argv);
    tt::MemorySettingsStore settings;
    tt::test::FakeReachability reachability;
    SilentPrompter prompter;
    tt::test::FakePlayerLauncher player;
    tt::UiLanguage language;
    language.apply(QString::fromLatin1(code));
    tt::MainWindowPorts ports(settings, reachability, prompter, player);
    ports.language = &language;
    tt::MainWindow window(ports);
    window.show();
    QApplication::processEvents();
    return window.isVisible() ? 0 : 1;
}

// The program's start as a user waits for it, English (no translation loaded), German and
// Arabic (right to left): each iteration starts this benchmark's own program once more.
void BM_StartUpProcess(benchmark::State& state)
{
    const char* code = kLanguages[state.range(0)];
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QProcess process;
        process.start(self, {QString::fromLatin1(kStartOnce), QString::fromLatin1(code)});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    state.SetLabel(code);
}
BENCHMARK(BM_StartUpProcess)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part a language changes, in this process: the language chosen and installed, the
// main window built, filled with a database and shown, its first events handled.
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
    if (argc == 3 && std::strcmp(argv[1], kStartOnce) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        return startOnce(qtArgc, argv, argv[2]);
    }
    return tt::test::runQtBenchmarks(argc, argv);
}
