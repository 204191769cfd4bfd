#pragma once

#include "base/failure.h"
#include "channeldb/channel_images.h"

namespace tt {

// Limit of a satellite's one-byte transponder count.
inline constexpr int kSatelliteTransponderLimit = 255;

// The message with a blank line and "Limit : N".
Failure limitReached(Msg what, int limit);

// Nothing when one more transponder fits. A full table gives "Max. no. of transponders
// reached!", a blank line and "Limit : 3000". The satellite at satellitePosition (when
// given, >= 0) must also be below 255 transponders, as its count is one byte; that case
// gives the same text with "Limit : 255".
MaybeFailure checkTransponderRoom(const Image& chdata, int satellitePosition);

// Nothing when one more channel fits; a full table gives "Max. no. of channels in a list
// reached!", a blank line and "Limit : 9999".
MaybeFailure checkChannelRoom(const Image& chdata);

} // namespace tt
