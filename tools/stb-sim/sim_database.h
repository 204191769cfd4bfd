#pragma once

#include "channeldb/channel_images.h"

#include <string>

namespace tt::sim {

// The sample database served when no folder or images are given.
ChannelImages sampleImages(unsigned seed, bool full);

// ChannelData.dat as the receiver generates it from its database.
std::string channelDataFor(const ChannelImages& images, bool casFirst = false);

// True when position names a channel of the channel table.
bool isChannelPosition(const ChannelImages& images, long long position);

} // namespace tt::sim
