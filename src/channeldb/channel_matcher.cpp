#include "channeldb/channel_matcher.h"

#include "base/conversions.h"
#include "base/text_search.h"
#include "channeldb/record_table.h"

#include <cstdlib>
#include <unordered_map>

namespace tt {

namespace {

// REFERENCE positions sharing a key, in table order, and the first one that may still be
// unused: everything before it is used, so each bucket is walked once over a whole match.
struct Bucket
{
    std::vector<int> positions;
    std::size_t firstUnused = 0;
};

std::uint64_t serviceKey(const ChannelPlace& place)
{
    return (std::uint64_t{place.radio} << 33) | (std::uint64_t{place.horizontal} << 32) |
           (std::uint64_t{place.orbitalPosition} << 16) | place.serviceId;
}

std::string nameKey(bool radio, const std::string& folded)
{
    std::string key(1, radio ? 'R' : 'T');
    return key += folded;
}

std::string namePositionKey(bool radio, std::uint16_t orbitalPosition, const std::string& folded)
{
    std::string key = nameKey(radio, folded);
    key += '\0';
    key += static_cast<char>(orbitalPosition & 0xFF);
    key += static_cast<char>(orbitalPosition >> 8);
    return key;
}

// The first unused position of the bucket that `fits`, or -1.
template <typename Fits> int takeFirst(Bucket& bucket, const std::vector<int>& inOf, Fits&& fits)
{
    auto used = [&](int r) { return inOf[static_cast<std::size_t>(r)] >= 0; };
    while (bucket.firstUnused < bucket.positions.size() &&
           used(bucket.positions[bucket.firstUnused]))
        ++bucket.firstUnused;
    for (std::size_t i = bucket.firstUnused; i < bucket.positions.size(); ++i) {
        const int r = bucket.positions[i];
        if (!used(r) && fits(r))
            return r;
    }
    return -1;
}

void pair(ChannelMatch& match, int in, int reference, MatchedBy how)
{
    match.referenceOf[static_cast<std::size_t>(in)] = reference;
    match.inOf[static_cast<std::size_t>(reference)] = in;
    match.matchedBy[static_cast<std::size_t>(in)] = how;
    ++(how == MatchedBy::Service ? match.byService : match.byName);
}

} // namespace

ChannelIndex::ChannelIndex(const Image& chdata, NameCharset defaultSet)
{
    const auto sats = satelliteTable(chdata);
    std::unordered_map<std::uint16_t, std::uint16_t> positionOf;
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
        transponderOf.emplace((std::uint32_t{tp.satelliteId()} << 16) | tp.id(),
                              TransponderFacts{tp.frequency(), tp.polarisation() != 0});
    }

    const auto channels = channelTable(chdata);
    const auto n = static_cast<std::size_t>(channels.count());
    m_places.resize(n);
    m_names.resize(n);
    m_folded.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
        const auto ch = channels[static_cast<int>(p)];
        ChannelPlace& place = m_places[p];
        place.radio = ch.isRadio();
        place.serviceId = ch.serviceId();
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
    }
}

ChannelMatch matchChannels(const ChannelIndex& reference, const ChannelIndex& in)
{
    ChannelMatch match;
    match.referenceOf.assign(static_cast<std::size_t>(in.count()), -1);
    match.matchedBy.assign(static_cast<std::size_t>(in.count()), MatchedBy::None);
    match.inOf.assign(static_cast<std::size_t>(reference.count()), -1);

    std::unordered_map<std::uint64_t, Bucket> byService;
    byService.reserve(static_cast<std::size_t>(reference.count()));
    for (int r = 0; r < reference.count(); ++r) {
        if (reference.place(r).hasService)
            byService[serviceKey(reference.place(r))].positions.push_back(r);
    }
    for (int i = 0; i < in.count(); ++i) {
        const ChannelPlace& place = in.place(i);
        if (!place.hasService)
            continue;
        const auto bucket = byService.find(serviceKey(place));
        if (bucket == byService.end())
            continue;
        const int r = takeFirst(bucket->second, match.inOf, [&](int candidate) {
            return std::abs(reference.place(candidate).frequency - place.frequency) <=
                   kSameFrequencyMhz;
        });
        if (r >= 0)
            pair(match, i, r, MatchedBy::Service);
    }

    // Names, once over all unused REFERENCE channels and once per orbital position.
    std::unordered_map<std::string, Bucket> byName;
    std::unordered_map<std::string, Bucket> byNameAndPosition;
    for (int r = 0; r < reference.count(); ++r) {
        if (match.inOf[static_cast<std::size_t>(r)] >= 0)
            continue;
        const ChannelPlace& place = reference.place(r);
        byName[nameKey(place.radio, reference.foldedName(r))].positions.push_back(r);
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
