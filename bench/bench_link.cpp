/*
 * Measures receive speed from a local byte server or the simulated receiver, pairing each path
 * through the link code with a plain socket loop that moves the same bytes. ByteServer owns a
 * listening socket and a thread that writes a fixed byte count to each accepted connection and
 * then closes it, so clients read until end of stream. Each benchmark uses its own loopback
 * address, so servers sharing port 7777 do not collide.
 */
#include "channeldb/channel_images.h"
#include "link/channel_download.h"
#include "link/receiver_connection.h"
#include "sim_socket.h"
#include "stb_sim.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Serves `size` bytes to each connection on address:7777 until stopped.
class ByteServer
{
public:
    ByteServer(const std::string& address, std::size_t size) : m_size(size)
    {
        std::string error;
        m_listen = tt::sim::listenOn(address.c_str(), 7777, error).release();
        // A negative descriptor means listening failed; the message is printed and the process
        // aborts, since no benchmark here can run without its server.
        if (m_listen < 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        // The thread starts only after m_listen is set, because serve reads it at once.
        m_thread = std::thread([this] { serve(); });
    }
    ~ByteServer()
    {
        // Setting m_stop alone would leave serve blocked in accept; shutting the socket down makes
        // accept fail, so serve returns and join can finish.
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }

private:
    void serve()
    {
        // One 1 MiB filler block is reused for every send; with a 256 MiB target that is at least
        // 256 calls, more when send writes partial chunks.
        std::vector<char> block(1 << 20, 'b');
        while (!m_stop) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            for (std::size_t sent = 0; sent < m_size;) {
                // Each call asks for at most what remains, and MSG_NOSIGNAL keeps a peer that
                // hangs up from raising SIGPIPE in the benchmark process.
                const auto n =
                    ::send(fd, block.data(), std::min(block.size(), m_size - sent), MSG_NOSIGNAL);
                // An error or closed peer ends this connection early, and the client then sees a
                // short transfer.
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(fd);
        }
    }

    std::size_t m_size;
    int m_listen = -1;
    // Written by the destructor's thread and read by serve, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Each benchmark removes its own file or folder after its loop.
std::string benchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// 256 MiB, 268,435,456 bytes.
constexpr std::size_t kBigFile = 256u << 20;

void BM_RawReceiveIntoFile(benchmark::State& state)
{
    ByteServer server("127.44.1.1", kBigFile);
    tt::test::FakeReachability reach;
    const auto path = benchFile("tt-bench-raw.bin");
    for (auto _ : state) {
        // A fresh connection each iteration, because the server closes each one after a full file.
        tt::ReceiverConnection link;
        link.open("127.44.1.1", reach);
        if (link.receiveRawToFile(path, static_cast<std::int64_t>(kBigFile)))
            state.SkipWithError("transfer failed");
    }
    std::filesystem::remove(path);
    // With Iterations(4) the reported rate comes from 4 × 256 MiB = 1 GiB over the measured real
    // time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBigFile));
}
BENCHMARK(BM_RawReceiveIntoFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// The plain baseline: a 64 KiB receive loop writing the same file.
void BM_PlainReceiveLoop64K(benchmark::State& state)
{
    ByteServer server("127.44.2.1", kBigFile);
    const auto path = benchFile("tt-bench-plain.bin");
    // Allocated once outside the timed loop, so only receiving and writing are measured.
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const int fd = tt::test::connectPlain("127.44.2.1");
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::size_t total = 0;
        for (;;) {
            const auto n = ::recv(fd, buffer.data(), buffer.size(), 0);
            // Zero means the server closed, a negative value an error; either ends the loop, and
            // the total check tells a full file from a short one.
            if (n <= 0)
                break;
            std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), file);
            total += static_cast<std::size_t>(n);
        }
        std::fclose(file);
        ::close(fd);
        if (total != kBigFile)
            state.SkipWithError("short transfer");
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBigFile));
}
BENCHMARK(BM_PlainReceiveLoop64K)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

void BM_DownloadFullDatabaseFromSim(benchmark::State& state)
{
    tt::sim::SimOptions options;
    options.address = "127.44.3.1";
    options.sampleFull = true;
    tt::sim::StbSim sim(options);
    std::string error;
    // If the simulator fails to start, its error text marks the benchmark skipped and the loop
    // never runs.
    if (!sim.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto folder = benchFile("tt-bench-download");
    std::filesystem::create_directories(folder);
    tt::test::FakeReachability reach;
    for (auto _ : state) {
        const auto result = tt::downloadChannels("127.44.3.1", folder, reach);
        if (result.outcome != tt::DownloadOutcome::Succeeded)
            state.SkipWithError(result.failure ? result.failure->text.c_str() : "download failed");
    }
    std::filesystem::remove_all(folder);
    // The sum of the three image sizes, the same total BM_PlainTransfer1200K moves, so the two
    // rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(
        state.iterations() * (tt::kChdataSize + tt::kChidxSize + tt::kMenudataSize)));
}
BENCHMARK(BM_DownloadFullDatabaseFromSim)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain baseline: the same 1.2 MB over one TCP connection into memory.
void BM_PlainTransfer1200K(benchmark::State& state)
{
    constexpr std::size_t size = tt::kChdataSize + tt::kChidxSize + tt::kMenudataSize;
    ByteServer server("127.44.4.1", size);
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const int fd = tt::test::connectPlain("127.44.4.1");
        std::size_t total = 0;
        for (;;) {
            // Received bytes are discarded, so this times the socket alone, without file writes.
            const auto n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            total += static_cast<std::size_t>(n);
        }
        ::close(fd);
        if (total != size)
            state.SkipWithError("short transfer");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PlainTransfer1200K)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
