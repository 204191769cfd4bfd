// Damaged images (counts out of range, names without a zero, entries pointing anywhere)
// driven through the views and every operation; ASan reports any access outside a table.
#include "channeldb/backup_file.h"
#include "channeldb/channel_operations.h"
#include "channeldb/database_views.h"
#include "channeldb/delete_channels.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/sat_list_rebuild.h"
#include "channeldb/satellite_operations.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/uniqueness_checks.h"
#include "channeldb/user_list_operations.h"
#include "channeldb/value_codes.h"
#include "sample_db/sample_database.h"
#include "support/reference_delete.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace tt;

const std::size_t kCountFields[] = {layout::kSatelliteCount, layout::kTransponderCount,
                                    layout::kChannelCount};

void patch(FuzzedDataProvider& in, ChannelImages& images)
{
    const int which = in.ConsumeIntegralInRange(0, 3);
    if (which == 3) {
        // A count of the chdata tables or of a user list part, set to anything.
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

std::vector<int> somePositions(FuzzedDataProvider& in)
{
    std::vector<int> positions(in.ConsumeIntegralInRange<std::size_t>(0, 20));
    for (auto& p : positions)
        p = in.ConsumeIntegralInRange(-3, 10010);
    return positions;
}

void readEverything(const ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    for (int s = 0; s < sats.count(); ++s) {
        const auto sat = sats[s];
        (void)orbitalPositionText(sat.position());
        (void)lnbText(sat.lnbType(), sat.lof1(), sat.lof2());
        (void)diseqcText(sat.diseqc());
        (void)diseqc11Text(sat.diseqc11());
        (void)lnbPowerText(sat.lnbPower());
        (void)toneText(sat.tone());
        (void)transpondersOfSatellite(images.chdata, sat.id());
        (void)sat.name();
    }
    const auto tps = transponderTable(images.chdata);
    for (int t = 0; t < tps.count(); ++t) {
        (void)transponderRowText(tps[t]);
        (void)fecText(tps[t].fec());
        (void)pilotText(tps[t].pilot());
    }
    const auto chans = channelTable(images.chdata);
    for (int p = 0; p < chans.count(); ++p) {
        (void)chans[p].displayName();
        (void)serviceTypeText(chans[p].serviceType());
        (void)lockText(chans[p].lock());
    }
    for (int k = 1; k <= 10; ++k) {
        (void)userList(images.chidx, k).tv().positions();
        (void)userList(images.chidx, k).radio().positions();
    }
    (void)userListLabels(images.menudata);
    (void)receiverPin(images.menudata);
    (void)rebuildSatList(images);
}

// The sample database cut to its first 80 channels keeps each run fast; the records
// beyond the count still hold channels for patched counts to reach.
ChannelImages smallBase()
{
    ChannelImages images = makeSampleDatabase(1);
    constexpr int kChannels = 80;
    channelTable(images.chdata).setCount(kChannels);
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part);
            auto kept = entries.positions();
            std::erase_if(kept, [](std::int32_t p) { return p >= kChannels; });
            entries.assign(kept);
        }
    }
    return images;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ChannelImages base = smallBase();
    static const CasList cas = fixedCasList();
    if (cas.size() != 30)
        std::abort();

    FuzzedDataProvider in(data, size);
    ChannelImages images = base;
    const int patches = in.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < patches; ++i)
        patch(in, images);
    readEverything(images);

    while (in.remaining_bytes() > 0) {
        const int k = in.ConsumeIntegralInRange(1, 10);
        const ListPart part = in.ConsumeBool() ? ListPart::Tv : ListPart::Radio;
        const int a = in.ConsumeIntegralInRange(-2, 10001);
        const int b = in.ConsumeIntegralInRange(-2, 3001);
        switch (in.ConsumeIntegralInRange(0, 15)) {
        case 0: {
            // The fast rewrite must agree with the procedure step by step (which is
            // quadratic, so only on small tables).
            const auto positions = somePositions(in);
            if (channelTable(images.chdata).count() > 400) {
                deleteChannels(images, positions);
                break;
            }
            ChannelImages reference = images;
            const int deleted = deleteChannels(images, positions);
            if (test::referenceDeleteChannels(reference, positions) != deleted ||
                !(reference == images))
                std::abort();
            break;
        }
        case 1:
            addUserListEntries(images, k, part, somePositions(in));
            break;
        case 2:
            removeUserListEntries(images.chidx, k, part, somePositions(in));
            break;
        case 3:
            moveUserListEntries(images.chidx, k, part, somePositions(in), in.ConsumeBool());
            break;
        case 4:
            (void)renameUserList(images.menudata, k, in.ConsumeRandomLengthString(20));
            break;
        case 5:
            if (!checkTransponderRoom(images.chdata, b % 300))
                addTransponder(images.chdata, b % 300, {11000, 27500, 3, 1, 0});
            break;
        case 6:
            updateTransponder(images.chdata, b, {12000, 22000, 9, 0, 2});
            break;
        case 7:
            deleteTransponder(images, b % 300, b);
            break;
        case 8:
            if (!checkChannelRoom(images.chdata))
                addChannel(images.chdata, b,
                           {in.ConsumeRandomLengthString(30), 1, 2, 3, 4, 5,
                            in.ConsumeIntegral<std::uint8_t>(), 0});
            break;
        case 9:
            updateChannel(images.chdata, a,
                          {in.ConsumeRandomLengthString(30), 1, 2, 3, 4, 5, 0, 1});
            break;
        case 10:
            updateSatellite(images.chdata, b % 300, {in.ConsumeRandomLengthString(30), 192});
            break;
        case 11:
            (void)channelNameTaken(images.chdata, in.ConsumeRandomLengthString(24),
                                   static_cast<std::uint16_t>(a));
            (void)satelliteNameTaken(images.chdata, "Thor", static_cast<std::uint16_t>(b));
            (void)motorPositionTaken(images.chdata, static_cast<std::uint8_t>(a), 3);
            (void)transponderTaken(images.chdata, static_cast<std::uint16_t>(b), 11000, 27500, 1,
                                   a);
            break;
        case 12: {
            const auto parsed = parseBackup(buildBackup(images));
            if (!parsed || !(*parsed == images))
                std::abort();
            break;
        }
        case 13: {
            auto buffer = buildBackup(images);
            const auto bytes = in.ConsumeBytes<std::uint8_t>(8);
            const std::size_t at = in.ConsumeBool() ? 0 : kBackupCloseOffset;
            if (!bytes.empty())
                std::memcpy(buffer.data() + at, bytes.data(),
                            std::min<std::size_t>(bytes.size(), 4));
            if (in.ConsumeBool())
                buffer.resize(in.ConsumeIntegralInRange<std::size_t>(0, kBackupSize + 1));
            (void)parseBackup(buffer);
            break;
        }
        case 14:
            patch(in, images);
            break;
        default:
            readEverything(images);
        }
    }
    readEverything(images);
    return 0;
}
