#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "sample_db/sample_database.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// A satellites.xml of 250 satellites with 40 transponders each (10,000, about 2.5 MB, with
// the attributes community files carry and the import ignores):
// the positions of the full sample database first, so that its satellites all match,
// a mix of DVB-S and DVB-S2, some frequencies a MHz off and some new ones.
std::string communityFile(const tt::Image& chdata)
{
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> frequency(10700, 12750);
    std::uniform_int_distribution<int> fec(1, 9);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
    const auto sats = tt::satelliteTable(chdata);
    const auto tps = tt::transponderTable(chdata);
    for (int s = 0; s < 250; ++s) {
        const int position = s < sats.count() ? sats[s].position() : 3000 - 11 * s;
        const int shown = position > 1800 ? position - 3600 : position;
        xml += "  <sat name=\"Satellite " + std::to_string(s) + "\" flags=\"0\" position=\"" +
               std::to_string(shown) + "\">\n";
        for (int t = 0; t < 40; ++t) {
            int mhz = frequency(rng);
            int pol = t % 2;
            if (s < sats.count() && t < tps.count()) {
                // Transponders the database has, now and then a MHz off.
                const auto tp = tps[(s * 40 + t) % tps.count()];
                mhz = tp.frequency() + (t % 5 == 0 ? 1 : 0);
                pol = tp.polarisation() != 0 ? 0 : 1;
            }
            xml += "    <transponder frequency=\"" + std::to_string(mhz * 1000) +
                   "\" symbol_rate=\"27500000\" polarization=\"" + std::to_string(pol) +
                   "\" fec_inner=\"" + std::to_string(fec(rng)) + "\" system=\"" +
                   std::to_string(t % 3 == 0 ? 0 : 1) + "\" modulation=\"" +
                   std::to_string(t % 2 + 1) +
                   "\" pilot=\"2\" inversion=\"2\" roll_off=\"0\" is_id=\"-1\" "
                   "pls_mode=\"0\" pls_code=\"1\" t2mi_plp_id=\"-1\"/>\n";
        }
        xml += "  </sat>\n";
    }
    return xml + "</satellites>\n";
}

// Parsing the file and merging it into a full database (3000 transponders, 9999 channels).
void BM_ParseAndMerge10000Transponders(benchmark::State& state)
{
    const tt::ChannelImages images = tt::makeSampleDatabase(5, true);
    const std::string xml = communityFile(images.chdata);
    state.counters["file_bytes"] = static_cast<double>(xml.size());
    for (auto _ : state) {
        const auto file = tt::parseSatellitesXml(xml);
        // A full table has no room: the merge decides that after matching everything.
        auto merged = tt::importTransponders(images.chdata, *file);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_ParseAndMerge10000Transponders)->Unit(benchmark::kMillisecond);

// The same file into the normal sample database, where the additions fit.
void BM_ParseAndMergeIntoSample(benchmark::State& state)
{
    const tt::ChannelImages images = tt::makeSampleDatabase(5);
    const std::string xml = communityFile(images.chdata);
    for (auto _ : state) {
        const auto file = tt::parseSatellitesXml(xml);
        auto merged = tt::importTransponders(images.chdata, *file);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_ParseAndMergeIntoSample)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
