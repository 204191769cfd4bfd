/*
 * Answers lookups over the chdata.dat tables by scanning one table from position 0 up to its count
 * and matching identifier fields. Results therefore come in table order, and each call is linear
 * in the size of that table. An empty vector or no value means that no record matched.
 */
#include "channeldb/database_views.h"

#include "channeldb/record_table.h"

namespace tt {

std::vector<int> transpondersOfSatellite(const Image& chdata, std::uint16_t satelliteId)
{
    const auto table = transponderTable(chdata);
    std::vector<int> positions;
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].satelliteId() == satelliteId)
            positions.push_back(p);
    }
    return positions;
}

std::vector<int> channelsOfTransponder(const Image& chdata, std::uint16_t satelliteId,
                                       std::uint16_t transponderId)
{
    const auto table = channelTable(chdata);
    std::vector<int> positions;
    for (int p = 0; p < table.count(); ++p) {
        const auto channel = table[p];
        if (channel.satelliteId() == satelliteId && channel.transponderId() == transponderId)
            positions.push_back(p);
    }
    return positions;
}

std::optional<int> satelliteById(const Image& chdata, std::uint16_t satelliteId)
{
    const auto table = satelliteTable(chdata);
    for (int p = 0; p < table.count(); ++p) {
        // The scan stops at the first match, so a later record with the same identifier is never
        // reported.
        if (table[p].id() == satelliteId)
            return p;
    }
    return std::nullopt;
}

} // namespace tt
