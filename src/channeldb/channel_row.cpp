/*
 * Builds the text and icon flags of one channel list row.
 */
#include "channeldb/channel_row.h"

#include <charconv>

namespace tt {

std::string channelRowText(int number, std::string_view name)
{
    // Twelve bytes hold any int in decimal, sign included.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto width = static_cast<std::size_t>(end - digits);
    std::string text;
    text.reserve(10 + width + name.size());
    // Two spaces plus padding that right-aligns up to four digits: 7 gets five spaces, 12345 only
    // two.
    text.append(2 + (width < 4 ? 4 - width : 0), ' ');
    text.append(digits, width);
    text.append(4, ' ');
    text.append(name);
    return text;
}

ChannelRow channelRow(int number, std::string_view name, const ConstChannel& channel)
{
    // Scrambled means a nonzero CAS mask; locked means a lock value of exactly 1.
    return {channelRowText(number, name), channel.serviceType() == kServiceHd,
            channel.casMask() != 0, channel.lock() == 1};
}

} // namespace tt
