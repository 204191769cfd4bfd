#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tt {

// New channel identifiers start here.
inline constexpr std::uint16_t kFirstChannelId = 2001;
// Transponders added on the PC are numbered from here when they get their first channel.
inline constexpr std::uint16_t kFirstPcTransponderId = 0xF000;

// One more than the largest channel identifier, at least 2001. Past 65535 the
// smallest free identifier from 2001 upward is taken instead, so identifiers stay unique.
std::uint16_t nextChannelId(const Image& chdata);

// The stored name for a typed display name: with a selector byte in front, a 23-character
// name loses its last character. The typed name is cut to 23 characters first.
std::string storedChannelName(std::uint8_t selector, const std::string& typedName);

// Appends a channel to the transponder at transponderPosition: numbers the transponder
// from 0xF000 when it has none yet, copies channel 0's selector byte in front of the
// name, writes the fields with the new-channel receiver values and a fresh identifier.
// Returns the position, or none when there is no room or the transponder is invalid.
std::optional<int> addChannel(Image& chdata, int transponderPosition, const ChannelValues& values);

// Writes name (keeping a stored selector byte), service identifier, the four PIDs,
// service type and lock flag. False when the position is not a valid channel.
bool updateChannel(Image& chdata, int position, const ChannelValues& values);

} // namespace tt
