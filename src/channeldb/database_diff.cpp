/*
 * Compares two channel databases, A and B, and records the differences as counts and, when
 * keepLines is set, as change entries. diffDatabases runs compareChannels, compareTransponders and
 * compareSatellites in that order on one shared DatabaseDiff, then turns each entry into an
 * English line. Channels are paired by matchChannels over a ChannelIndex of each side, and moves
 * are counted by a longest strictly increasing subsequence taken separately for TV and radio.
 * Transponders pair first by equal frequency, then by the nearest one, and an augmenting-path pass
 * then adds as many pairs as it can; satellites pair by orbital position. The diffReport,
 * diffCountLines and changesText overloads wrap these counts and changes into a DiffReport.
 */
#include "channeldb/database_diff.h"

#include "base/conversions.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace tt {

namespace {

// Indexes into `values` of one longest strictly increasing subsequence, in order.
std::vector<std::size_t> increasingRun(const std::vector<int>& values)
{
    // Patience sorting: the values at the indexes in tails rise strictly, and lower_bound finds
    // the first tail whose value is not below values[i]. An equal value therefore replaces that
    // tail instead of extending the run, which keeps the run strict. Example {3,1,2}: tails
    // becomes [0], then [1], then [1,2] with previous[2]=1, so the run is the indexes {1,2}.
    std::vector<std::size_t> tails; // tails[k]: index ending the best run of length k + 1
    // previous[i] links index i to the index before it in its best run; SIZE_MAX marks the start
    // of a run.
    std::vector<std::size_t> previous(values.size(), SIZE_MAX);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](std::size_t t, int v) { return values[t] < v; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<std::size_t> run;
    // Walks back from the end of the longest run and then reverses the result; an empty input
    // gives an empty run.
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i])
        run.push_back(i);
    std::reverse(run.begin(), run.end());
    return run;
}

// The same satellite position, and transponder within kSameFrequencyMhz, or both missing.
bool samePlace(const ChannelPlace& a, const ChannelPlace& b)
{
    // A place with a satellite or transponder never equals one without it, so a lost parent counts
    // as a change of place.
    if (a.hasSatellite != b.hasSatellite || a.hasService != b.hasService)
        return false;
    if (a.hasSatellite && a.orbitalPosition != b.orbitalPosition)
        return false;
    // The frequency is compared only when both sides have a transponder, and the limit is
    // inclusive: a gap of exactly kSameFrequencyMhz still counts as the same place.
    return !a.hasService || (a.horizontal == b.horizontal &&
                             std::abs(a.frequency - b.frequency) <= kSameFrequencyMhz);
}

// "19.2E" and "10729/V"; "?" for a missing satellite or transponder.
std::pair<std::string, std::string> placeParts(const ChannelPlace& place)
{
    return {place.hasSatellite ? shortPositionText(place.orbitalPosition) : std::string("?"),
            place.hasService ? format("%u/%s", place.frequency, place.horizontal ? "H" : "V")
                             : std::string("?")};
}

// A channel added or removed: its name, place and service id, as channelPlaceText has them.
std::vector<std::string> channelValues(const ChannelIndex& index, int position)
{
    // The values come in the order name, satellite, transponder, service id, which is the order
    // channelPlaceText uses.
    const ChannelPlace& place = index.place(position);
    auto [satellite, transponder] = placeParts(place);
    return {index.name(position), std::move(satellite), std::move(transponder),
            format("%u", place.serviceId)};
}

// Callers ask keepLines first: the values cost more than the counts.
void add(DatabaseDiff& diff, DiffChangeKind kind, std::vector<std::string> values,
         std::vector<DiffReason> reasons = {})
{
    diff.changes.push_back({kind, std::move(values), std::move(reasons)});
}

// inOf maps each A position to its B partner and referenceOf maps B to A, with a negative value
// for none. The entries come as removed, added, moved, then renamed and changed, then user lists.
void compareChannels(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet,
                     DatabaseDiff& diff)
{
    const ChannelIndex ia(a, defaultSet);
    const ChannelIndex ib(b, defaultSet);
    const ChannelMatch match = matchChannels(ia, ib);

    for (int r = 0; r < ia.count(); ++r) {
        if (match.inOf[static_cast<std::size_t>(r)] < 0) {
            ++diff.channelsRemoved;
            if (diff.keepLines)
                add(diff, DiffChangeKind::ChannelRemoved, channelValues(ia, r));
        }
    }
    for (int i = 0; i < ib.count(); ++i) {
        if (match.referenceOf[static_cast<std::size_t>(i)] < 0) {
            ++diff.channelsAdded;
            if (diff.keepLines)
                add(diff, DiffChangeKind::ChannelAdded, channelValues(ib, i));
        }
    }

    // Matched channels in A's order. The main window numbers TV and radio apart, so each
    // kind keeps its longest run in B's order; the others moved.
    std::vector<int> fromA, toB;
    // fromA and toB are parallel lists of the matched pairs, in A's order, so the values in toB
    // show B's order.
    for (int r = 0; r < ia.count(); ++r) {
        const int i = match.inOf[static_cast<std::size_t>(r)];
        if (i >= 0) {
            fromA.push_back(r);
            toB.push_back(i);
        }
    }
    std::vector<bool> stays(toB.size(), false);
    // Example: A's TV channels map to B positions {0,2,1}. increasingRun returns the indexes {0,2}
    // (values 0 and 1), so only the channel now at B position 2 counts as moved.
    for (const bool radio : {false, true}) {
        std::vector<std::size_t> ofKind;
        std::vector<int> order;
        for (std::size_t k = 0; k < toB.size(); ++k) {
            if (ia.place(fromA[k]).radio == radio) {
                ofKind.push_back(k);
                order.push_back(toB[k]);
            }
        }
        for (const std::size_t run : increasingRun(order))
            stays[ofKind[run]] = true;
    }
    for (std::size_t k = 0; k < toB.size(); ++k) {
        if (!stays[k]) {
            ++diff.channelsMoved;
            // A move line gives B's name and the main-window number on each side.
            if (diff.keepLines)
                add(diff,
                    ia.place(fromA[k]).radio ? DiffChangeKind::RadioChannelMoved
                                             : DiffChangeKind::TvChannelMoved,
                    {ib.name(toB[k]), format("%d", ia.number(fromA[k])),
                     format("%d", ib.number(toB[k]))});
        }
    }

    const auto tableA = channelTable(a.chdata);
    const auto tableB = channelTable(b.chdata);
    for (std::size_t k = 0; k < toB.size(); ++k) {
        const auto ca = tableA[fromA[k]];
        const auto cb = tableB[toB[k]];
        const std::string& name = ib.name(toB[k]);
        // A rename is counted apart from channelsChanged, so a channel that is only renamed does
        // not raise channelsChanged.
        if (ia.name(fromA[k]) != name) {
            ++diff.channelsRenamed;
            if (diff.keepLines)
                add(diff, DiffChangeKind::ChannelRenamed, {ia.name(fromA[k]), name});
        }
        // Each differing field gets its own entry, but the channel adds at most one to
        // channelsChanged.
        const std::pair<DiffChangeKind, std::pair<unsigned, unsigned>> fields[] = {
            {DiffChangeKind::ChannelServiceId, {ca.serviceId(), cb.serviceId()}},
            {DiffChangeKind::ChannelPmtPid, {ca.pmtPid(), cb.pmtPid()}},
            {DiffChangeKind::ChannelVideoPid, {ca.videoPid(), cb.videoPid()}},
            {DiffChangeKind::ChannelAudioPid, {ca.audioPid(), cb.audioPid()}},
            {DiffChangeKind::ChannelPcrPid, {ca.pcrPid(), cb.pcrPid()}},
            {DiffChangeKind::ChannelCasMask, {ca.casMask(), cb.casMask()}},
            {DiffChangeKind::ChannelServiceType, {ca.serviceType(), cb.serviceType()}},
            {DiffChangeKind::ChannelLock, {ca.lock(), cb.lock()}}};
        bool changed = false;
        for (const auto& [field, values] : fields) {
            if (values.first != values.second) {
                changed = true;
                if (diff.keepLines)
                    add(diff, field,
                        {name, format("%u", values.first), format("%u", values.second)});
            }
        }
        // Matched by name, a channel may point at another transponder or satellite now; a
        // retuned transponder is its own change.
        const ChannelPlace& pa = ia.place(fromA[k]);
        const ChannelPlace& pb = ib.place(toB[k]);
        // Different record ids alone are not a change: if both records point at places samePlace
        // treats as equal, nothing is reported.
        const bool otherRecord =
            ca.satelliteId() != cb.satelliteId() || ca.transponderId() != cb.transponderId();
        if (otherRecord && !samePlace(pa, pb)) {
            changed = true;
            if (diff.keepLines) {
                auto [satelliteA, transponderA] = placeParts(pa);
                auto [satelliteB, transponderB] = placeParts(pb);
                add(diff, DiffChangeKind::ChannelTransponder,
                    {name, std::move(satelliteA), std::move(transponderA), std::move(satelliteB),
                     std::move(transponderB)});
            }
        }
        diff.channelsChanged += changed ? 1 : 0;
    }

    // User lists: each A entry taken to its partner in B must give B's part exactly.
    constexpr std::int32_t kNoPartner = INT_MIN;
    // Every user list, numbered from 1, is compared, even when neither database uses it.
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        std::vector<DiffReason> reasons;
        // The labels are compared after decoding with defaultSet.
        const std::string labelA = decodeText(userListLabel(a.menudata, k), defaultSet);
        const std::string labelB = decodeText(userListLabel(b.menudata, k), defaultSet);
        if (labelA != labelB)
            reasons.push_back({DiffReasonKind::Name, {labelA, labelB}});
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            // An entry with no channel behind it stays what it is, so the same damaged
            // list on both sides is no change.
            using Entry = std::pair<bool, std::int32_t>;
            std::vector<Entry> mapped;
            // A valid A entry becomes its B partner. One whose channel has no partner becomes
            // kNoPartner with the flag true, and no B entry can equal that, because valid B
            // entries are never negative. A list that still holds a removed channel therefore
            // always changes.
            for (const std::int32_t p : userList(a.chidx, k).part(part).positions()) {
                if (p < 0 || p >= ia.count()) {
                    mapped.emplace_back(false, p);
                    continue;
                }
                const int partner = match.inOf[static_cast<std::size_t>(p)];
                mapped.emplace_back(true, partner >= 0 ? partner : kNoPartner);
            }
            std::vector<Entry> inB;
            for (const std::int32_t p : userList(b.chidx, k).part(part).positions())
                inB.emplace_back(p >= 0 && p < ib.count(), p);
            // Vector equality checks order as well as length, so reordering a part counts as a
            // change even though the reason only shows the two sizes.
            if (mapped != inB) {
                reasons.push_back(
                    {part == ListPart::Tv ? DiffReasonKind::TvPart : DiffReasonKind::RadioPart,
                     {format("%zu", mapped.size()), format("%zu", inB.size())}});
            }
        }
        if (!reasons.empty()) {
            ++diff.userListsChanged;
            if (diff.keepLines)
                add(diff, DiffChangeKind::UserListChanged, {format("%d", k)}, std::move(reasons));
        }
    }
}

// Where a transponder is: its satellite's orbital position, or, for one whose satellite
// is missing, the satellite identifier it carries, so such a transponder still matches
// its copy in the other database.
struct TransponderKey
{
    bool known = false;
    std::uint16_t orbitalPosition = 0;
    bool horizontal = false;
    std::uint16_t satelliteId = 0;

    // known comes first in the tuple, so a real orbital position never collides with an orphan's
    // satellite id of the same number.
    std::tuple<bool, std::uint16_t, bool> place() const
    {
        return {known, known ? orbitalPosition : satelliteId, horizontal};
    }
};

// emplace keeps the first satellite when two share an id, so a transponder takes the position of
// the first one in table order.
std::vector<TransponderKey> transponderKeys(const Image& chdata)
{
    const auto sats = satelliteTable(chdata);
    std::unordered_map<std::uint16_t, std::uint16_t> positionOf;
    for (int s = 0; s < sats.count(); ++s)
        positionOf.emplace(sats[s].id(), sats[s].position());
    const auto tps = transponderTable(chdata);
    std::vector<TransponderKey> keys(static_cast<std::size_t>(tps.count()));
    for (int t = 0; t < tps.count(); ++t) {
        const auto found = positionOf.find(tps[t].satelliteId());
        const bool known = found != positionOf.end();
        // Any nonzero polarisation counts as horizontal in the key.
        keys[static_cast<std::size_t>(t)] = {known, known ? found->second : std::uint16_t{0},
                                             tps[t].polarisation() != 0, tps[t].satelliteId()};
    }
    return keys;
}

std::string keyPositionText(const TransponderKey& key)
{
    return key.known ? shortPositionText(key.orbitalPosition) : std::string("?");
}

// "19.2E", "10729/22000/V": a transponder added or removed.
std::vector<std::string> transponderValues(const TransponderKey& key, ConstTransponder tp)
{
    return {keyPositionText(key), transponderRowText(tp)};
}

// A code as its text, or as its number when the table has no text for it.
std::string codeText(std::string text, unsigned code)
{
    // Example: a FEC code that fecText has no text for, such as 9, shows as "9".
    return text.empty() ? format("%u", code) : text;
}

// The four fields of a pair are compared one by one; each difference is its own entry, while the
// transponder adds at most one to transpondersChanged.
void compareTransponderFields(const TransponderKey& key, ConstTransponder ta, ConstTransponder tb,
                              DatabaseDiff& diff)
{
    struct Field
    {
        DiffChangeKind kind;
        unsigned a, b;
        // A plain function pointer, which the captureless lambdas below convert to.
        std::string (*text)(unsigned);
    };
    const auto number = [](unsigned v) { return format("%u", v); };
    const auto fec = [](unsigned v) { return codeText(fecText(static_cast<std::uint8_t>(v)), v); };
    const auto pilot = [](unsigned v) {
        return codeText(pilotText(static_cast<std::uint8_t>(v)), v);
    };
    // Frequency is one of the fields, so a pair matched across a retune within kSameFrequencyMhz
    // shows as a frequency change.
    const Field fields[] = {
        {DiffChangeKind::TransponderFrequency, ta.frequency(), tb.frequency(), number},
        {DiffChangeKind::TransponderSymbolRate, ta.symbolRate(), tb.symbolRate(), number},
        {DiffChangeKind::TransponderFec, ta.fec(), tb.fec(), fec},
        {DiffChangeKind::TransponderPilot, ta.pilot(), tb.pilot(), pilot}};
    bool changed = false;
    for (const Field& field : fields) {
        if (field.a == field.b)
            continue;
        changed = true;
        // The transponder as its satellite and its frequency in A: "19.2E", "11051/V".
        if (diff.keepLines)
            add(diff, field.kind,
                {keyPositionText(key),
                 format("%u/%s", ta.frequency(), polarisationText(ta.polarisation()).c_str()),
                 field.text(field.a), field.text(field.b)});
    }
    diff.transpondersChanged += changed ? 1 : 0;
}

// Transponders pair within kSameFrequencyMhz of each other (inclusive) at the same place:
// an equal frequency first, so a transponder that stayed never pairs with a neighbour that
// was retuned next to it, then the nearest (the first in A's order of equally near ones).
void compareTransponders(const Image& a, const Image& b, DatabaseDiff& diff)
{
    const auto keysA = transponderKeys(a);
    const auto keysB = transponderKeys(b);
    const auto tpsA = transponderTable(a);
    const auto tpsB = transponderTable(b);
    // Buckets A's transponders by place. Each bucket is in ascending A index, which is what makes
    // ties go to the first in A's order.
    std::map<std::tuple<bool, std::uint16_t, bool>, std::vector<int>> byPlace;
    for (int t = 0; t < tpsA.count(); ++t)
        byPlace[keysA[static_cast<std::size_t>(t)].place()].push_back(t);
    std::vector<bool> usedA(static_cast<std::size_t>(tpsA.count()), false);
    std::vector<int> partnerOfB(static_cast<std::size_t>(tpsB.count()), -1);
    // Pass 0 pairs only equal frequencies; pass kSameFrequencyMhz pairs those still free with the
    // nearest. bestDistance starts at farthest + 1 and a later candidate must be strictly nearer,
    // so among equally near ones the first in the bucket wins.
    for (const int farthest : {0, kSameFrequencyMhz}) {
        for (int t = 0; t < tpsB.count(); ++t) {
            if (partnerOfB[static_cast<std::size_t>(t)] >= 0)
                continue;
            const auto bucket = byPlace.find(keysB[static_cast<std::size_t>(t)].place());
            if (bucket == byPlace.end())
                continue;
            int best = -1;
            int bestDistance = farthest + 1;
            for (const int candidate : bucket->second) {
                const int distance = std::abs(tpsA[candidate].frequency() - tpsB[t].frequency());
                if (!usedA[static_cast<std::size_t>(candidate)] && distance < bestDistance) {
                    best = candidate;
                    bestDistance = distance;
                }
            }
            if (best >= 0) {
                usedA[static_cast<std::size_t>(best)] = true;
                partnerOfB[static_cast<std::size_t>(t)] = best;
            }
        }
    }
    // Nearest first can leave one unpaired that another pairing keeps (10728 and 10731 both
    // retuned by 2 MHz): along an augmenting path the pairs of unequal frequencies give way,
    // so as many as possible pair.
    std::vector<int> partnerOfA(static_cast<std::size_t>(tpsA.count()), -1);
    // partnerOfA is the reverse of partnerOfB; augment needs both to move pairs.
    for (int t = 0; t < tpsB.count(); ++t) {
        if (const int p = partnerOfB[static_cast<std::size_t>(t)]; p >= 0)
            partnerOfA[static_cast<std::size_t>(p)] = t;
    }
    std::vector<bool> seen(static_cast<std::size_t>(tpsA.count()), false);
    // A depth-first search for an augmenting path. A candidate is skipped if this search has
    // already visited it, if it is too far away, or if it holds an equal-frequency partner, so
    // exact pairs never move. Otherwise its holder is rehomed through the same bucket, which is
    // valid because the holder has the same place. It returns true once t has a partner.
    const auto augment = [&](const auto& self, int t, const std::vector<int>& bucket) -> bool {
        for (const int candidate : bucket) {
            const int holder = partnerOfA[static_cast<std::size_t>(candidate)];
            if (seen[static_cast<std::size_t>(candidate)] ||
                std::abs(tpsA[candidate].frequency() - tpsB[t].frequency()) > kSameFrequencyMhz ||
                (holder >= 0 && tpsA[candidate].frequency() == tpsB[holder].frequency()))
                continue;
            seen[static_cast<std::size_t>(candidate)] = true;
            if (holder < 0 || self(self, holder, bucket)) {
                partnerOfA[static_cast<std::size_t>(candidate)] = t;
                partnerOfB[static_cast<std::size_t>(t)] = candidate;
                return true;
            }
        }
        return false;
    };
    // Example, with kSameFrequencyMhz between 2 and 4: A holds {10728, 10731} and B holds {10730,
    // 10733}. The greedy pass pairs 10730 with 10731 and leaves 10733 alone. Augmenting then moves
    // 10730 to 10728 and pairs 10733 with 10731.
    for (int t = 0; t < tpsB.count(); ++t) {
        const auto bucket = byPlace.find(keysB[static_cast<std::size_t>(t)].place());
        if (partnerOfB[static_cast<std::size_t>(t)] >= 0 || bucket == byPlace.end())
            continue;
        // Visited marks last for one search only, so they are cleared for each unpaired B
        // transponder.
        std::fill(seen.begin(), seen.end(), false);
        augment(augment, t, bucket->second);
    }
    // usedA is rebuilt from the final pairing, because augmentation pairs A transponders that the
    // greedy passes left free.
    for (int t = 0; t < tpsA.count(); ++t)
        usedA[static_cast<std::size_t>(t)] = partnerOfA[static_cast<std::size_t>(t)] >= 0;
    for (int t = 0; t < tpsB.count(); ++t) {
        const auto& key = keysB[static_cast<std::size_t>(t)];
        const int partner = partnerOfB[static_cast<std::size_t>(t)];
        if (partner >= 0) {
            // A paired transponder is labelled with B's key and compared field by field.
            compareTransponderFields(key, tpsA[partner], tpsB[t], diff);
            continue;
        }
        ++diff.transpondersAdded;
        if (diff.keepLines)
            add(diff, DiffChangeKind::TransponderAdded, transponderValues(key, tpsB[t]));
    }
    for (int t = 0; t < tpsA.count(); ++t) {
        if (!usedA[static_cast<std::size_t>(t)]) {
            ++diff.transpondersRemoved;
            if (diff.keepLines)
                add(diff, DiffChangeKind::TransponderRemoved,
                    transponderValues(keysA[static_cast<std::size_t>(t)], tpsA[t]));
        }
    }
}

// Each B satellite, in B's order, takes the first unused A satellite at the same orbital position,
// so two satellites at one position pair in table order. Unpaired ones on either side add to
// satellitesAddedOrRemoved, with added entries before removed ones.
void compareSatellites(const Image& a, const Image& b, NameCharset defaultSet, DatabaseDiff& diff)
{
    const auto satsA = satelliteTable(a);
    const auto satsB = satelliteTable(b);
    std::vector<bool> usedA(static_cast<std::size_t>(satsA.count()), false);
    for (int s = 0; s < satsB.count(); ++s) {
        const auto sb = satsB[s];
        int match = -1;
        for (int r = 0; r < satsA.count() && match < 0; ++r) {
            if (!usedA[static_cast<std::size_t>(r)] && satsA[r].position() == sb.position())
                match = r;
        }
        const std::string nameB = decodeText(sb.name(), defaultSet);
        if (match < 0) {
            ++diff.satellitesAddedOrRemoved;
            if (diff.keepLines)
                add(diff, DiffChangeKind::SatelliteAdded,
                    {nameB, shortPositionText(sb.position())});
            continue;
        }
        usedA[static_cast<std::size_t>(match)] = true;
        const auto sa = satsA[match];
        const std::string nameA = decodeText(sa.name(), defaultSet);
        std::vector<DiffReason> reasons;
        if (nameA != nameB)
            reasons.push_back({DiffReasonKind::Name, {nameA, nameB}});
        // Type, both LOFs and power make one LNB reason showing the full setting on each side.
        if (sa.lnbType() != sb.lnbType() || sa.lof1() != sb.lof1() || sa.lof2() != sb.lof2() ||
            sa.lnbPower() != sb.lnbPower())
            reasons.push_back(
                {DiffReasonKind::Lnb,
                 {lnbText(sa.lnbType(), sa.lof1(), sa.lof2()), lnbPowerText(sa.lnbPower()),
                  lnbText(sb.lnbType(), sb.lof1(), sb.lof2()), lnbPowerText(sb.lnbPower())}});
        if (sa.tone() != sb.tone())
            reasons.push_back({DiffReasonKind::Tone, {toneText(sa.tone()), toneText(sb.tone())}});
        if (sa.diseqc() != sb.diseqc() || sa.diseqc11() != sb.diseqc11())
            reasons.push_back({DiffReasonKind::Diseqc,
                               {diseqcText(sa.diseqc()), diseqc11Text(sa.diseqc11()),
                                diseqcText(sb.diseqc()), diseqc11Text(sb.diseqc11())}});
        if (sa.motorPosition() != sb.motorPosition())
            reasons.push_back(
                {DiffReasonKind::Motor,
                 {format("%u", sa.motorPosition()), format("%u", sb.motorPosition())}});
        // A satellite adds at most one to satellitesChanged, however many reasons it has.
        if (!reasons.empty()) {
            ++diff.satellitesChanged;
            if (diff.keepLines)
                add(diff, DiffChangeKind::SatelliteChanged,
                    {nameB, shortPositionText(sb.position())}, std::move(reasons));
        }
    }
    for (int r = 0; r < satsA.count(); ++r) {
        if (usedA[static_cast<std::size_t>(r)])
            continue;
        ++diff.satellitesAddedOrRemoved;
        if (diff.keepLines)
            add(diff, DiffChangeKind::SatelliteRemoved,
                {decodeText(satsA[r].name(), defaultSet), shortPositionText(satsA[r].position())});
    }
}

// satellitesAddedOrRemoved is left out of the counts, yet empty() includes it. A diff that only
// adds or removes satellites therefore gives all-zero counts with empty false.
DiffReport countsReport(const DatabaseDiff& diff)
{
    DiffReport report;
    report.counts = {diff.channelsAdded,       diff.channelsRemoved,     diff.channelsMoved,
                     diff.channelsRenamed,     diff.channelsChanged,     diff.transpondersAdded,
                     diff.transpondersRemoved, diff.transpondersChanged, diff.satellitesChanged,
                     diff.userListsChanged};
    report.empty = diff.empty();
    return report;
}

} // namespace

std::size_t longestIncreasingRun(const std::vector<int>& values)
{
    return increasingRun(values).size();
}

bool DatabaseDiff::empty() const
{
    return channelsAdded == 0 && channelsRemoved == 0 && channelsMoved == 0 &&
           channelsRenamed == 0 && channelsChanged == 0 && transpondersAdded == 0 &&
           transpondersRemoved == 0 && transpondersChanged == 0 && satellitesChanged == 0 &&
           userListsChanged == 0 && satellitesAddedOrRemoved == 0;
}

// The order of the three calls fixes the order of the entries and lines. With withLines false,
// changes and lines stay empty and only the counts are filled.
DatabaseDiff diffDatabases(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet,
                           bool withLines)
{
    DatabaseDiff diff;
    diff.keepLines = withLines;
    compareChannels(a, b, defaultSet, diff);
    compareTransponders(a.chdata, b.chdata, diff);
    compareSatellites(a.chdata, b.chdata, defaultSet, diff);
    for (const DiffChange& change : diff.changes)
        diff.lines.push_back(diffChangeLine(change));
    return diff;
}

// Copies the changes, because the diff is borrowed; the overload below builds its own diff and
// moves them instead.
DiffReport diffReport(const DatabaseDiff& diff)
{
    DiffReport report = countsReport(diff);
    report.changes = diff.changes;
    return report;
}

DiffReport diffReport(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet)
{
    DatabaseDiff diff = diffDatabases(a, b, defaultSet);
    DiffReport report = countsReport(diff);
    report.changes = std::move(diff.changes);
    return report;
}

// Builds the count lines from the same counts as the report, so both show the same numbers.
std::vector<std::string> diffCountLines(const DatabaseDiff& diff)
{
    return diffCountLines(countsReport(diff));
}

// Lists every change, because diffReport builds its diff with lines on.
std::string changesText(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet)
{
    return changesText(diffReport(a, b, defaultSet));
}

} // namespace tt
