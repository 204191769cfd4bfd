/*
 * Exercises channel deletion and the user list operations on in-memory channel images. Small
 * tables from channelsOfTypes give worked cases of deleteChannels. In these cases deleted rows
 * close up, and each user list entry either follows its channel to its new position or is dropped.
 * Random tables and a sample database then check that deleteChannels leaves every image equal to
 * what test::referenceDeleteChannels produces. The remaining tests add, insert, remove and move
 * entries of one list part, and rename a list against the labels as shown.
 */
#include "channeldb/delete_channels.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "channeldb/user_list_operations.h"
#include "sample_db/sample_database.h"
#include "support/reference_delete.h"

#include <gtest/gtest.h>

#include <random>

namespace tt {
namespace {

using Entries = std::vector<std::int32_t>;

// Channels with identifiers 100 + position; the types given (0 TV, 1 radio, 2 HD).
ChannelImages channelsOfTypes(const std::vector<std::uint8_t>& types)
{
    ChannelImages images;
    const auto chans = channelTable(images.chdata);
    for (std::size_t p = 0; p < types.size(); ++p) {
        const auto ch = chans[static_cast<int>(p)];
        ch.setSatelliteId(1);
        // Position p gets identifier 100 + p, so after a deletion a surviving channel's identifier
        // shows which position it came from.
        ch.setChannelId(static_cast<std::uint16_t>(100 + p));
        ch.setServiceType(types[p]);
    }
    chans.setCount(static_cast<int>(types.size()));
    return images;
}

TEST(DeleteChannels, KeepsOrderAndFollowsEntries)
{
    auto images = channelsOfTypes({0, 0, 0, 0, 0, 0, 0});
    userList(images.chidx, 1).tv().assign({6, 2, 3});
    userList(images.chidx, 10).tv().assign({5, 0});
    // Deleting positions 5 and 2, given unsorted, removes two rows. In list 1, entry 6 drops past
    // both to 4, entry 3 drops past 2 to 2, and entry 2 goes with its channel, giving {4, 2}. In
    // list 10, 5 goes and 0 stays.
    EXPECT_EQ(deleteChannels(images, {5, 2}), 2);
    const auto chans = channelTable(images.chdata);
    ASSERT_EQ(chans.count(), 5);
    const std::uint16_t ids[] = {100, 101, 103, 104, 106};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(chans[p].channelId(), ids[p]);
    EXPECT_EQ(userList(images.chidx, 1).tv().positions(), (Entries{4, 2}));
    EXPECT_EQ(userList(images.chidx, 10).tv().positions(), (Entries{0}));

    // Nothing valid to delete: nothing changes.
    const auto before = images;
    // After the deletion the table holds 5 channels, so position 5 is past the end, like -1 and
    // 99. With no valid position the return is 0 and the images compare equal byte for byte.
    EXPECT_EQ(deleteChannels(images, {-1, 5, 99}), 0);
    EXPECT_EQ(images, before);
}

TEST(DeleteChannels, RadioAndTvPartsAreRewrittenByKind)
{
    // Channels 1 and 3 are radio; the radio part of list 2 and the TV part of list 3.
    auto images = channelsOfTypes({0, 1, 2, 1, 0});
    userList(images.chidx, 2).radio().assign({3, 1});
    userList(images.chidx, 3).tv().assign({4, 2, 0});
    // Position 2 is given twice but counted once. Radio part {3, 1}: 1 goes and 3 drops to 1. TV
    // part {4, 2, 0}: the HD channel at 2 goes, 4 drops past 1 and 2 to 2, and 0 stays.
    EXPECT_EQ(deleteChannels(images, {1, 2, 2}), 2);
    EXPECT_EQ(userList(images.chidx, 2).radio().positions(), (Entries{1}));
    EXPECT_EQ(userList(images.chidx, 3).tv().positions(), (Entries{2, 0}));
}

TEST(DeleteChannels, AnEntryWithNoChannelOfItsKindIsDropped)
{
    // The TV part of list 1 holds the radio channel at 2 (a part of the wrong kind). After
    // deleting channel 0 the table closes up: kept at its old value, the entry would now
    // name the TV channel that moved to 2, which the list never held. It is dropped; the
    // entries around it follow their channels.
    auto images = channelsOfTypes({0, 0, 1, 0, 0});
    userList(images.chidx, 1).tv().assign({1, 2, 3});
    userList(images.chidx, 1).radio().assign({2});
    ASSERT_EQ(deleteChannels(images, {0}), 1);
    ASSERT_EQ(channelTable(images.chdata)[2].channelId(), 103);
    EXPECT_EQ(userList(images.chidx, 1).tv().positions(), (Entries{0, 2}));
    EXPECT_EQ(userList(images.chidx, 1).radio().positions(), (Entries{1}));

    // The same start fed to the reference procedure must end equal to the fast result, dropped
    // entry included.
    auto reference = channelsOfTypes({0, 0, 1, 0, 0});
    userList(reference.chidx, 1).tv().assign({1, 2, 3});
    userList(reference.chidx, 1).radio().assign({2});
    EXPECT_EQ(test::referenceDeleteChannels(reference, {0}), 1);
    EXPECT_TRUE(reference == images);
}

// Random tables with repeated identifiers, lists holding entries of the wrong kind,
// repeated and out-of-table entries, and damaged counts.
ChannelImages randomImages(std::mt19937& rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    ChannelImages images;
    // Every chidx byte starts as one random value, so the operations meet arbitrary bytes outside
    // what is written below.
    std::fill(images.chidx.begin(), images.chidx.end(), static_cast<std::uint8_t>(pick(0, 255)));
    const int count = pick(0, 40);
    const auto chans = channelTable(images.chdata);
    // Three records past the count are filled too, so entries pointing just past the table name
    // real-looking data.
    for (int p = 0; p < count + 3; ++p) {
        const auto ch = chans[p];
        ch.setSatelliteId(static_cast<std::uint16_t>(pick(1, 3)));
        // One identifier in four is drawn from 1 to 5, producing repeats; the rest are unique as
        // 1000 + p.
        ch.setChannelId(static_cast<std::uint16_t>(pick(0, 3) == 0 ? pick(1, 5) : 1000 + p));
        ch.setServiceType(static_cast<std::uint8_t>(pick(0, 2)));
        ch.setName(std::string("n").append(std::to_string(p)));
    }
    chans.setCount(count);
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            const auto entries = userList(images.chidx, k).part(part);
            Entries e;
            const int n = pick(0, 30);
            for (int i = 0; i < n; ++i)
                e.push_back(pick(0, 9) == 0 ? pick(-3, count + 3)
                                            : pick(0, std::max(0, count - 1)));
            entries.assign(e);
            // One part in twenty has its stored count overwritten with -7 or 100000. The TV count
            // sits at the start of list k's record and the radio count at kRadioCount within it.
            if (pick(0, 19) == 0)
                bytes::putI32(images.chidx.data() + layout::kUserListBase +
                                  static_cast<std::size_t>(k - 1) * layout::kUserListSize +
                                  (part == ListPart::Tv ? 0 : layout::ul::kRadioCount),
                              pick(0, 1) ? -7 : 100000);
        }
    }
    return images;
}

TEST(DeleteChannels, FastRewriteEqualsTheReferenceProcedure)
{
    // A fixed seed keeps every round reproducible, and the round number in the failure message
    // locates the failing one.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 300; ++round) {
        auto fast = randomImages(rng);
        auto reference = fast;
        const int count = channelTable(fast.chdata).count();
        std::vector<int> positions;
        const int n = std::uniform_int_distribution<int>(0, 12)(rng);
        for (int i = 0; i < n; ++i)
            positions.push_back(std::uniform_int_distribution<int>(-2, count + 1)(rng));
        const int deleted = deleteChannels(fast, positions);
        ASSERT_EQ(deleted, test::referenceDeleteChannels(reference, positions)) << round;
        ASSERT_TRUE(fast == reference) << "round " << round;
    }
}

TEST(DeleteChannels, SampleDatabaseMatchesReference)
{
    auto fast = makeSampleDatabase(11);
    auto reference = fast;
    std::vector<int> positions;
    // Every seventh position from 1499 down to 1, 215 in all, in descending order. The expected
    // count assumes the sample database holds 1500 channels.
    for (int p = 1499; p >= 0; p -= 7)
        positions.push_back(p);
    deleteChannels(fast, positions);
    test::referenceDeleteChannels(reference, positions);
    EXPECT_TRUE(fast == reference);
    EXPECT_EQ(channelTable(fast.chdata).count(), 1500 - static_cast<int>(positions.size()));
}

TEST(UserListRules, AddSkipsDuplicatesAndStopsWhenFull)
{
    auto images = channelsOfTypes({0, 0, 1, 2, 0, 1, 1});
    userList(images.chidx, 1).tv().assign({1});
    // The types are TV, TV, radio, HD, TV, radio, radio and the TV list is {1}. Of the entries
    // given, 4 is added, 1 is already present, 2 is radio, 0 is added, the second 4 repeats, 3 is
    // HD and counts as TV, and 77 is past the table. That makes three added, in the order given.
    const auto fits = addUserListEntries(images, 1, ListPart::Tv, {4, 1, 2, 0, 4, 3, 77});
    EXPECT_EQ(fits.added, 3);
    EXPECT_EQ(userList(images.chidx, 1).tv().positions(), (Entries{1, 4, 0, 3}));
    EXPECT_FALSE(fits.full);

    const struct
    {
        ListPart part;
        int capacity;
        const char* text;
    } cases[] = {{ListPart::Tv, 6000, "Max. 6000 TV channels!"},
                 {ListPart::Radio, 3999, "Max. 3999 Radio channels!"}};
    for (const auto& c : cases) {
        const bool radio = c.part == ListPart::Radio;
        const auto part = userList(images.chidx, 2).part(c.part);
        // The part is filled one below capacity with repeats of a single channel of the right kind
        // (0 for TV, 2 for radio); assign keeps the repeats.
        part.assign(Entries(static_cast<std::size_t>(c.capacity - 1), radio ? 2 : 0));
        // The first new entry fits, an entry already present is skipped, then it stops.
        const std::vector<int> add = radio ? std::vector<int>{5, 2, 6} : std::vector<int>{1, 0, 3};
        const auto full = addUserListEntries(images, 2, c.part, add);
        EXPECT_EQ(full.added, 1);
        EXPECT_EQ(part.count(), c.capacity);
        ASSERT_TRUE(full.full);
        // The failure text names the capacity of the part that overflowed.
        EXPECT_EQ(full.full->text, c.text);
    }
}

TEST(UserListRules, InsertAtARowKeepsTheAddedTogether)
{
    const struct
    {
        int row;
        Entries after;
    } cases[] = {{0, {4, 0, 1, 3}},
                 {1, {1, 4, 0, 3}},
                 {2, {1, 3, 4, 0}},
                 {-3, {4, 0, 1, 3}},
                 {9, {1, 3, 4, 0}}};
    for (const auto& c : cases) {
        auto images = channelsOfTypes({0, 0, 1, 2, 0});
        userList(images.chidx, 1).tv().assign({1, 3});
        // Of {4, 1, 2, 0, 4}, only 4 and 0 are new TV channels. They go in as one block before the
        // given row; a row below 0 acts as 0, and one past the end appends.
        const auto added = insertUserListEntries(images, 1, ListPart::Tv, {4, 1, 2, 0, 4}, c.row);
        EXPECT_EQ(added.added, 2);
        EXPECT_EQ(userList(images.chidx, 1).tv().positions(), c.after) << c.row;
    }
}

TEST(UserListRules, RemoveKeepsOrderAndOtherLists)
{
    auto images = channelsOfTypes({0, 0, 0, 0, 0});
    userList(images.chidx, 1).tv().assign({4, 3, 2, 1, 0});
    userList(images.chidx, 2).tv().assign({0, 1});
    const auto chdata = images.chdata;
    // The arguments are rows, not channel positions: rows 3 and 0 hold channels 1 and 4. The
    // repeated 3 counts once and row 9 is past the end, so 2 are removed.
    EXPECT_EQ(removeUserListEntries(images.chidx, 1, ListPart::Tv, {3, 0, 3, 9}), 2);
    EXPECT_EQ(userList(images.chidx, 1).tv().positions(), (Entries{3, 2, 0}));
    EXPECT_EQ(userList(images.chidx, 2).tv().positions(), (Entries{0, 1}));
    // Removal touches only chidx; the channel table stays byte-identical.
    EXPECT_EQ(images.chdata, chdata);
}

TEST(UserListRules, MoveByOneRow)
{
    const struct
    {
        std::vector<int> rows;
        bool up;
        Entries after;
        std::optional<std::vector<int>> selected;
    } cases[] = {
        {{3, 5}, true, {10, 11, 13, 15, 12, 14}, std::vector<int>{2, 3}},
        {{3, 5}, false, {10, 11, 12, 13, 14, 15}, std::nullopt},
        {{0, 2}, false, {11, 13, 10, 12, 14, 15}, std::vector<int>{2, 3}},
        {{1, 2}, false, {10, 13, 11, 12, 14, 15}, std::vector<int>{2, 3}},
        {{0}, true, {10, 11, 12, 13, 14, 15}, std::nullopt},
        {{}, true, {10, 11, 12, 13, 14, 15}, std::nullopt},
    };
    for (const auto& c : cases) {
        Image chidx(kChidxSize, 0);
        userList(chidx, 5).radio().assign({10, 11, 12, 13, 14, 15});
        // The selected rows move as one block. Moving up, the block starts one row above the first
        // selected row; moving down, it ends one row below the last. For rows {3, 5} up, 13 and 15
        // land at rows 2 and 3. The block's new rows come back as the selection; nothing moves and
        // nothing comes back when no row is given or the block already touches that edge.
        EXPECT_EQ(moveUserListEntries(chidx, 5, ListPart::Radio, c.rows, c.up), c.selected);
        EXPECT_EQ(userList(chidx, 5).radio().positions(), c.after);
    }
}

TEST(UserListRules, RenameAgainstTheLabelsAsShown)
{
    const struct
    {
        int list;
        const char* name;
        std::optional<RenameResult> result; // none: refused
        const char* label;
        const char* message;
    } cases[] = {
        {2, "User 1", std::nullopt, "User 2", "Name already exists!"},
        {2, "News", std::nullopt, "User 2", "Name already exists!"},
        {2, "  Movies ", RenameResult::Renamed, "Movies", ""},
        {2, "User 2", RenameResult::Unchanged, "User 2", ""},
        {3, "News", RenameResult::Unchanged, "News", ""},
        {2, "news", RenameResult::Renamed, "news", ""},
        {2, "Fifteen chars15", RenameResult::Renamed, "Fifteen chars15", ""},
        {2, "Sixteen chars 16", RenameResult::Unchanged, "User 2", ""},
    };
    for (const auto& c : cases) {
        // Only list 3 is named, so the other lists show labels such as User 2.
        Image menudata(kMenudataSize, 0);
        setUserListName(menudata, 3, "News");
        // Names are trimmed. A name equal to another list's shown label is refused with a message,
        // and the match is case-sensitive. A name equal to the list's own label, or longer than 15
        // characters, leaves it Unchanged with no message.
        const auto renamed = renameUserList(menudata, c.list, c.name);
        // The result holds a RenameResult or a failure; it is flattened to an optional for
        // comparison, and the message counts as empty on success.
        EXPECT_EQ(renamed ? std::optional(*renamed) : std::nullopt, c.result) << c.name;
        EXPECT_EQ(renamed ? "" : renamed.failure().text, c.message) << c.name;
        EXPECT_EQ(userListLabel(menudata, c.list), c.label) << c.name;
    }
}

} // namespace
} // namespace tt
