/*
 * Checks the generated sample database: each seed must give the same images, every cross-table
 * rule must hold, the variety that other tests rely on must be present, and the full variant must
 * fill each table to capacity. It also checks image files: a saved image must load back byte for
 * byte, short files are zero-filled, and unreadable ones are refused. The satellite-list rebuild
 * is checked for two passes over the channels, and the fixed CAS list for one mask bit per entry.
 * consistencyFault is the shared checker: it walks satellites, transponders, channels and all ten
 * user lists, and returns an empty string or the first broken rule.
 */
#include "channeldb/database_views.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/sat_list_rebuild.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace tt {
namespace {

// Every rule a receiver database keeps; returns the first broken one.
std::string consistencyFault(const ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    const auto chans = channelTable(images.chdata);
    // Transponders per satellite id, counted from the table, to compare with each satellite's
    // stored transponderCount.
    std::map<std::uint16_t, int> perSatellite;
    // Channels name their transponder by this pair, because a transponder id may repeat across
    // satellites.
    std::set<std::pair<std::uint16_t, std::uint16_t>> transponders;
    for (int t = 0; t < tps.count(); ++t) {
        ++perSatellite[tps[t].satelliteId()];
        transponders.insert({tps[t].satelliteId(), tps[t].id()});
    }
    std::set<std::uint16_t> satelliteIds;
    for (int s = 0; s < sats.count(); ++s) {
        satelliteIds.insert(sats[s].id());
        // The map's operator[] yields 0 for a satellite without transponders, so that satellite
        // must store a count of 0.
        if (perSatellite[sats[s].id()] != sats[s].transponderCount())
            return "transponder count of satellite " + std::to_string(s);
    }
    std::set<std::uint16_t> ids;
    std::set<std::string> names;
    for (int p = 0; p < chans.count(); ++p) {
        const auto ch = chans[p];
        // Id 0 is refused outright, even if some satellite record carried it.
        if (ch.satelliteId() == 0 || !satelliteIds.count(ch.satelliteId()))
            return "satellite of channel " + std::to_string(p);
        if (!transponders.count({ch.satelliteId(), ch.transponderId()}))
            return "transponder of channel " + std::to_string(p);
        if (!ids.insert(ch.channelId()).second)
            return "channel identifier " + std::to_string(ch.channelId());
        // Display names must be unique exactly, with case counted, and at most 23 characters long.
        if (!names.insert(ch.displayName()).second || ch.displayName().size() > 23)
            return "channel name " + ch.displayName();
        // A radio channel must have video PID 0xFFFF, and any other channel a different PID.
        if (ch.isRadio() != (ch.videoPid() == 0xFFFF))
            return "video PID of channel " + std::to_string(p);
    }
    // For lists 1 to 10, each part's entries must be channel positions within the count, of the
    // part's kind, and not repeated within that part.
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            std::set<std::int32_t> seen;
            for (const auto pos : userList(images.chidx, k).part(part).positions()) {
                if (!chans.contains(pos) || chans[pos].isRadio() != (part == ListPart::Radio))
                    return "user list " + std::to_string(k) + " entry " + std::to_string(pos);
                if (!seen.insert(pos).second)
                    return "duplicate in user list " + std::to_string(k);
            }
        }
    }
    return "";
}

TEST(SampleDatabase, IsDeterministicAndConsistent)
{
    const auto a = makeSampleDatabase(1);
    // The same seed gives identical images, and another seed gives different ones.
    EXPECT_EQ(a, makeSampleDatabase(1));
    EXPECT_NE(a, makeSampleDatabase(2));
    for (std::uint32_t seed : {1u, 2u, 77u, 123456u})
        EXPECT_EQ(consistencyFault(makeSampleDatabase(seed)), "") << seed;
}

TEST(SampleDatabase, CoversTheCasesTestsNeed)
{
    const auto db = makeSampleDatabase(5);
    const auto sats = satelliteTable(db.chdata);
    const auto chans = channelTable(db.chdata);
    ASSERT_GE(sats.count(), 5);
    EXPECT_GE(chans.count(), 1000);

    bool east = false, west = false, universal = false, single = false, motor = false;
    for (int s = 0; s < sats.count(); ++s) {
        // Positions up to 1800 count as east and higher ones as west. Each flag only needs one
        // satellite.
        east = east || sats[s].position() <= 1800;
        west = west || sats[s].position() > 1800;
        // LNB type 0 is the Universal LNB. Any other type counts as a single-oscillator LNB.
        universal = universal || sats[s].lnbType() == 0;
        single = single || sats[s].lnbType() != 0;
        motor = motor || sats[s].motorPosition() != kNoMotorPosition;
    }
    EXPECT_TRUE(east && west && universal && single && motor);

    bool dvbs = false, dvbs2 = false;
    const auto tps = transponderTable(db.chdata);
    for (int t = 0; t < tps.count(); ++t)
        (tps[t].fec() > 5 ? dvbs2 : dvbs) = true;
    EXPECT_TRUE(dvbs && dvbs2);

    int sd = 0, hd = 0, radio = 0, scrambled = 0, locked = 0, selector = 0, lower = 0, digit = 0;
    std::set<std::uint32_t> masks;
    std::set<std::string> folded;
    bool caseTwins = false;
    for (int p = 0; p < chans.count(); ++p) {
        const auto ch = chans[p];
        sd += ch.serviceType() == kServiceSd;
        hd += ch.serviceType() == kServiceHd;
        radio += ch.serviceType() == kServiceRadio;
        scrambled += ch.casMask() != 0;
        masks.insert(ch.casMask());
        locked += ch.lock() == 1;
        selector += ch.selector() != 0;
        const std::string name = ch.displayName();
        // On an empty display name, name[0] is the terminating null, which counts as neither lower
        // case nor digit.
        lower += std::islower(static_cast<unsigned char>(name[0])) != 0;
        digit += std::isdigit(static_cast<unsigned char>(name[0])) != 0;
        std::string f = name;
        for (auto& c : f)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Names that fold to the same lower case mark case twins. consistencyFault only requires
        // exact uniqueness, so the sample must hold names that differ only in case.
        caseTwins = caseTwins || !folded.insert(f).second;
    }
    EXPECT_GT(sd, 0);
    EXPECT_GT(hd, 0);
    EXPECT_GT(radio, 0);
    EXPECT_GT(scrambled, 0);
    EXPECT_GT(scrambled, 0);
    EXPECT_GE(masks.size(), 4u);
    EXPECT_GT(locked, 0);
    EXPECT_GT(selector, 0);
    EXPECT_GT(lower, 0);
    EXPECT_GT(digit, 0);
    EXPECT_TRUE(caseTwins);

    // A PIN below 1000 exercises the leading-zero padding of receiverPin.
    EXPECT_LT(receiverPinValue(db.menudata), 1000);
    int named = 0;
    for (int k = 1; k <= 10; ++k)
        named += userListNamed(db.menudata, k);
    EXPECT_GT(named, 0);
    // Some lists are named and some fall back to the default label.
    EXPECT_LT(named, 10);
    EXPECT_GT(userList(db.chidx, 1).tv().count(), 0);

    // Opaque bytes and slots beyond the counts are not zero.
    EXPECT_NE(db.chdata[0], 0);
    EXPECT_NE(db.chdata[kChdataSize - 1], 0);
    // Slot 9998 is the last channel slot, beyond the count in this variant.
    EXPECT_NE(db.chdata[layout::kChannelRecords + 9998 * layout::ch::kSize], 0);
    EXPECT_NE(db.chidx[0], 0);
    EXPECT_NE(db.menudata[0], 0);
    EXPECT_NE(db.menudata[511], 0);
}

TEST(SampleDatabase, FullVariantFillsEveryTable)
{
    // The second argument asks for the full variant, with every table at capacity and still
    // consistent.
    const auto db = makeSampleDatabase(3, true);
    EXPECT_EQ(satelliteTable(db.chdata).count(), 300);
    EXPECT_EQ(transponderTable(db.chdata).count(), 3000);
    EXPECT_EQ(channelTable(db.chdata).count(), 9999);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(userList(db.chidx, k).tv().count(), 6000);
        EXPECT_EQ(userList(db.chidx, k).radio().count(), 3999);
    }
    EXPECT_EQ(consistencyFault(db), "");
}

TEST(SampleDatabase, LoadThenSaveReproducesEveryByte)
{
    test::TempDir dir;
    const auto db = makeSampleDatabase(9);
    ASSERT_TRUE(writeImage(dir.file(kChdataFile), db.chdata));
    ASSERT_TRUE(writeImage(dir.file(kChidxFile), db.chidx));
    ASSERT_TRUE(writeImage(dir.file(kMenudataFile), db.menudata));
    // A default ChannelImages already has the file sizes that readImage fills.
    ChannelImages loaded;
    ASSERT_TRUE(readImage(dir.file(kChdataFile), loaded.chdata));
    ASSERT_TRUE(readImage(dir.file(kChidxFile), loaded.chidx));
    ASSERT_TRUE(readImage(dir.file(kMenudataFile), loaded.menudata));
    EXPECT_EQ(loaded, db);

    // Saving the loaded images again gives the same files.
    test::TempDir again;
    ASSERT_TRUE(writeImage(again.file(kChdataFile), loaded.chdata));
    Image reread(kChdataSize);
    ASSERT_TRUE(readImage(again.file(kChdataFile), reread));
    EXPECT_EQ(reread, db.chdata);
}

TEST(ChannelImages, ShortFilesAreZeroFilledUnreadableOnesRefused)
{
    test::TempDir dir;
    // Only three bytes are written, far short of a menudata image.
    std::ofstream(dir.file("short.dat"), std::ios::binary) << "abc";
    Image image(kMenudataSize, 0x77);
    ASSERT_TRUE(readImage(dir.file("short.dat"), image));
    EXPECT_EQ(image[0], 'a');
    EXPECT_EQ(image[2], 'c');
    // The rest of the buffer is zeroed, which replaces the 0x77 fill rather than leaving old
    // bytes.
    EXPECT_EQ(std::count(image.begin() + 3, image.end(), 0), kMenudataSize - 3);

    // A folder opens but cannot be read: that is no image, not an empty one.
    std::filesystem::create_directory(dir.file("folder.dat"));
    for (const auto* name : {"missing.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        Image other(kMenudataSize, 0x77);
        EXPECT_FALSE(readImage(dir.file(name), other));
        // A failed read still leaves the image all zero.
        EXPECT_EQ(std::count(other.begin(), other.end(), 0), kMenudataSize);
    }
}

TEST(SatListRebuild, TvPassThenRadioPass)
{
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    const char* names[] = {"Astra", "Hotbird", "Empty", "Thor"};
    for (int s = 0; s < 4; ++s) {
        sats[s].setId(static_cast<std::uint16_t>(s + 1));
        sats[s].setName(names[s]);
    }
    sats.setCount(4);
    // Channels: satellite id and type; satellite 9 has no record.
    const struct
    {
        std::uint16_t sat;
        std::uint8_t type;
    } channels[] = {{4, 1}, {2, 0}, {1, 2}, {9, 0}, {2, 0}, {1, 1}, {4, 0}};
    const auto chans = channelTable(images.chdata);
    for (int p = 0; p < 7; ++p) {
        chans[p].setSatelliteId(channels[p].sat);
        chans[p].setServiceType(channels[p].type);
    }
    chans.setCount(7);
    // The first pass lists satellites in order of their first channel of type 0 or 2: Hotbird at
    // 1, Astra at 2, Thor at 6. The second pass, with mode 1, lists those with type 1 channels:
    // Thor at 0, Astra at 5.
    const SatList expected = {
        {"Hotbird", 2, 0}, {"Astra", 1, 0}, {"Thor", 4, 0}, {"Thor", 4, 1}, {"Astra", 1, 1}};
    EXPECT_EQ(rebuildSatList(images), expected);
}

TEST(SatListRebuild, SampleDatabaseListsEverySatelliteWithChannels)
{
    const auto db = makeSampleDatabase(4);
    const auto list = rebuildSatList(db);
    const auto sats = satelliteTable(db.chdata);
    // The sample's last satellite has no channels. The size check requires every other satellite
    // in the first pass once, plus one entry per second-pass satellite.
    const auto last = sats[sats.count() - 1];
    int tvAndRadio = 0;
    for (const auto& entry : list) {
        EXPECT_NE(entry.id, last.id()) << "the satellite without channels is not listed";
        if (entry.mode == 1)
            ++tvAndRadio;
    }
    EXPECT_GT(tvAndRadio, 0);
    EXPECT_EQ(list.size(), static_cast<std::size_t>(sats.count() - 1 + tvAndRadio));
}

TEST(FixedCasList, ThirtyEntriesOneBitEach)
{
    const auto list = fixedCasList();
    ASSERT_EQ(list.size(), 30u);
    // Entry n carries mask bit n alone, so the 30 entries cover bits 0 to 29 without overlap.
    for (std::size_t n = 0; n < list.size(); ++n)
        EXPECT_EQ(list[n].mask, 1u << n) << list[n].name;
    EXPECT_EQ(list[0].name, "others");
    EXPECT_EQ(list[16].name, "Alpahcrypt");
    EXPECT_EQ(list[19].name, "Neotion SHL");
    EXPECT_EQ(list[29].name, "RusCrypt");
}

} // namespace
} // namespace tt
