#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/channel_matcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tt {

// What the "new" tags come from: the receiver's state before a download and the channel
// table the download brought. Only the channels the download brought are new; a channel
// added later (a restore, an import, an editor) never is, whatever it matches.
struct NewChannelsSource
{
    Image earlier;
    Image downloaded;
};
using NewChannelsTags = std::shared_ptr<const NewChannelsSource>;

// Per channel position of chdata: 1 for a channel that earlier does not hold, matched by
// service, then by name, as apply-order matches them.
std::vector<std::uint8_t> newChannels(const ChannelIndex& earlier, const Image& chdata,
                                      NameCharset defaultSet);

} // namespace tt
