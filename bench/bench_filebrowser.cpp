#include "base/prompter.h"
#include "base/reachability.h"
#include "base/transfer_sink.h"
#include "filebrowser/copy_runs.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/play_run.h"
#include "filebrowser/spooled_lines.h"
#include "platform/system_clock.h"
#include "sim_socket.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class QuietPrompter : public tt::Prompter
{
public:
    void message(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void information(const std::string&) override {}
    bool question(const std::string&) override { return true; }
    std::optional<std::string> connectAddress(const std::string& p) override { return p; }
    bool enterPin(const std::string&) override { return true; }
};

// A window that shows nothing and always overwrites.
class NullSink : public tt::TransferSink
{
public:
    void setRange(tt::ProgressBar, int, int) override {}
    void setPosition(tt::ProgressBar, int) override {}
    void setPercentText(tt::ProgressBar, const std::string&) override {}
    void setHeader(const std::string&) override {}
    void setRate(const std::string&) override {}
    void message(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool question(const std::string&) override { return false; }
    tt::OverwriteAnswer askOverwrite(const std::string&) override
    {
        return {true, tt::OverwriteChoice::AllOverwrite};
    }
    bool cancelRequested() const override { return false; }
    void resetCancel() override {}
    void requestClose(bool) override {}
};

constexpr std::int64_t kGiB = std::int64_t{1} << 30;
constexpr std::int64_t kMiB = std::int64_t{1} << 20;

fs::path benchFolder(const char* name)
{
    const auto path = fs::temp_directory_path() / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// A file of that size with position-dependent bytes, written once per run.
void writeFile(const fs::path& path, std::int64_t size)
{
    std::ofstream out(path, std::ios::binary);
    std::vector<char> block(1 << 20);
    for (std::int64_t done = 0; done < size;) {
        for (std::size_t i = 0; i < block.size(); i += 8)
            block[i] = static_cast<char>((done + static_cast<std::int64_t>(i)) >> 12);
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(size - done, 1 << 20));
        out.write(block.data(), static_cast<std::streamsize>(n));
        done += static_cast<std::int64_t>(n);
    }
}

// The plain baseline over loopback: one side reads the file and sends it, the other writes
// each receive to a new file, with 256 KiB buffers and unbuffered writes as the copy runs use.
double plainTransferSeconds(const char* address, const fs::path& from, const fs::path& to)
{
    std::string error;
    auto listener = tt::sim::listenOn(address, 7777, error);
    if (!listener.valid())
        std::abort();
    const auto start = Clock::now();
    std::thread sender([&] {
        const int fd = ::accept(listener.get(), nullptr, nullptr);
        const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<char> buffer(256 * 1024);
        for (;;) {
            const auto n = ::read(in, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            for (std::size_t sent = 0; sent < static_cast<std::size_t>(n);) {
                const auto m = ::send(fd, buffer.data() + sent, static_cast<std::size_t>(n) - sent,
                                      MSG_NOSIGNAL);
                if (m <= 0)
                    break;
                sent += static_cast<std::size_t>(m);
            }
        }
        ::close(in);
        ::close(fd);
    });
    const int fd = tt::test::connectPlain(address);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const auto n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0 || ::write(out, buffer.data(), static_cast<std::size_t>(n)) != n)
            break;
    }
    ::close(out);
    ::close(fd);
    sender.join();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Removes a transfer's target and writes everything out, so that the next transfer starts
// from the same state whichever ran before. Replacing a 1 GiB file that was written a moment
// ago costs the kernel about half a second (dropping its pages, waiting for their writeback),
// which is not part of moving the bytes.
void clearTarget(const fs::path& target)
{
    fs::remove(target);
    fs::remove(fs::path(target).concat(".part"));
    const int fd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::syncfs(fd);
    ::close(fd);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A simulated receiver whose partition sda1 holds one file of the given size, mounted.
struct SimWithFile
{
    SimWithFile(const char* address, std::int64_t size)
        : disk(benchFolder("tt-bench-fb-disk")), pc(benchFolder("tt-bench-fb-pc"))
    {
        fs::create_directories(disk / "sda1");
        writeFile(disk / "sda1" / "big.bin", size);
        writeFile(pc / "up.bin", size);
        options.address = address;
        options.diskDir = disk.string();
        sim = std::make_unique<tt::sim::StbSim>(options);
        std::string error;
        if (!sim->start(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        QuietPrompter prompter;
        tt::test::FakeReachability reach;
        if (!tt::mountDisk(address, "/dev/sda1", pc.string(), prompter, reach).mounted)
            std::abort();
    }
    ~SimWithFile()
    {
        sim.reset();
        fs::remove_all(disk);
        fs::remove_all(pc);
    }

    tt::CopyRequest request(tt::TransferList list) const
    {
        return {options.address, pc.string(),     "/",
                "/dev/sda1",     std::move(list), tt::OverwriteChoice::AllOverwrite};
    }

    fs::path disk;
    fs::path pc;
    tt::sim::SimOptions options;
    std::unique_ptr<tt::sim::StbSim> sim;
};

enum class Direction { ToPc, ToReceiver };

// Copying 1 GiB one way against a plain TCP transfer of the same bytes, from the same file
// into a new file in the same folder. After one untimed round, each round times both, in
// alternating order; the counters are medians over the rounds. "ratio" is plain time / copy
// time (1.0: as fast as plain TCP), with the lowest and highest round beside it.
void compareWithPlainTcp(benchmark::State& state, Direction direction, const char* simAddress,
                         const char* plainAddress)
{
    SimWithFile setup(simAddress, kGiB);
    const bool toPc = direction == Direction::ToPc;
    const fs::path from = toPc ? setup.disk / "sda1" / "big.bin" : setup.pc / "up.bin";
    const fs::path folder = toPc ? setup.pc : setup.disk / "sda1";
    const fs::path copyTarget = folder / from.filename();
    const fs::path plainTarget = folder / "plain.bin";
    tt::test::FakeReachability reach;
    tt::SystemClock clock;

    const auto copySeconds = [&] {
        clearTarget(copyTarget);
        NullSink sink;
        tt::TransferList list;
        list.addFile(from.filename().string(), kGiB);
        const auto start = Clock::now();
        const auto report = toPc ? tt::copyToPc(setup.request(list), sink, reach, clock)
                                 : tt::copyToReceiver(setup.request(list), sink, reach, clock);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!report.complete() || fs::file_size(copyTarget) != static_cast<std::uintmax_t>(kGiB))
            state.SkipWithError("copy failed");
        return seconds;
    };
    const auto plainSeconds = [&] {
        clearTarget(plainTarget);
        const double seconds = plainTransferSeconds(plainAddress, from, plainTarget);
        if (fs::file_size(plainTarget) != static_cast<std::uintmax_t>(kGiB))
            state.SkipWithError("plain transfer failed");
        return seconds;
    };

    copySeconds();
    plainSeconds();
    std::vector<double> copies;
    std::vector<double> plains;
    std::vector<double> ratios;
    for (auto _ : state) {
        double copy = 0;
        double plain = 0;
        if (copies.size() % 2 == 0) {
            copy = copySeconds();
            plain = plainSeconds();
        } else {
            plain = plainSeconds();
            copy = copySeconds();
        }
        state.SetIterationTime(copy);
        copies.push_back(copy);
        plains.push_back(plain);
        ratios.push_back(plain / copy);
    }
    clearTarget(copyTarget);
    clearTarget(plainTarget);
    state.SetBytesProcessed(state.iterations() * kGiB);
    state.counters["copy_MBps"] = static_cast<double>(kGiB) / median(copies) / 1e6;
    state.counters["plain_MBps"] = static_cast<double>(kGiB) / median(plains) / 1e6;
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

void BM_CopyToPc1GiB(benchmark::State& state)
{
    compareWithPlainTcp(state, Direction::ToPc, "127.206.250.1", "127.206.250.2");
}
BENCHMARK(BM_CopyToPc1GiB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

void BM_CopyToReceiver1GiB(benchmark::State& state)
{
    compareWithPlainTcp(state, Direction::ToReceiver, "127.206.250.3", "127.206.250.4");
}
BENCHMARK(BM_CopyToReceiver1GiB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// Play: 1 GiB fed to a player stand-in that reads everything (`cat > /dev/null`), against a
// copy of the same file to the PC in alternating rounds. "ratio" is copy time / play time
// (1.0: the player is fed as fast as a copy runs); "first_ms" the median time from the call
// to the first bytes handed to the player.
void BM_Play1GiB(benchmark::State& state)
{
    SimWithFile setup("127.206.250.5", kGiB);
    const fs::path standIn = setup.pc / "player.sh";
    std::ofstream(standIn) << "#!/bin/sh\ncat > /dev/null\n";
    fs::permissions(standIn, fs::perms::owner_all);
    tt::test::FakeReachability reach;
    tt::SystemClock clock;
    tt::test::FakePlayerLauncher player(standIn.string());

    std::vector<double> ratios;
    std::vector<double> firsts;
    std::vector<double> plays;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto report = tt::playFromReceiver(
            {setup.options.address, "/dev/sda1", "/", "big.bin"}, player, reach);
        const double play = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.failure || report.delivered != kGiB)
            state.SkipWithError("play failed");
        clearTarget(setup.pc / "big.bin");
        NullSink sink;
        tt::TransferList list;
        list.addFile("big.bin", kGiB);
        const auto copyStart = Clock::now();
        tt::copyToPc(setup.request(list), sink, reach, clock);
        const double copy = std::chrono::duration<double>(Clock::now() - copyStart).count();
        clearTarget(setup.pc / "big.bin");
        state.SetIterationTime(play);
        plays.push_back(play);
        ratios.push_back(copy / play);
        firsts.push_back(std::chrono::duration<double, std::milli>(report.firstBytesAfter).count());
    }
    state.SetBytesProcessed(state.iterations() * kGiB);
    state.counters["play_MBps"] = static_cast<double>(kGiB) / median(plays) / 1e6;
    state.counters["ratio"] = median(ratios);
    state.counters["first_ms"] = median(firsts);
}
BENCHMARK(BM_Play1GiB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Peak resident memory of `stbctl get` / `stbctl put` of one file, in KiB.
long stbctlPeakKiB(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    const std::string program = TT_STBCTL_PATH;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// Peak memory of the command-line copies does not grow with the file: the counters give
// the peak for 1 MiB and for 1 GiB each way, and the growth (limit: 16 MiB = 16384 KiB).
void BM_PeakMemoryCopy1MiBvs1GiB(benchmark::State& state)
{
    const char* address = "127.206.250.5";
    SimWithFile setup(address, kGiB);
    writeFile(setup.disk / "sda1" / "small.bin", kMiB);
    writeFile(setup.pc / "small-up.bin", kMiB);
    const auto out = benchFolder("tt-bench-fb-out");
    long peaks[4] = {};
    for (auto _ : state) {
        peaks[0] = stbctlPeakKiB({"get", address, "/dev/sda1", "--overwrite", "small.bin", out});
        peaks[1] = stbctlPeakKiB({"get", address, "/dev/sda1", "--overwrite", "big.bin", out});
        peaks[2] = stbctlPeakKiB({"put", address, "/dev/sda1", "--overwrite",
                                  (setup.pc / "small-up.bin").string(), "/"});
        peaks[3] = stbctlPeakKiB(
            {"put", address, "/dev/sda1", "--overwrite", (setup.pc / "up.bin").string(), "/"});
        for (long peak : peaks) {
            if (peak < 0)
                state.SkipWithError("stbctl failed");
        }
    }
    fs::remove_all(out);
    state.counters["get_1MiB_KiB"] = static_cast<double>(peaks[0]);
    state.counters["get_1GiB_KiB"] = static_cast<double>(peaks[1]);
    state.counters["get_growth_KiB"] = static_cast<double>(peaks[1] - peaks[0]);
    state.counters["put_1MiB_KiB"] = static_cast<double>(peaks[2]);
    state.counters["put_1GiB_KiB"] = static_cast<double>(peaks[3]);
    state.counters["put_growth_KiB"] = static_cast<double>(peaks[3] - peaks[2]);
}
BENCHMARK(BM_PeakMemoryCopy1MiBvs1GiB)->Unit(benchmark::kMillisecond)->Iterations(1);

// A receiver folder of 10,000 entries: the listing spooled to a file, read back and parsed
// into pane rows (the window's part, filling the pane, is measured on its side).
void BM_ParseListing10000(benchmark::State& state)
{
    const auto folder = benchFolder("tt-bench-fb-listing");
    const auto path = folder / "listing.txt";
    {
        std::ofstream out(path);
        out << "total 40000\n";
        for (int i = 0; i < 10000; ++i) {
            if (i % 10 == 0)
                out << "drwxr-xr-x    2 root     root         4096 Jan  1 00:00 Folder number " << i
                    << "\n";
            else
                out << "-rw-r--r--    1 root     root   " << (1000000000LL + i)
                    << " Mar 12  2025 Recording of the evening news " << i << ".ts\n";
        }
        out << "SIG_DISK_FILE_INFO_END";
    }
    for (auto _ : state) {
        tt::ListingReader reader;
        tt::forEachSpooledLine(path.string(),
                               [&](std::string_view line) { return reader.addLine(line); });
        if (!reader.ended() || reader.folders().size() + reader.files().size() != 10000)
            state.SkipWithError("listing not parsed");
        benchmark::DoNotOptimize(reader.files().data());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ParseListing10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
