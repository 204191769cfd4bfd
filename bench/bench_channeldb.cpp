/*
 * Times the channel database's heavy operations on one full sample database: deleting 500 channels
 * with two implementations, reading and writing the three image files, and building then parsing a
 * backup, with a plain memcpy of a backup's size as the yardstick. Benchmarks that change the
 * database copy it first, outside the timed part where they can. The custom reporter records each
 * run's adjusted times by name as runs finish, so main can print the ratios only after
 * RunSpecifiedBenchmarks has returned.
 */
#include "base/file_io.h"
#include "channeldb/backup_file.h"
#include "channeldb/channel_images.h"
#include "channeldb/delete_channels.h"
#include "sample_db/sample_database.h"
#include "support/reference_delete.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// Built on the first call and shared by every benchmark here, so a benchmark that changes the
// images must work on its own copy.
const tt::ChannelImages& fullDatabase()
{
    static const tt::ChannelImages images = tt::makeSampleDatabase(1, true);
    return images;
}

// 500 positions spread over the full table of 9999 channels.
std::vector<int> fiveHundredPositions()
{
    std::vector<int> positions;
    // Starting at 7 and stepping by 19 gives 7, 26, … up to 7 + 499 * 19 = 9488, all distinct and
    // inside the 9999 channels.
    for (int p = 7; positions.size() < 500; p += 19)
        positions.push_back(p);
    return positions;
}

// The delete function is a template argument, so both implementations run through the same loop
// and the same inputs.
template <int (*Delete)(tt::ChannelImages&, const std::vector<int>&)>
void deleteFiveHundred(benchmark::State& state)
{
    const auto positions = fiveHundredPositions();
    for (auto _ : state) {
        // A fresh copy per iteration is needed because deleting changes the images; the copy
        // itself is kept out of the timing.
        state.PauseTiming();
        tt::ChannelImages images = fullDatabase();
        state.ResumeTiming();
        Delete(images, positions);
        benchmark::DoNotOptimize(images.chidx.data());
    }
}

void BM_DeleteChannels_Map(benchmark::State& state)
{
    deleteFiveHundred<tt::deleteChannels>(state);
}
BENCHMARK(BM_DeleteChannels_Map)->Unit(benchmark::kMillisecond);

void BM_DeleteChannels_Reference(benchmark::State& state)
{
    deleteFiveHundred<tt::test::referenceDeleteChannels>(state);
}
BENCHMARK(BM_DeleteChannels_Reference)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadSaveImages(benchmark::State& state)
{
    // Naming the folder after the process id keeps concurrent runs from sharing files.
    const std::string dir = tt::pathText(std::filesystem::temp_directory_path() /
                                         ("bench_channeldb." + std::to_string(::getpid())));
    std::filesystem::create_directories(dir);
    tt::ChannelImages images = fullDatabase();
    const std::string files[] = {dir + "/chdata.dat", dir + "/chidx.dat", dir + "/menudata.dat"};
    tt::Image* parts[] = {&images.chdata, &images.chidx, &images.menudata};
    // Written once before the loop so that the first timed read finds all three files.
    for (int i = 0; i < 3; ++i)
        tt::writeImage(files[i], *parts[i]);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            tt::readImage(files[i], *parts[i]);
        for (int i = 0; i < 3; ++i)
            tt::writeImage(files[i], *parts[i]);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSaveImages)->Unit(benchmark::kMicrosecond);

void BM_BuildCheckBackup(benchmark::State& state)
{
    const auto& images = fullDatabase();
    for (auto _ : state) {
        const auto buffer = tt::buildBackup(images);
        auto parsed = tt::parseBackup(buffer);
        benchmark::DoNotOptimize(parsed->chdata.data());
    }
}
BENCHMARK(BM_BuildCheckBackup)->Unit(benchmark::kMicrosecond);

void BM_Memcpy1_2MB(benchmark::State& state)
{
    std::vector<std::uint8_t> from(tt::kBackupSize, 1), to(tt::kBackupSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        // ClobberMemory makes the copied bytes count as observed, so the memcpy cannot be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy1_2MB)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the ratios the figures are read by.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            // Dividing by the unit's multiplier turns each time into seconds, so runs reported in
            // milliseconds and microseconds can be divided by each other.
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_real[run.benchmark_name()] = run.GetAdjustedRealTime() / unit;
            m_cpu[run.benchmark_name()] = run.GetAdjustedCPUTime() / unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        auto ratio = [this](const char* a, const char* b) {
            // A ratio is skipped when either benchmark did not run, as under a filter, or when the
            // divisor is zero.
            if (m_real.count(a) && m_real.count(b) && m_real.at(b) > 0 && m_cpu.at(b) > 0)
                std::printf("%s / %s = %.1f (real), %.1f (cpu)\n", a, b,
                            m_real.at(a) / m_real.at(b), m_cpu.at(a) / m_cpu.at(b));
        };
        // Iterations(3) makes the library append "/iterations:3" to that benchmark's name, so the
        // key must carry the suffix.
        ratio("BM_DeleteChannels_Reference/iterations:3", "BM_DeleteChannels_Map");
        ratio("BM_LoadSaveImages", "BM_Memcpy1_2MB");
        ratio("BM_BuildCheckBackup", "BM_Memcpy1_2MB");
    }

private:
    std::map<std::string, double> m_real;
    std::map<std::string, double> m_cpu;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
