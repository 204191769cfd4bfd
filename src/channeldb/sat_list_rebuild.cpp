/*
 * Rebuilds the satellite list in two passes over the channel table, TV then radio, looking each
 * channel's satellite identifier up in an identifier-sorted index of satellite records; a
 * satellite joins once per pass, at its first channel of that pass.
 */
#include "channeldb/sat_list_rebuild.h"

#include "channeldb/record_table.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tt {

SatList rebuildSatList(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    const auto satellites = satelliteTable(images.chdata);
    // Identifier -> first satellite record carrying it, sorted by identifier: sized by the
    // satellite table, not by the identifier range.
    std::vector<std::pair<std::uint16_t, int>> satelliteOf;
    satelliteOf.reserve(static_cast<std::size_t>(satellites.count()));
    for (int s = 0; s < satellites.count(); ++s)
        satelliteOf.emplace_back(satellites[s].id(), s);
    // The stable order lets lower_bound below find the earliest record of a repeated identifier.
    std::stable_sort(satelliteOf.begin(), satelliteOf.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    SatList list;
    std::vector<bool> seen;
    for (int mode = 0; mode <= 1; ++mode) {
        // Reset for each pass, so a satellite with both TV and radio channels appears twice, once
        // with mode 0 and once with mode 1; 0x10000 entries cover every 16-bit identifier.
        seen.assign(0x10000, false);
        for (int p = 0; p < channels.count(); ++p) {
            const auto channel = channels[p];
            const std::uint16_t id = channel.satelliteId();
            if (static_cast<int>(channel.isRadio()) != mode || seen[id])
                continue;
            seen[id] = true;
            const auto found = std::lower_bound(
                satelliteOf.begin(), satelliteOf.end(), id,
                [](const auto& entry, std::uint16_t value) { return entry.first < value; });
            if (found != satelliteOf.end() && found->first == id)
                list.push_back({satellites[found->second].name(), id, mode});
        }
    }
    return list;
}

} // namespace tt
