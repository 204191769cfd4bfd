#pragma once

// A small sound database to start from, damage a fuzz input may do to it, and the rules a
// sound database keeps, for the harnesses that work on databases.
#include "channeldb/channel_images.h"
#include "channeldb/db_layout.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "fuzz_check.h"
#include "sample_db/sample_database.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace tt::fuzz {

// The sample database cut to its first channels; the records beyond the count still hold
// channels for damaged counts to reach.
inline ChannelImages smallSample(std::uint32_t seed, int channels)
{
    ChannelImages images = makeSampleDatabase(seed);
    channelTable(images.chdata).setCount(channels);
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part);
            auto kept = entries.positions();
            std::erase_if(kept, [&](std::int32_t p) { return p >= channels; });
            entries.assign(kept);
        }
    }
    return images;
}

// Refills `to` (images of the same sizes) from `from` in place. memcpy, not the vectors'
// assignment: under ASan a memmove is copied byte by byte, a memcpy at full speed, and a
// fresh copy would fault in 1.2 MB of new pages for every input.
inline void refill(ChannelImages& to, const ChannelImages& from)
{
    for (auto [target, source] :
         {std::pair{&to.chdata, &from.chdata}, std::pair{&to.chidx, &from.chidx},
          std::pair{&to.menudata, &from.menudata}}) {
        target->resize(source->size());
        std::memcpy(target->data(), source->data(), source->size());
    }
}

// Damage: a count set to anything, or a few bytes anywhere in one of the three images.
inline void damage(FuzzedDataProvider& in, ChannelImages& images)
{
    static constexpr std::size_t kCountFields[] = {
        layout::kSatelliteCount, layout::kTransponderCount, layout::kChannelCount};
    const int which = in.ConsumeIntegralInRange(0, 3);
    if (which == 3) {
        const std::int32_t value = in.ConsumeIntegral<std::int32_t>();
        const int field = in.ConsumeIntegralInRange(0, 22);
        std::size_t offset;
        Image* image = &images.chdata;
        if (field < 3) {
            offset = kCountFields[field];
        } else {
            image = &images.chidx;
            offset = layout::kUserListBase +
                     static_cast<std::size_t>((field - 3) / 2) * layout::kUserListSize +
                     ((field - 3) % 2 ? layout::ul::kRadioCount : layout::ul::kTvCount);
        }
        bytes::putI32(image->data() + offset, value);
        return;
    }
    Image& image = which == 0 ? images.chdata : which == 1 ? images.chidx : images.menudata;
    const std::size_t offset = in.ConsumeIntegralInRange<std::size_t>(0, image.size() - 1);
    const auto bytes = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 32));
    if (!bytes.empty())
        std::memcpy(image.data() + offset, bytes.data(),
                    std::min(bytes.size(), image.size() - offset));
}

// The rules every operation keeps on a sound database: the counts within the tables,
// every user list entry a channel of its part's kind and there once, every channel on a
// transponder that exists and every transponder on a satellite that exists.
inline void checkSound(const ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    const auto chans = channelTable(images.chdata);
    FUZZ_CHECK(sats.rawCount() >= 0 && sats.rawCount() <= layout::kSatelliteCapacity);
    FUZZ_CHECK(tps.rawCount() >= 0 && tps.rawCount() <= layout::kTransponderCapacity);
    FUZZ_CHECK(chans.rawCount() >= 0 && chans.rawCount() <= layout::kChannelCapacity);

    std::unordered_set<std::uint32_t> satellites;
    for (int s = 0; s < sats.count(); ++s)
        satellites.insert(sats[s].id());
    std::unordered_set<std::uint32_t> transponders;
    for (int t = 0; t < tps.count(); ++t) {
        FUZZ_CHECK(satellites.count(tps[t].satelliteId()));
        transponders.insert((std::uint32_t{tps[t].satelliteId()} << 16) | tps[t].id());
    }
    for (int p = 0; p < chans.count(); ++p) {
        const auto channel = chans[p];
        FUZZ_CHECK(transponders.count((std::uint32_t{channel.satelliteId()} << 16) |
                                      channel.transponderId()));
    }

    std::vector<bool> seen;
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part);
            FUZZ_CHECK(entries.rawCount() >= 0 && entries.rawCount() <= entries.capacity());
            seen.assign(static_cast<std::size_t>(chans.count()), false);
            for (const std::int32_t p : entries.positions()) {
                FUZZ_CHECK(p >= 0 && p < chans.count());
                FUZZ_CHECK(chans[p].isRadio() == (part == ListPart::Radio));
                FUZZ_CHECK(!seen[static_cast<std::size_t>(p)]);
                seen[static_cast<std::size_t>(p)] = true;
            }
        }
    }
}

} // namespace tt::fuzz
