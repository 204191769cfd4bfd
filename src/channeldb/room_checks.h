#pragma once

#include "base/prompter.h"
#include "channeldb/channel_images.h"

namespace tt {

// Limit of a satellite's one-byte transponder count.
inline constexpr int kSatelliteTransponderLimit = 255;

// Whether one more transponder fits. A full table shows "Max. no. of transponders
// reached!", a blank line and "Limit : 3000". The satellite at satellitePosition (when
// given, >= 0) must also be below 255 transponders, as its count is one byte; that case
// shows the same text with "Limit : 255".
bool checkTransponderRoom(const Image& chdata, int satellitePosition, Prompter& prompter);

// Whether one more channel fits; a full table shows "Max. no. of channels in a list
// reached!", a blank line and "Limit : 9999".
bool checkChannelRoom(const Image& chdata, Prompter& prompter);

} // namespace tt
