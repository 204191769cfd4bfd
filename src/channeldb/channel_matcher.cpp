/*
 * Pairs the channels of one channel table with those of another. ChannelIndex reads the satellite,
 * transponder and channel records once, and keeps per position a place, a decoded and a folded
 * name, a per-kind number and a content hash. matchChannels buckets REFERENCE positions in hash
 * maps and gives each IN channel the first unused candidate, first in three service rounds and
 * then in two name lookups. pair fills ChannelMatch in both directions, and takeFirst reads its
 * inOf to skip used REFERENCE channels, so each round sees what earlier rounds took.
 */
#include "channeldb/channel_matcher.h"

#include "base/conversions.h"
#include "base/text_search.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <cstdlib>
#include <unordered_map>

namespace tt {

namespace {

// REFERENCE positions sharing a key, in table order, and the first one that may still be
// unused: everything before it is used, so each bucket is walked once over a whole match.
struct Bucket
{
    // Filled by loops over the table in ascending order, so positions are always in table order.
    std::vector<int> positions;
    // Only moves forward; takeFirst advances it past the used prefix before each scan.
    std::size_t firstUnused = 0;
};

// Kind sits at bit 33, polarisation at bit 32, orbital position at bits 16 to 31 and service id at
// bits 0 to 15, so the fields never overlap. Frequency is left out because it is compared with a
// tolerance instead.
std::uint64_t serviceKey(const ChannelPlace& place)
{
    return (std::uint64_t{place.radio} << 33) | (std::uint64_t{place.horizontal} << 32) |
           (std::uint64_t{place.orbitalPosition} << 16) | place.serviceId;
}

std::string nameKey(bool radio, const std::string& folded)
{
    // The kind letter in front keeps a TV and a radio channel of the same folded name in different
    // buckets.
    std::string key(1, radio ? 'R' : 'T');
    return key += folded;
}

std::string namePositionKey(bool radio, std::uint16_t orbitalPosition, const std::string& folded)
{
    std::string key = nameKey(radio, folded);
    // A zero byte ends the name, then the position follows as low byte and high byte; position 192
    // appends 0xC0 then 0x00.
    key += '\0';
    key += static_cast<char>(orbitalPosition & 0xFF);
    key += static_cast<char>(orbitalPosition >> 8);
    return key;
}

// The first unused position of the bucket that `fits`, or -1.
template <typename Fits> int takeFirst(Bucket& bucket, const std::vector<int>& inOf, Fits&& fits)
{
    // A REFERENCE position counts as used once inOf holds an IN partner for it.
    auto used = [&](int r) { return inOf[static_cast<std::size_t>(r)] >= 0; };
    // Skipping the used prefix for good is sound because positions only ever become used, never
    // free again.
    while (bucket.firstUnused < bucket.positions.size() &&
           used(bucket.positions[bucket.firstUnused]))
        ++bucket.firstUnused;
    // Past the prefix, used and unfitting positions are stepped over without moving firstUnused,
    // since a position that fails `fits` may still suit a later IN channel.
    for (std::size_t i = bucket.firstUnused; i < bucket.positions.size(); ++i) {
        const int r = bucket.positions[i];
        if (!used(r) && fits(r))
            return r;
    }
    return -1;
}

std::uint64_t mixIn(std::uint64_t hash, std::uint64_t value)
{
    // Rotates left by 5 bits, folds the value in with XOR, then multiplies by a fixed odd
    // constant; the result depends on the order in which values are mixed.
    hash = ((hash << 5) | (hash >> 59)) ^ value;
    return hash * 0x9E3779B97F4A7C15u;
}

void pair(ChannelMatch& match, int in, int reference, MatchedBy how)
{
    // Both directions are written together so referenceOf and inOf stay inverse of each other.
    match.referenceOf[static_cast<std::size_t>(in)] = reference;
    match.inOf[static_cast<std::size_t>(reference)] = in;
    match.matchedBy[static_cast<std::size_t>(in)] = how;
    // Only Service and Name are ever passed here, so one of the two counters always grows.
    ++(how == MatchedBy::Service ? match.byService : match.byName);
}

} // namespace

// Delegates to the table-only constructor first, so m_content already holds each record's hash
// before list entries are mixed in.
ChannelIndex::ChannelIndex(const ChannelImages& images, NameCharset defaultSet)
    : ChannelIndex(images.chdata, defaultSet)
{
    // Each entry as (list, part, index): a reordering of the table leaves these as they are.
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part).positions();
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const std::int32_t p = entries[e];
                // Entries pointing outside the channel table are skipped rather than indexing past
                // the vectors.
                if (p < 0 || p >= count())
                    continue;
                std::uint64_t& hash = m_content[static_cast<std::size_t>(p)];
                // List number at bit 40, part at bit 32 and entry index below; because mixIn
                // depends on order, the hash follows the walk order of lists 1 upward, TV before
                // radio.
                hash = mixIn(hash, (std::uint64_t{static_cast<std::uint32_t>(k)} << 40) |
                                       (std::uint64_t{part == ListPart::Radio} << 32) | e);
            }
        }
    }
}

// Lookup maps are built first so each channel finds its satellite and transponder without a scan.
ChannelIndex::ChannelIndex(const Image& chdata, NameCharset defaultSet)
{
    const auto sats = satelliteTable(chdata);
    std::unordered_map<std::uint16_t, std::uint16_t> positionOf;
    // emplace keeps the first record when two satellites share an id.
    for (int s = 0; s < sats.count(); ++s)
        positionOf.emplace(sats[s].id(), sats[s].position());

    struct TransponderFacts
    {
        std::uint16_t frequency;
        bool horizontal;
    };
    const auto tps = transponderTable(chdata);
    std::unordered_map<std::uint32_t, TransponderFacts> transponderOf;
    for (int t = 0; t < tps.count(); ++t) {
        const auto tp = tps[t];
        // Keyed by satellite id in the high 16 bits and transponder id in the low 16, since a
        // transponder id alone can repeat across satellites; polarisation 0 is vertical, anything
        // else horizontal.
        transponderOf.emplace((std::uint32_t{tp.satelliteId()} << 16) | tp.id(),
                              TransponderFacts{tp.frequency(), tp.polarisation() != 0});
    }

    const auto channels = channelTable(chdata);
    const auto n = static_cast<std::size_t>(channels.count());
    m_places.resize(n);
    m_names.resize(n);
    m_folded.resize(n);
    m_content.resize(n);
    m_numbers.resize(n);
    int tvNumber = 0;
    int radioNumber = 0;
    for (std::size_t p = 0; p < n; ++p) {
        const auto ch = channels[static_cast<int>(p)];
        ChannelPlace& place = m_places[p];
        place.radio = ch.isRadio();
        place.serviceId = ch.serviceId();
        // Without a satellite record the transponder is never looked up, so hasService implies
        // hasSatellite.
        if (const auto sat = positionOf.find(ch.satelliteId()); sat != positionOf.end()) {
            place.hasSatellite = true;
            place.orbitalPosition = sat->second;
            const auto tp =
                transponderOf.find((std::uint32_t{ch.satelliteId()} << 16) | ch.transponderId());
            if (tp != transponderOf.end()) {
                place.hasService = true;
                place.frequency = tp->second.frequency;
                place.horizontal = tp->second.horizontal;
            }
        }
        m_names[p] = decodeName(ch.name(), defaultSet);
        m_folded[p] = foldCaseTrimmed(m_names[p]);
        // TV and radio are counted apart in table order: TV, radio, TV get 1, 1 and 2.
        m_numbers[p] = place.radio ? ++radioNumber : ++tvNumber;
        std::uint64_t& content = m_content[p];
        // Starts from the decoded name's hash, then mixes in the four PIDs, CAS mask, service type
        // and lock in a fixed order.
        content = std::hash<std::string>{}(m_names[p]);
        for (const std::uint32_t field :
             {std::uint32_t{ch.pmtPid()}, std::uint32_t{ch.videoPid()},
              std::uint32_t{ch.audioPid()}, std::uint32_t{ch.pcrPid()}, ch.casMask(),
              std::uint32_t{ch.serviceType()}, std::uint32_t{ch.lock()}})
            content = mixIn(content, field);
    }
}

std::string ChannelIndex::numberText(int position) const
{
    return format("%s %d", place(position).radio ? "radio" : "TV", number(position));
}

ChannelMatch matchChannels(const ChannelIndex& reference, const ChannelIndex& in)
{
    ChannelMatch match;
    // Every IN and REFERENCE slot starts unmatched at -1.
    match.referenceOf.assign(static_cast<std::size_t>(in.count()), -1);
    match.matchedBy.assign(static_cast<std::size_t>(in.count()), MatchedBy::None);
    match.inOf.assign(static_cast<std::size_t>(reference.count()), -1);

    // Copies of one service: an equal copy first, then one of equal name, then any. The
    // buckets go by a hash; a candidate must be the same service on a frequency near enough
    // and `alike` besides.
    const auto byServiceAnd = [&](auto&& keyOf, auto&& alike) {
        // Rebuilt each round from every REFERENCE channel with a service; ones already used stay
        // in and are skipped by takeFirst.
        std::unordered_map<std::uint64_t, Bucket> buckets;
        buckets.reserve(static_cast<std::size_t>(reference.count()));
        for (int r = 0; r < reference.count(); ++r) {
            if (reference.place(r).hasService)
                buckets[keyOf(reference, r)].positions.push_back(r);
        }
        for (int i = 0; i < in.count(); ++i) {
            const ChannelPlace& place = in.place(i);
            // IN channels without a service, or matched by an earlier round, are left alone.
            if (!place.hasService || match.referenceOf[static_cast<std::size_t>(i)] >= 0)
                continue;
            const auto bucket = buckets.find(keyOf(in, i));
            if (bucket == buckets.end())
                continue;
            const int r = takeFirst(bucket->second, match.inOf, [&](int candidate) {
                const ChannelPlace& other = reference.place(candidate);
                // Bucket keys are hashes, so the full service key is compared again to rule out
                // collisions; the frequency test is inclusive, so 10729 and 10731 still pair.
                return serviceKey(other) == serviceKey(place) &&
                       std::abs(other.frequency - place.frequency) <= kSameFrequencyMhz &&
                       alike(candidate, i);
            });
            if (r >= 0)
                pair(match, i, r, MatchedBy::Service);
        }
    };
    // Round one: same service and same content hash, so an exact copy pairs with its own record.
    byServiceAnd([](const ChannelIndex& index,
                    int p) { return mixIn(serviceKey(index.place(p)), index.contentHash(p)); },
                 [&](int r, int i) { return reference.contentHash(r) == in.contentHash(i); });
    // Round two: same service and the same display name, compared exactly rather than folded.
    byServiceAnd(
        [](const ChannelIndex& index, int p) {
            return mixIn(serviceKey(index.place(p)), std::hash<std::string>{}(index.name(p)));
        },
        [&](int r, int i) { return reference.name(r) == in.name(i); });
    // Round three: same service alone, taken in table order.
    byServiceAnd([](const ChannelIndex& index, int p) { return serviceKey(index.place(p)); },
                 [](int, int) { return true; });

    // Names, once over all unused REFERENCE channels and once per orbital position.
    std::unordered_map<std::string, Bucket> byName;
    std::unordered_map<std::string, Bucket> byNameAndPosition;
    // Only REFERENCE channels still unused after the service rounds enter the name buckets.
    for (int r = 0; r < reference.count(); ++r) {
        if (match.inOf[static_cast<std::size_t>(r)] >= 0)
            continue;
        const ChannelPlace& place = reference.place(r);
        byName[nameKey(place.radio, reference.foldedName(r))].positions.push_back(r);
        // A channel with no satellite can only be found through the name-only bucket.
        if (place.hasSatellite) {
            byNameAndPosition[namePositionKey(place.radio, place.orbitalPosition,
                                              reference.foldedName(r))]
                .positions.push_back(r);
        }
    }
    const auto any = [](int) { return true; };
    for (int i = 0; i < in.count(); ++i) {
        if (match.referenceOf[static_cast<std::size_t>(i)] >= 0)
            continue;
        const ChannelPlace& place = in.place(i);
        int r = -1;
        // The same-position bucket goes first; a missing or exhausted one falls back to the
        // name-only bucket.
        if (place.hasSatellite) {
            const auto bucket = byNameAndPosition.find(
                namePositionKey(place.radio, place.orbitalPosition, in.foldedName(i)));
            if (bucket != byNameAndPosition.end())
                r = takeFirst(bucket->second, match.inOf, any);
        }
        if (r < 0) {
            const auto bucket = byName.find(nameKey(place.radio, in.foldedName(i)));
            if (bucket != byName.end())
                r = takeFirst(bucket->second, match.inOf, any);
        }
        if (r >= 0)
            pair(match, i, r, MatchedBy::Name);
    }
    return match;
}

std::string shortPositionText(std::uint16_t orbitalPosition)
{
    // Stored in tenths of a degree: 192 gives 19.2E, while 3550 gives 355.0, above 180, so 5.0W;
    // exactly 1800 stays 180.0E.
    const double x = orbitalPosition * 0.1;
    if (x > 180)
        return format("%.1fW", 360 - x);
    return format("%.1fE", x);
}

std::string channelPlaceText(const ChannelIndex& index, int position)
{
    const ChannelPlace& place = index.place(position);
    const std::string satellite =
        place.hasSatellite ? shortPositionText(place.orbitalPosition) : std::string("?");
    const std::string transponder =
        place.hasService ? format("%u/%s", place.frequency, place.horizontal ? "H" : "V")
                         : std::string("?");
    return format("%s (%s %s sid %u)", index.name(position).c_str(), satellite.c_str(),
                  transponder.c_str(), place.serviceId);
}

} // namespace tt
