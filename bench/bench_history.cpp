/*
 * Times the receiver history, new-channel marking, content hashing, and channel download, upload
 * and update check over a slowed link. A 100-entry history is built lazily once and shared by the
 * two listing benchmarks. DelayProxy runs an accept loop on its own thread; for each connection it
 * pumps both directions at once, each pump queueing received pieces stamped with a due time for a
 * writer thread that sends them when due. The proxy's destructor stops it by shutting down the
 * listening socket, which makes the blocked accept fail.
 */
#include "app/new_channels.h"
#include "app/receiver_history.h"
#include "app/update_check.h"
#include "base/content_hash.h"
#include "base/file_io.h"
#include "channeldb/delete_channels.h"
#include "link/channel_download.h"
#include "link/channel_upload.h"
#include "sample_db/sample_database.h"
#include "sim_socket.h"
#include "stb_sim.h"
#include "support/fake_reachability.h"
#include "support/test_paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A folder of 100 entries of a full database, each a little different, made once.
struct FullHistory
{
    FullHistory()
    {
        const tt::ChannelImages full = tt::makeSampleDatabase(11, true);
        // A fixed start keeps every entry's time the same from run to run, each one minute after
        // the previous.
        const auto start = std::chrono::system_clock::from_time_t(1'800'000'000);
        for (int i = 0; i < 100; ++i) {
            tt::ChannelImages state = full;
            // Deleting channel i makes each entry differ from the others by one channel.
            tt::deleteChannels(state, {i});
            // Odd entries are recorded as sent, even ones as downloaded.
            const auto kind = i % 2 ? tt::HistoryKind::Sent : tt::HistoryKind::Downloaded;
            if (!history.save("r", kind, state, start + std::chrono::minutes(i)))
                std::abort();
        }
    }
    // Declared before history so the folder exists when history is built from its path.
    tt::test::TempDir dir;
    tt::ReceiverHistory history{dir.str(), {100, 200}};
};

FullHistory& fullHistory()
{
    static FullHistory h;
    return h;
}

// What the History window reads when it opens: the counts from the index.
void BM_ListHistoryOf100FullEntries(benchmark::State& state)
{
    auto& h = fullHistory();
    // Checked once, untimed, so a broken setup is reported instead of a wrong figure.
    if (h.history.list("r").size() != 100)
        state.SkipWithError("not 100 entries");
    for (auto _ : state)
        benchmark::DoNotOptimize(h.history.list("r"));
}
BENCHMARK(BM_ListHistoryOf100FullEntries)->Unit(benchmark::kMillisecond);

// The same with the index gone: every image read and compared with the one before.
void BM_ListHistoryRebuildingTheIndex(benchmark::State& state)
{
    auto& h = fullHistory();
    const std::string index = h.dir.file("r/index.txt");
    for (auto _ : state) {
        // The index is removed before every timed listing, so each iteration lists without it.
        state.PauseTiming();
        tt::removeFile(index);
        state.ResumeTiming();
        benchmark::DoNotOptimize(h.history.list("r"));
    }
}
BENCHMARK(BM_ListHistoryRebuildingTheIndex)->Unit(benchmark::kMillisecond)->Iterations(2);

// "New" after a download: 9999 channels against a full earlier entry whose index is made
// once, as the window makes it.
// The hash each history entry's file gets in the index, over one full entry's bytes.
void BM_ContentHashOfAFullEntry(benchmark::State& state)
{
    // Filled with a varying pattern rather than a constant.
    std::vector<std::uint8_t> bytes(1201184);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(tt::contentHash(bytes.data(), bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ContentHashOfAFullEntry)->Unit(benchmark::kMicrosecond);

void BM_NewChannelsOf9999(benchmark::State& state)
{
    const tt::ChannelImages now = tt::makeSampleDatabase(12, true);
    tt::ChannelImages earlier = now;
    // The earlier state lacks three channels, so exactly three of now's channels should be marked
    // 1.
    tt::deleteChannels(earlier, {10, 500, 5000});
    // Built once outside the loop, so only the marking is timed.
    const tt::ChannelIndex earlierIndex(earlier.chdata, tt::NameCharset::Iso8859_1);
    std::size_t marked = 0;
    for (auto _ : state) {
        const auto marks = tt::newChannels(earlierIndex, now.chdata, tt::NameCharset::Iso8859_1);
        marked = static_cast<std::size_t>(std::count(marks.begin(), marks.end(), 1));
    }
    // Only the last iteration's count is checked.
    if (marked != 3)
        state.SkipWithError("not the three channels");
}
BENCHMARK(BM_NewChannelsOf9999)->Unit(benchmark::kMillisecond);

// Forwards every connection on listenAddress:7777 to target:7777, holding each piece of
// data for `delay` in each direction: a LAN with a 2 * delay round trip.
class DelayProxy
{
public:
    DelayProxy(const std::string& listenAddress, const std::string& target,
               std::chrono::microseconds delay)
        : m_target(target), m_delay(delay)
    {
        std::string error;
        // Ownership of the descriptor is taken here; the destructor closes it.
        m_listen = tt::sim::listenOn(listenAddress.c_str(), 7777, error).release();
        if (m_listen < 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~DelayProxy()
    {
        // Setting the flag alone would not wake a blocked accept; the shutdown makes it fail so
        // serve returns.
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }

private:
    struct Piece
    {
        Clock::time_point due;
        std::vector<char> bytes;
    };

    int connectTarget() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(7777);
        ::inet_pton(AF_INET, m_target.c_str(), &to.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Reads from `from` and, after the delay, writes to `to`; ends both ways when `from`
    // closes.
    void pump(int from, int to)
    {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<Piece> queue;
        bool ended = false;
        // The writer sends queued pieces in order and, once the queue is drained after the end,
        // half-closes `to` so the peer sees end of data.
        std::thread writer([&] {
            for (;;) {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return ended || !queue.empty(); });
                // With the wait predicate met, an empty queue means the reader has ended, so every
                // queued piece is sent before exiting.
                if (queue.empty())
                    break;
                Piece piece = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                // Due times are absolute, so pieces that queued up while an earlier one waited are
                // not delayed again on top of it.
                std::this_thread::sleep_until(piece.due);
                for (std::size_t sent = 0; sent < piece.bytes.size();) {
                    const auto n = ::send(to, piece.bytes.data() + sent, piece.bytes.size() - sent,
                                          MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += static_cast<std::size_t>(n);
                }
            }
            ::shutdown(to, SHUT_WR);
        });
        std::vector<char> buffer(256 * 1024);
        for (;;) {
            const auto n = ::recv(from, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            std::lock_guard lock(mutex);
            // Only the n bytes received are copied into the piece.
            queue.push_back(
                {Clock::now() + m_delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
            ready.notify_one();
        }
        {
            std::lock_guard lock(mutex);
            // Set under the lock so the writer's predicate sees it together with the queue.
            ended = true;
        }
        ready.notify_one();
        // Joined before returning because the writer uses this function's locals.
        writer.join();
    }

    void serve()
    {
        while (!m_stop) {
            const int client = ::accept(m_listen, nullptr, nullptr);
            if (client < 0)
                return;
            const int server = connectTarget();
            // A client whose target cannot be reached is dropped and the next one is awaited.
            if (server < 0) {
                ::close(client);
                continue;
            }
            // Client-to-server runs on a second thread and server-to-client on this one;
            // connections are served one at a time.
            std::thread up([&] { pump(client, server); });
            pump(server, client);
            up.join();
            ::close(server);
            ::close(client);
        }
    }

    std::string m_target;
    std::chrono::microseconds m_delay;
    int m_listen = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A full database behind a proxy with 2 ms round trips; arg 0: the download alone, 1: the
// upload, 2: the check after an update (a download and the compare).
void BM_ThroughDelayProxy(benchmark::State& state)
{
    tt::sim::SimOptions options;
    options.address = "127.133.1.1";
    options.sampleFull = true;
    options.saveToDb = false;
    tt::sim::StbSim sim(options);
    std::string error;
    if (!sim.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // One millisecond each way gives the 2 ms round trip.
    DelayProxy proxy("127.133.1.2", "127.133.1.1", 1000us);
    const tt::ChannelImages images = sim.images();
    tt::test::TempDir folder;
    tt::test::FakeReachability reach;
    for (auto _ : state) {
        bool ok = true;
        switch (state.range(0)) {
        case 0:
            ok = tt::downloadChannels("127.133.1.2", folder.str(), reach).outcome ==
                 tt::DownloadOutcome::Succeeded;
            break;
        case 1:
            ok = tt::uploadChannels(images, "127.133.1.2", folder.str(), reach).succeeded;
            break;
        default:
            ok = tt::checkUpdate(images, "127.133.1.2", folder.str(), reach).state ==
                 tt::UpdateCheck::Verified;
            break;
        }
        if (!ok)
            state.SkipWithError("exchange failed");
    }
}
// Real time is used because most of the run is waiting on sockets and the proxy's threads, not
// CPU.
BENCHMARK(BM_ThroughDelayProxy)
    ->ArgName("download0_upload1_check2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
