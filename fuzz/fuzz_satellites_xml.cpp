// Any bytes as a satellites.xml: reading never crashes; a file that reads is merged into a
// sample database, and the merge keeps the tables sound: every transponder the file keeps
// is one the table can hold, the table grows by the additions, the satellites' transponder counts
// follow the additions, and the database's own export merged back changes nothing.
#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "sample_db/sample_database.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const tt::ChannelImages sample = tt::makeSampleDatabase(3);
    const auto file =
        tt::parseSatellitesXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file)
        return 0;

    // A merge with no room for its additions is reviewed as its changes alone.
    const auto merged = tt::mergeForReview(sample.chdata, *file);
    const auto before = tt::transponderTable(sample.chdata);
    const auto after = tt::transponderTable(merged.chdata);
    check(after.count() == before.count() + merged.added);
    int sum = 0;
    const auto sats = tt::satelliteTable(merged.chdata);
    for (int s = 0; s < sats.count(); ++s)
        sum += sats[s].transponderCount() - tt::satelliteTable(sample.chdata)[s].transponderCount();
    check(sum == merged.added);
    for (int t = 0; t < after.count(); ++t) {
        check(after[t].frequency() >= 1000 && after[t].symbolRate() >= 1000);
        check(after[t].fec() < 20 && after[t].pilot() <= 2);
    }

    // The merged database's own export changes nothing when merged back.
    const std::string own = tt::satellitesXmlText(merged.chdata, tt::NameCharset::Iso8859_1);
    const auto reread = tt::parseSatellitesXml(own);
    check(reread.ok());
    const auto again = tt::importTransponders(merged.chdata, *reread);
    check(!again.noRoom && again.added == 0 && again.changed == 0 && again.chdata == merged.chdata);
    return 0;
}
