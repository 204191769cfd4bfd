#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// Where a channel's service is broadcast. Position, frequency and polarisation come from
// its satellite and transponder records; hasService is false when either is missing, and
// then the channel can only be matched by its name.
struct ChannelPlace
{
    bool radio = false;
    bool hasSatellite = false;
    bool hasService = false;
    std::uint16_t orbitalPosition = 0;
    std::uint16_t frequency = 0;
    bool horizontal = false;
    std::uint16_t serviceId = 0;
};

// Two transponder frequencies at most this far apart (MHz, inclusive) are the same
// transponder: operators move transponders by a MHz now and then.
inline constexpr int kSameFrequencyMhz = 2;

// The channels of one database as matching sees them: each channel's place, its display
// name as shown and that name folded for comparing, and its number as the main window
// shows it. Built once, read many times.
class ChannelIndex
{
public:
    // With the user lists, copies of one service that differ only in their list entries
    // still pair with their own selves.
    ChannelIndex(const ChannelImages& images, NameCharset defaultSet);
    // The channel table alone: copies of one service pair by name and record, not lists.
    ChannelIndex(const Image& chdata, NameCharset defaultSet);

    int count() const { return static_cast<int>(m_places.size()); }
    const ChannelPlace& place(int position) const { return at(m_places, position); }
    // The display name decoded to UTF-8 (its own selector's set, else the default set).
    const std::string& name(int position) const { return at(m_names, position); }
    // The name as compared: lower case, blanks at both ends left out.
    const std::string& foldedName(int position) const { return at(m_folded, position); }
    // Everything a comparison shows of the channel besides its place, hashed: the name, the
    // record's fields and, when known, its user list entries.
    std::uint64_t contentHash(int position) const { return at(m_content, position); }
    // The number the main window shows: from 1, counted among the channels of its kind.
    int number(int position) const { return at(m_numbers, position); }
    // "TV 4" or "radio 2".
    std::string numberText(int position) const;

private:
    template <typename T> static const T& at(const std::vector<T>& v, int position)
    {
        return v[static_cast<std::size_t>(position)];
    }

    std::vector<ChannelPlace> m_places;
    std::vector<std::string> m_names;
    std::vector<std::string> m_folded;
    std::vector<std::uint64_t> m_content;
    std::vector<int> m_numbers;
};

enum class MatchedBy : std::uint8_t { None, Service, Name };

// How the channels of one database (IN) pair with those of another (REFERENCE). Every IN
// channel has at most one partner and every REFERENCE channel is used at most once.
struct ChannelMatch
{
    // Per IN position: the REFERENCE position matched, or -1.
    std::vector<int> referenceOf;
    // Per IN position: how it was matched.
    std::vector<MatchedBy> matchedBy;
    // Per REFERENCE position: the IN position matched, or -1.
    std::vector<int> inOf;
    int byService = 0;
    int byName = 0;
};

// Matches IN against REFERENCE in two rounds.
// By service: a REFERENCE channel of the same kind (TV or radio), orbital position,
// polarisation and service id, on a frequency at most kSameFrequencyMhz away. Copies of one
// service pair with an equal copy first (same content hash), then with one of equal name,
// then in table order; each step takes the IN channels in table order and gives each the
// first such unused REFERENCE channel in table order. So a database matched against any
// reordering of itself pairs every channel with its own record.
// By name, the IN channels still unmatched in table order: among unused REFERENCE channels
// of the same kind whose folded names are equal, the first on a satellite at the same
// orbital position, else the first anywhere.
// Hash maps keep it near linear: 9999 against 9999 channels in a few milliseconds.
ChannelMatch matchChannels(const ChannelIndex& reference, const ChannelIndex& in);

// "19.2E" or "5.0W" for a stored orbital position.
std::string shortPositionText(std::uint16_t orbitalPosition);

// A channel for reports: "Name (19.2E 10729/V sid 61)"; a missing satellite or transponder
// shows as "?".
std::string channelPlaceText(const ChannelIndex& index, int position);

} // namespace tt
