/*
 * Removes channel records from chdata.dat and keeps the ten user lists in chidx.dat pointing at
 * the right channels. deleteChannels marks the requested positions, records each channel's
 * identifier, closes the table up with compact, and then rebuilds the TV and radio parts of each
 * list. The rebuild maps entries through tables indexed by the full 16-bit identifier range. The
 * identifiers must be read before compaction, because compaction overwrites the records that old
 * list entries still refer to.
 */
#include "channeldb/delete_channels.h"

#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace tt {
namespace {

constexpr std::size_t kIdRange = 0x10000;

// A table over every identifier, zeroed in one memset (as new T[n]() allocates it), which
// stays cheap however few channels a call deletes.
template <typename T> std::unique_ptr<T[]> idTable()
{
    return std::make_unique<T[]>(kIdRange);
}

struct Marked
{
    std::vector<bool> deleted; // per valid position
    int deletedCount = 0;
};

// Invalid positions are skipped and a repeated one counts once, so positions {5, 2, 5, -1} in a
// table of 10 give deletedCount 2.
Marked markDeleted(int count, const std::vector<int>& positions)
{
    Marked marked{std::vector<bool>(static_cast<std::size_t>(count), false), 0};
    for (int p : positions) {
        if (p >= 0 && p < count && !marked.deleted[static_cast<std::size_t>(p)]) {
            marked.deleted[static_cast<std::size_t>(p)] = true;
            ++marked.deletedCount;
        }
    }
    return marked;
}

// Moves the kept records down in order; returns the new count.
int compact(ChannelTable table, const std::vector<bool>& deleted)
{
    // Slots from the new count up to the old one keep their old bytes; only the lowered count
    // hides them.
    int next = 0;
    for (int p = 0; p < static_cast<int>(deleted.size()); ++p) {
        if (deleted[static_cast<std::size_t>(p)])
            continue;
        if (next != p)
            std::memmove(table[next].data(), table[p].data(), layout::ch::kSize);
        ++next;
    }
    table.setCount(next);
    return next;
}

} // namespace

int deleteChannels(ChannelImages& images, const std::vector<int>& positions)
{
    const auto table = channelTable(images.chdata);
    const int count = table.count();
    const Marked marked = markDeleted(count, positions);
    if (marked.deletedCount == 0)
        return 0;

    // Old identifiers and kinds, then how many deleted channels of each kind carry an id.
    std::vector<std::uint16_t> oldId(static_cast<std::size_t>(count));
    std::vector<bool> oldRadio(static_cast<std::size_t>(count));
    const std::array<std::unique_ptr<std::uint16_t[]>, 2> toRemove{idTable<std::uint16_t>(),
                                                                   idTable<std::uint16_t>()};
    // The bool from isRadio indexes the arrays, 0 for TV and 1 for radio.
    for (int p = 0; p < count; ++p) {
        const auto ch = table[p];
        oldId[static_cast<std::size_t>(p)] = ch.channelId();
        oldRadio[static_cast<std::size_t>(p)] = ch.isRadio();
        if (marked.deleted[static_cast<std::size_t>(p)])
            ++toRemove[ch.isRadio()][ch.channelId()];
    }

    const int kept = compact(table, marked.deleted);

    // Identifier -> first new position + 1 (0: none), per kind.
    const std::array<std::unique_ptr<std::int32_t[]>, 2> firstPosition{idTable<std::int32_t>(),
                                                                       idTable<std::int32_t>()};
    // Walking backwards lets lower positions overwrite higher ones, so each slot ends up holding
    // the first kept position with that identifier. Storing p + 1 keeps 0 free to mean none.
    for (int p = kept - 1; p >= 0; --p) {
        const auto ch = table[p];
        firstPosition[ch.isRadio()][ch.channelId()] = p + 1;
    }

    // Counts, per identifier, the entries already dropped in the current part. Only the ids
    // recorded in touched are reset afterwards, which avoids clearing all 65536 slots for each of
    // the twenty parts.
    const auto removed = idTable<std::uint16_t>();
    std::vector<std::uint16_t> touched;
    std::vector<std::int32_t> rewritten;
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const int kind = part == ListPart::Radio ? 1 : 0;
            const auto entries = userList(images.chidx, k).part(part);
            rewritten.clear();
            touched.clear();
            for (int i = 0; i < entries.count(); ++i) {
                const std::int32_t old = entries.at(i);
                // An entry outside the old table is dropped, since it never reaches rewritten.
                if (old < 0 || old >= count)
                    continue;
                // Matching goes by identifier, not by old position. If two deleted TV channels
                // share id 7 and a TV part lists id 7 three times, the first two entries go and
                // the third maps to the first kept TV channel with id 7.
                const std::uint16_t id = oldId[static_cast<std::size_t>(old)];
                // Each deleted channel removes the first remaining occurrence of its id.
                if (removed[id] < toRemove[kind][id]) {
                    if (removed[id]++ == 0)
                        touched.push_back(id);
                    continue;
                }
                if (const std::int32_t now = firstPosition[kind][id]; now != 0)
                    rewritten.push_back(now - 1);
            }
            for (const auto id : touched)
                removed[id] = 0;
            entries.assign(rewritten);
        }
    }
    return marked.deletedCount;
}

} // namespace tt
