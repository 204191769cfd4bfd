/*
 * Tests applyOrder, which rebuilds the IN database so that its channels follow the REFERENCE
 * order. A REFERENCE channel pairs with an IN channel first by service and otherwise by name. The
 * service is the position, a transponder within 2 MHz, the polarisation, the service id and TV
 * versus radio. Unmatched IN channels follow in IN order, and unmatched REFERENCE channels are
 * reported. The database helper builds small databases from Row tables and stores each row's tag
 * as its channel identifier, so tagsOf and tagsAt can read any resulting order back. Further tests
 * cover how user lists are carried over, identity when both inputs are the same database, undoing
 * a shuffle, and the place texts of ChannelIndex.
 */
#include "channeldb/apply_order.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

namespace tt {
namespace {

using Entries = std::vector<std::int32_t>;
using Tags = std::vector<std::uint16_t>;

// kServiceSd stands in for any TV channel here; matching only distinguishes TV from radio.
constexpr std::uint8_t kTv = kServiceSd;
constexpr std::uint8_t kRadio = kServiceRadio;

// One channel as a rescan finds it. The tag is stored as the channel identifier, so a
// channel can be followed through the reorder.
struct Row
{
    std::uint16_t position; // orbital position of its satellite
    std::uint16_t frequency;
    char polarisation; // 'V' or 'H'
    // Equal service ids on the same transponder still need equal type to count as the same
    // service.
    std::uint16_t serviceId;
    std::uint8_t type;
    const char* name;
    // REFERENCE rows use 1 and up. An IN row that is the same service uses its REFERENCE tag plus
    // 100, and a new IN row uses 200 and up.
    std::uint16_t tag;
};

// A database holding the rows in order. Satellites and transponders are made for the
// positions and frequencies used, numbered from idBase, so REFERENCE and IN number them
// differently, as a rescan does.
ChannelImages database(const std::vector<Row>& rows, std::uint16_t idBase)
{
    // Satellite, transponder and channel tables all live inside images.chdata and are filled
    // through the table views below.
    ChannelImages images;
    // Maps a position to its satellite id. The id is computed before insertion, so with idBase 40
    // the first position gets 40 and the next new one gets 41.
    std::map<std::uint16_t, std::uint16_t> satelliteIds;
    // The key is position, frequency and polarisation. The same frequency on another satellite, or
    // in the other polarisation, therefore gives a separate transponder record.
    std::map<std::tuple<std::uint16_t, std::uint16_t, char>, std::uint16_t> transponderIds;
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    const auto channels = channelTable(images.chdata);
    // p is both the Row index and the channel slot, so the channel table keeps the row order.
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const Row& row = rows[p];
        auto [sat, newSat] = satelliteIds.try_emplace(
            row.position, static_cast<std::uint16_t>(idBase + satelliteIds.size()));
        // A satellite record is appended only the first time a position is seen, and the count
        // grows by one each time.
        if (newSat) {
            const int s = sats.count();
            sats[s].setId(sat->second);
            sats[s].setPosition(row.position);
            sats.setCount(s + 1);
        }
        auto [tp, newTp] =
            transponderIds.try_emplace({row.position, row.frequency, row.polarisation},
                                       static_cast<std::uint16_t>(idBase + transponderIds.size()));
        // Every transponder gets the same symbol rate, so only frequency and polarisation tell
        // transponders of one satellite apart.
        if (newTp) {
            const int t = tps.count();
            tps[t].setId(tp->second);
            tps[t].setSatelliteId(sat->second);
            tps[t].setFrequency(row.frequency);
            tps[t].setSymbolRate(27500);
            tps[t].setPolarisation(row.polarisation == 'H' ? 1 : 0);
            tps.setCount(t + 1);
        }
        // Channel slots are written directly. The channel count is set once, after the loop.
        const auto ch = channels[static_cast<int>(p)];
        ch.setSatelliteId(sat->second);
        ch.setTransponderId(tp->second);
        ch.setServiceId(row.serviceId);
        ch.setServiceType(row.type);
        ch.setName(row.name);
        ch.setChannelId(row.tag);
    }
    channels.setCount(static_cast<int>(rows.size()));
    return images;
}

// Reads the channel identifiers in table order, which is how the tests see the order applyOrder
// produced.
Tags tagsOf(const ChannelImages& images)
{
    Tags tags;
    const auto channels = channelTable(images.chdata);
    for (int p = 0; p < channels.count(); ++p)
        tags.push_back(channels[p].channelId());
    return tags;
}

// Turns the table positions applyOrder reports into tags. notInReference holds IN positions and
// notFound holds REFERENCE positions.
Tags tagsAt(const ChannelImages& images, const std::vector<int>& positions)
{
    Tags tags;
    for (const int p : positions)
        tags.push_back(channelTable(images.chdata)[p].channelId());
    return tags;
}

struct Case
{
    const char* what;
    std::vector<Row> reference;
    std::vector<Row> in;
    // The expected OUT channel order, as tags.
    Tags out;
    // How many REFERENCE channels found an IN channel by service. byName counts those found only
    // by name.
    int byService;
    int byName;
    // Tags of IN channels with no REFERENCE counterpart, expected in IN order.
    Tags notInReference;
    // Tags of REFERENCE channels that no IN channel took.
    Tags notFound;
};

// In the copies case, "radioeins" and both "Copy" entries pair by equal name, and the leftover
// "FM4" takes "Renamed" (201) in table order, all by service. In the duplicate-name case, the
// first "Info" takes "info" and the second takes "INFO", since each IN channel is used once. In
// the two-satellite case, the IN "News" at 13.0E goes to REFERENCE tag 2 at the same position,
// which leaves tag 1 in notFound.
TEST(ApplyOrder, ChannelOrderFollowsTheReference)
{
    // The REFERENCE tags are 1..; an IN channel that is the same service keeps its tag
    // + 100, so the expected order reads as REFERENCE tags plus 100.
    const Case cases[] = {
        {"a rescan that shuffles positions",
         {{192, 10729, 'V', 61, kTv, "Das Erste", 1},
          {192, 10744, 'H', 62, kTv, "ZDF", 2},
          {130, 11034, 'V', 63, kTv, "Rai 1", 3},
          {192, 10729, 'V', 64, kRadio, "Bayern 3", 4}},
         {{192, 10729, 'V', 64, kRadio, "Bayern 3", 104},
          {130, 11034, 'V', 63, kTv, "Rai 1", 103},
          {192, 10729, 'V', 61, kTv, "Das Erste", 101},
          {192, 10744, 'H', 62, kTv, "ZDF", 102}},
         {101, 102, 103, 104},
         4,
         0,
         {},
         {}},
        {"a transponder moved by 1 MHz keeps the service, by 3 MHz only the name",
         {{192, 10729, 'V', 61, kTv, "One", 1},
          {192, 11000, 'V', 62, kTv, "Two", 2},
          {192, 12000, 'H', 63, kTv, "Three", 3}},
         {{192, 12003, 'H', 63, kTv, "Three", 103},
          {192, 11003, 'V', 62, kTv, "Two", 102},
          {192, 10730, 'V', 61, kTv, "One", 101}},
         {101, 102, 103},
         1,
         2,
         {},
         {}},
        {"exactly 2 MHz away is still the same transponder: matched by service, not name",
         {{192, 10729, 'V', 61, kTv, "Das Erste", 1}},
         {{192, 10731, 'V', 61, kTv, "Das Erste HD", 101}},
         {101},
         1,
         0,
         {},
         {}},
        {"copies of one service pair by equal name first, then in table order",
         {{192, 10729, 'V', 61, kRadio, "FM4", 1},
          {192, 10729, 'V', 61, kRadio, "radioeins", 2},
          {192, 10729, 'V', 61, kRadio, "Copy", 3},
          {192, 10729, 'V', 61, kRadio, "Copy", 4}},
         {{192, 10729, 'V', 61, kRadio, "Copy", 103},
          {192, 10729, 'V', 61, kRadio, "radioeins", 102},
          {192, 10729, 'V', 61, kRadio, "Renamed", 201},
          {192, 10729, 'V', 61, kRadio, "Copy", 104}},
         {201, 102, 103, 104},
         4,
         0,
         {},
         {}},
        {"a renamed channel is found by its service, blanks and case do not count for names",
         {{192, 10729, 'V', 61, kTv, "Sky Cinema", 1}, {192, 10729, 'V', 99, kTv, "bbc one ", 2}},
         {{192, 10729, 'V', 77, kTv, "  BBC One", 102},
          {192, 10729, 'V', 61, kTv, "Sky Cinema HD", 101}},
         {101, 102},
         1,
         1,
         {},
         {}},
        {"the same name on two satellites: the one at the same position wins",
         {{192, 10729, 'V', 61, kTv, "News", 1}, {130, 11034, 'V', 62, kTv, "News", 2}},
         {{130, 11500, 'H', 70, kTv, "News", 102}},
         {102},
         0,
         1,
         {},
         {1}},
        {"the same name twice in the reference: each used once, in order",
         {{192, 10729, 'V', 61, kTv, "Info", 1},
          {192, 10729, 'V', 63, kTv, "Sport", 3},
          {192, 10729, 'V', 62, kTv, "Info", 2}},
         {{192, 11000, 'V', 71, kTv, "info", 101},
          {192, 11000, 'V', 72, kTv, "INFO", 102},
          {192, 10729, 'V', 63, kTv, "Sport", 103}},
         {101, 103, 102},
         1,
         2,
         {},
         {}},
        {"new channels follow in IN order, removed ones are reported",
         {{192, 10729, 'V', 61, kTv, "A", 1},
          {192, 10729, 'V', 62, kTv, "Gone", 2},
          {192, 10729, 'V', 63, kTv, "B", 3}},
         {{192, 10729, 'V', 80, kTv, "New 1", 201},
          {192, 10729, 'V', 63, kTv, "B", 103},
          {192, 10729, 'V', 81, kTv, "New 2", 202},
          {192, 10729, 'V', 61, kTv, "A", 101}},
         {101, 103, 201, 202},
         2,
         0,
         {201, 202},
         {2}},
        {"a TV and a radio channel are never matched, not by service, not by name",
         {{192, 10729, 'V', 61, kTv, "Antenne", 1}, {192, 10729, 'V', 62, kTv, "Klassik", 2}},
         {{192, 10729, 'V', 61, kRadio, "Antenne", 201},
          {192, 10729, 'V', 90, kRadio, "Klassik", 202}},
         {201, 202},
         0,
         0,
         {201, 202},
         {1, 2}},
        {"polarisation and position are part of the service",
         {{192, 10729, 'V', 61, kTv, "P", 1}, {192, 10729, 'V', 62, kTv, "Q", 2}},
         {{192, 10729, 'H', 61, kTv, "X", 201}, {235, 10729, 'V', 62, kTv, "Y", 202}},
         {201, 202},
         0,
         0,
         {201, 202},
         {1, 2}},
    };
    // Scoping the trace to the case text lets a failure name its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // idBase 1 and 40 give the two databases different satellite and transponder ids, so a
        // match cannot lean on ids.
        const ChannelImages reference = database(c.reference, 1);
        const ChannelImages in = database(c.in, 40);
        const auto result =
            applyOrder(reference, in, UserListSource::Reference, NameCharset::Iso8859_1);
        EXPECT_EQ(tagsOf(result.images), c.out);
        EXPECT_EQ(result.byService, c.byService);
        EXPECT_EQ(result.byName, c.byName);
        // The positions are read back in the database they index: IN for notInReference, REFERENCE
        // for notFound.
        EXPECT_EQ(tagsAt(in, result.notInReference), c.notInReference);
        EXPECT_EQ(tagsAt(reference, result.notFound), c.notFound);
        // Records move whole; the satellites and transponders are IN's.
        const auto outChannels = channelTable(result.images.chdata);
        const auto inChannels = channelTable(in.chdata);
        // Each OUT channel is looked up in IN by its tag, and the first 64 bytes of both records
        // must be equal.
        for (int p = 0; p < outChannels.count(); ++p) {
            const auto tags = tagsOf(in);
            const auto from = std::find(tags.begin(), tags.end(), outChannels[p].channelId());
            ASSERT_NE(from, tags.end());
            EXPECT_TRUE(std::equal(outChannels[p].data(), outChannels[p].data() + 64,
                                   inChannels[static_cast<int>(from - tags.begin())].data()));
        }
        // Compares every chdata byte before offset layout::kChannelCount in OUT against IN.
        EXPECT_TRUE(std::equal(in.chdata.begin(), in.chdata.begin() + layout::kChannelCount,
                               result.images.chdata.begin()));
    }
}

TEST(ApplyOrder, UserListsComeFromTheReferenceOrFollowIn)
{
    // In table order these are A, Gone, R (radio), B and Gone R (radio). A, R and B reappear in
    // IN; both Gone channels do not.
    const std::vector<Row> referenceRows = {{192, 10729, 'V', 61, kTv, "A", 1},
                                            {192, 10729, 'V', 62, kTv, "Gone", 2},
                                            {192, 10729, 'V', 63, kRadio, "R", 3},
                                            {192, 10729, 'V', 64, kTv, "B", 4},
                                            {192, 10729, 'V', 65, kRadio, "Gone R", 5}};
    const std::vector<Row> inRows = {{192, 10729, 'V', 63, kRadio, "R", 103},
                                     {192, 10729, 'V', 64, kTv, "B", 104},
                                     {192, 10729, 'V', 90, kTv, "New", 200},
                                     {192, 10729, 'V', 61, kTv, "A", 101}};
    ChannelImages reference = database(referenceRows, 1);
    // Entries of removed channels, a wrong-kind entry (2 is TV in a radio part), an entry
    // twice and one outside the table.
    userList(reference.chidx, 1).tv().assign({3, 1, 0, 0, 2, 17});
    userList(reference.chidx, 1).radio().assign({4, 2, 0});
    userList(reference.chidx, 7).tv().assign({0});
    setUserListName(reference.menudata, 1, "Favourites");
    setUserListName(reference.menudata, 7, "Kids");
    reference.menudata[193 + 6] = 0; // list 7 keeps its name bytes but shows "User 7"

    ChannelImages in = database(inRows, 40);
    // IN's own lists use IN positions; they matter only when the lists follow IN.
    userList(in.chidx, 1).tv().assign({2, 1});
    userList(in.chidx, 2).tv().assign({3});
    userList(in.chidx, 2).radio().assign({0});
    // The entry 9999 lies far outside IN's four-channel table.
    userList(in.chidx, 3).tv().assign({1, 9999});
    setUserListName(in.menudata, 2, "Mine");
    setReceiverPin(in.menudata, 4321);

    // OUT order A(101) R(103) B(104) New(200): IN 0 -> 1, 1 -> 2, 2 -> 3, 3 -> 0.
    const auto taken = applyOrder(reference, in, UserListSource::Reference, NameCharset::Iso8859_1);
    EXPECT_EQ(tagsOf(taken.images), (Tags{101, 103, 104, 200}));
    // For list 1 TV {3,1,0,0,2,17}, B at 3 becomes OUT 2 and A at 0 becomes OUT 0. Gone (1), the
    // repeated 0, the radio R (2) in a TV part and 17 beyond the table are dropped.
    EXPECT_EQ(userList(taken.images.chidx, 1).tv().positions(), (Entries{2, 0}));
    // For radio {4,2,0}, only R survives, as OUT 1. Gone R is gone, and A at 0 is TV in a radio
    // part.
    EXPECT_EQ(userList(taken.images.chidx, 1).radio().positions(), (Entries{1}));
    // IN's list 2 had entries, yet the result is empty because the lists come from REFERENCE.
    EXPECT_EQ(userList(taken.images.chidx, 2).tv().positions(), (Entries{}));
    EXPECT_EQ(userList(taken.images.chidx, 2).radio().positions(), (Entries{}));
    EXPECT_EQ(userList(taken.images.chidx, 7).tv().positions(), (Entries{0}));
    // The labels and list names follow REFERENCE, while the receiver PIN stays IN's.
    EXPECT_EQ(userListLabels(taken.images.menudata), userListLabels(reference.menudata));
    EXPECT_EQ(userListName(taken.images.menudata, 7), "Kids");
    EXPECT_EQ(receiverPin(taken.images.menudata), "4321");

    // OrderOnly builds the same channel table but renumbers IN's own lists through the IN-to-OUT
    // mapping.
    const auto kept = applyOrder(reference, in, UserListSource::OrderOnly, NameCharset::Iso8859_1);
    EXPECT_EQ(kept.images.chdata, taken.images.chdata);
    // IN list 1 TV {2,1}: New (IN 2) is OUT 3 and B (IN 1) is OUT 2.
    EXPECT_EQ(userList(kept.images.chidx, 1).tv().positions(), (Entries{3, 2}));
    EXPECT_EQ(userList(kept.images.chidx, 2).tv().positions(), (Entries{0}));
    EXPECT_EQ(userList(kept.images.chidx, 2).radio().positions(), (Entries{1}));
    // B at IN 1 becomes OUT 2, while the out-of-table 9999 comes through unchanged.
    EXPECT_EQ(userList(kept.images.chidx, 3).tv().positions(), (Entries{2, 9999}));
    // With OrderOnly, menudata is IN's in full: names, labels and PIN.
    EXPECT_EQ(kept.images.menudata, in.menudata);
}

// When both inputs are the same database, every channel matches itself and the output equals the
// input byte for byte. This holds for both settings of the sample database's second argument and
// for both list sources.
TEST(ApplyOrder, SameDatabaseGivesItBackByteForByte)
{
    for (const bool full : {false, true}) {
        const ChannelImages images = makeSampleDatabase(7, full);
        for (const auto lists : {UserListSource::Reference, UserListSource::OrderOnly}) {
            const auto result = applyOrder(images, images, lists, NameCharset::Iso8859_1);
            EXPECT_EQ(result.images, images);
            EXPECT_TRUE(result.notInReference.empty());
            EXPECT_TRUE(result.notFound.empty());
        }
    }
}

// A shuffle of whole records, with every user list and every per-list label byte at menudata 193
// and on cleared, must be undone completely by taking the original as REFERENCE.
TEST(ApplyOrder, PermutedTableWithClearedListsComesBack)
{
    const ChannelImages original = makeSampleDatabase(3);
    ChannelImages shuffled = original;
    const auto from = channelTable(original.chdata);
    const auto to = channelTable(shuffled.chdata);
    std::vector<int> order(static_cast<std::size_t>(from.count()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // The fixed seed gives the same permutation on every run.
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    for (std::size_t i = 0; i < order.size(); ++i)
        std::copy_n(from[order[i]].data(), 64, to[static_cast<int>(i)].data());
    for (int k = 1; k <= 10; ++k) {
        userList(shuffled.chidx, k).tv().setCount(0);
        userList(shuffled.chidx, k).radio().setCount(0);
        shuffled.menudata[193 + static_cast<std::size_t>(k - 1)] = 0;
    }
    ASSERT_NE(shuffled, original);

    const auto result =
        applyOrder(original, shuffled, UserListSource::Reference, NameCharset::Iso8859_1);
    // Every channel must find its partner, whether by service or by name.
    EXPECT_EQ(result.byService + result.byName, from.count());
    EXPECT_EQ(result.images, original);
}

TEST(ChannelMatcher, PlacesAndReportTexts)
{
    // The literal is split so that the hex escape ends after 05 instead of also taking the hex
    // letters "Da" that follow.
    ChannelImages images = database({{192, 10729, 'V', 61, kTv,
                                      "\x05"
                                      "Das Erste",
                                      1},
                                     {3550, 12000, 'H', 7, kRadio, "Radio", 2}},
                                    1);
    // Channel 1 now refers to a transponder that is not in the table, so its place has a satellite
    // but no service.
    channelTable(images.chdata)[1].setTransponderId(999); // a transponder that is not there
    const ChannelIndex index(images.chdata, NameCharset::Iso8859_1);
    // The leading 05 byte of the name does not appear in the place text. Position 192 prints as
    // 19.2E.
    EXPECT_EQ(channelPlaceText(index, 0), "Das Erste (19.2E 10729/V sid 61)");
    // 3550 is past 1800, so it prints as west: 3600 - 3550 = 50, giving 5.0W. The missing
    // transponder shows as "?".
    EXPECT_EQ(channelPlaceText(index, 1), "Radio (5.0W ? sid 7)");
    EXPECT_TRUE(index.place(1).hasSatellite);
    EXPECT_FALSE(index.place(1).hasService);
    EXPECT_EQ(shortPositionText(1800), "180.0E");
    // 1800 is still east; 1801 gives 3600 - 1801 = 1799, which is 179.9W.
    EXPECT_EQ(shortPositionText(1801), "179.9W");
}

} // namespace
} // namespace tt
