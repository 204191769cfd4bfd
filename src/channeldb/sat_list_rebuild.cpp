#include "channeldb/sat_list_rebuild.h"

#include "channeldb/record_table.h"

#include <unordered_map>
#include <unordered_set>

namespace tt {

SatList rebuildSatList(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    const auto satellites = satelliteTable(images.chdata);
    // Identifier -> first satellite record carrying it. Maps sized by the tables, not by
    // the identifier range, keep this cheap for the few satellites a database has.
    std::unordered_map<std::uint16_t, int> satelliteOf;
    for (int s = satellites.count() - 1; s >= 0; --s)
        satelliteOf[satellites[s].id()] = s;

    SatList list;
    std::unordered_set<std::uint16_t> seen;
    for (int mode = 0; mode <= 1; ++mode) {
        seen.clear();
        for (int p = 0; p < channels.count(); ++p) {
            const auto channel = channels[p];
            const std::uint16_t id = channel.satelliteId();
            if (static_cast<int>(channel.isRadio()) != mode || !seen.insert(id).second)
                continue;
            if (const auto found = satelliteOf.find(id); found != satelliteOf.end())
                list.push_back({satellites[found->second].name(), id, mode});
        }
    }
    return list;
}

} // namespace tt
