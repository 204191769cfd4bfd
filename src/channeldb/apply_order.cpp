/*
 * Rebuilds IN's channel table in REFERENCE's order from a ChannelMatch, where referenceOf is
 * indexed by IN position and inOf by REFERENCE position, -1 meaning no partner. newPositions turns
 * the match into one map from each IN position to its OUT position. reorderChannels copies whole
 * records by that map. Then either takeReferenceLists or followMovedChannels rewrites the user
 * lists through the same map.
 */
#include "channeldb/apply_order.h"

#include "channeldb/db_layout.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <cstring>

namespace tt {

namespace {

// Per IN position, its position in OUT.
std::vector<int> newPositions(const ChannelMatch& match)
{
    // Matched channels take 0, 1, ... in REFERENCE order, then unmatched IN channels follow in IN
    // order; inOf {2, -1, 0} with referenceOf {2, -1, 0} gives newPosition {1, 2, 0}.
    std::vector<int> newPosition(match.referenceOf.size(), -1);
    int next = 0;
    for (const int i : match.inOf) {
        if (i >= 0)
            newPosition[static_cast<std::size_t>(i)] = next++;
    }
    for (std::size_t i = 0; i < newPosition.size(); ++i) {
        if (match.referenceOf[i] < 0)
            newPosition[i] = next++;
    }
    return newPosition;
}

void reorderChannels(const Image& from, Image& to, const std::vector<int>& newPosition)
{
    const auto source = channelTable(from);
    const auto target = channelTable(to);
    // Source and target are separate images, so no record is overwritten before it is read.
    for (std::size_t i = 0; i < newPosition.size(); ++i)
        std::memcpy(target[newPosition[i]].data(), source[static_cast<int>(i)].data(),
                    layout::ch::kSize);
}

// Each REFERENCE list entry taken to its partner's OUT position; entries without a
// partner, of the wrong kind or already in the part are dropped.
void takeReferenceLists(const ChannelImages& reference, const ChannelMatch& match,
                        const std::vector<int>& newPosition, ChannelImages& out)
{
    const int referenceCount = static_cast<int>(match.inOf.size());
    const auto outChannels = channelTable(out.chdata);
    // seenIn keeps, per OUT position, the stamp of the last part that took it; raising the stamp
    // for each part avoids clearing the vector every time.
    std::vector<int> seenIn(newPosition.size(), 0);
    int stamp = 0;
    std::vector<std::int32_t> entries;
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            ++stamp;
            entries.clear();
            for (const std::int32_t r : userList(reference.chidx, k).part(part).positions()) {
                // Entries outside REFERENCE's table are skipped, as are channels IN lacks.
                if (r < 0 || r >= referenceCount)
                    continue;
                const int i = match.inOf[static_cast<std::size_t>(r)];
                if (i < 0)
                    continue;
                const int now = newPosition[static_cast<std::size_t>(i)];
                // The kind is read from the already reordered OUT table, so this needs
                // reorderChannels to have run first.
                if (outChannels[now].isRadio() != (part == ListPart::Radio) ||
                    seenIn[static_cast<std::size_t>(now)] == stamp)
                    continue;
                seenIn[static_cast<std::size_t>(now)] = stamp;
                entries.push_back(now);
            }
            // The part is replaced whole, so IN's own entries for it are gone.
            userList(out.chidx, k).part(part).assign(entries);
        }
        copyUserListName(out.menudata, reference.menudata, k);
    }
}

// IN's own list entries follow their channels; an entry outside the table stays as it is.
void followMovedChannels(const std::vector<int>& newPosition, ChannelImages& out)
{
    const int count = static_cast<int>(newPosition.size());
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(out.chidx, k).part(part);
            for (int e = 0; e < entries.count(); ++e) {
                const std::int32_t p = entries.at(e);
                // With newPosition {1, 2, 0} an entry 2 becomes 0.
                if (p >= 0 && p < count)
                    entries.set(e, newPosition[static_cast<std::size_t>(p)]);
            }
        }
    }
}

} // namespace

ApplyOrderResult applyOrder(const ChannelImages& reference, const ChannelImages& in,
                            UserListSource lists, NameCharset defaultSet)
{
    const ChannelIndex referenceIndex(reference, defaultSet);
    const ChannelIndex inIndex(in, defaultSet);
    // Indexes both databases, matches them and defers to the overload taking the match.
    return applyOrder(reference, in, matchChannels(referenceIndex, inIndex), lists);
}

ApplyOrderResult applyOrder(const ChannelImages& reference, const ChannelImages& in,
                            const ChannelMatch& match, UserListSource lists)
{
    ApplyOrderResult result;
    // Starts from a full copy of IN, so every byte the steps below leave alone stays IN's.
    result.images = in;
    result.byService = match.byService;
    result.byName = match.byName;
    // Both lists come out ascending because the loops walk positions upward.
    for (std::size_t i = 0; i < match.referenceOf.size(); ++i) {
        if (match.referenceOf[i] < 0)
            result.notInReference.push_back(static_cast<int>(i));
    }
    for (std::size_t r = 0; r < match.inOf.size(); ++r) {
        if (match.inOf[r] < 0)
            result.notFound.push_back(static_cast<int>(r));
    }

    const std::vector<int> newPosition = newPositions(match);
    // The records move before the lists, because the Reference path checks each entry's kind in
    // the moved table.
    reorderChannels(in.chdata, result.images.chdata, newPosition);
    if (lists == UserListSource::Reference)
        takeReferenceLists(reference, match, newPosition, result.images);
    else
        followMovedChannels(newPosition, result.images);
    return result;
}

} // namespace tt
