#pragma once

#include "base/name_charset.h"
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

// The stored name for a display name's bytes: the selector byte in front, then as much of
// the name as fits in 23 bytes, cut only between whole characters of its set (the
// selector's, else defaultSet).
std::string storedChannelName(std::uint8_t selector, const std::string& typedName,
                              NameCharset defaultSet = NameCharset::Iso8859_1);

// The selector byte a new channel gets: channel 0's, 0 for none.
std::uint8_t newChannelSelector(const Image& chdata);

// Appends a channel to the transponder at transponderPosition: numbers the transponder
// from 0xF000 when it has none yet, copies channel 0's selector byte in front of the
// name, writes the fields with the new-channel receiver values and a fresh identifier.
// Returns the position, or none when there is no room or the transponder is invalid.
std::optional<int> addChannel(Image& chdata, int transponderPosition, const ChannelValues& values,
                              NameCharset defaultSet = NameCharset::Iso8859_1);

// Writes name (keeping a stored selector byte), service identifier, the four PIDs,
// service type and lock flag. False when the position is not a valid channel.
bool updateChannel(Image& chdata, int position, const ChannelValues& values,
                   NameCharset defaultSet = NameCharset::Iso8859_1);

} // namespace tt
