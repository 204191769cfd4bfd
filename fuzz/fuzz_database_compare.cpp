// Two databases as apply-order, diff and check read them: a reference and a rescan made
// from it by moving, renaming, retuning and deleting channels, either of them possibly
// damaged. Applying the order keeps every record of the rescan and every byte outside its
// channel table and lists, and applying it again changes nothing; a database compared with
// itself shows no change; a fixed database has nothing left to fix.
#include "channeldb/apply_order.h"
#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/delete_channels.h"
#include "fuzz_images.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace tt;

constexpr NameCharset kSet = NameCharset::Iso8859_1;

std::uint8_t* channelRecord(ChannelImages& images, int position)
{
    return images.chdata.data() + layout::kChannelRecords +
           static_cast<std::size_t>(position) * layout::ch::kSize;
}

// One change a rescan may bring. Records keep their kind, so lists stay sound.
void rescanChange(FuzzedDataProvider& in, ChannelImages& images)
{
    const int count = channelTable(images.chdata).count();
    if (count == 0)
        return;
    const int a = in.ConsumeIntegralInRange(0, count - 1);
    const int b = in.ConsumeIntegralInRange(0, count - 1);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        // Two channels of one kind trade places.
        if (channelTable(images.chdata)[a].isRadio() != channelTable(images.chdata)[b].isRadio())
            break;
        std::array<std::uint8_t, layout::ch::kSize> record;
        std::memcpy(record.data(), channelRecord(images, a), record.size());
        std::memcpy(channelRecord(images, a), channelRecord(images, b), record.size());
        std::memcpy(channelRecord(images, b), record.data(), record.size());
        break;
    }
    case 1: {
        // A new name, zero-terminated within the field.
        const std::string name = in.ConsumeRandomLengthString(layout::ch::kNameSize - 1);
        std::uint8_t* field = channelRecord(images, a) + layout::ch::kName;
        std::memset(field, 0, layout::ch::kNameSize);
        std::memcpy(field, name.data(), name.size());
        break;
    }
    case 2:
        bytes::putU16(channelRecord(images, a) + layout::ch::kServiceId,
                      in.ConsumeIntegral<std::uint16_t>());
        break;
    case 3:
        bytes::putU16(channelRecord(images, a) + layout::ch::kPmtPid,
                      in.ConsumeIntegral<std::uint16_t>());
        break;
    default:
        deleteChannels(images, {a});
    }
}

std::vector<std::array<std::uint8_t, layout::ch::kSize>> sortedRecords(const ChannelImages& images)
{
    const int count = channelTable(images.chdata).count();
    std::vector<std::array<std::uint8_t, layout::ch::kSize>> records(
        static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        std::memcpy(records[static_cast<std::size_t>(p)].data(),
                    images.chdata.data() + layout::kChannelRecords +
                        static_cast<std::size_t>(p) * layout::ch::kSize,
                    layout::ch::kSize);
    std::sort(records.begin(), records.end());
    return records;
}

void checkApplyOrder(const ChannelImages& reference, const ChannelImages& in, UserListSource lists)
{
    const auto result = applyOrder(reference, in, lists, kSet);
    const int count = channelTable(in.chdata).count();
    FUZZ_CHECK(channelTable(result.images.chdata).rawCount() == channelTable(in.chdata).rawCount());
    FUZZ_CHECK(result.byService + result.byName + static_cast<int>(result.notInReference.size()) ==
               count);
    FUZZ_CHECK(result.byService + result.byName + static_cast<int>(result.notFound.size()) ==
               channelTable(reference.chdata).count());
    FUZZ_CHECK(sortedRecords(result.images) == sortedRecords(in));
    // Satellites, transponders and everything before the channel records stay the rescan's.
    FUZZ_CHECK(std::equal(in.chdata.begin(), in.chdata.begin() + layout::kChannelRecords,
                          result.images.chdata.begin()));
    const auto again = applyOrder(reference, result.images, lists, kSet);
    FUZZ_CHECK(again.images == result.images);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ChannelImages base = fuzz::smallSample(2, 120);
    static ChannelImages reference;
    static ChannelImages in;
    fuzz::refill(reference, base);

    FuzzedDataProvider provider(data, size);
    const bool damaged = provider.ConsumeIntegralInRange(0, 3) == 0;
    if (damaged) {
        const int damages = provider.ConsumeIntegralInRange(1, 6);
        for (int i = 0; i < damages; ++i)
            fuzz::damage(provider, reference);
    }
    fuzz::refill(in, reference);
    const int changes = provider.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < changes && provider.remaining_bytes() > 0; ++i)
        rescanChange(provider, in);
    if (damaged && provider.ConsumeBool())
        fuzz::damage(provider, in);

    checkApplyOrder(reference, in,
                    provider.ConsumeBool() ? UserListSource::Reference : UserListSource::OrderOnly);

    FUZZ_CHECK(diffDatabases(in, in, kSet, false).empty());
    const auto diff = diffDatabases(reference, in, kSet, provider.ConsumeBool());
    FUZZ_CHECK(diffCountLines(diff).size() == 10);
    FUZZ_CHECK(diff.channelsAdded <= channelTable(in.chdata).count());
    FUZZ_CHECK(diff.channelsRemoved <= channelTable(reference.chdata).count());

    const auto problems = checkDatabase(in, kSet);
    const auto fixed = fixDatabase(in, problems);
    const auto left = checkDatabase(fixed, kSet);
    FUZZ_CHECK(left.duplicates.empty() && left.invalidListEntries == 0);
    FUZZ_CHECK(fixDatabase(fixed, left) == fixed);
    if (!damaged)
        fuzz::checkSound(fixed);
    return 0;
}
