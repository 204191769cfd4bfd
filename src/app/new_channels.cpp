/*
 * Gives one byte per channel position of chdata, set to 1 when the position matches nothing in the
 * earlier index.
 */
#include "app/new_channels.h"

namespace tt {

std::vector<std::uint8_t> newChannels(const ChannelIndex& earlier, const Image& chdata,
                                      NameCharset defaultSet)
{
    const ChannelIndex now(chdata, defaultSet);
    const ChannelMatch match = matchChannels(earlier, now);
    std::vector<std::uint8_t> marks(match.referenceOf.size(), 0);
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = match.referenceOf[i] < 0 ? 1 : 0;
    return marks;
}

} // namespace tt
