#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"

#include <optional>

namespace tt {

// Appends a transponder of the satellite at satellitePosition with identifier 0xFFFF
// (not yet numbered); the opaque bytes of the slot stay. Returns its position, or none
// when the satellite is invalid or there is no room (see checkTransponderRoom).
std::optional<int> addTransponder(Image& chdata, int satellitePosition,
                                  const TransponderValues& values);

// Writes frequency, symbol rate, FEC, polarisation and pilot; both identifiers stay.
bool updateTransponder(Image& chdata, int position, const TransponderValues& values);

// Deletes the transponder at position, first deleting its channels (with the rewrite of
// every user list) when it has any; later transponders move down one position, and the
// satellite at satellitePosition loses one transponder. Returns how many channels went
// with it (the database counts as modified only when that is more than 0); none when a
// position is invalid.
std::optional<int> deleteTransponder(ChannelImages& images, int satellitePosition, int position);

} // namespace tt
