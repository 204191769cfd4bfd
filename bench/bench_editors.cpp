#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "editors/channel_form.h"
#include "editors/sat_list_editor_model.h"
#include "sample_db/sample_database.h"

#include <benchmark/benchmark.h>

namespace {

// A full database whose first transponder carries 500 channels; the ten user lists stay
// full as the sample fills them.
tt::ChannelImages fullWith500OnOneTransponder(int& satelliteRow)
{
    tt::ChannelImages images = tt::makeSampleDatabase(7, true);
    const auto tp = tt::transponderTable(images.chdata)[0];
    const auto other = tt::transponderTable(images.chdata)[1];
    const auto channels = tt::channelTable(images.chdata);
    for (int p = 0; p < channels.count(); ++p) {
        if (channels[p].satelliteId() == tp.satelliteId() &&
            channels[p].transponderId() == tp.id()) {
            channels[p].setSatelliteId(other.satelliteId());
            channels[p].setTransponderId(other.id());
        }
    }
    for (int p = 0, n = 0; n < 500; p += channels.count() / 500, ++n) {
        channels[p].setSatelliteId(tp.satelliteId());
        channels[p].setTransponderId(tp.id());
    }
    const auto satellites = tt::satelliteTable(images.chdata);
    for (satelliteRow = 0; satellites[satelliteRow].id() != tp.satelliteId(); ++satelliteRow) {
    }
    return images;
}

// "Delete Transponder" after Yes: its channels go from the channel table and from every
// user list, and the transponder grid's rows are rebuilt.
void BM_DeleteTransponderWith500Channels(benchmark::State& state)
{
    int satelliteRow = 0;
    const tt::ChannelImages images = fullWith500OnOneTransponder(satelliteRow);
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tt::SatListEditorModel model(images, {}, tt::NameCharset::Iso8859_1);
        model.showSatellite(satelliteRow);
        model.showTransponder(0);
        const int before = tt::channelTable(model.images().chdata).count();
        state.ResumeTiming();
        model.deleteTransponder(0);
        deleted = before - tt::channelTable(model.images().chdata).count();
    }
    state.counters["channels"] = deleted;
    state.counters["list1_tv"] =
        static_cast<double>(tt::userList(images.chidx, 1).tv().positions().size());
}
BENCHMARK(BM_DeleteTransponderWith500Channels)->Unit(benchmark::kMillisecond);

// "save" in the channel dialog of a full database: the typed Cyrillic name encoded behind its
// selector, then compared as shown with every other channel's name, each decoded.
void BM_ChannelSaveCheckIn9999(benchmark::State& state)
{
    tt::ChannelImages images = tt::makeSampleDatabase(7, true);
    const auto channels = tt::channelTable(images.chdata);
    channels[0].setName("\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB");
    tt::ChannelForm form = tt::channelForm(channels[0], tt::NameCharset::Iso8859_1);
    form.name = "Россия 1";
    for (auto _ : state) {
        const auto check = tt::checkChannelForm(form, images.chdata, channels[0].channelId(),
                                                channels[0].name(), tt::NameCharset::Iso8859_1);
        if (!check.accepted())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(check.values().name);
    }
    state.counters["channels"] = channels.count();
}
BENCHMARK(BM_ChannelSaveCheckIn9999)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
