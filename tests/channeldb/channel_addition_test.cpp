/*
 * Tests findMissingChannels and addChannels. findMissingChannels lists the channels of another
 * database that the current one lacks, with a reason when one cannot be added. addChannels copies
 * chosen sources in, bringing back any satellites and transponders they need and, if asked, their
 * user list entries. The helpers make channel copies that share a service, compare user lists by
 * channel identifier, and strip a whole satellite. Tiny builds minimal databases one transponder
 * and channel at a time. The tests check round trips after deletions, placement order, transponder
 * reuse within 2 MHz, LNB range blocks, identifier clashes, grouping order and all-or-nothing
 * limits.
 */
#include "channeldb/apply_order.h"
#include "channeldb/channel_addition.h"
#include "channeldb/database_diff.h"
#include "channeldb/db_layout.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"
#include "sample_db/sample_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <random>
#include <set>

namespace tt {
namespace {

constexpr NameCharset kSet = NameCharset::Iso8859_1;

// The source positions in the other database, sorted so they compare directly with a set of
// deleted positions.
std::vector<int> sourcesOf(const std::vector<MissingChannel>& missing)
{
    std::vector<int> sources;
    for (const auto& m : missing)
        sources.push_back(m.source);
    std::sort(sources.begin(), sources.end());
    return sources;
}

// Keeps only the sources with no block, in the order findMissingChannels gave them.
std::vector<int> addableSources(const std::vector<MissingChannel>& missing)
{
    std::vector<int> sources;
    for (const auto& m : missing) {
        if (m.block == AddBlock::None)
            sources.push_back(m.source);
    }
    return sources;
}

// Copies of some channels under other names, so that services share their keys.
ChannelImages withSharedServices(ChannelImages images, int copies)
{
    const auto channels = channelTable(images.chdata);
    int highest = 0;
    for (int p = 0; p < channels.count(); ++p)
        highest = std::max<int>(highest, channels[p].channelId());
    const int n = channels.count();
    // Copy c takes record c*7, so 40 copies read records 0 to 273 and the table needs at least 274
    // channels. Keeping satellite, transponder and service id lets each copy share its source's
    // service.
    for (int c = 0; c < copies; ++c) {
        const auto to = channels[n + c];
        std::memcpy(to.data(), channels[c * 7].data(), layout::ch::kSize);
        to.setName("Copy " + std::to_string(c));
        // Identifiers above the current highest keep the copies from clashing with any channel.
        to.setChannelId(static_cast<std::uint16_t>(highest + 1 + c));
    }
    channels.setCount(n + copies);
    return images;
}

// Per user list part, the channel identifiers it holds, sorted.
std::map<std::pair<int, int>, std::multiset<std::uint16_t>> listContents(const ChannelImages& db)
{
    std::map<std::pair<int, int>, std::multiset<std::uint16_t>> contents;
    const auto channels = channelTable(db.chdata);
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            auto& ids = contents[{k, part == ListPart::Radio}];
            for (const auto p : userList(db.chidx, k).part(part).positions()) {
                if (channels.contains(p))
                    ids.insert(channels[p].channelId());
            }
        }
    }
    return contents;
}

TEST(MissingChannels, NoneFromTheSameListOrAPermutationOfIt)
{
    const ChannelImages original = makeSampleDatabase(3);
    // A database lacks nothing relative to itself.
    EXPECT_TRUE(findMissingChannels(original, original, kSet).empty());

    ChannelImages shuffled = original;
    const auto from = channelTable(original.chdata);
    const auto to = channelTable(shuffled.chdata);
    std::vector<int> order(static_cast<std::size_t>(from.count()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (std::size_t i = 0; i < order.size(); ++i)
        std::memcpy(to[static_cast<int>(i)].data(), from[order[i]].data(), layout::ch::kSize);
    // Matching is by content rather than position, so a permutation lacks nothing in either
    // direction.
    EXPECT_TRUE(findMissingChannels(shuffled, original, kSet).empty());
    EXPECT_TRUE(findMissingChannels(original, shuffled, kSet).empty());
}

TEST(MissingChannels, DeletedChannelsComeBackAsTheyWere)
{
    const ChannelImages original = withSharedServices(makeSampleDatabase(5), 40);
    const int count = channelTable(original.chdata).count();
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Some of the copies and some of their originals among the deleted.
        std::set<int> deleted = {count - 1, count - 5, 0, 14};
        // Random positions fill the set up to 60 distinct channels, and repeats from the generator
        // are absorbed by the set.
        while (deleted.size() < 60)
            deleted.insert(static_cast<int>(random() % static_cast<unsigned>(count)));
        ChannelImages current = original;
        ASSERT_EQ(deleteChannels(current, std::vector<int>(deleted.begin(), deleted.end())), 60);

        const auto missing = findMissingChannels(current, original, kSet);
        EXPECT_EQ(sourcesOf(missing), std::vector<int>(deleted.begin(), deleted.end()));

        // The final true also restores the user list entries of the added channels.
        const ChannelAddition added = addChannels(current, original, addableSources(missing), true);
        ASSERT_FALSE(added.limit);
        EXPECT_EQ(added.channelsAdded, 60);
        EXPECT_EQ(added.fitting, 60);
        EXPECT_EQ(added.transpondersAdded, 0);
        EXPECT_EQ(added.satellitesAdded, 0);
        EXPECT_TRUE(findMissingChannels(added.images, original, kSet).empty());

        // The re-added channels go to the end of the table, so the only difference allowed is
        // moved channels.
        const DatabaseDiff diff = diffDatabases(original, added.images, kSet);
        EXPECT_EQ(diff.channelsAdded + diff.channelsRemoved + diff.channelsRenamed +
                      diff.channelsChanged + diff.transpondersAdded + diff.transpondersRemoved +
                      diff.transpondersChanged + diff.satellitesChanged +
                      diff.satellitesAddedOrRemoved,
                  0);
        EXPECT_GT(diff.channelsMoved, 0);
        EXPECT_EQ(listContents(added.images), listContents(original));

        // Taking the original as REFERENCE must restore it exactly, which shows the re-added
        // records lost nothing.
        const ApplyOrderResult back =
            applyOrder(original, added.images, UserListSource::Reference, kSet);
        EXPECT_TRUE(back.images == original);
    }
}

TEST(MissingChannels, AddedChannelsEndTheirKindInTheOtherListsOrder)
{
    const ChannelImages original = makeSampleDatabase(9);
    ChannelImages current = original;
    const std::vector<int> deleted = {3, 8, 40, 41, 100};
    deleteChannels(current, deleted);
    // The sources are asked for out of order: 100 first, then 3, 41, 8 and 40.
    const ChannelAddition added = addChannels(current, original, {100, 3, 41, 8, 40}, false);
    ASSERT_EQ(added.positions.size(), 5u);
    const auto in = channelTable(added.images.chdata);
    const auto old = channelTable(original.chdata);
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        // added.positions runs in table order. The slots after the current count hold originals 3,
        // 8, 40, 41 and 100 in that order, whatever order they were asked in.
        EXPECT_EQ(added.positions[i], channelTable(current.chdata).count() + static_cast<int>(i));
        EXPECT_EQ(in[added.positions[i]].name(), old[deleted[i]].name());
    }
    // Without the list flag, no user list entry is added, so the lists stay as current's.
    EXPECT_EQ(added.listEntriesAdded, 0);
    EXPECT_EQ(listContents(added.images), listContents(current));
}

// The satellite at table position s with its channels, transponders and record gone.
ChannelImages withoutSatellite(const ChannelImages& db, int s)
{
    ChannelImages images = db;
    const auto sats = satelliteTable(images.chdata);
    const std::uint16_t id = sats[s].id();
    std::vector<int> channels;
    const auto table = channelTable(images.chdata);
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].satelliteId() == id)
            channels.push_back(p);
    }
    deleteChannels(images, channels);
    const auto tps = transponderTable(images.chdata);
    // Walking backwards keeps the transponder indices still to be visited valid while earlier ones
    // are deleted.
    for (int t = tps.count() - 1; t >= 0; --t) {
        if (tps[t].satelliteId() == id)
            deleteTransponder(images, s, t);
    }
    // The satellite records after s each move down one slot, keeping their order.
    for (int i = s; i + 1 < sats.count(); ++i)
        std::memcpy(sats[i].data(), sats[i + 1].data(), layout::sat::kSize);
    sats.setCount(sats.count() - 1);
    return images;
}

TEST(MissingChannels, RemovedSatelliteReturnsWithItsLnbTranspondersAndChannels)
{
    const ChannelImages original = makeSampleDatabase(4);
    const auto sats = satelliteTable(original.chdata);
    const auto tps = transponderTable(original.chdata);
    const auto channels = channelTable(original.chdata);
    // The satellite with the most channels.
    std::map<std::uint16_t, int> channelsOf;
    for (int p = 0; p < channels.count(); ++p)
        ++channelsOf[channels[p].satelliteId()];
    // Only a strictly larger count replaces s, so a tie keeps the earlier satellite.
    int s = 0;
    for (int i = 0; i < sats.count(); ++i) {
        if (channelsOf[sats[i].id()] > channelsOf[sats[s].id()])
            s = i;
    }
    // The settings of the removed satellite's transponders, so the ones that come back can be
    // checked against them.
    std::multiset<std::tuple<int, int, int, int>> transponders;
    for (int t = 0; t < tps.count(); ++t) {
        if (tps[t].satelliteId() == sats[s].id())
            transponders.insert(
                {tps[t].frequency(), tps[t].polarisation(), tps[t].symbolRate(), tps[t].fec()});
    }
    const ChannelImages current = withoutSatellite(original, s);

    const auto missing = findMissingChannels(current, original, kSet);
    ASSERT_EQ(static_cast<int>(missing.size()), channelsOf[sats[s].id()]);
    const ChannelAddition added = addChannels(current, original, sourcesOf(missing), true);
    ASSERT_FALSE(added.limit);
    EXPECT_EQ(added.satellitesAdded, 1);
    EXPECT_EQ(added.channelsAdded, channelsOf[sats[s].id()]);

    const auto newSats = satelliteTable(added.images.chdata);
    ASSERT_EQ(newSats.count(), sats.count());
    // The returned satellite is appended as the last record.
    const auto back = newSats[newSats.count() - 1];
    const auto was = sats[s];
    EXPECT_EQ(back.position(), was.position());
    EXPECT_EQ(back.name(), was.name());
    EXPECT_EQ(std::make_tuple(back.lnbType(), back.lof1(), back.lof2(), back.tone(), back.diseqc(),
                              back.diseqc11(), back.lnbPower(), back.motorPosition()),
              std::make_tuple(was.lnbType(), was.lof1(), was.lof2(), was.tone(), was.diseqc(),
                              was.diseqc11(), was.lnbPower(), was.motorPosition()));
    // Only the transponders its channels use come back.
    const auto newTps = transponderTable(added.images.chdata);
    std::set<std::uint16_t> used;
    for (int p = 0; p < channels.count(); ++p) {
        if (channels[p].satelliteId() == was.id())
            used.insert(channels[p].transponderId());
    }
    // More than one used transponder keeps this check from passing trivially.
    EXPECT_GT(used.size(), 1u);
    EXPECT_EQ(added.transpondersAdded, static_cast<int>(used.size()));
    EXPECT_EQ(back.transponderCount(), used.size());
    std::multiset<std::tuple<int, int, int, int>> returned;
    for (int t = 0; t < newTps.count(); ++t) {
        if (newTps[t].satelliteId() == back.id())
            returned.insert({newTps[t].frequency(), newTps[t].polarisation(),
                             newTps[t].symbolRate(), newTps[t].fec()});
    }
    EXPECT_EQ(static_cast<int>(returned.size()), added.transpondersAdded);
    // Every transponder that comes back must carry the settings of one the satellite had.
    for (const auto& t : returned)
        EXPECT_TRUE(transponders.contains(t));
    EXPECT_TRUE(findMissingChannels(added.images, original, kSet).empty());
    const DatabaseDiff diff = diffDatabases(original, added.images, kSet);
    EXPECT_EQ(diff.channelsAdded + diff.channelsRemoved + diff.channelsChanged, 0);
}

// One satellite at 19.2E (universal LNB) with one transponder and the channels given.
struct Tiny
{
    ChannelImages images;

    // One satellite with id 1 at position 192, with LNB type 0 and oscillators at 9750 and 10600.
    Tiny()
    {
        const auto sats = satelliteTable(images.chdata);
        sats[0].setId(1);
        sats[0].setPosition(192);
        sats[0].setLnbType(0);
        sats[0].setLof1(9750);
        sats[0].setLof2(10600);
        sats.setCount(1);
    }
    // Appends a transponder with id 100 + t and the same symbol rate for all. It adds one to the
    // owning satellite's transponder count and returns the table index.
    int transponder(int frequency, bool horizontal, int satellite = 0)
    {
        const auto sats = satelliteTable(images.chdata);
        const auto tps = transponderTable(images.chdata);
        const int t = tps.count();
        tps[t].setSatelliteId(sats[satellite].id());
        tps[t].setId(static_cast<std::uint16_t>(100 + t));
        tps[t].setFrequency(static_cast<std::uint16_t>(frequency));
        tps[t].setSymbolRate(27500);
        tps[t].setPolarisation(horizontal ? 1 : 0);
        tps.setCount(t + 1);
        sats[satellite].setTransponderCount(
            static_cast<std::uint8_t>(sats[satellite].transponderCount() + 1));
        return t;
    }
    // Appends a channel on the given transponder's satellite with channel id 2001 + p and returns
    // its position.
    int channel(const std::string& name, int transponder, int serviceId, bool radio = false)
    {
        const auto tps = transponderTable(images.chdata);
        const auto channels = channelTable(images.chdata);
        const int p = channels.count();
        channels[p].setSatelliteId(tps[transponder].satelliteId());
        channels[p].setTransponderId(tps[transponder].id());
        channels[p].setServiceId(static_cast<std::uint16_t>(serviceId));
        channels[p].setServiceType(radio ? kServiceRadio : kServiceSd);
        channels[p].setName(name);
        channels[p].setChannelId(static_cast<std::uint16_t>(2001 + p));
        channels.setCount(p + 1);
        return p;
    }
};

TEST(MissingChannels, TransponderRetunedWithinTwoMegahertzIsReused)
{
    struct Case
    {
        int currentFrequency;
        bool reused;
    };
    // The other database's transponder is 11494/H. Frequencies within 2 MHz (11492, 11494, 11496)
    // reuse the current one, while 11491 and 11497 do not. The 11494/V transponder never matches,
    // whatever its frequency.
    for (const Case c : {Case{11494, true}, Case{11496, true}, Case{11492, true},
                         Case{11497, false}, Case{11491, false}}) {
        SCOPED_TRACE(c.currentFrequency);
        Tiny other;
        other.channel("Das Erste HD", other.transponder(11494, true), 28106);
        Tiny current;
        current.transponder(11494, false); // the other polarisation never matches
        current.transponder(c.currentFrequency, true);
        const auto missing = findMissingChannels(current.images, other.images, kSet);
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0].placeText, "Das Erste HD (19.2E 11494/H sid 28106)");
        const ChannelAddition added = addChannels(current.images, other.images, {0}, true);
        EXPECT_EQ(added.transpondersAdded, c.reused ? 0 : 1);
        const auto ch = channelTable(added.images.chdata)[0];
        const auto tps = transponderTable(added.images.chdata);
        // Reuse keeps the current H transponder at index 1; otherwise a new one is appended at
        // index 2 with the other database's frequency.
        const int expected = c.reused ? 1 : 2;
        EXPECT_EQ(ch.transponderId(), tps[expected].id());
        EXPECT_EQ(tps[expected].frequency(), c.reused ? c.currentFrequency : 11494);
        EXPECT_EQ(satelliteTable(added.images.chdata)[0].transponderCount(), c.reused ? 2 : 3);
    }
}

TEST(MissingChannels, ChannelsTheLnbCannotReceiveAreBlocked)
{
    Tiny other;
    other.channel("C band", other.transponder(3900, true), 1);
    other.channel("Ku band", other.transponder(12000, true), 2);
    Tiny current; // a universal LNB: 3900 MHz lies far outside its range
    const auto missing = findMissingChannels(current.images, other.images, kSet);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].name, "C band");
    EXPECT_EQ(missing[0].block, AddBlock::LnbCannotReceive);
    EXPECT_STREQ(addBlockText(missing[0].block), "not receivable with this LNB");
    EXPECT_EQ(missing[1].block, AddBlock::None);
    const ChannelAddition added = addChannels(current.images, other.images, {0, 1}, false);
    // The blocked source is not counted as asked, even though both were requested.
    EXPECT_EQ(added.asked, 1);
    EXPECT_EQ(added.channelsAdded, 1);
    EXPECT_EQ(channelTable(added.images.chdata)[0].name(), "Ku band");
}

TEST(MissingChannels, IdentifiersAreKeptUnlessTaken)
{
    Tiny other;
    const int t = other.transponder(12000, true);
    other.channel("A", t, 1);
    other.channel("B", t, 2);
    Tiny current;
    current.channel("Z", current.transponder(11000, false), 9); // channel id 2001, as A's
    // A's identifier 2001 is already Z's, while B's 2002 is free.
    const ChannelAddition added = addChannels(current.images, other.images, {0, 1}, false);
    const auto channels = channelTable(added.images.chdata);
    ASSERT_EQ(channels.count(), 3);
    // The replacement is one more than the highest identifier in use, counting B's kept 2002, so A
    // gets 2003.
    EXPECT_EQ(channels[1].channelId(), 2003); // taken: one more than the highest
    EXPECT_EQ(channels[2].channelId(), 2002); // free: kept
    const auto tps = transponderTable(added.images.chdata);
    // The other database's transponder id 100 is taken by the current one, so the added
    // transponder gets 0xF000 and A refers to it.
    EXPECT_EQ(tps[1].id(), 0xF000); // 100 is the current transponder's
    EXPECT_EQ(channels[1].transponderId(), 0xF000);
}

TEST(MissingChannels, GroupedBySatelliteThenTransponder)
{
    Tiny other;
    const auto sats = satelliteTable(other.images.chdata);
    sats[1].setId(2);
    sats[1].setPosition(130);
    sats.setCount(2);
    const int a = other.transponder(12000, true);
    const int b = other.transponder(11000, false, 1);
    const int c = other.transponder(10800, true);
    other.channel("1", b, 1);
    other.channel("2", a, 2);
    other.channel("3", c, 3, true);
    other.channel("4", a, 4);
    Tiny current;
    std::vector<std::string> names;
    for (const auto& m : findMissingChannels(current.images, other.images, kSet))
        names.push_back(m.name);
    // Within 19.2E, channel 3 on 10800 comes before 2 and 4 on 12000, which keep their table
    // order. Channel 1 on 13.0E comes last even though it is first in the table.
    EXPECT_EQ(names, (std::vector<std::string>{"3", "2", "4", "1"}));
}

TEST(MissingChannels, UserListsOfTheSameNumber)
{
    ChannelImages original = makeSampleDatabase(2);
    ChannelImages current = original;
    deleteChannels(current, {5, 6, 7});
    const auto missing = findMissingChannels(current, original, kSet);
    const ChannelAddition added = addChannels(current, original, sourcesOf(missing), true);
    int expected = 0;
    for (const auto& m : missing)
        expected += std::popcount(m.userLists);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(added.listEntriesAdded, expected);
    EXPECT_EQ(listContents(added.images), listContents(original));
}

// Each limit stops the whole addition with its message and changes nothing.
TEST(MissingChannels, LimitsAreAllOrNothing)
{
    struct Case
    {
        const char* what;
        // Leaves the current database one short of a limit.
        void (*fill)(Tiny& current);
        bool lists;
        std::string text;
        // How many of the three sources fit before the limit is hit.
        int fitting;
    };
    const Case cases[] = {
        {"channels",
         [](Tiny& c) { channelTable(c.images.chdata).setCount(layout::kChannelCapacity - 1); },
         false, "Max. no. of channels in a list reached!\n\nLimit : 9999", 1},
        {"transponders",
         [](Tiny& c) {
             transponderTable(c.images.chdata).setCount(layout::kTransponderCapacity - 1);
         },
         false, "Max. no. of transponders reached!\n\nLimit : 3000", 1},
        {"transponders of a satellite",
         [](Tiny& c) { satelliteTable(c.images.chdata)[0].setTransponderCount(254); }, false,
         "Max. no. of transponders reached!\n\nLimit : 255", 1},
        {"satellites",
         [](Tiny& c) {
             // The other list's second satellite, at 13.0E, needs one more.
             satelliteTable(c.images.chdata).setCount(layout::kSatelliteCapacity);
         },
         false, "Max. no. of satellites reached!\n\nLimit : 300", 2},
        {"TV entries of a user list",
         [](Tiny& c) {
             // This leaves one free TV slot in list 3. All three channels sit in list 3 of the
             // other database, so this limit only counts when lists are added.
             userList(c.images.chidx, 3).part(ListPart::Tv).setCount(layout::ul::kTvCapacity - 1);
         },
         true, "Max. 6000 TV channels!", 1},
    };
    // A and B lie on 19.2E, which current also has, while C needs 13.0E. That is why the satellite
    // case fits two.
    Tiny other;
    const auto sats = satelliteTable(other.images.chdata);
    sats[1].setId(2);
    sats[1].setPosition(130);
    sats[1].setLof1(9750);
    sats.setCount(2);
    const int t1 = other.transponder(12000, true);
    const int t2 = other.transponder(12100, true);
    const int t3 = other.transponder(11000, true, 1);
    other.channel("A", t1, 1);
    other.channel("B", t2, 2);
    other.channel("C", t3, 3);
    userList(other.images.chidx, 3).part(ListPart::Tv).assign({0, 1, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tiny current;
        c.fill(current);
        // The call with the trailing false reports the limit, fitting and asked counts.
        const ChannelAddition planned =
            addChannels(current.images, other.images, {0, 1, 2}, c.lists, false);
        ASSERT_TRUE(planned.limit);
        EXPECT_EQ(planned.limit->text, c.text);
        EXPECT_EQ(planned.fitting, c.fitting);
        EXPECT_EQ(planned.asked, 3);
        // The default call hits the same limit and returns images equal to current, with nothing
        // added.
        const ChannelAddition added = addChannels(current.images, other.images, {0, 1, 2}, c.lists);
        EXPECT_TRUE(added.images == current.images);
        EXPECT_EQ(added.channelsAdded, 0);
        // One channel fewer fits.
        std::vector<int> fewer;
        // Asking for only the first fitting sources keeps within every limit.
        for (int i = 0; i < c.fitting; ++i)
            fewer.push_back(i);
        EXPECT_FALSE(addChannels(current.images, other.images, fewer, c.lists, false).limit);
    }
}

} // namespace
} // namespace tt
