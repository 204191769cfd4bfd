#pragma once

#include "channeldb/channel_images.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tt {

// The uniqueness rules the dialogs apply before anything is written. Names are
// compared byte for byte, case-sensitively.

// Position of the first satellite, other than those with ownId, with that stored name.
std::optional<int> satelliteNameTaken(const Image& chdata, std::string_view name,
                                      std::uint16_t ownId);

// Position of the first satellite, other than those with ownId, at that motor position.
std::optional<int> motorPositionTaken(const Image& chdata, std::uint8_t motorPosition,
                                      std::uint16_t ownId);

// Row, among the transponders of the satellite in table order, of the first one other
// than the one at ownPosition (a table position; none when adding) with the same
// frequency, symbol rate and polarisation.
std::optional<int> transponderTaken(const Image& chdata, std::uint16_t satelliteId,
                                    std::uint16_t frequency, std::uint16_t symbolRate,
                                    std::uint8_t polarisation,
                                    std::optional<int> ownPosition = std::nullopt);

// Position of the first channel of the whole table whose identifier differs from
// ownChannelId and whose display name equals the name; a new channel passes 0.
std::optional<int> channelNameTaken(const Image& chdata, std::string_view displayName,
                                    std::uint16_t ownChannelId);

} // namespace tt
