#pragma once

#include "base/failure.h"
#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// Why a missing channel cannot be added.
enum class AddBlock : std::uint8_t {
    None,
    // Its transponder is not in the current list and the current satellite's LNB cannot
    // bring its frequency into the tuner's range.
    LnbCannotReceive,
    // The other list has no satellite or transponder record for it.
    NoTransponder,
};

// The reason in English words, marked for translation (context "TransponderImport" for
// the LNB, as the transponder import says it); "" for AddBlock::None.
const char* addBlockText(AddBlock block);

// A channel of another list that the current list does not hold.
struct MissingChannel
{
    int source = -1; // position in the other list's channel table
    bool radio = false;
    std::string name;
    bool hasTransponder = false;
    std::uint16_t orbitalPosition = 0;
    std::string satelliteName;
    std::uint16_t frequency = 0;
    bool horizontal = false;
    std::uint16_t serviceId = 0;
    // Bit k-1 set: the channel stands in user list k of the other list.
    std::uint16_t userLists = 0;
    // "Das Erste HD (19.2E 11494/H sid 28106)", as diff shows an added channel.
    std::string placeText;
    AddBlock block = AddBlock::None;
};

// The channels of OTHER that CURRENT lacks, matched as apply order matches them (by
// service, then by name), grouped by the other list's satellites in table order, then by
// transponder (frequency, polarisation), each group in the other list's channel order.
std::vector<MissingChannel> findMissingChannels(const ChannelImages& current,
                                                const ChannelImages& other, NameCharset defaultSet);

// Adding channels of another list: what it added or, when a limit stops it, nothing.
struct ChannelAddition
{
    // CURRENT with the channels added; CURRENT unchanged when `limit` is set.
    ChannelImages images;
    // The asked channels that could be added (AddBlock::None), in the other list's order.
    int asked = 0;
    // How many of them, taken in order, fit the limits.
    int fitting = 0;
    // The first limit that stops one: the room message with its limit.
    MaybeFailure limit;
    int channelsAdded = 0;
    int transpondersAdded = 0;
    int satellitesAdded = 0;
    int listEntriesAdded = 0;
    // Table positions of the added channels, transponders and satellites, in order.
    std::vector<int> positions;
    std::vector<int> transponderPositions;
    std::vector<int> satellitePositions;
};

// Adds the channels of OTHER at the given positions (any order; blocked, repeated and
// invalid ones left out) to the end of CURRENT's channel table in OTHER's order, so each
// ends its kind. A channel's transponder is one of the current satellite at its orbital
// position with its polarisation within kSameFrequencyMhz (the nearest, an equal one
// first), else it is added; a satellite at no current position is added with OTHER's
// LNB and DiSEqC settings. Records are copied whole; identifiers are kept unless taken.
// With `withLists`, each channel is appended to the user lists of the same number it was
// in, in the order it had there. All or nothing: the channel table (9999), the
// transponder table (3000) and a satellite's transponders (255), the satellite table
// (300) and each user list part (6000 TV, 3999 radio) must take every one.
// With `write` false only the counts, `fitting` and `limit` are worked out.
ChannelAddition addChannels(const ChannelImages& current, const ChannelImages& other,
                            const std::vector<int>& sources, bool withLists, bool write = true);

// "+ Das Erste HD (19.2E 11494/H sid 28106)" per added channel, as diff shows an added
// channel; with `everything`, first "+ satellite 19.2E Astra" and "+ transponder 19.2E
// 11494/22000/H" per added satellite and transponder.
std::vector<std::string> additionLines(const ChannelAddition& addition, NameCharset defaultSet,
                                       bool everything = false);

// "channels added: N", "transponders added: N", "satellites added: N", "user list entries
// added: N".
std::vector<std::string> additionCountLines(const ChannelAddition& addition);

} // namespace tt
