#pragma once

#include "channeldb/channel_images.h"

#include <cstdint>

namespace tt {

// A realistic, consistent receiver database for tests, benchmarks and the demo; the
// same seed always gives the same bytes. The normal variant has a few satellites (one
// without channels), DVB-S and DVB-S2 transponders and about 1500 SD, HD and radio
// channels; `full` fills every table and every user list to its limit. Opaque bytes and
// the slots beyond each count hold non-zero patterns.
ChannelImages makeSampleDatabase(std::uint32_t seed, bool full = false);

} // namespace tt
