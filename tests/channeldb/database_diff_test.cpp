#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numeric>

namespace tt {
namespace {

using Entries = std::vector<std::int32_t>;

// The channel table in a new order (order[i] is the old position of new slot i), every
// user list entry following its channel.
void permute(ChannelImages& images, const std::vector<int>& order)
{
    const ChannelImages before = images;
    const auto from = channelTable(before.chdata);
    const auto to = channelTable(images.chdata);
    std::vector<std::int32_t> newPosition(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::copy_n(from[order[i]].data(), 64, to[static_cast<int>(i)].data());
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<std::int32_t>(i);
    }
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            Entries entries = userList(images.chidx, k).part(part).positions();
            for (auto& e : entries)
                e = newPosition[static_cast<std::size_t>(e)];
            userList(images.chidx, k).part(part).assign(entries);
        }
    }
}

std::vector<int> identity(int n)
{
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

using Counts = std::array<int, 10>;

Counts countsOf(const DatabaseDiff& d)
{
    return {d.channelsAdded,     d.channelsRemoved,   d.channelsMoved,       d.channelsRenamed,
            d.channelsChanged,   d.transpondersAdded, d.transpondersRemoved, d.transpondersChanged,
            d.satellitesChanged, d.userListsChanged};
}

TEST(DatabaseDiff, CountsPerKindOfChange)
{
    // The sample with a service id of its own for every channel, so that each channel has
    // one partner whatever the order (equal services pair in table order).
    ChannelImages a = makeSampleDatabase(2);
    const int n = channelTable(a.chdata).count();
    for (int p = 0; p < n; ++p)
        channelTable(a.chdata)[p].setServiceId(static_cast<std::uint16_t>(p + 1));
    const struct
    {
        const char* what;
        std::function<void(ChannelImages&)> change;
        Counts counts;
    } cases[] = {
        {"identical", [](ChannelImages&) {}, {}},
        {"reversed: all but one moved",
         [n](ChannelImages& b) {
             auto order = identity(n);
             std::reverse(order.begin(), order.end());
             permute(b, order);
         },
         {0, 0, n - 1, 0, 0, 0, 0, 0, 0, 0}},
        {"the first channel to the end: one moved",
         [n](ChannelImages& b) {
             auto order = identity(n);
             std::rotate(order.begin(), order.begin() + 1, order.end());
             permute(b, order);
         },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a rename and a PID change",
         [](ChannelImages& b) {
             const auto chans = channelTable(b.chdata);
             chans[3].setName("Renamed channel");
             chans[5].setVideoPid(static_cast<std::uint16_t>(chans[5].videoPid() + 1));
             chans[5].setLock(chans[5].lock() ? 0 : 1);
         },
         {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"the last channel gone, its list entries with it",
         [n](ChannelImages& b) {
             ChannelImages copy = b;
             channelTable(b.chdata).setCount(n - 1);
             for (int k = 1; k <= 10; ++k) {
                 for (const auto part : {ListPart::Tv, ListPart::Radio}) {
                     Entries entries = userList(copy.chidx, k).part(part).positions();
                     std::erase(entries, n - 1);
                     userList(b.chidx, k).part(part).assign(entries);
                 }
             }
         },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"a list renamed and one reordered",
         [](ChannelImages& b) {
             setUserListName(b.menudata, 2, "Sport");
             Entries tv = userList(b.chidx, 1).tv().positions();
             ASSERT_GE(tv.size(), 2u);
             std::swap(tv[0], tv[1]);
             userList(b.chidx, 1).tv().assign(tv);
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"a transponder's symbol rate, a satellite's LNB",
         [](ChannelImages& b) {
             const auto tps = transponderTable(b.chdata);
             tps[0].setSymbolRate(static_cast<std::uint16_t>(tps[0].symbolRate() + 100));
             const auto sats = satelliteTable(b.chdata);
             sats[0].setLof2(10750);
         },
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"a transponder moved 5 MHz: one removed, one added",
         [](ChannelImages& b) {
             const auto tps = transponderTable(b.chdata);
             tps[1].setFrequency(static_cast<std::uint16_t>(tps[1].frequency() + 5));
         },
         {0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelImages b = a;
        c.change(b);
        const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
        Counts expected = c.counts;
        if (expected[9] < 0) {
            // Lists that held the removed channel change; count them from the sample.
            int lists = 0;
            for (int k = 1; k <= 10; ++k) {
                for (const auto part : {ListPart::Tv, ListPart::Radio}) {
                    const Entries e = userList(a.chidx, k).part(part).positions();
                    if (std::find(e.begin(), e.end(), n - 1) != e.end()) {
                        ++lists;
                        break;
                    }
                }
            }
            expected[9] = lists;
        }
        EXPECT_EQ(countsOf(diff), expected);
        EXPECT_EQ(diff.empty(), expected == Counts{});
    }
}

TEST(DatabaseDiff, ADamagedDatabaseShowsNoChangeAgainstItself)
{
    // A database whose first satellite record is gone (its transponders keep only the
    // satellite identifier) and whose list 9 points past the channel table. Compared with
    // itself nothing changed; a symbol rate changed on one of those transponders is a
    // change, not one transponder removed and one added.
    ChannelImages a = makeSampleDatabase(2);
    Entries radio = userList(a.chidx, 9).radio().positions();
    radio.push_back(9000);
    userList(a.chidx, 9).radio().assign(radio);
    const auto sats = satelliteTable(a.chdata);
    const std::uint16_t lost = sats[0].id();
    sats[0].setId(0xFFFE);
    int orphan = -1;
    const auto tps = transponderTable(a.chdata);
    for (int t = 0; t < tps.count() && orphan < 0; ++t) {
        if (tps[t].satelliteId() == lost)
            orphan = t;
    }
    ASSERT_GE(orphan, 0);
    EXPECT_TRUE(diffDatabases(a, a, NameCharset::Iso8859_1).empty());

    ChannelImages b = a;
    const auto retuned = transponderTable(b.chdata)[orphan];
    retuned.setSymbolRate(static_cast<std::uint16_t>(retuned.symbolRate() + 1));
    EXPECT_EQ(countsOf(diffDatabases(a, b, NameCharset::Iso8859_1)),
              (Counts{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(DatabaseDiff, LongestIncreasingRun)
{
    EXPECT_EQ(longestIncreasingRun({}), 0u);
    EXPECT_EQ(longestIncreasingRun({3, 1, 2, 5, 4}), 3u);
    EXPECT_EQ(longestIncreasingRun({5, 4, 3, 2, 1}), 1u);
    EXPECT_EQ(longestIncreasingRun({0, 8, 4, 12, 2, 10, 6, 14, 1, 9}), 4u);
}

// Channels 0..5 on one transponder: 2 duplicates 0 (same kind, satellite, transponder and
// service id), 4 duplicates 0 too, 5 is a radio duplicate of 3. Lists point at both copies.
ChannelImages withDuplicates()
{
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    sats[0].setId(1);
    sats[0].setPosition(192);
    sats.setCount(1);
    const auto tps = transponderTable(images.chdata);
    tps[0].setId(1);
    tps[0].setSatelliteId(1);
    tps[0].setFrequency(10729);
    tps.setCount(1);
    const std::uint16_t sids[] = {10, 11, 10, 12, 10, 12};
    const std::uint8_t types[] = {0, 0, 0, 1, 0, 1};
    const auto chans = channelTable(images.chdata);
    for (int p = 0; p < 6; ++p) {
        chans[p].setSatelliteId(1);
        chans[p].setTransponderId(1);
        chans[p].setServiceId(sids[p]);
        chans[p].setServiceType(types[p]);
        chans[p].setChannelId(static_cast<std::uint16_t>(100 + p));
        chans[p].setName("Channel " + std::to_string(p));
    }
    chans.setCount(6);
    userList(images.chidx, 1).tv().assign({2, 1, 0, 4});
    userList(images.chidx, 1).radio().assign({5});
    userList(images.chidx, 2).tv().assign({4, 1});
    userList(images.chidx, 2).radio().assign({3, 5});
    // Invalid: outside the table, the other kind, twice.
    userList(images.chidx, 3).tv().assign({1, 99, 3, 1});
    return images;
}

TEST(DatabaseCheck, FindsAndFixesDuplicatesAndListEntries)
{
    const ChannelImages images = withDuplicates();
    const DatabaseProblems problems = checkDatabase(images, NameCharset::Iso8859_1);
    ASSERT_EQ(problems.duplicates.size(), 2u);
    EXPECT_EQ(problems.duplicates[0].positions, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(problems.duplicates[1].positions, (std::vector<int>{3, 5}));
    EXPECT_EQ(problems.invalidListEntries, 3);
    EXPECT_EQ(problems.count(), 6);

    const ChannelImages fixed = fixDatabase(images, problems);
    const auto chans = channelTable(fixed.chdata);
    ASSERT_EQ(chans.count(), 3);
    EXPECT_EQ(chans[0].channelId(), 100);
    EXPECT_EQ(chans[1].channelId(), 101);
    EXPECT_EQ(chans[2].channelId(), 103);
    // Entries of a deleted copy point at the kept channel, unless it is already there.
    EXPECT_EQ(userList(fixed.chidx, 1).tv().positions(), (Entries{0, 1}));
    EXPECT_EQ(userList(fixed.chidx, 1).radio().positions(), (Entries{2}));
    EXPECT_EQ(userList(fixed.chidx, 2).tv().positions(), (Entries{0, 1}));
    EXPECT_EQ(userList(fixed.chidx, 2).radio().positions(), (Entries{2}));
    EXPECT_EQ(userList(fixed.chidx, 3).tv().positions(), (Entries{1}));

    EXPECT_EQ(checkDatabase(fixed, NameCharset::Iso8859_1).count(), 0);
    EXPECT_EQ(fixDatabase(fixed, checkDatabase(fixed, NameCharset::Iso8859_1)), fixed);

    // Orphans are reported, never removed.
    ChannelImages orphans = fixed;
    channelTable(orphans.chdata)[1].setTransponderId(7);
    transponderTable(orphans.chdata)[0].setSatelliteId(9);
    const auto found = checkDatabase(orphans, NameCharset::Iso8859_1);
    EXPECT_EQ(found.count(), 4); // three channels lost their transponder, one transponder
    EXPECT_EQ(fixDatabase(orphans, found), orphans);
}

} // namespace
} // namespace tt
