#include "channeldb/sat_list_rebuild.h"

#include "channeldb/record_table.h"

#include <vector>

namespace tt {

SatList rebuildSatList(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    const auto satellites = satelliteTable(images.chdata);
    // Identifier -> first satellite record carrying it.
    std::vector<int> satelliteOf(0x10000, -1);
    for (int s = satellites.count() - 1; s >= 0; --s)
        satelliteOf[satellites[s].id()] = s;

    SatList list;
    for (int mode = 0; mode <= 1; ++mode) {
        std::vector<bool> seen(0x10000, false);
        for (int p = 0; p < channels.count(); ++p) {
            const auto channel = channels[p];
            const std::uint16_t id = channel.satelliteId();
            if (static_cast<int>(channel.isRadio()) != mode || seen[id])
                continue;
            seen[id] = true;
            if (const int s = satelliteOf[id]; s >= 0)
                list.push_back({satellites[s].name(), id, mode});
        }
    }
    return list;
}

} // namespace tt
