/*
 * Finds the channels of another list that the current list lacks, and copies chosen ones into a
 * copy of the current list together with the satellite and transponder records they need.
 * findMissingChannels matches the two lists, keeps OTHER's unmatched channels and uses
 * destinationOf to judge where each would go. addChannels first plans in OTHER's table order,
 * reusing or reserving table slots and stopping at the first capacity limit. Only when no limit
 * was hit and `write` is set does it copy records, renumber clashing identifiers and append user
 * list entries. CurrentPlaces grows as records are planned, so later channels reuse what earlier
 * ones reserved.
 */
#include "channeldb/channel_addition.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/translatable.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/db_layout.h"
#include "channeldb/lnb_range.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace tt {

namespace {

// The first new transponder number of a satellite, as adding a channel numbers one.
constexpr std::uint16_t kFirstNewTransponderId = 0xF000;
// This is only a floor: a renumbered channel starts at max(highest identifier + 1, 2001).
constexpr int kFirstNewChannelId = 2001;

std::uint32_t transponderKey(std::uint16_t satelliteId, std::uint16_t transponderId)
{
    // Transponder identifiers are unique only within their satellite, hence the pair. Satellite 3
    // with transponder 0x0010 gives 0x00030010.
    return (std::uint32_t{satelliteId} << 16) | transponderId;
}

// (orbital position, polarisation) as one key.
std::uint32_t placeKey(std::uint16_t orbitalPosition, bool horizontal)
{
    // The polarisation sits in bit 0. For example, position 192 horizontal gives 385 and vertical
    // gives 384.
    return (std::uint32_t{orbitalPosition} << 1) | (horizontal ? 1u : 0u);
}

// Where each channel of a database is: its satellite's and transponder's table positions,
// -1 when missing.
struct ChannelHomes
{
    // Indexed by channel table position, like transponder below.
    std::vector<int> satellite;
    std::vector<int> transponder;
};

// emplace keeps the first record of a duplicated identifier, so a channel resolves to that first
// satellite or transponder. Both homes are written only after both lookups succeed, so a channel
// whose satellite exists but whose transponder does not keeps -1 in both.
ChannelHomes channelHomes(const Image& chdata)
{
    const auto sats = satelliteTable(chdata);
    std::unordered_map<std::uint16_t, int> satelliteOf;
    for (int s = 0; s < sats.count(); ++s)
        satelliteOf.emplace(sats[s].id(), s);
    const auto tps = transponderTable(chdata);
    std::unordered_map<std::uint32_t, int> transponderOf;
    for (int t = 0; t < tps.count(); ++t)
        transponderOf.emplace(transponderKey(tps[t].satelliteId(), tps[t].id()), t);
    const auto channels = channelTable(chdata);
    ChannelHomes homes;
    homes.satellite.assign(static_cast<std::size_t>(channels.count()), -1);
    homes.transponder.assign(static_cast<std::size_t>(channels.count()), -1);
    for (int p = 0; p < channels.count(); ++p) {
        const auto ch = channels[p];
        const auto sat = satelliteOf.find(ch.satelliteId());
        if (sat == satelliteOf.end())
            continue;
        const auto tp = transponderOf.find(transponderKey(ch.satelliteId(), ch.transponderId()));
        if (tp == transponderOf.end())
            continue;
        homes.satellite[static_cast<std::size_t>(p)] = sat->second;
        homes.transponder[static_cast<std::size_t>(p)] = tp->second;
    }
    return homes;
}

// The current list's satellites by orbital position (the first of a position) and its
// transponders by place, for the lookups of one addition. Added records join them.
class CurrentPlaces
{
public:
    // The first satellite at an orbital position wins. Transponders whose satellite identifier is
    // in no satellite record are left out, and the others are filed under their satellite's
    // orbital position.
    explicit CurrentPlaces(const Image& chdata)
    {
        const auto sats = satelliteTable(chdata);
        std::unordered_map<std::uint16_t, int> satelliteOfId;
        for (int s = 0; s < sats.count(); ++s) {
            m_satelliteAt.emplace(sats[s].position(), s);
            satelliteOfId.emplace(sats[s].id(), s);
        }
        const auto tps = transponderTable(chdata);
        for (int t = 0; t < tps.count(); ++t) {
            const auto sat = satelliteOfId.find(tps[t].satelliteId());
            if (sat != satelliteOfId.end())
                add(sats[sat->second].position(), tps[t].polarisation() != 0, tps[t].frequency(),
                    t);
        }
    }

    // The satellite table position at an orbital position, or -1.
    int satelliteAt(std::uint16_t orbitalPosition) const
    {
        const auto found = m_satelliteAt.find(orbitalPosition);
        return found == m_satelliteAt.end() ? -1 : found->second;
    }
    void addSatellite(std::uint16_t orbitalPosition, int position)
    {
        m_satelliteAt.emplace(orbitalPosition, position);
    }

    // The transponder at the place within kSameFrequencyMhz: an equal frequency first,
    // then the nearest, the first in table order of equally near ones; -1 when none.
    int transponderNear(std::uint16_t orbitalPosition, bool horizontal, int frequency) const
    {
        // bestDistance starts one past kSameFrequencyMhz, so only candidates within it can win.
        // The strict < keeps the first of equally near ones, and an exact frequency (distance 0)
        // can never be beaten. For 11494, candidates 11493 and 11494 give 11494.
        const auto bucket = m_transponders.find(placeKey(orbitalPosition, horizontal));
        if (bucket == m_transponders.end())
            return -1;
        int best = -1;
        int bestDistance = kSameFrequencyMhz + 1;
        for (const auto& [candidateFrequency, position] : bucket->second) {
            const int distance = std::abs(candidateFrequency - frequency);
            if (distance < bestDistance) {
                best = position;
                bestDistance = distance;
            }
        }
        return best;
    }
    // Also used for planned transponders whose position lies past the current table count, so
    // later channels find them.
    void add(std::uint16_t orbitalPosition, bool horizontal, int frequency, int position)
    {
        m_transponders[placeKey(orbitalPosition, horizontal)].emplace_back(frequency, position);
    }

private:
    // Keyed by orbital position; emplace never replaces, so a satellite that is already there
    // stays.
    std::unordered_map<std::uint16_t, int> m_satelliteAt;
    // Per place, (frequency, table position) in table order.
    std::unordered_map<std::uint32_t, std::vector<std::pair<int, int>>> m_transponders;
};

// Bit k-1 per channel position: in user list k, in the part of its kind.
std::vector<std::uint16_t> listMembership(const ChannelImages& images)
{
    // Entries outside the channel table, or in the part of the other kind, set no bit. A channel
    // in lists 1 and 3 gets 0b101 = 5.
    const auto channels = channelTable(images.chdata);
    std::vector<std::uint16_t> lists(static_cast<std::size_t>(channels.count()), 0);
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            for (const std::int32_t p : userList(images.chidx, k).part(part).positions()) {
                if (channels.contains(p) && channels[p].isRadio() == (part == ListPart::Radio))
                    lists[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << (k - 1));
            }
        }
    }
    return lists;
}

// The block of a channel of OTHER against CURRENT, with the satellite position in CURRENT
// it goes to (-1: added) and the transponder (-1: added).
struct Destination
{
    // The defaults mean "not blocked, new satellite and new transponder needed".
    AddBlock block = AddBlock::None;
    int satellite = -1;
    int transponder = -1;
};

Destination destinationOf(const Image& current, const CurrentPlaces& places, const Image& other,
                          const ChannelHomes& homes, int source)
{
    Destination to;
    const int otherSatellite = homes.satellite[static_cast<std::size_t>(source)];
    const int otherTransponder = homes.transponder[static_cast<std::size_t>(source)];
    // Without both records nothing else can be judged, so the positions stay -1.
    if (otherSatellite < 0 || otherTransponder < 0) {
        to.block = AddBlock::NoTransponder;
        return to;
    }
    const auto sat = satelliteTable(other)[otherSatellite];
    const auto tp = transponderTable(other)[otherTransponder];
    // Satellites are matched by orbital position only, not by identifier.
    to.satellite = places.satelliteAt(sat.position());
    // No current satellite there: a new one with OTHER's settings will be added, so no LNB check
    // is made.
    if (to.satellite < 0)
        return to;
    to.transponder = places.transponderNear(sat.position(), tp.polarisation() != 0, tp.frequency());
    // A satellite added on the way brings the other list's LNB, which received it.
    if (to.transponder >= 0 || to.satellite >= satelliteTable(current).count())
        return to;
    // Reached only when a new transponder must go on a satellite already in CURRENT's table, whose
    // LNB settings then decide. The satellite position stays filled even when blocked.
    const auto own = satelliteTable(current)[to.satellite];
    if (!receivableWithLnb(own.lnbType(), own.lof1(), own.lof2(), tp.frequency()))
        to.block = AddBlock::LnbCannotReceive;
    return to;
}

// The smallest identifier from `first` up that `taken` lacks; wraps below `first` when
// every higher one is taken.
template <typename Taken> std::uint16_t freeIdentifier(std::uint32_t first, Taken&& taken)
{
    // The counter is 32 bits wide so the loop can pass 0xFFFF and end. With first 2001 and 2001
    // and 2002 taken, the result is 2003. The wrap-around search starts at 1, so it never gives 0.
    for (std::uint32_t id = first; id <= 0xFFFF; ++id) {
        if (!taken(static_cast<std::uint16_t>(id)))
            return static_cast<std::uint16_t>(id);
    }
    for (std::uint32_t id = 1; id < first; ++id) {
        if (!taken(static_cast<std::uint16_t>(id)))
            return static_cast<std::uint16_t>(id);
    }
    // Every value is taken: `first` is returned even though it is in use.
    return static_cast<std::uint16_t>(first);
}

} // namespace

const char* addBlockText(AddBlock block)
{
    switch (block) {
    case AddBlock::None:
        return "";
    case AddBlock::LnbCannotReceive:
        return TT_TRANSLATE_NOOP("TransponderImport", "not receivable with this LNB");
    case AddBlock::NoTransponder:
        return TT_TRANSLATE_NOOP("ChannelAddition", "no transponder in that list");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "";
}

std::vector<MissingChannel> findMissingChannels(const ChannelImages& current,
                                                const ChannelImages& other, NameCharset defaultSet)
{
    const ChannelIndex currentIndex(current, defaultSet);
    const ChannelIndex otherIndex(other, defaultSet);
    // Matched with OTHER as the list put in order: its unmatched channels are the missing.
    const ChannelMatch match = matchChannels(currentIndex, otherIndex);
    const ChannelHomes homes = channelHomes(other.chdata);
    const CurrentPlaces places(current.chdata);
    const std::vector<std::uint16_t> lists = listMembership(other);
    const auto sats = satelliteTable(other.chdata);
    const auto tps = transponderTable(other.chdata);

    std::vector<MissingChannel> missing;
    // p serves both as index position and as channel table position for homes and lists.
    for (int p = 0; p < otherIndex.count(); ++p) {
        // A matched channel has a reference position of 0 or more.
        if (match.referenceOf[static_cast<std::size_t>(p)] >= 0)
            continue;
        const ChannelPlace& place = otherIndex.place(p);
        MissingChannel channel;
        channel.source = p;
        channel.radio = place.radio;
        channel.name = otherIndex.name(p);
        channel.serviceId = place.serviceId;
        channel.userLists = lists[static_cast<std::size_t>(p)];
        channel.placeText = channelPlaceText(otherIndex, p);
        const Destination to = destinationOf(current.chdata, places, other.chdata, homes, p);
        channel.block = to.block;
        // LNB-blocked channels still have their records, so they get transponder details too.
        if (to.block != AddBlock::NoTransponder) {
            const auto sat = sats[homes.satellite[static_cast<std::size_t>(p)]];
            const auto tp = tps[homes.transponder[static_cast<std::size_t>(p)]];
            channel.hasTransponder = true;
            channel.orbitalPosition = sat.position();
            channel.satelliteName = decodeText(sat.name(), defaultSet);
            channel.frequency = tp.frequency();
            channel.horizontal = tp.polarisation() != 0;
        }
        missing.push_back(std::move(channel));
    }
    // Satellites in the other list's table order, those without a record last.
    const auto groupOf = [&](const MissingChannel& c) {
        const int s = homes.satellite[static_cast<std::size_t>(c.source)];
        return std::make_tuple(c.hasTransponder ? s : sats.count(), c.frequency, c.horizontal,
                               c.source);
    };
    std::sort(
        missing.begin(), missing.end(),
        [&](const MissingChannel& a, const MissingChannel& b) { return groupOf(a) < groupOf(b); });
    return missing;
}

ChannelAddition addChannels(const ChannelImages& current, const ChannelImages& other,
                            const std::vector<int>& sources, bool withLists, bool write)
{
    ChannelAddition result;
    const auto otherChannels = channelTable(other.chdata);
    std::vector<int> ordered;
    // Invalid positions are dropped, then the rest are sorted and deduplicated so OTHER's table
    // order drives the plan whatever the caller's order. For example {12, 5, 12, -1} becomes {5,
    // 12}.
    for (const int s : sources) {
        if (otherChannels.contains(s))
            ordered.push_back(s);
    }
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());

    const ChannelHomes homes = channelHomes(other.chdata);
    // Not const: planned satellites and transponders are added to it.
    CurrentPlaces places(current.chdata);
    const auto otherSats = satelliteTable(other.chdata);
    const auto otherTps = transponderTable(other.chdata);
    const auto sats = satelliteTable(current.chdata);
    const auto tps = transponderTable(current.chdata);
    const auto channels = channelTable(current.chdata);
    const std::vector<std::uint16_t> otherLists =
        withLists ? listMembership(other) : std::vector<std::uint16_t>{};

    // Each OTHER satellite and transponder at most once: where it went in CURRENT.
    std::unordered_map<int, int> satelliteFor;
    // OTHER transponder position to the CURRENT position reserved for it.
    std::unordered_map<int, int> transponderFor;
    int satelliteCount = sats.count();
    int transponderCount = tps.count();
    int channelCount = channels.count();
    // Transponders per CURRENT satellite position, as they grow.
    std::unordered_map<int, int> perSatellite;
    // Seeded lazily with the stored count for a satellite already in CURRENT and 0 for a new one.
    // A reference is returned so the caller can increment it in place.
    const auto transpondersOf = [&](int satellite) -> int& {
        auto [at, inserted] = perSatellite.try_emplace(satellite, 0);
        if (inserted && satellite < sats.count())
            at->second = sats[satellite].transponderCount();
        return at->second;
    };
    // Per list, [TV entries, radio entries] of CURRENT, advanced as entries are planned.
    std::array<std::array<int, 2>, layout::kUserListCount> listCounts{};
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        listCounts[static_cast<std::size_t>(k - 1)] = {
            userList(current.chidx, k).part(ListPart::Tv).count(),
            userList(current.chidx, k).part(ListPart::Radio).count()};
    }

    // The plan: per channel, its CURRENT satellite and transponder positions.
    struct Step
    {
        int source;
        int satellite;
        int transponder;
    };
    std::vector<Step> steps;
    // Added satellites and transponders in order, as (OTHER position, CURRENT position).
    std::vector<std::pair<int, int>> newSatellites;
    std::vector<std::pair<int, int>> newTransponders;
    for (const int source : ordered) {
        const Destination to = destinationOf(current.chdata, places, other.chdata, homes, source);
        // Blocked channels do not count towards `asked`.
        if (to.block != AddBlock::None)
            continue;
        ++result.asked;
        // After the first limit the remaining channels are still counted in `asked` but no longer
        // planned. For example, 10 asked with the channel table full at the 8th gives asked 10 and
        // fitting 7.
        if (result.limit)
            continue;
        const int otherSatellite = homes.satellite[static_cast<std::size_t>(source)];
        const int otherTransponder = homes.transponder[static_cast<std::size_t>(source)];
        const auto osat = otherSats[otherSatellite];
        const auto otp = otherTps[otherTransponder];

        int satellite = to.satellite;
        bool newSatellite = false;
        if (satellite < 0) {
            if (const auto known = satelliteFor.find(otherSatellite); known != satelliteFor.end()) {
                satellite = known->second;
            } else if (satelliteCount >= layout::kSatelliteCapacity) {
                result.limit = limitReached(Msg::MaxSatellitesReached, layout::kSatelliteCapacity);
                continue;
            } else {
                satellite = satelliteCount;
                newSatellite = true;
            }
        }
        int transponder = to.transponder;
        bool newTransponder = false;
        if (transponder < 0) {
            transponder =
                places.transponderNear(osat.position(), otp.polarisation() != 0, otp.frequency());
            if (transponder < 0) {
                if (const auto known = transponderFor.find(otherTransponder);
                    known != transponderFor.end()) {
                    transponder = known->second;
                } else if (transponderCount >= layout::kTransponderCapacity) {
                    result.limit =
                        limitReached(Msg::MaxTranspondersReached, layout::kTransponderCapacity);
                    continue;
                } else if (transpondersOf(satellite) >= kSatelliteTransponderLimit) {
                    result.limit =
                        limitReached(Msg::MaxTranspondersReached, kSatelliteTransponderLimit);
                    continue;
                } else {
                    transponder = transponderCount;
                    newTransponder = true;
                }
            }
        }
        // Nothing has been reserved yet, so a channel stopped here or by a full list leaves no
        // planned records behind.
        if (channelCount >= layout::kChannelCapacity) {
            result.limit = limitReached(Msg::MaxChannelsReached, layout::kChannelCapacity);
            continue;
        }
        const bool radio = otherChannels[source].isRadio();
        if (withLists) {
            const std::uint16_t in = otherLists[static_cast<std::size_t>(source)];
            bool full = false;
            // All the channel's lists are checked before any is counted, so a channel stopped by
            // one full list adds to no list count.
            for (int k = 1; k <= layout::kUserListCount && !full; ++k) {
                const int capacity = radio ? layout::ul::kRadioCapacity : layout::ul::kTvCapacity;
                if ((in & (1u << (k - 1))) != 0 &&
                    listCounts[static_cast<std::size_t>(k - 1)][radio ? 1 : 0] >= capacity) {
                    result.limit = Failure(
                        Msg::Max,
                        fillFormat(kMaxEntriesFormat,
                                   {std::to_string(capacity),
                                    messageText(radio ? Msg::RadioChannels : Msg::TvChannels)}));
                    full = true;
                }
            }
            if (full)
                continue;
            for (int k = 1; k <= layout::kUserListCount; ++k) {
                if ((in & (1u << (k - 1))) != 0) {
                    ++listCounts[static_cast<std::size_t>(k - 1)][radio ? 1 : 0];
                    ++result.listEntriesAdded;
                }
            }
        }
        // It fits: take the records it needs.
        if (newSatellite) {
            // Registered in places so later channels at this orbital position reach it through
            // destinationOf. Its count starts at 0 because the written record's count is reset.
            satelliteFor.emplace(otherSatellite, satellite);
            places.addSatellite(osat.position(), satellite);
            newSatellites.emplace_back(otherSatellite, satellite);
            perSatellite[satellite] = 0;
            ++satelliteCount;
        }
        if (newTransponder) {
            transponderFor.emplace(otherTransponder, transponder);
            // Later channels on a frequency near this one reuse this transponder through places.
            places.add(osat.position(), otp.polarisation() != 0, otp.frequency(), transponder);
            newTransponders.emplace_back(otherTransponder, transponder);
            ++transpondersOf(satellite);
            ++transponderCount;
        }
        ++channelCount;
        ++result.fitting;
        steps.push_back({source, satellite, transponder});
    }
    // The counts come from the plan and are the same whether or not `write` is set.
    result.satellitesAdded = static_cast<int>(newSatellites.size());
    result.transpondersAdded = static_cast<int>(newTransponders.size());
    result.channelsAdded = static_cast<int>(steps.size());
    // All or nothing: no count is reported, while asked and fitting stay. When writing, the caller
    // gets an unchanged copy of CURRENT.
    if (result.limit) {
        result.satellitesAdded = result.transpondersAdded = result.channelsAdded = 0;
        result.listEntriesAdded = 0;
        if (write)
            result.images = current;
        return result;
    }
    // Without `write`, images is left as default-constructed.
    if (!write)
        return result;

    // Records are written past the old counts of this copy; CURRENT itself is not touched.
    result.images = current;
    Image& chdata = result.images.chdata;
    const auto outSats = satelliteTable(chdata);
    const auto outTps = transponderTable(chdata);
    const auto outChannels = channelTable(chdata);

    std::unordered_set<std::uint16_t> satelliteIds;
    for (int s = 0; s < sats.count(); ++s)
        satelliteIds.insert(sats[s].id());
    for (const auto& [from, to] : newSatellites) {
        // The whole record is copied, then its identifier and count are overwritten. A taken
        // identifier is replaced by the smallest free one from 1 up. The count is rebuilt below as
        // the satellite's new transponders are written.
        std::memcpy(outSats[to].data(), otherSats[from].data(), layout::sat::kSize);
        std::uint16_t id = otherSats[from].id();
        if (satelliteIds.contains(id))
            id = freeIdentifier(1, [&](std::uint16_t v) { return satelliteIds.contains(v); });
        satelliteIds.insert(id);
        outSats[to].setId(id);
        outSats[to].setTransponderCount(0);
        result.satellitePositions.push_back(to);
    }
    // The table count is raised only after every new record is written.
    outSats.setCount(satelliteCount);

    std::unordered_set<std::uint32_t> transponderIds;
    for (int t = 0; t < tps.count(); ++t)
        transponderIds.insert(transponderKey(tps[t].satelliteId(), tps[t].id()));
    std::unordered_map<int, int> satelliteOfTransponder;
    // emplace keeps the first step, so each new transponder belongs to the satellite planned for
    // its first channel.
    for (const Step& step : steps)
        satelliteOfTransponder.emplace(step.transponder, step.satellite);
    for (const auto& [from, to] : newTransponders) {
        // Read from outSats so a new satellite's renumbered identifier is used; this is why
        // satellites are written first.
        const auto sat = outSats[satelliteOfTransponder.at(to)];
        std::memcpy(outTps[to].data(), otherTps[from].data(), layout::tp::kSize);
        std::uint16_t id = otherTps[from].id();
        const auto taken = [&](std::uint16_t v) {
            return transponderIds.contains(transponderKey(sat.id(), v));
        };
        // A taken identifier is replaced by one from 0xF000 up within the same satellite. For
        // example, taken 0x0010 becomes 0xF000 if that is free.
        if (taken(id))
            id = freeIdentifier(kFirstNewTransponderId, taken);
        transponderIds.insert(transponderKey(sat.id(), id));
        outTps[to].setSatelliteId(sat.id());
        outTps[to].setId(id);
        // New satellites end up counting only their added transponders, existing ones their stored
        // count plus the added. The planning pass already held this to kSatelliteTransponderLimit.
        sat.setTransponderCount(static_cast<std::uint8_t>(sat.transponderCount() + 1));
        result.transponderPositions.push_back(to);
    }
    outTps.setCount(transponderCount);

    std::unordered_set<std::uint16_t> channelIds;
    int highestId = 0;
    for (int p = 0; p < channels.count(); ++p) {
        channelIds.insert(channels[p].channelId());
        highestId = std::max<int>(highestId, channels[p].channelId());
    }
    // An identifier stays when it is free; the first of two equal ones keeps it.
    std::vector<bool> keepsId(steps.size(), false);
    // All kept identifiers are settled before any renumbering, so a renumbered channel cannot take
    // an identifier another added channel keeps. With a highest identifier of 150 and added
    // identifiers 40 (taken), 200 and 200, the first 200 stays while 40 and the second 200 become
    // 2001 and 2002.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::uint16_t id = otherChannels[steps[i].source].channelId();
        if (channelIds.insert(id).second) {
            keepsId[i] = true;
            highestId = std::max<int>(highestId, id);
        }
    }
    // Positions in OUT per OTHER position, for the user lists.
    std::unordered_map<int, int> addedAt;
    int next = channels.count();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // next starts at the old count, so channels are appended in plan order, which is OTHER's
        // order.
        const auto ch = outChannels[next];
        std::memcpy(ch.data(), otherChannels[step.source].data(), layout::ch::kSize);
        // The satellite and transponder identifiers are rewritten to the CURRENT records, which
        // may differ from OTHER's or may have been renumbered.
        ch.setSatelliteId(outSats[step.satellite].id());
        ch.setTransponderId(outTps[step.transponder].id());
        if (!keepsId[i]) {
            const std::uint16_t id = freeIdentifier(
                static_cast<std::uint32_t>(std::max(highestId + 1, kFirstNewChannelId)),
                [&](std::uint16_t v) { return channelIds.contains(v); });
            ch.setChannelId(id);
            channelIds.insert(id);
            highestId = std::max<int>(highestId, id);
        }
        addedAt.emplace(step.source, next);
        result.positions.push_back(next);
        ++next;
    }
    outChannels.setCount(next);

    if (withLists && !steps.empty()) {
        // OTHER position to OUT position; -1 for channels not added.
        std::vector<int> newPosition(static_cast<std::size_t>(otherChannels.count()), -1);
        for (const auto& [source, position] : addedAt)
            newPosition[static_cast<std::size_t>(source)] = position;
        // A channel listed twice in a part of the other list goes in once.
        std::vector<int> seen(newPosition.size(), 0);
        // The stamp changes per part, so seen never needs clearing: a value equal to the current
        // stamp means the channel is already appended in this part.
        int stamp = 0;
        for (int k = 1; k <= layout::kUserListCount; ++k) {
            for (const auto part : {ListPart::Tv, ListPart::Radio}) {
                ++stamp;
                const auto entries = userList(result.images.chidx, k).part(part);
                // Existing entries stay first, and new ones follow in OTHER's list order.
                std::vector<std::int32_t> now = entries.positions();
                const std::size_t before = now.size();
                for (const std::int32_t p : userList(other.chidx, k).part(part).positions()) {
                    if (!otherChannels.contains(p))
                        continue;
                    const auto at = static_cast<std::size_t>(p);
                    // The kind test matches listMembership's, so the appended entries are the ones
                    // counted in the plan.
                    if (newPosition[at] < 0 || seen[at] == stamp ||
                        outChannels[newPosition[at]].isRadio() != (part == ListPart::Radio))
                        continue;
                    seen[at] = stamp;
                    now.push_back(newPosition[at]);
                }
                // A part gets no new entries unless a channel was appended to it.
                if (now.size() != before)
                    entries.assign(now);
            }
        }
    }
    return result;
}

std::vector<std::string> additionLines(const ChannelAddition& addition, NameCharset defaultSet,
                                       bool everything)
{
    std::vector<std::string> lines;
    const Image& chdata = addition.images.chdata;
    if (everything) {
        const auto sats = satelliteTable(chdata);
        for (const int s : addition.satellitePositions)
            lines.push_back(format("+ satellite %s %s",
                                   shortPositionText(sats[s].position()).c_str(),
                                   decodeText(sats[s].name(), defaultSet).c_str()));
        std::unordered_map<std::uint16_t, std::uint16_t> positionOf;
        for (int s = 0; s < sats.count(); ++s)
            positionOf.emplace(sats[s].id(), sats[s].position());
        const auto tps = transponderTable(chdata);
        for (const int t : addition.transponderPositions)
            lines.push_back(format("+ transponder %s %s",
                                   shortPositionText(positionOf[tps[t].satelliteId()]).c_str(),
                                   transponderRowText(tps[t]).c_str()));
    }
    if (!addition.positions.empty()) {
        // Built over the result's images so the positions read the added channels; skipped when
        // nothing was added.
        const ChannelIndex index(chdata, defaultSet);
        for (const int p : addition.positions)
            lines.push_back("+ " + channelPlaceText(index, p));
    }
    return lines;
}

std::vector<std::string> additionCountLines(const ChannelAddition& addition)
{
    return {format("channels added: %d", addition.channelsAdded),
            format("transponders added: %d", addition.transpondersAdded),
            format("satellites added: %d", addition.satellitesAdded),
            format("user list entries added: %d", addition.listEntriesAdded)};
}

} // namespace tt
