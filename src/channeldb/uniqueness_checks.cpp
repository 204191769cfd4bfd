/*
 * Scans the satellite, transponder and channel tables in order and reports the first record that
 * clashes with the one being edited. The edited record itself is excluded by identifier or by
 * table position. Names are compared after decoding, so stored names with different bytes that
 * show the same text count as a clash.
 */
#include "channeldb/uniqueness_checks.h"

#include "channeldb/database_views.h"
#include "channeldb/record_table.h"

namespace tt {

std::optional<int> satelliteNameTaken(const Image& chdata, std::string_view name,
                                      std::uint16_t ownId, NameCharset defaultSet)
{
    const std::string shown = decodeText(name, defaultSet);
    const auto table = satelliteTable(chdata);
    for (int p = 0; p < table.count(); ++p) {
        // The test is by identifier, so every satellite carrying ownId is skipped, not just one
        // position.
        if (table[p].id() != ownId && decodeText(table[p].name(), defaultSet) == shown)
            return p;
    }
    return std::nullopt;
}

std::optional<int> motorPositionTaken(const Image& chdata, std::uint8_t motorPosition,
                                      std::uint16_t ownId)
{
    const auto table = satelliteTable(chdata);
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].id() != ownId && table[p].motorPosition() == motorPosition)
            return p;
    }
    return std::nullopt;
}

std::optional<int> transponderTaken(const Image& chdata, std::uint16_t satelliteId,
                                    std::uint16_t frequency, std::uint16_t symbolRate,
                                    std::uint8_t polarisation, std::optional<int> ownPosition)
{
    const auto table = transponderTable(chdata);
    const auto rows = transpondersOfSatellite(chdata, satelliteId);
    // Only this satellite's transponders are scanned. The result is the index into rows, not a
    // table position; e.g. the satellite's third transponder returns 2 even when it sits at table
    // position 57.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int p = rows[row];
        const auto tp = table[p];
        // p is compared with an optional; when ownPosition is none, as when adding, no row is
        // excluded.
        if (p != ownPosition && tp.frequency() == frequency && tp.symbolRate() == symbolRate &&
            tp.polarisation() == polarisation)
            return static_cast<int>(row);
    }
    return std::nullopt;
}

std::optional<int> channelNameTaken(const Image& chdata, std::string_view storedName,
                                    std::uint16_t ownChannelId, NameCharset defaultSet)
{
    // Channel names go through decodeName while satellite names go through decodeText; the stored
    // channel name is passed with its selector.
    const std::string shown = decodeName(storedName, defaultSet);
    const auto table = channelTable(chdata);
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].channelId() != ownChannelId &&
            decodeName(table[p].name(), defaultSet) == shown)
            return p;
    }
    return std::nullopt;
}

} // namespace tt
