#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"

namespace tt {

// Writes the dialog's values into the satellite at position; its identifier and
// transponder count stay. False when the position is not a valid satellite.
bool updateSatellite(Image& chdata, int position, const SatelliteValues& values);

} // namespace tt
