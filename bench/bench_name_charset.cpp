/*
 * Times decoding a full database of channel names, 9999 built by cycling five sample byte strings
 * with a numeric suffix. One benchmark decodes the mixed set with ISO 8859-1 as the charset passed
 * in; the other first rewrites the leading byte of two samples to match a third, then decodes with
 * Windows-1251.
 */
#include "base/name_charset.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A full database's worth of channel names, mixing plain Latin-1, selected Cyrillic,
// Greek and UTF-8 names and two-byte Chinese ones, most of them 15..22 bytes long.
std::vector<std::string> fullDatabaseNames()
{
    const std::string samples[] = {
        "Das Erste HD T\xE9l\xE9",
        "\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB HD",
        "\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC",
        "\x15\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9 HD",
        "\x13\xD6\xD0\xCE\xC4 CCTV-4",
    };
    std::vector<std::string> names;
    for (int i = 0; i < 9999; ++i)
        names.push_back(samples[i % 5] + std::to_string(i % 100));
    return names;
}

void BM_DecodeAllChannelNames(benchmark::State& state)
{
    const auto names = fullDatabaseNames();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& name : names)
            bytes += tt::decodeName(name, tt::NameCharset::Iso8859_1).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_DecodeAllChannelNames)->Unit(benchmark::kMillisecond);

void BM_DecodeAllChannelNamesSingleByte(benchmark::State& state)
{
    auto names = fullDatabaseNames();
    for (auto& name : names) {
        // Edited before the timed loop, so the rewrite costs nothing in the measurement.
        if (name[0] == '\x13' || name[0] == '\x15')
            name[0] = '\x01';
    }
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& name : names)
            bytes += tt::decodeName(name, tt::NameCharset::Windows1251).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_DecodeAllChannelNamesSingleByte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
