#pragma once

#include "channeldb/channel.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_table.h"

#include <random>
#include <string>

namespace tt::test {

// `count` TV channels on satellite 1 with random names (a few repeated, every 13th starting
// with a digit), every 7th HD, every 3rd scrambled, every 11th locked. The same every time.
inline ChannelImages randomTvTable(int count)
{
    ChannelImages images;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 14);
    const auto table = channelTable(images.chdata);
    for (int p = 0; p < count; ++p) {
        std::string name = p % 13 == 0 ? "3" : std::string(1, static_cast<char>(letter(rng) - 32));
        const int n = p % 50 == 0 ? 2 : length(rng);
        for (int i = 0; i < n; ++i)
            name += static_cast<char>(letter(rng));
        const auto ch = table[p];
        ch.setSatelliteId(1);
        ch.setServiceType(p % 7 == 0 ? kServiceHd : kServiceSd);
        ch.setCasMask(p % 3 == 0 ? 0x2 : 0);
        ch.setLock(p % 11 == 0 ? 1 : 0);
        ch.setName(name);
    }
    table.setCount(count);
    return images;
}

} // namespace tt::test
