#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tt {

// The uniqueness rules the dialogs apply before anything is written. Names are compared
// as they are shown, decoded from their character sets (defaultSet for names without a
// selector), case-sensitively: the same text stored in two sets is the same name.

// Position of the first satellite, other than those with ownId, whose name shows as the
// stored name given.
std::optional<int> satelliteNameTaken(const Image& chdata, std::string_view name,
                                      std::uint16_t ownId,
                                      NameCharset defaultSet = NameCharset::Iso8859_1);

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
// ownChannelId and whose name shows as the stored name given (selector included); a new
// channel passes 0.
std::optional<int> channelNameTaken(const Image& chdata, std::string_view storedName,
                                    std::uint16_t ownChannelId,
                                    NameCharset defaultSet = NameCharset::Iso8859_1);

} // namespace tt
