/*
 * Finds problems in a channel database and repairs the ones it can. checkDatabase groups channels
 * of the same kind, satellite, transponder and service id as duplicates, and checks each user list
 * entry for range, kind and repeats. It also checks that each channel's transponder and each
 * transponder's satellite exist, writing one report line per problem. fixDatabase acts on those
 * findings: it keeps one channel of each duplicate group, deletes the rest with deleteChannels and
 * rewrites the user lists so entries point at the kept channels' new positions. It expects
 * problems found for the same images.
 */
#include "channeldb/database_check.h"

#include "base/conversions.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/db_layout.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"

#include <unordered_map>
#include <unordered_set>

namespace tt {

namespace {

std::uint64_t duplicateKey(ConstChannel ch)
{
    // Kind at bit 48 above the satellite, transponder and service ids; frequency plays no part.
    return (std::uint64_t{ch.isRadio()} << 48) | (std::uint64_t{ch.satelliteId()} << 32) |
           (std::uint64_t{ch.transponderId()} << 16) | ch.serviceId();
}

const char* partName(ListPart part)
{
    return part == ListPart::Tv ? "TV" : "radio";
}

// Per position, the kept channel of its duplicate group (itself when it is kept).
std::vector<int> keptChannels(int count, const std::vector<DuplicateGroup>& groups)
{
    std::vector<int> kept(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        kept[static_cast<std::size_t>(p)] = p;
    for (const auto& group : groups) {
        // A keep index outside the group falls back to its first member.
        const std::size_t keep = group.keep < group.positions.size() ? group.keep : 0;
        for (const int p : group.positions)
            kept[static_cast<std::size_t>(p)] = group.positions[keep];
    }
    return kept;
}

// Per position, the user lists (1 to 10) with an entry for it, each once.
std::vector<std::vector<int>> listMemberships(const Image& chidx, int count)
{
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(count));
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            for (const std::int32_t p : userList(chidx, k).part(part).positions()) {
                if (p < 0 || p >= count)
                    continue;
                auto& of = lists[static_cast<std::size_t>(p)];
                // Lists are walked with k ascending, so a repeat of k can only be the last value
                // pushed, and checking back() stores each list once.
                if (of.empty() || of.back() != k)
                    of.push_back(k);
            }
        }
    }
    return lists;
}

} // namespace

DatabaseProblems checkDatabase(const ChannelImages& images, NameCharset defaultSet)
{
    DatabaseProblems problems;
    const ChannelIndex index(images.chdata, defaultSet);
    const auto channels = channelTable(images.chdata);
    const int count = channels.count();

    std::unordered_map<std::uint64_t, std::size_t> groupOf;
    std::vector<DuplicateGroup> groups;
    for (int p = 0; p < count; ++p) {
        // Groups are created in table order, and each group's text describes its first member.
        const auto [at, fresh] = groupOf.try_emplace(duplicateKey(channels[p]), groups.size());
        if (fresh) {
            groups.emplace_back();
            groups.back().text = channelPlaceText(index, p);
        }
        groups[at->second].positions.push_back(p);
    }
    std::vector<std::vector<int>> listsOf;
    for (auto& group : groups) {
        if (group.positions.size() < 2)
            continue;
        const int first = group.positions.front();
        // One line for each later copy, naming the first copy of its group.
        for (std::size_t n = 1; n < group.positions.size(); ++n)
            problems.lines.push_back(format("duplicate channel %s: %s, same as %s",
                                            index.numberText(group.positions[n]).c_str(),
                                            channelPlaceText(index, group.positions[n]).c_str(),
                                            index.numberText(first).c_str()));
        // Memberships are read at most once, and only when some group really has duplicates.
        if (listsOf.empty())
            listsOf = listMemberships(images.chidx, count);
        for (const int p : group.positions)
            group.copies.push_back(
                {p, index.numberText(p), index.name(p), listsOf[static_cast<std::size_t>(p)]});
        // Single-channel groups are dropped, so duplicates holds only real duplicate groups.
        problems.duplicates.push_back(std::move(group));
    }

    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part).positions();
            // Fresh for each part, so the same channel may appear once in every list part.
            std::unordered_set<std::int32_t> seen;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const std::int32_t p = entries[e];
                std::string what;
                // The checks run in this order, so an entry is reported only for its first fault;
                // a repeated wrong-kind entry is reported as the wrong kind, not as twice.
                if (p < 0 || p >= count)
                    what = "is outside the channel table";
                else if (channels[p].isRadio() != (part == ListPart::Radio))
                    what = part == ListPart::Tv ? "is a radio channel" : "is a TV channel";
                else if (!seen.insert(p).second)
                    what = "is there twice";
                if (!what.empty()) {
                    ++problems.invalidListEntries;
                    // Entries count from 1, as the user lists editor shows them.
                    const std::string channel =
                        p < 0 || p >= count ? format("%d", p) : index.numberText(p);
                    problems.lines.push_back(format("list %d %s entry %zu: %s %s", k,
                                                    partName(part), e + 1, channel.c_str(),
                                                    what.c_str()));
                }
            }
        }
    }

    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    std::unordered_set<std::uint16_t> satelliteIds;
    for (int s = 0; s < sats.count(); ++s)
        satelliteIds.insert(sats[s].id());
    std::unordered_set<std::uint32_t> transponderPairs;
    for (int t = 0; t < tps.count(); ++t)
        transponderPairs.insert((std::uint32_t{tps[t].satelliteId()} << 16) | tps[t].id());
    for (int p = 0; p < count; ++p) {
        const auto ch = channels[p];
        // Checked by satellite and transponder id together, since transponder ids repeat across
        // satellites.
        if (!transponderPairs.count((std::uint32_t{ch.satelliteId()} << 16) | ch.transponderId()))
            problems.lines.push_back(format("channel %s %s: no transponder %u on satellite %u",
                                            index.numberText(p).c_str(), index.name(p).c_str(),
                                            ch.transponderId(), ch.satelliteId()));
    }
    for (int t = 0; t < tps.count(); ++t) {
        // Transponders are named by their table index, counted from 0.
        if (!satelliteIds.count(tps[t].satelliteId()))
            problems.lines.push_back(format("transponder %d %s: no satellite %u", t,
                                            transponderRowText(tps[t]).c_str(),
                                            tps[t].satelliteId()));
    }
    return problems;
}

ChannelImages fixDatabase(const ChannelImages& images, const DatabaseProblems& problems)
{
    // With nothing to fix, an equal copy of the images is returned.
    if (problems.duplicates.empty() && problems.invalidListEntries == 0)
        return images;
    const auto channels = channelTable(images.chdata);
    const int count = channels.count();
    const std::vector<int> kept = keptChannels(count, problems.duplicates);

    // Positions after the duplicates are gone.
    std::vector<int> deleted;
    std::vector<int> newPosition(static_cast<std::size_t>(count), -1);
    int next = 0;
    // Kept channels get consecutive new positions: with four channels where 2 duplicates 0,
    // positions map to 0, 1, gone, 2, and deleted holds 2.
    for (int p = 0; p < count; ++p) {
        if (kept[static_cast<std::size_t>(p)] == p)
            newPosition[static_cast<std::size_t>(p)] = next++;
        else
            deleted.push_back(p);
    }

    // The lists as they must end: valid entries taken to their kept channel, each once.
    std::vector<std::vector<std::int32_t>> lists;
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            std::vector<std::int32_t> entries;
            std::unordered_set<int> seen;
            for (const std::int32_t p : userList(images.chidx, k).part(part).positions()) {
                // Out-of-range and wrong-kind entries are dropped.
                if (p < 0 || p >= count || channels[p].isRadio() != (part == ListPart::Radio))
                    continue;
                const int target = kept[static_cast<std::size_t>(p)];
                // Deduplicated by kept channel, so entries for two copies of one service merge
                // into one, at the place of the first.
                if (seen.insert(target).second)
                    entries.push_back(newPosition[static_cast<std::size_t>(target)]);
            }
            // Pushed in k order, TV then radio; the write loop below walks the same order with n.
            lists.push_back(std::move(entries));
        }
    }

    ChannelImages fixed = images;
    // The target lists were built from the original positions; they are compared with each part
    // after deletion and written only where different.
    deleteChannels(fixed, deleted);
    std::size_t n = 0;
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto target = userList(fixed.chidx, k).part(part);
            // Only parts that change are written, so a clean part keeps every byte.
            if (target.positions() != lists[n])
                target.assign(lists[n]);
            ++n;
        }
    }
    return fixed;
}

} // namespace tt
