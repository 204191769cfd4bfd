#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/channel_matcher.h"

#include <cstdint>
#include <vector>

namespace tt {

// Per channel position of chdata: 1 for a channel that earlier does not hold, matched by
// service, then by name, as apply-order matches them.
std::vector<std::uint8_t> newChannels(const ChannelIndex& earlier, const Image& chdata,
                                      NameCharset defaultSet);

} // namespace tt
