#include "channeldb/sat_list_rebuild.h"

#include "channeldb/database_views.h"
#include "channeldb/record_table.h"

#include <algorithm>

namespace tt {

SatList rebuildSatList(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    const auto satellites = satelliteTable(images.chdata);
    SatList list;
    for (int mode = 0; mode <= 1; ++mode) {
        std::vector<std::uint16_t> seen;
        for (int p = 0; p < channels.count(); ++p) {
            const auto channel = channels[p];
            if (static_cast<int>(channel.isRadio()) != mode)
                continue;
            const std::uint16_t id = channel.satelliteId();
            if (std::find(seen.begin(), seen.end(), id) != seen.end())
                continue;
            seen.push_back(id);
            if (const auto s = satelliteById(images.chdata, id))
                list.push_back({satellites[*s].name(), id, mode});
        }
    }
    return list;
}

} // namespace tt
