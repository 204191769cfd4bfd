#include "sim_database.h"

#include "channel_data_text.h"

namespace tt::sim {

ChannelImages sampleImages(unsigned, bool)
{
    return ChannelImages();
}

std::string channelDataFor(const ChannelImages&)
{
    return channelDataText({}, {});
}

bool isChannelPosition(const ChannelImages&, long long position)
{
    return position >= 0 && position < 9999;
}

} // namespace tt::sim
