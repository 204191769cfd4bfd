#pragma once

#include "channeldb/channel_images.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tt {

// Positions, in table order, of the transponders carrying the satellite identifier.
std::vector<int> transpondersOfSatellite(const Image& chdata, std::uint16_t satelliteId);

// Positions, in table order, of the channels of one transponder of one satellite.
std::vector<int> channelsOfTransponder(const Image& chdata, std::uint16_t satelliteId,
                                       std::uint16_t transponderId);

// Position of the first satellite record with the identifier.
std::optional<int> satelliteById(const Image& chdata, std::uint16_t satelliteId);

} // namespace tt
