#pragma once

#include "channeldb/channel.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt::test {

struct Ch
{
    std::uint16_t sat;
    std::uint8_t type; // 0 SD, 1 radio, 2 HD
    std::uint32_t cas;
    std::uint8_t lock;
    std::string name;
};

// Writes the channels from slot 0 on, each with a distinct channel identifier, and sets
// the channel count.
inline void fillChannels(ChannelImages& images, const std::vector<Ch>& channels)
{
    const auto table = channelTable(images.chdata);
    int p = 0;
    for (const auto& c : channels) {
        const auto ch = table[p];
        ch.setSatelliteId(c.sat);
        ch.setServiceType(c.type);
        ch.setCasMask(c.cas);
        ch.setLock(c.lock);
        ch.setName(c.name);
        ch.setChannelId(static_cast<std::uint16_t>(100 + p));
        ++p;
    }
    table.setCount(p);
}

// The names in the channel table, in table order.
inline std::vector<std::string> tableNames(const ChannelImages& images)
{
    const auto table = channelTable(images.chdata);
    std::vector<std::string> names;
    for (int p = 0; p < table.count(); ++p)
        names.push_back(table[p].name());
    return names;
}

} // namespace tt::test
