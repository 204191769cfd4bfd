/*
 * Tests the channel database diff, apply-order and the database check and fix, by building small
 * or sample channel images, changing copies in known ways and checking the counts and text lines
 * that come back. permute and identity reorder a channel table while keeping user lists pointing
 * at the same records. longestRunSlowly and movesOf give an independent expected number of moves.
 * withSharedServiceKeys, transponders and withDuplicates build databases for the harder matching
 * cases. Each test diffs or checks fresh copies, so no state passes between tests.
 */
#include "channeldb/apply_order.h"
#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/delete_channels.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "channeldb/value_codes.h"
#include "sample_db/sample_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <tuple>

namespace tt {
namespace {

using Entries = std::vector<std::int32_t>;

// The channel table in a new order (order[i] is the old position of new slot i), every
// user list entry following its channel.
void permute(ChannelImages& images, const std::vector<int>& order)
{
    // The snapshot is needed because `to` writes into the same images that are being reordered;
    // reading from `images` itself would read slots that were already overwritten.
    const ChannelImages before = images;
    const auto from = channelTable(before.chdata);
    const auto to = channelTable(images.chdata);
    std::vector<std::int32_t> newPosition(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Each channel record is copied whole, all 64 bytes of it, so no field is left behind.
        std::copy_n(from[order[i]].data(), 64, to[static_cast<int>(i)].data());
        // This builds the inverse of `order`: for order {2,0,1}, newPosition becomes {1,2,0}, so
        // the record that was at position 2 is now found at position 0.
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<std::int32_t>(i);
    }
    // All ten user lists and both of their parts are remapped, so every entry still names the same
    // record after the move.
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            Entries entries = userList(images.chidx, k).part(part).positions();
            for (auto& e : entries)
                e = newPosition[static_cast<std::size_t>(e)];
            userList(images.chidx, k).part(part).assign(entries);
        }
    }
}

// Returns {0, 1, ..., n-1}, which leaves the table unchanged when passed to permute; for example n
// = 3 gives {0,1,2}, and n = 0 gives an empty order.
std::vector<int> identity(int n)
{
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

using Counts = std::array<int, 10>;

// The index of each counter here is the index the tests use: [2] is channels moved and [9] is user
// lists changed.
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
    // Giving every channel its own service id p+1 makes the diff's pairing follow the records and
    // not their table order.
    const int n = channelTable(a.chdata).count();
    for (int p = 0; p < n; ++p)
        channelTable(a.chdata)[p].setServiceId(static_cast<std::uint16_t>(p + 1));
    // Each case pairs a change made to a copy of `a` with the ten counts the diff must report for
    // it.
    const struct
    {
        const char* what;
        std::function<void(ChannelImages&)> change;
        Counts counts;
    } cases[] = {
        {"identical", [](ChannelImages&) {}, {}},
        {"reversed: all but one of each kind (TV and radio) moved",
         [n](ChannelImages& b) {
             auto order = identity(n);
             // Reversing the table reverses each kind's sequence, so the longest run that keeps
             // its order is one channel per kind; with both kinds present this gives n-2 moves.
             std::reverse(order.begin(), order.end());
             permute(b, order);
         },
         {0, 0, n - 2, 0, 0, 0, 0, 0, 0, 0}},
        {"the first channel to the end: one moved",
         [n](ChannelImages& b) {
             auto order = identity(n);
             // Rotating by one takes old position 0 to the last slot; every other channel keeps
             // its relative order, so only one channel counts as moved.
             std::rotate(order.begin(), order.begin() + 1, order.end());
             permute(b, order);
         },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a rename and a PID change",
         [](ChannelImages& b) {
             const auto chans = channelTable(b.chdata);
             chans[3].setName("Renamed channel");
             // Changing two fields on channel 5 still counts as one changed channel, apart from
             // the single rename on channel 3.
             chans[5].setVideoPid(static_cast<std::uint16_t>(chans[5].videoPid() + 1));
             chans[5].setLock(chans[5].lock() ? 0 : 1);
         },
         {0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"the last channel gone, its list entries with it",
         [n](ChannelImages& b) {
             // The untouched copy is the source for the original list entries while `b`'s lists
             // are rewritten.
             ChannelImages copy = b;
             channelTable(b.chdata).setCount(n - 1);
             for (int k = 1; k <= 10; ++k) {
                 for (const auto part : {ListPart::Tv, ListPart::Radio}) {
                     Entries entries = userList(copy.chidx, k).part(part).positions();
                     // Removing the last record's entries keeps the lists within the shortened
                     // table; the expected list count of -1 marks that it is worked out from the
                     // sample below.
                     std::erase(entries, n - 1);
                     userList(b.chidx, k).part(part).assign(entries);
                 }
             }
         },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"a list renamed and one reordered",
         [](ChannelImages& b) {
             // The rename of list 2 and the swap of list 1's first two TV entries are each one
             // changed list, which gives 2.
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
             // A satellite field and a transponder field each count under their own kind and never
             // as a channel change.
             sats[0].setLof2(10750);
         },
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"a transponder moved 5 MHz: one removed, one added",
         [](ChannelImages& b) {
             const auto tps = transponderTable(b.chdata);
             // A shift of 5 MHz is beyond the pairing distance shown in
             // RetunesWithinTwoMegahertzAreChanges, so the diff reports one transponder removed
             // and one added.
             tps[1].setFrequency(static_cast<std::uint16_t>(tps[1].frequency() + 5));
         },
         {0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy of `a`, so changes never carry from one case to the
        // next.
        ChannelImages b = a;
        c.change(b);
        const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
        Counts expected = c.counts;
        // A negative count marks a value that depends on the sample: the number of lists that held
        // the removed channel.
        if (expected[9] < 0) {
            // Lists that held the removed channel change; count them from the sample.
            int lists = 0;
            for (int k = 1; k <= 10; ++k) {
                for (const auto part : {ListPart::Tv, ListPart::Radio}) {
                    const Entries e = userList(a.chidx, k).part(part).positions();
                    if (std::find(e.begin(), e.end(), n - 1) != e.end()) {
                        ++lists;
                        // The break counts a list once even when both its TV and radio parts held
                        // the channel.
                        break;
                    }
                }
            }
            expected[9] = lists;
        }
        EXPECT_EQ(countsOf(diff), expected);
        // In these cases empty() must match all counts being zero;
        // ASatelliteAddedWithoutTranspondersIsAChange shows a diff that is not empty with zero
        // counts.
        EXPECT_EQ(diff.empty(), expected == Counts{});
    }
}

// The longest increasing subsequence by the quadratic method, to check the diff's own.
int longestRunSlowly(const std::vector<int>& values)
{
    // best[i] is the length of the longest strictly increasing run ending at i. For {3,1,2,5,4},
    // best becomes {1,1,2,3,3} and the result is 3; an empty input gives 0.
    std::vector<int> best(values.size(), 1);
    int longest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (values[j] < values[i])
                best[i] = std::max(best[i], best[j] + 1);
        }
        longest = std::max(longest, best[i]);
    }
    return longest;
}

// The channels that move when `order` is applied, counted per kind as the main window
// numbers them: those outside one longest run that keeps its order.
int movesOf(const ChannelImages& images, const std::vector<int>& order)
{
    // The same inverse mapping as in permute: position p in the old table goes to newPosition[p].
    std::vector<int> newPosition(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    int moved = 0;
    // TV and radio are numbered apart, so each kind is scored on its own. The moves are the
    // channels outside one longest increasing run: for new positions {1,2,0}, the run {1,2} stays
    // and one channel moves.
    for (const bool radio : {false, true}) {
        std::vector<int> sequence;
        for (std::size_t p = 0; p < order.size(); ++p) {
            if (channelTable(images.chdata)[static_cast<int>(p)].isRadio() == radio)
                sequence.push_back(newPosition[p]);
        }
        moved += static_cast<int>(sequence.size()) - longestRunSlowly(sequence);
    }
    return moved;
}

// The sample with copies of one service: same name but another PMT PID, the same record
// held in other user lists, another name. No two copies are alike in everything a
// comparison sees.
ChannelImages withSharedServiceKeys()
{
    ChannelImages images = makeSampleDatabase(4);
    const auto chans = channelTable(images.chdata);
    std::vector<int> pairs;
    // Pairs start at every seventh position, so pairs never overlap, and at most nine are taken; a
    // pair is used only if both of its records are of the same kind.
    for (int p = 0; p + 1 < chans.count() && pairs.size() < 9; p += 7) {
        if (chans[p].isRadio() == chans[p + 1].isRadio())
            pairs.push_back(p);
    }
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        const int p = pairs[n];
        // The copy starts as an exact duplicate, and the switch below then makes it differ in one
        // way, chosen in turn by n % 3.
        std::copy_n(chans[p].data(), 64, chans[p + 1].data());
        const auto copy = chans[p + 1];
        switch (n % 3) {
        case 0:
            copy.setPmtPid(static_cast<std::uint16_t>(copy.pmtPid() + 1));
            break;
        case 1: {
            // Only the lists tell them apart: the copy in none, the first in list 1.
            const auto part = chans[p].isRadio() ? ListPart::Radio : ListPart::Tv;
            for (int k = 1; k <= 10; ++k) {
                Entries entries = userList(images.chidx, k).part(part).positions();
                std::erase(entries, p + 1);
                // Putting the original at the front of list 1 when it is missing means the lists
                // alone separate the two copies.
                if (k == 1 && std::find(entries.begin(), entries.end(), p) == entries.end())
                    entries.insert(entries.begin(), p);
                userList(images.chidx, k).part(part).assign(entries);
            }
            break;
        }
        default:
            copy.setName("Other name " + std::to_string(n));
        }
    }
    return images;
}

TEST(DatabaseDiff, ReorderingADatabaseWithSharedServiceKeysGivesOnlyMoves)
{
    // The second is the full sample as stbctl make-db --full writes it.
    std::vector<ChannelImages> databases = {withSharedServiceKeys(), makeSampleDatabase(1, true)};
    for (std::size_t d = 0; d < databases.size(); ++d) {
        const ChannelImages& a = databases[d];
        const int n = channelTable(a.chdata).count();
        // Channels that share kind, satellite, transponder and service id: the case to test.
        std::map<std::tuple<bool, int, int, int>, int> services;
        int shared = 0;
        for (int p = 0; p < n; ++p) {
            const auto ch = channelTable(a.chdata)[p];
            shared +=
                services[{ch.isRadio(), ch.satelliteId(), ch.transponderId(), ch.serviceId()}]++ > 0
                    ? 1
                    : 0;
        }
        // Without at least one shared key the test would not exercise the case it is named for.
        ASSERT_GT(shared, 0);
        std::vector<std::vector<int>> orders;
        orders.push_back(identity(n));
        std::reverse(orders.back().begin(), orders.back().end());
        for (const unsigned seed : {1u, 2u, 3u}) {
            orders.push_back(identity(n));
            // Fixed seeds make the shuffles repeat the same way on every run.
            std::shuffle(orders.back().begin(), orders.back().end(), std::mt19937(seed));
        }
        if (d == 1)
            orders.resize(2); // the full table: one reversal, one shuffle
        for (std::size_t o = 0; o < orders.size(); ++o) {
            SCOPED_TRACE("database " + std::to_string(d) + ", order " + std::to_string(o));
            ChannelImages b = a;
            permute(b, orders[o]);
            const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
            Counts expected{};
            // For the built database, the expected moves come from the reference calculation. For
            // the full sample, the moved count is taken from the diff itself, so only the other
            // nine counts are checked against zero.
            expected[2] = d == 0 ? movesOf(a, orders[o]) : diff.channelsMoved;
            EXPECT_EQ(countsOf(diff), expected);
            EXPECT_GT(diff.channelsMoved, 0);
            for (const auto& line : diff.lines)
                ASSERT_EQ(line.rfind("> ", 0), 0u) << line;
            EXPECT_EQ(static_cast<int>(diff.lines.size()), diff.channelsMoved);
            // Apply-order pairs the same way: the reordering is undone byte for byte.
            EXPECT_EQ(applyOrder(a, b, UserListSource::Reference, NameCharset::Iso8859_1).images,
                      a);
            EXPECT_EQ(applyOrder(a, b, UserListSource::OrderOnly, NameCharset::Iso8859_1).images,
                      a);
        }
    }
}

TEST(ApplyOrder, ARescanWithSharedServiceKeysTakesTheOrderOnceAndForAll)
{
    // A rescan of a database with copies of one service: reordered, some copies renamed or
    // given another PID, some channels deleted. Applying the reference's order a second
    // time changes nothing, whichever lists come along.
    const ChannelImages reference = withSharedServiceKeys();
    const int n = channelTable(reference.chdata).count();
    for (const unsigned seed : {4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        ChannelImages in = reference;
        auto order = identity(n);
        std::shuffle(order.begin(), order.end(), random);
        permute(in, order);
        const auto chans = channelTable(in.chdata);
        // Forty random edits alternate between renaming a channel and bumping its PMT PID; the
        // same channel may be hit more than once.
        for (int k = 0; k < 40; ++k) {
            const int p = static_cast<int>(random() % static_cast<unsigned>(n));
            if (k % 2 == 0)
                chans[p].setName("Rescan " + std::to_string(k));
            else
                chans[p].setPmtPid(static_cast<std::uint16_t>(chans[p].pmtPid() + 1));
        }
        deleteChannels(in, {3, 50, 51, 400});
        for (const auto lists : {UserListSource::Reference, UserListSource::OrderOnly}) {
            const auto once = applyOrder(reference, in, lists, NameCharset::Iso8859_1);
            // The second apply starts from the first result, so equal images and equal match
            // totals show the first apply already reached a fixed point.
            const auto twice = applyOrder(reference, once.images, lists, NameCharset::Iso8859_1);
            EXPECT_EQ(twice.images, once.images);
            EXPECT_EQ(twice.byService + twice.byName, once.byService + once.byName);
        }
    }
}

TEST(DatabaseDiff, MoveLinesGiveTheNumbersTheMainWindowShows)
{
    ChannelImages a = makeSampleDatabase(2);
    const auto chans = channelTable(a.chdata);
    const int n = chans.count();
    for (int p = 0; p < n; ++p)
        chans[p].setServiceId(static_cast<std::uint16_t>(p + 1));
    // The first channel to the end: number 1 of its kind becomes the last of its kind.
    ChannelImages b = a;
    auto order = identity(n);
    std::rotate(order.begin(), order.begin() + 1, order.end());
    permute(b, order);
    // ofKind is the count of channels of channel 0's kind, which is the number its move line must
    // show as the destination.
    const bool radio = chans[0].isRadio();
    int ofKind = 0;
    for (int p = 0; p < n; ++p)
        ofKind += chans[p].isRadio() == radio ? 1 : 0;
    // One leading byte below 0x20 is dropped from the name, as the expected line shows the name
    // without it.
    const std::string name(chans[0].name().substr(chans[0].name()[0] < 0x20 ? 1 : 0));
    const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
    EXPECT_EQ(diff.lines, (std::vector<std::string>{"> " + name + ": " + (radio ? "radio" : "TV") +
                                                    " 1 -> " + std::to_string(ofKind)}));
}

// One satellite at 19.2E with the given vertical transponders, a channel on the first.
ChannelImages transponders(const std::vector<std::uint16_t>& frequencies)
{
    // Only what the diff reads is set on a default image: one satellite with id 1 at position 192,
    // shown as 19.2E, and transponders with ids 1, 2 and so on.
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    sats[0].setId(1);
    sats[0].setPosition(192);
    sats.setCount(1);
    const auto tps = transponderTable(images.chdata);
    for (std::size_t t = 0; t < frequencies.size(); ++t) {
        const auto tp = tps[static_cast<int>(t)];
        tp.setId(static_cast<std::uint16_t>(t + 1));
        tp.setSatelliteId(1);
        tp.setFrequency(frequencies[t]);
        tp.setSymbolRate(27500);
    }
    tps.setCount(static_cast<int>(frequencies.size()));
    const auto chans = channelTable(images.chdata);
    chans[0].setSatelliteId(1);
    // The single channel sits on transponder id 1, the first frequency given.
    chans[0].setTransponderId(1);
    chans[0].setServiceId(61);
    chans[0].setName("Das Erste");
    chans.setCount(1);
    return images;
}

TEST(DatabaseDiff, RetunesWithinTwoMegahertzAreChanges)
{
    using Lines = std::vector<std::string>;
    const struct
    {
        const char* what;
        std::vector<std::uint16_t> a, b;
        std::array<int, 3> addedRemovedChanged;
        Lines lines;
    } cases[] = {
        {"1 MHz up", {11051}, {11052}, {0, 0, 1}, {"~ 19.2E 11051/V: frequency 11051 -> 11052"}},
        {"exactly 2 MHz",
         {10729},
         {10731},
         {0, 0, 1},
         {"~ 19.2E 10729/V: frequency 10729 -> 10731"}},
        {"3 MHz is another transponder",
         {10729},
         {10732},
         {1, 1, 0},
         {"+ transponder 19.2E 10732/27500/V", "- transponder 19.2E 10729/27500/V"}},
        {"an equal frequency pairs first, the nearest of the others next",
         {10728, 10730},
         {10729, 10728},
         {0, 0, 1},
         {"~ 19.2E 10730/V: frequency 10730 -> 10729"}},
        {"two neighbours 3 MHz apart, both retuned by 2 MHz",
         {10728, 10731},
         {10730, 10733},
         {0, 0, 2},
         {"~ 19.2E 10728/V: frequency 10728 -> 10730",
          "~ 19.2E 10731/V: frequency 10731 -> 10733"}},
        // Of equally near transponders, the first in A's order pairs.
        {"a tie goes to the first",
         {10728, 10730},
         {10729},
         {0, 1, 1},
         {"~ 19.2E 10728/V: frequency 10728 -> 10729", "- transponder 19.2E 10730/27500/V"}},
        {"a transponder that stayed keeps its pair",
         {10728, 10730},
         {10730, 10732},
         {1, 1, 0},
         {"+ transponder 19.2E 10732/27500/V", "- transponder 19.2E 10728/27500/V"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelImages a = transponders(c.a);
        const ChannelImages b = transponders(c.b);
        const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
        EXPECT_EQ((std::array{diff.transpondersAdded, diff.transpondersRemoved,
                              diff.transpondersChanged}),
                  c.addedRemovedChanged);
        // The channel on the retuned transponder is the same channel.
        EXPECT_EQ(diff.channelsAdded + diff.channelsRemoved, 0);
        Lines transponderLines;
        for (const auto& line : diff.lines) {
            // The filter keeps transponder lines and drops channel lines, which are the ones that
            // carry "sid".
            if (line.find(" 19.2E 1") != std::string::npos && line.find("sid") == std::string::npos)
                transponderLines.push_back(line);
        }
        EXPECT_EQ(transponderLines, c.lines);
        EXPECT_FALSE(diff.empty());
    }
    // Codes the tables have no text for still differ, shown as numbers.
    ChannelImages odd = transponders({11051});
    // FEC codes 40 and 41 have no text in the tables, so the line shows the raw numbers.
    transponderTable(odd.chdata)[0].setFec(40);
    ChannelImages odder = transponders({11051});
    transponderTable(odder.chdata)[0].setFec(41);
    EXPECT_EQ(diffDatabases(odd, odder, NameCharset::Iso8859_1).lines,
              std::vector<std::string>{"~ 19.2E 11051/V: fec 40 -> 41"});

    // Every field of a matched transponder is a change of its own line, one transponder.
    ChannelImages b = transponders({11052});
    const auto tp = transponderTable(b.chdata)[0];
    tp.setSymbolRate(22000);
    tp.setFec(3);
    tp.setPilot(1);
    const DatabaseDiff diff = diffDatabases(transponders({11051}), b, NameCharset::Iso8859_1);
    EXPECT_EQ(diff.transpondersChanged, 1);
    EXPECT_EQ(diff.lines, (std::vector<std::string>{
                              "~ 19.2E 11051/V: frequency 11051 -> 11052",
                              "~ 19.2E 11051/V: symbol_rate 27500 -> 22000",
                              "~ 19.2E 11051/V: fec " + fecText(0) + " -> " + fecText(3),
                              "~ 19.2E 11051/V: pilot " + pilotText(0) + " -> " + pilotText(1)}));
}

TEST(DatabaseDiff, AChannelPutOnAnotherTransponderIsAChange)
{
    // Two transponders far apart, so the channel's move between them cannot be taken as a retune.
    const ChannelImages a = transponders({10729, 11954});
    ChannelImages moved = a;
    channelTable(moved.chdata)[0].setTransponderId(2);
    // Other identifiers for the same transponders: nothing the receiver shows changed.
    ChannelImages renumbered = a;
    // The transponder and the channel get a new identifier together; the channel still points at
    // the same frequency, so nothing the receiver shows has changed.
    transponderTable(renumbered.chdata)[0].setId(7);
    channelTable(renumbered.chdata)[0].setTransponderId(7);
    ChannelImages orphaned = a;
    // No transponder has id 9, so the channel's new transponder prints as "?".
    channelTable(orphaned.chdata)[0].setTransponderId(9);
    const struct
    {
        const char* what;
        const ChannelImages& b;
        std::vector<std::string> lines;
    } cases[] = {
        {"another transponder", moved, {"~ Das Erste: transponder 19.2E 10729/V -> 19.2E 11954/V"}},
        {"the same transponder renumbered", renumbered, {}},
        {"a transponder that is missing",
         orphaned,
         {"~ Das Erste: transponder 19.2E 10729/V -> 19.2E ?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DatabaseDiff diff = diffDatabases(a, c.b, NameCharset::Iso8859_1);
        EXPECT_EQ(diff.channelsChanged, c.lines.empty() ? 0 : 1);
        EXPECT_EQ(diff.channelsAdded + diff.channelsRemoved + diff.channelsMoved, 0);
        EXPECT_EQ(diff.lines, c.lines);
        EXPECT_EQ(diff.empty(), c.lines.empty());
    }
}

// A channel that follows its transponder to another record, retuned by exactly 2 MHz, is the
// same channel on the same transponder.
TEST(DatabaseDiff, AChannelFollowingItsRetunedTransponderIsNoChange)
{
    // In b, 10731 (id 2) pairs with a's 10729 as a 2 MHz retune and 11954 is added; the channel
    // moves to id 2 with it, so the channel itself counts as unchanged.
    const ChannelImages a = transponders({10729});
    ChannelImages b = transponders({11954, 10731});
    channelTable(b.chdata)[0].setTransponderId(2);
    const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
    EXPECT_EQ(diff.transpondersChanged, 1);
    EXPECT_EQ(diff.transpondersAdded, 1);
    EXPECT_EQ(diff.channelsChanged, 0);
    EXPECT_EQ(diff.channelsAdded + diff.channelsRemoved + diff.channelsMoved, 0);
}

// Another satellite's transponder with the same identifier is another transponder.
TEST(DatabaseDiff, AChannelMovedToAnotherSatellitesTransponderIsAChange)
{
    ChannelImages a = transponders({10729});
    const auto sats = satelliteTable(a.chdata);
    // The second satellite's transponder reuses id 1. Changing only the channel's satellite id
    // therefore moves it to 13.0E 11034, which shows that transponders are looked up by satellite
    // and id together.
    sats[1].setId(2);
    sats[1].setPosition(130);
    sats.setCount(2);
    const auto tps = transponderTable(a.chdata);
    tps[1].setId(1);
    tps[1].setSatelliteId(2);
    tps[1].setFrequency(11034);
    tps[1].setSymbolRate(27500);
    tps.setCount(2);
    ChannelImages b = a;
    channelTable(b.chdata)[0].setSatelliteId(2);
    const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
    EXPECT_EQ(diff.channelsChanged, 1);
    EXPECT_EQ(diff.lines,
              std::vector<std::string>{"~ Das Erste: transponder 19.2E 10729/V -> 13.0E 11034/V"});
}

TEST(DatabaseDiff, ASatelliteAddedWithoutTranspondersIsAChange)
{
    const ChannelImages a = transponders({10729});
    ChannelImages b = a;
    const auto sats = satelliteTable(b.chdata);
    // The new satellite has no transponders, so all ten counts stay zero while the diff is still
    // not empty.
    sats[1].setId(2);
    sats[1].setPosition(130);
    sats[1].setName("Hot Bird");
    sats.setCount(2);
    const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
    EXPECT_FALSE(diff.empty());
    EXPECT_EQ(countsOf(diff), Counts{});
    EXPECT_EQ(diff.lines, (std::vector<std::string>{"+ satellite Hot Bird (13.0E)"}));
    const std::string text = changesText(a, b, NameCharset::Iso8859_1);
    EXPECT_NE(text, "No changes.");
    EXPECT_NE(text.find("+ satellite Hot Bird (13.0E)"), std::string::npos);
    // Reversing the arguments turns the added satellite into a removed one, and the line appears
    // on a line of its own in the text.
    EXPECT_NE(changesText(b, a, NameCharset::Iso8859_1).find("\n- satellite Hot Bird (13.0E)\n"),
              std::string::npos);
}

TEST(DatabaseDiff, ADamagedDatabaseShowsNoChangeAgainstItself)
{
    // A database whose first satellite record is gone (its transponders keep only the
    // satellite identifier) and whose list 9 points past the channel table. Compared with
    // itself nothing changed; a symbol rate changed on one of those transponders is a
    // change, not one transponder removed and one added.
    ChannelImages a = makeSampleDatabase(2);
    Entries radio = userList(a.chidx, 9).radio().positions();
    // Position 9000 lies past the table, so list 9 points outside it.
    radio.push_back(9000);
    userList(a.chidx, 9).radio().assign(radio);
    const auto sats = satelliteTable(a.chdata);
    const std::uint16_t lost = sats[0].id();
    // The first satellite's id is replaced, so transponders that still name `lost` no longer find
    // their satellite.
    sats[0].setId(0xFFFE);
    int orphan = -1;
    const auto tps = transponderTable(a.chdata);
    // Finds the first transponder left without its satellite; the loop stops as soon as `orphan`
    // is set.
    for (int t = 0; t < tps.count() && orphan < 0; ++t) {
        if (tps[t].satelliteId() == lost)
            orphan = t;
    }
    ASSERT_GE(orphan, 0);
    EXPECT_TRUE(diffDatabases(a, a, NameCharset::Iso8859_1).empty());

    ChannelImages b = a;
    const auto retuned = transponderTable(b.chdata)[orphan];
    // Changing the symbol rate must keep the orphan paired with itself, giving one changed
    // transponder and no add or remove.
    retuned.setSymbolRate(static_cast<std::uint16_t>(retuned.symbolRate() + 1));
    EXPECT_EQ(countsOf(diffDatabases(a, b, NameCharset::Iso8859_1)),
              (Counts{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(DatabaseDiff, LongestIncreasingRun)
{
    EXPECT_EQ(longestIncreasingRun({}), 0u);
    // {1,2,5} or {1,2,4} gives 3. In the last case, {0,4,10,14} gives 4.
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
    // Service ids and types put positions 0, 2 and 4 under one key and 3 and 5 under another, with
    // type 1 marking the radio pair.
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
    // List 1's TV part names copies 2 and 4 next to the original 0, so fixing must merge them into
    // one entry.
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
    // Three invalid list entries plus three extra copies (positions 2, 4 and 5) give the total of
    // 6.
    EXPECT_EQ(problems.invalidListEntries, 3);
    EXPECT_EQ(problems.count(), 6);
    // Channels by their numbers in the main window: TV 1 2 3 (positions 0 1 2), radio 1
    // (3), TV 4 (4), radio 2 (5); list entries from 1.
    EXPECT_EQ(problems.lines,
              (std::vector<std::string>{
                  "duplicate channel TV 3: Channel 2 (19.2E 10729/V sid 10), same as TV 1",
                  "duplicate channel TV 4: Channel 4 (19.2E 10729/V sid 10), same as TV 1",
                  "duplicate channel radio 2: Channel 5 (19.2E 10729/V sid 12), same as radio 1",
                  "list 3 TV entry 2: 99 is outside the channel table",
                  "list 3 TV entry 3: radio 1 is a radio channel",
                  "list 3 TV entry 4: TV 2 is there twice"}));
    // Each copy with its own name, number and lists.
    const auto& copies = problems.duplicates[0].copies;
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[2].position, 4);
    EXPECT_EQ(copies[2].number, "TV 4");
    EXPECT_EQ(copies[2].name, "Channel 4");
    // Copy 0 is in list 1 only; copy 4 is in lists 1 and 2.
    EXPECT_EQ(copies[0].lists, (std::vector<int>{1}));
    EXPECT_EQ(copies[2].lists, (std::vector<int>{1, 2}));
    EXPECT_EQ(problems.duplicates[1].copies[1].lists, (std::vector<int>{1, 2}));

    const ChannelImages fixed = fixDatabase(images, problems);
    const auto chans = channelTable(fixed.chdata);
    // By default the first copy of each group is kept: positions 0, 1 and 3 remain, with channel
    // ids 100, 101 and 103.
    ASSERT_EQ(chans.count(), 3);
    EXPECT_EQ(chans[0].channelId(), 100);
    EXPECT_EQ(chans[1].channelId(), 101);
    EXPECT_EQ(chans[2].channelId(), 103);
    // Entries of a deleted copy point at the kept channel, unless it is already there.
    EXPECT_EQ(userList(fixed.chidx, 1).tv().positions(), (Entries{0, 1}));
    EXPECT_EQ(userList(fixed.chidx, 1).radio().positions(), (Entries{2}));
    EXPECT_EQ(userList(fixed.chidx, 2).tv().positions(), (Entries{0, 1}));
    EXPECT_EQ(userList(fixed.chidx, 2).radio().positions(), (Entries{2}));
    // List 3's invalid 99, radio 3 and the second 1 are dropped, leaving {1}.
    EXPECT_EQ(userList(fixed.chidx, 3).tv().positions(), (Entries{1}));

    EXPECT_EQ(checkDatabase(fixed, NameCharset::Iso8859_1).count(), 0);
    // A fixed database has no problems, and fixing it again changes nothing.
    EXPECT_EQ(fixDatabase(fixed, checkDatabase(fixed, NameCharset::Iso8859_1)), fixed);

    // Another copy kept: the last of the TV group, the second of the radio group.
    DatabaseProblems chosen = problems;
    // keep indexes into each group's positions: 2 keeps position 4, and 1 keeps position 5.
    chosen.duplicates[0].keep = 2;
    chosen.duplicates[1].keep = 1;
    const ChannelImages other = fixDatabase(images, chosen);
    const auto left = channelTable(other.chdata);
    ASSERT_EQ(left.count(), 3);
    EXPECT_EQ((std::vector<int>{left[0].channelId(), left[1].channelId(), left[2].channelId()}),
              (std::vector<int>{101, 104, 105}));
    // Positions 1, 4 and 5 become 0, 1 and 2, so {2,1,0,4} maps to {1,0,1,1} and then to {1,0}.
    EXPECT_EQ(userList(other.chidx, 1).tv().positions(), (Entries{1, 0}));
    EXPECT_EQ(userList(other.chidx, 1).radio().positions(), (Entries{2}));
    EXPECT_EQ(userList(other.chidx, 2).tv().positions(), (Entries{1, 0}));
    EXPECT_EQ(userList(other.chidx, 2).radio().positions(), (Entries{2}));
    EXPECT_EQ(userList(other.chidx, 3).tv().positions(), (Entries{0}));

    // Orphans are reported, never removed.
    ChannelImages orphans = fixed;
    channelTable(orphans.chdata)[1].setTransponderId(7);
    transponderTable(orphans.chdata)[0].setSatelliteId(9);
    const auto found = checkDatabase(orphans, NameCharset::Iso8859_1);
    // Channel 1 lost transponder 7, while channels 0 and 2 lost theirs along with its satellite;
    // this makes three channels plus the one transponder.
    EXPECT_EQ(found.count(), 4); // three channels lost their transponder, one transponder
    EXPECT_EQ(fixDatabase(orphans, found), orphans);
}

TEST(DatabaseCheck, OneServiceIdOnTwoTranspondersOfOneSatelliteIsNoDuplicate)
{
    // Far apart, and close enough for the matcher to take them as one transponder.
    for (const std::uint16_t second : {11953, 10731}) {
        SCOPED_TRACE(second);
        ChannelImages images = transponders({10729, second});
        const auto chans = channelTable(images.chdata);
        // The copy differs only in its transponder id, so the check must keep the two transponders
        // apart by record and not by nearness of frequency.
        std::copy_n(chans[0].data(), 64, chans[1].data());
        chans[1].setTransponderId(2);
        chans.setCount(2);
        userList(images.chidx, 1).tv().assign({0, 1});
        const DatabaseProblems problems = checkDatabase(images, NameCharset::Iso8859_1);
        EXPECT_TRUE(problems.duplicates.empty());
        EXPECT_EQ(problems.lines, std::vector<std::string>{});
        EXPECT_EQ(fixDatabase(images, problems), images);
    }
}

} // namespace
} // namespace tt
