// The file browser window against the in-process simulated receiver: a receiver folder of
// 10,000 entries listed and shown in the pane, and how long the interface thread is kept
// from its events while a 256 MiB file is copied behind the progress window.
#include "base/prompter.h"
#include "base/reachability.h"
#include "filebrowser/ui/file_browser_window.h"
#include "grid/grid_ctrl.h"
#include "platform/system_clock.h"
#include "stb_sim.h"
#include "support/ui/qt_benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 10000;
constexpr std::uint64_t kCopyBytes = 256ull << 20;

// One event the interface thread handled: its wall time, the CPU time the thread spent on
// it, and how long of it the thread was ready to run but waited for a core that another
// thread or process had.
struct EventTime
{
    double wallMs = 0;
    double cpuMs = 0;
    double waitingMs = 0;
    QString name;
};

// Times every event delivery of the interface thread that does not run an event loop of its
// own (a modal window's exec is not one event's work). Deliveries made inside another are
// part of it; only the outermost ones are events.
class TimedApplication : public QApplication
{
public:
    TimedApplication(int& argc, char** argv)
        : QApplication(argc, argv), m_schedstat(::open("/proc/thread-self/schedstat", O_RDONLY))
    {
    }
    ~TimedApplication() override
    {
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Deliveries made from a deeper event loop mean the ones around them ran that loop.
        const int level = QThread::currentThread()->loopLevel();
        for (auto& outer : m_stack) {
            if (outer.level < level)
                outer.ranLoop = true;
        }
        const bool outermost = m_stack.empty() || m_stack.back().level < level;
        m_stack.push_back({level, false});
        const QEvent::Type type = event->type();
        const char* className = receiver->metaObject()->className();
        const qint64 waitingStart = outermost ? waitingNs() : 0;
        const qint64 cpuStart = threadCpuNs();
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        const qint64 cpuNs = threadCpuNs() - cpuStart;
        const Delivery delivery = m_stack.back();
        m_stack.pop_back();
        if (m_recording && outermost && !delivery.ranLoop) {
            m_events.push_back({static_cast<double>(ns) / 1e6, static_cast<double>(cpuNs) / 1e6,
                                static_cast<double>(waitingNs() - waitingStart) / 1e6,
                                QString::asprintf("%s event %d", className, int(type))});
        }
        return handled;
    }

    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
    }

    void startRecording() { m_recording = true; }
    void stopRecording() { m_recording = false; }
    const std::vector<EventTime>& events() const { return m_events; }

private:
    // The interface thread's time spent runnable but not running, from the scheduler.
    qint64 waitingNs() const
    {
        char text[96] = {};
        if (m_schedstat < 0 || ::pread(m_schedstat, text, sizeof text - 1, 0) <= 0)
            return 0;
        long long running = 0;
        long long waiting = 0;
        return std::sscanf(text, "%lld %lld", &running, &waiting) == 2 ? waiting : 0;
    }

    struct Delivery
    {
        int level = 0;
        bool ranLoop = false;
    };
    std::vector<Delivery> m_stack;
    bool m_recording = false;
    std::vector<EventTime> m_events;
    int m_schedstat = -1;
};

class QuietPrompter : public tt::Prompter
{
public:
    void message(const std::string& text) override { shown.push_back(text); }
    void information(const std::string& text) override { shown.push_back(text); }
    bool question(const std::string& text) override
    {
        shown.push_back(text);
        return true;
    }
    std::optional<std::string> connectAddress(const std::string&) override { return {}; }
    bool enterPin(const std::string&) override { return false; }
    std::vector<std::string> shown;
};

class Answers : public tt::Reachability
{
public:
    bool isReachable(const std::string&) override { return true; }
};

struct Setup
{
    explicit Setup(const std::string& address)
    {
        root = fs::temp_directory_path() / ("tt-bench-fb-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "pc");
        const fs::path big = root / "disk" / "sda1" / "Big";
        fs::create_directories(big);
        for (int i = 0; i < kEntries; ++i) {
            if (i % 10 == 0)
                fs::create_directory(big / ("Folder " + std::to_string(i)));
            else
                std::ofstream(big / ("Recording " + std::to_string(i) + ".ts")) << "ts";
        }
        std::ofstream(root / "disk" / "sda1" / "recording.ts");
        fs::resize_file(root / "disk" / "sda1" / "recording.ts", kCopyBytes);
        tt::sim::SimOptions options;
        options.address = address;
        options.saveToDb = false;
        options.diskDir = (root / "disk").string();
        sim = std::make_unique<tt::sim::StbSim>(options);
        std::string error;
        if (!sim->start(&error))
            throw std::runtime_error(error);
        tt::FileBrowserPorts ports(prompter, reachability, clock);
        window = std::make_unique<tt::FileBrowserWindow>(
            ports, tt::FileBrowserStart{address,
                                        (root / "pc").string(),
                                        "/dev/sda1",
                                        {{"Disk 1", "8589934592", "/dev/sda1"}}});
        window->openingSequence();
        window->show();
        QApplication::processEvents();
    }
    ~Setup()
    {
        window.reset();
        sim.reset();
        fs::remove_all(root);
    }

    int rowOf(const QString& name) const
    {
        auto* grid = window->grid(tt::Pane::Receiver);
        for (int row = 1; row < grid->rowCount(); ++row) {
            if (grid->itemText(row, 1) == QStringLiteral(" ") + name)
                return row;
        }
        return -1;
    }

    fs::path root;
    QuietPrompter prompter;
    Answers reachability;
    tt::SystemClock clock;
    std::unique_ptr<tt::sim::StbSim> sim;
    std::unique_ptr<tt::FileBrowserWindow> window;
};

// The pane part alone: 10,000 listed entries filled into the receiver pane and painted.
void BM_Pane10000EntriesShown(benchmark::State& state)
{
    Setup setup("127.207.9.3");
    std::vector<tt::PaneEntry> entries{tt::PaneEntry::parent()};
    for (int i = 0; i < kEntries; ++i)
        entries.push_back({i % 10 == 0, "Recording " + std::to_string(i) + ".ts", 1'500'000'000});
    auto* grid = setup.window->grid(tt::Pane::Receiver);
    for (auto _ : state) {
        setup.window->showReceiverEntries(entries);
        grid->repaint();
    }
}
BENCHMARK(BM_Pane10000EntriesShown)->Unit(benchmark::kMillisecond);

// Double click on a folder of 10,000 entries: the listing exchange, parsing, filling the
// pane and painting it.
void BM_ReceiverFolder10000Entries(benchmark::State& state)
{
    Setup setup("127.207.9.1");
    auto* grid = setup.window->grid(tt::Pane::Receiver);
    for (auto _ : state) {
        setup.window->openRow(tt::Pane::Receiver, setup.rowOf(QStringLiteral("Big")));
        grid->repaint();
        state.PauseTiming();
        if (grid->rowCount() != kEntries + 2)
            state.SkipWithError("the folder was not listed whole");
        setup.window->openRow(tt::Pane::Receiver, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceiverFolder10000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

// "<<" with a 256 MiB recording: every event the interface thread handled while the
// progress window was open, with the copy running behind it (the blocking listings before
// and after are not events and not counted). The counters give the longest event and the
// 99th percentile by wall time, the most CPU one event took, and the longest event without
// the time its thread waited for a core held by another thread or process (on two shared
// cores that wait is most of the wall time of a slow event).
void BM_CopyKeepsInterfaceResponsive(benchmark::State& state)
{
    auto* app = static_cast<TimedApplication*>(QApplication::instance());
    Setup setup("127.207.9.2");
    auto* grid = setup.window->grid(tt::Pane::Receiver);
    for (auto _ : state) {
        fs::remove(setup.root / "pc" / "recording.ts");
        const int row = setup.rowOf(QStringLiteral("recording.ts"));
        grid->setSelectedRange(row, 0, row, 2);
        app->startRecording();
        setup.window->copyFromReceiver();
        app->stopRecording();
        if (fs::file_size(setup.root / "pc" / "recording.ts") != kCopyBytes ||
            !setup.prompter.shown.empty())
            state.SkipWithError("the copy did not complete");
    }
    std::vector<EventTime> events = app->events();
    if (events.empty()) {
        state.SkipWithError("no events");
        return;
    }
    std::sort(events.begin(), events.end(),
              [](const EventTime& a, const EventTime& b) { return a.wallMs < b.wallMs; });
    const EventTime& worst = events.back();
    double maxCpu = 0;
    double maxOwn = 0;
    for (const auto& e : events) {
        maxCpu = std::max(maxCpu, e.cpuMs);
        maxOwn = std::max(maxOwn, e.wallMs - e.waitingMs);
    }
    state.counters["events"] = static_cast<double>(events.size());
    state.counters["max_event_ms"] = worst.wallMs;
    state.counters["p99_event_ms"] = events[events.size() * 99 / 100].wallMs;
    state.counters["max_event_cpu_ms"] = maxCpu;
    state.counters["max_event_not_waiting_ms"] = maxOwn;
    state.SetLabel(QString::asprintf("slowest: %s (cpu %.2f ms, waited for a core %.2f ms)",
                                     qPrintable(worst.name), worst.cpuMs, worst.waitingMs)
                       .toStdString());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCopyBytes));
}
BENCHMARK(BM_CopyKeepsInterfaceResponsive)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks<TimedApplication>(argc, argv);
}
