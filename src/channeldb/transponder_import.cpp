/*
 * Merges a parsed satellites.xml into result.chdata, which starts as the given image, and reports
 * every decision. Each file satellite is matched by orbital position to database satellites. Each
 * of its transponders is converted and then matched against that satellite's candidates (table
 * transponders plus the additions made so far) by polarisation and nearest frequency, ending as
 * Unchanged, Changed, Added or Skipped. Candidates remember which update took them, so a later
 * file transponder can make an earlier one give way. Room is checked after all decisions and
 * before any write, and the table transponders that no file transponder took are listed last.
 */
#include "channeldb/transponder_import.h"

#include "base/conversions.h"
#include "base/translatable.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/lnb_range.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/value_codes.h"

#include <cstdlib>
#include <unordered_map>

namespace tt {

namespace {

constexpr int kFullCircle = 3600;

// A circular distance in the same units as the positions: 3590 and 10 are 20 apart, not 3580.
int positionDistance(int a, int b)
{
    const int d = std::abs(a - b) % kFullCircle;
    return std::min(d, kFullCircle - d);
}

// A transponder a file transponder may match: one of the table, or one the merge adds.
struct Candidate
{
    int existing = -1; // table position, or -1 for an addition
    TransponderValues values;
    // Set once a file transponder has matched the candidate, or when it is an addition; a taken
    // candidate is matched again only through giveWay.
    bool taken = false;
    int holder = -1;            // the update (index) of the file transponder that took it
    ConvertedTransponder given; // what that file transponder gives
};

bool horizontal(std::uint8_t polarisation)
{
    // A stored polarisation of 0 is V and any other value is H, the same rule the export uses.
    return polarisation != 0;
}

TransponderValues valuesOf(ConstTransponder tp)
{
    return {tp.frequency(), tp.symbolRate(), tp.fec(), tp.polarisation(), tp.pilot()};
}

// The nearest candidate of the polarisation within kSameFrequencyMhz; of several equally
// near, the first not yet taken. nullptr when there is none; *allTaken tells whether the
// nearest ones were all taken by earlier file transponders.
Candidate* nearest(std::vector<Candidate>& candidates, const TransponderValues& wanted,
                   bool& allTaken)
{
    // bestDistance starts past the limit, so the first candidate in range always sets best before
    // the tie test reads best->taken.
    Candidate* best = nullptr;
    int bestDistance = kSameFrequencyMhz + 1;
    allTaken = false;
    for (Candidate& c : candidates) {
        if (horizontal(c.values.polarisation) != horizontal(wanted.polarisation))
            continue;
        const int distance = std::abs(c.values.frequency - wanted.frequency);
        if (distance > kSameFrequencyMhz)
            continue;
        // At an equal distance, a taken best gives way to a later untaken candidate, never the
        // reverse; a strictly nearer candidate wins even when it is taken.
        if (distance < bestDistance || (distance == bestDistance && best->taken && !c.taken)) {
            best = &c;
            bestDistance = distance;
        }
    }
    if (best && best->taken) {
        allTaken = true;
        return nullptr;
    }
    return best;
}

bool near(const TransponderValues& a, const TransponderValues& b)
{
    return horizontal(a.polarisation) == horizontal(b.polarisation) &&
           std::abs(a.frequency - b.frequency) <= kSameFrequencyMhz;
}

// A table transponder's values once a file transponder is applied to it.
TransponderValues applied(const TransponderValues& before, const ConvertedTransponder& file)
{
    // Polarisation always stays the table's; the pilot changes only when the file gave one.
    TransponderValues after = before;
    after.frequency = file.values.frequency;
    after.symbolRate = file.values.symbolRate;
    after.fec = file.values.fec;
    if (file.pilotGiven)
        after.pilot = file.values.pilot;
    return after;
}

// When the nearest ones were all taken: an earlier file transponder more than
// kSameFrequencyMhz from `wanted` (so not a repeat of it) that holds one at another
// frequency moves to a free one near its own (10728 and 10731 both retuned by 2 MHz). The
// one it held, for `wanted`; nullptr when none can give way.
Candidate* giveWay(std::vector<Candidate>& candidates, const TransponderValues& wanted,
                   std::vector<TransponderUpdate>& updates, std::vector<bool>& takenInTable)
{
    for (Candidate& held : candidates) {
        const TransponderValues& file = held.given.values;
        // A candidate qualifies only if an earlier update holds it, it is near wanted, its
        // holder's file values are not near wanted, and that holder retuned it away from its own
        // frequency.
        if (held.holder < 0 || !near(held.values, wanted) || near(file, wanted) ||
            file.frequency == held.values.frequency)
            continue;
        Candidate* free = nullptr;
        // Picks the untaken candidate nearest the holder's file frequency within range; additions
        // are pushed already taken, so free is always a table transponder with a valid existing.
        for (Candidate& c : candidates) {
            if (!c.taken && near(c.values, file) &&
                (!free || std::abs(c.values.frequency - file.frequency) <
                              std::abs(free->values.frequency - file.frequency)))
                free = &c;
        }
        if (!free)
            continue;
        // The earlier update is rewritten in place to point at the new transponder, with its
        // before and after recomputed.
        TransponderUpdate& earlier = updates[static_cast<std::size_t>(held.holder)];
        free->taken = true;
        free->holder = held.holder;
        free->given = held.given;
        takenInTable[static_cast<std::size_t>(free->existing)] = true;
        earlier.transponderPosition = free->existing;
        earlier.before = free->values;
        earlier.after = applied(free->values, held.given);
        // held no longer has its old holder and is returned for wanted; the caller then sets its
        // taken, holder and given.
        held.holder = -1;
        return &held;
    }
    return nullptr;
}

} // namespace

std::string transponderValuesText(const TransponderValues& values)
{
    // Table units (MHz and kS/s), then polarisation, FEC and pilot as their text helpers give
    // them.
    return format("%u/%u/%s %s %s", values.frequency, values.symbolRate,
                  polarisationText(values.polarisation).c_str(), fecText(values.fec).c_str(),
                  pilotText(values.pilot).c_str());
}

TransponderImport importTransponders(const Image& chdata, const SatellitesFile& file,
                                     std::optional<int> onlySatellite, ImportScope scope)
{
    TransponderImport result;
    result.chdata = chdata;
    result.onlySatellite = onlySatellite;
    const auto sats = satelliteTable(chdata);
    const auto tps = transponderTable(chdata);

    // Transponders are grouped by satelliteId, so each satellite finds its own through id()
    // without scanning the whole table.
    std::unordered_map<std::uint16_t, std::vector<int>> transpondersById;
    for (int t = 0; t < tps.count(); ++t)
        transpondersById[tps[t].satelliteId()].push_back(t);
    std::vector<std::vector<Candidate>> candidates(static_cast<std::size_t>(sats.count()));
    for (int s = 0; s < sats.count(); ++s) {
        // With onlySatellite set, other satellites get no candidates and are never matched below.
        if (onlySatellite && *onlySatellite != s)
            continue;
        const auto found = transpondersById.find(sats[s].id());
        if (found == transpondersById.end())
            continue;
        for (const int t : found->second)
            candidates[static_cast<std::size_t>(s)].push_back({t, valuesOf(tps[t]), false, -1, {}});
    }
    // Indexed by table position: whether a file transponder ended up on that table transponder,
    // used for the not-in-file list.
    std::vector<bool> takenInTable(static_cast<std::size_t>(tps.count()), false);
    std::vector<bool> satelliteMatched(static_cast<std::size_t>(sats.count()), false);
    // Additions per satellite, for the room check.
    std::vector<int> additions(static_cast<std::size_t>(sats.count()), 0);

    for (const FileSatellite& fileSatellite : file) {
        std::vector<int> matches;
        // A file satellite without a readable position matches nothing. One file satellite may
        // match several database satellites within kSamePositionTenths, and each of them then gets
        // its own update for every transponder.
        for (int s = 0; s < sats.count() && fileSatellite.position; ++s) {
            if ((!onlySatellite || *onlySatellite == s) &&
                positionDistance(sats[s].position(), *fileSatellite.position) <=
                    kSamePositionTenths)
                matches.push_back(s);
        }
        if (matches.empty()) {
            // Seen from one satellite, the rest of the file is not the question.
            if (!onlySatellite)
                ++result.satellitesNotInDatabase;
            continue;
        }
        ++result.satellitesMatched;
        for (const int s : matches)
            satelliteMatched[static_cast<std::size_t>(s)] = true;

        for (const FileTransponder& fileTransponder : fileSatellite.transponders) {
            TransponderUpdate update;
            update.fileText = fileTransponderText(fileTransponder.attributes);
            SkipReason reason{};
            const auto converted = convertTransponder(fileTransponder.attributes, &reason);
            // A conversion failure gives one update, filed under the first matching satellite
            // only, because the reason does not depend on the satellite.
            if (!converted) {
                update.change = TransponderChange::Skipped;
                update.satellitePosition = matches.front();
                update.skipReason = skipReasonWords(reason, fileTransponder.attributes);
                result.updates.push_back(std::move(update));
                ++result.skipped;
                continue;
            }
            for (const int s : matches) {
                TransponderUpdate u = update;
                u.satellitePosition = s;
                const auto sat = sats[s];
                auto& own = candidates[static_cast<std::size_t>(s)];
                // An unreceivable frequency skips matching entirely, so it neither takes a
                // candidate nor starts giveWay.
                const bool receivable = receivableWithLnb(sat.lnbType(), sat.lof1(), sat.lof2(),
                                                          converted->values.frequency);
                bool allTaken = false;
                Candidate* match = receivable ? nearest(own, converted->values, allTaken) : nullptr;
                // giveWay is tried only when every nearest candidate was taken; if it finds none,
                // the file transponder counts as a repeat.
                if (allTaken)
                    match = giveWay(own, converted->values, result.updates, takenInTable);
                if (!receivable) {
                    u.change = TransponderChange::Skipped;
                    u.skipReason = {
                        TT_TRANSLATE_NOOP("TransponderImport", "not receivable with this LNB"), {}};
                    ++result.skipped;
                } else if (allTaken && !match) {
                    u.change = TransponderChange::Skipped;
                    u.skipReason = {TT_TRANSLATE_NOOP("TransponderImport",
                                                      "repeats an earlier transponder of the file"),
                                    {}};
                    ++result.skipped;
                } else if (!match) {
                    u.change = TransponderChange::Added;
                    u.after = converted->values;
                    // An addition becomes a candidate at once and is already taken, so a later
                    // file transponder near it is skipped as a repeat instead of being added
                    // twice.
                    own.push_back({-1, u.after, true, -1, {}});
                    ++additions[static_cast<std::size_t>(s)];
                    ++result.added;
                } else {
                    match->taken = true;
                    // The index this update will have once it is pushed below; giveWay uses it to
                    // rewrite the update later.
                    match->holder = static_cast<int>(result.updates.size());
                    match->given = *converted;
                    takenInTable[static_cast<std::size_t>(match->existing)] = true;
                    u.transponderPosition = match->existing;
                    u.before = match->values;
                    u.after = applied(u.before, *converted);
                    // Polarisation is left out of the comparison because applied never changes it.
                    const bool same = u.after.frequency == u.before.frequency &&
                                      u.after.symbolRate == u.before.symbolRate &&
                                      u.after.fec == u.before.fec &&
                                      u.after.pilot == u.before.pilot;
                    u.change = same ? TransponderChange::Unchanged : TransponderChange::Changed;
                    ++(same ? result.unchanged : result.changed);
                }
                result.updates.push_back(std::move(u));
            }
        }
    }

    // All or nothing: the additions must fit the table and each satellite's count.
    if (tps.count() + result.added > tps.capacity()) {
        result.noRoom = limitReached(Msg::MaxTranspondersReached, tps.capacity());
    } else {
        for (int s = 0; s < sats.count() && !result.noRoom; ++s) {
            // Adds this import's additions to each satellite's stored transponderCount; the first
            // satellite over kSatelliteTransponderLimit stops the loop.
            if (sats[s].transponderCount() + additions[static_cast<std::size_t>(s)] >
                kSatelliteTransponderLimit)
                result.noRoom =
                    limitReached(Msg::MaxTranspondersReached, kSatelliteTransponderLimit);
        }
    }
    if (scope == ImportScope::ChangesOnly) {
        for (TransponderUpdate& u : result.updates) {
            if (u.change != TransponderChange::Added)
                continue;
            // Each addition becomes a skip, and the reason tells whether lack of room or the
            // chosen scope left it out; the counters move from added to skipped to match.
            u.change = TransponderChange::Skipped;
            u.skipReason = {result.noRoom
                                ? TT_TRANSLATE_NOOP("TransponderImport", "no room")
                                : TT_TRANSLATE_NOOP("TransponderImport", "left out: changes only"),
                            {}};
        }
        result.skipped += result.added;
        result.added = 0;
    }

    // With no room in full scope, nothing is written, not even the changes; in ChangesOnly the
    // additions are already gone, so writing goes ahead.
    if (!result.noRoom || scope == ImportScope::ChangesOnly) {
        for (TransponderUpdate& u : result.updates) {
            if (u.change == TransponderChange::Changed)
                updateTransponder(result.chdata, u.transponderPosition, u.after);
            else if (u.change == TransponderChange::Added)
                u.transponderPosition =
                    *addTransponder(result.chdata, u.satellitePosition, u.after);
        }
    }

    // What the file lacks, of the satellites it speaks of.
    std::vector<bool> counted(static_cast<std::size_t>(tps.count()), false);
    // Only satellites the file matched are considered; counted marks each table position once,
    // even when satellites share an identifier and so list the same transponders.
    for (int s = 0; s < sats.count(); ++s) {
        if (!satelliteMatched[static_cast<std::size_t>(s)])
            continue;
        const auto found = transpondersById.find(sats[s].id());
        if (found == transpondersById.end())
            continue;
        for (const int t : found->second) {
            if (!takenInTable[static_cast<std::size_t>(t)])
                counted[static_cast<std::size_t>(t)] = true;
        }
    }
    // Scanned in table order, so notInFilePositions comes out sorted and without duplicates.
    for (int t = 0; t < tps.count(); ++t) {
        if (counted[static_cast<std::size_t>(t)])
            result.notInFilePositions.push_back(t);
    }
    result.notInFile = static_cast<int>(result.notInFilePositions.size());
    return result;
}

TransponderImport mergeForReview(const Image& chdata, const SatellitesFile& file,
                                 std::optional<int> onlySatellite)
{
    // Tries the full merge first and redoes it with ChangesOnly only when it lacks room, so the
    // review shows the changes that can be applied and the additions marked "no room".
    TransponderImport merge = importTransponders(chdata, file, onlySatellite);
    if (!merge.noRoom)
        return merge;
    return importTransponders(chdata, file, onlySatellite, ImportScope::ChangesOnly);
}

} // namespace tt
