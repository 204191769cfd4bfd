/*
 * Carries out the header's delete rule directly on the bytes of chdata and chidx. The channel
 * records are first copied to scratch, because compacting the table overwrites them in place.
 * Every user list entry is then turned into the identifier of its channel, so it survives the
 * reordering. Deleted channels drop their identifiers from the lists. The survivors' identifiers
 * are finally mapped back to their new positions and written with new counts.
 */
#include "support/reference_delete.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tt::test {
namespace {

// chdata.dat
constexpr std::size_t kChannelCountAt = 120612;
// The records start right after the 4-byte count at 120612.
constexpr std::size_t kChannelsAt = 120616;
constexpr std::size_t kChannelSize = 64;
constexpr int kChannelCapacity = 9999;
constexpr std::size_t kServiceTypeIn = 24;
constexpr std::size_t kChannelIdIn = 32;
// chidx.dat
constexpr std::size_t kListsAt = 40064;
constexpr std::size_t kListSize = 40004;
// The radio part starts after the TV count and 6000 four-byte TV entries: 4 + 6000 * 4 = 24004.
constexpr std::array<std::size_t, 2> kPartCountIn = {0, 24004}; // TV, radio
constexpr std::array<int, 2> kPartCapacity = {6000, 3999};

// Little-endian 32-bit read.
std::int32_t getI32(const Image& image, std::size_t at)
{
    return static_cast<std::int32_t>(std::uint32_t{image[at]} | std::uint32_t{image[at + 1]} << 8 |
                                     std::uint32_t{image[at + 2]} << 16 |
                                     std::uint32_t{image[at + 3]} << 24);
}

void putI32(Image& image, std::size_t at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        image[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// One channel record copied out of chdata; the identifier is a little-endian 16-bit value at byte
// 32.
struct Record
{
    std::array<std::uint8_t, kChannelSize> bytes;
    std::uint16_t id() const
    {
        return static_cast<std::uint16_t>(bytes[kChannelIdIn] | bytes[kChannelIdIn + 1] << 8);
    }
    // Bit 0 of the service type: 0 for TV, 1 for radio, used as an index into kPartCountIn.
    int kind() const { return bytes[kServiceTypeIn] & 1; }
};

// Byte offset of a part's count, with its entries following. For example, list 2 radio is 40064 +
// 2 * 40004 + 24004 = 144076.
std::size_t partAt(int list, int kind)
{
    return kListsAt + static_cast<std::size_t>(list) * kListSize +
           kPartCountIn[static_cast<std::size_t>(kind)];
}

} // namespace

int referenceDeleteChannels(ChannelImages& images, const std::vector<int>& positions)
{
    Image& chdata = images.chdata;
    Image& chidx = images.chidx;
    // The clamp keeps a corrupt count from reading past 9999 records; a negative count gives 0.
    const int count = std::clamp(getI32(chdata, kChannelCountAt), 0, kChannelCapacity);

    // 1.
    std::vector<Record> scratch(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        std::memcpy(scratch[static_cast<std::size_t>(p)].bytes.data(),
                    chdata.data() + kChannelsAt + static_cast<std::size_t>(p) * kChannelSize,
                    kChannelSize);
    std::vector<bool> doomed(static_cast<std::size_t>(count), false);
    int deleted = 0;
    // doomed turns repeated positions into one deletion, and out-of-range positions are ignored.
    for (const int p : positions) {
        if (p >= 0 && p < count && !doomed[static_cast<std::size_t>(p)]) {
            doomed[static_cast<std::size_t>(p)] = true;
            ++deleted;
        }
    }
    // Returning before chidx is touched leaves both images unchanged.
    if (deleted == 0)
        return 0;

    // 2. ids[list][kind]
    std::array<std::array<std::vector<std::uint16_t>, 2>, 10> ids;
    for (int list = 0; list < 10; ++list) {
        for (int kind = 0; kind < 2; ++kind) {
            const std::size_t at = partAt(list, kind);
            const int n = std::clamp(getI32(chidx, at), 0, kPartCapacity[kind]);
            for (int i = 0; i < n; ++i) {
                const std::int32_t entry = getI32(chidx, at + 4 + static_cast<std::size_t>(i) * 4);
                // Entries outside the table are dropped here.
                if (entry >= 0 && entry < count)
                    ids[list][kind].push_back(scratch[static_cast<std::size_t>(entry)].id());
            }
        }
    }

    // 3.
    int kept = 0;
    // kept never exceeds p, so writing at kept only overwrites records already copied to scratch.
    for (int p = 0; p < count; ++p) {
        const Record& record = scratch[static_cast<std::size_t>(p)];
        if (!doomed[static_cast<std::size_t>(p)]) {
            std::memcpy(chdata.data() + kChannelsAt + static_cast<std::size_t>(kept) * kChannelSize,
                        record.bytes.data(), kChannelSize);
            ++kept;
            continue;
        }
        // Only the first occurrence goes. If two channels share identifier 5 and one is deleted,
        // one entry with 5 remains in each list that had two.
        for (auto& list : ids) {
            auto& part = list[static_cast<std::size_t>(record.kind())];
            const auto first = std::find(part.begin(), part.end(), record.id());
            if (first != part.end())
                part.erase(first);
        }
    }

    // 4.
    putI32(chdata, kChannelCountAt, kept);

    // 5.
    for (int list = 0; list < 10; ++list) {
        for (int kind = 0; kind < 2; ++kind) {
            std::vector<std::int32_t> entries;
            // Each identifier maps to the first kept channel with that identifier and kind.
            // Identifiers with no such channel add no entry, so the part shrinks.
            for (const std::uint16_t id : ids[list][kind]) {
                for (int p = 0; p < kept; ++p) {
                    const std::size_t at = kChannelsAt + static_cast<std::size_t>(p) * kChannelSize;
                    const auto channelId = static_cast<std::uint16_t>(
                        chdata[at + kChannelIdIn] | chdata[at + kChannelIdIn + 1] << 8);
                    if (channelId == id && (chdata[at + kServiceTypeIn] & 1) == kind) {
                        entries.push_back(p);
                        break;
                    }
                }
            }
            const std::size_t at = partAt(list, kind);
            for (std::size_t i = 0; i < entries.size(); ++i)
                putI32(chidx, at + 4 + i * 4, entries[i]);
            // The count is written after the entries, holding only the entries that were mapped.
            putI32(chidx, at, static_cast<std::int32_t>(entries.size()));
        }
    }
    return deleted;
}

} // namespace tt::test
