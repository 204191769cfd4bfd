#pragma once

#include "channeldb/channel.h"

#include <string>
#include <string_view>

namespace tt {

// What a channel list row draws, in the main window and the user lists editor alike: the
// text of column 0 and the three icons.
struct ChannelRow
{
    std::string text;
    bool hd = false;
    bool scrambled = false;
    bool locked = false;

    bool operator==(const ChannelRow&) const = default;
};

// "  %4d    %s": the number from 1 and the name as shown. Built by hand, as it runs for
// every row of a grid.
std::string channelRowText(int number, std::string_view name);

// The row of a channel record: its text and the icons its service type, scrambling and
// lock give.
ChannelRow channelRow(int number, std::string_view name, const ConstChannel& channel);

} // namespace tt
