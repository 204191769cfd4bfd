#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/sat_cas_lists.h"

namespace tt {

// The satellite list rebuilt from the channel table as an import does it: the
// satellites with TV channels in the order of their first TV channel (mode 0), then
// those with radio channels in the order of their first radio channel (mode 1).
// Channels whose satellite has no record are passed over.
SatList rebuildSatList(const ChannelImages& images);

} // namespace tt
