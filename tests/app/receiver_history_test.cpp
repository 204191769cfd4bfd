#include "app/receiver_history.h"
#include "base/file_io.h"
#include "channeldb/backup_file.h"
#include "channeldb/db_layout.h"
#include "channeldb/delete_channels.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace tt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// Minutes apart, so that every state gets a name of its own second.
Clock::time_point minute(int n)
{
    return Clock::from_time_t(1'800'000'000) + std::chrono::minutes(n);
}

// The count at the head of a chdata table, read straight from the bytes.
int rawCount(const Image& chdata, std::size_t offset)
{
    std::int32_t count = 0;
    std::memcpy(&count, chdata.data() + offset, sizeof count);
    return count;
}

// The sample database less its first n channels: each a different state.
ChannelImages state(int n)
{
    ChannelImages images = makeSampleDatabase(3);
    std::vector<int> positions;
    for (int p = 0; p < n; ++p)
        positions.push_back(p);
    deleteChannels(images, positions);
    return images;
}

std::vector<std::string> names(const std::vector<HistoryEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(pathText(localPath(e.path).filename()));
    return out;
}

struct HistoryFixture : ::testing::Test
{
    test::TempDir dir;
    HistoryLimits limits;
    ReceiverHistory history() const { return ReceiverHistory(dir.str(), limits); }
};

TEST_F(HistoryFixture, SavesNamedEntriesOncePerStateNewestFirstWithTheirCounts)
{
    const auto h = history();
    const auto first = h.save("127.0.0.9", HistoryKind::Downloaded, state(0), minute(0));
    ASSERT_TRUE(first) << first.failure().text;
    const std::regex named(R"(.*/127\.0\.0\.9/\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d-downloaded\.ech)");
    EXPECT_TRUE(std::regex_match(*first, named)) << *first;
    // The file is an ordinary backup of the state.
    const auto read = importBackup(*first);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, state(0));

    // The same bytes again are not stored, whatever their kind.
    const auto again = h.save("127.0.0.9", HistoryKind::Sent, state(0), minute(1));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, "");
    ASSERT_TRUE(h.save("127.0.0.9", HistoryKind::Sent, state(2), minute(2)));
    ASSERT_TRUE(h.save("127.0.0.9", HistoryKind::Unsent, state(5), minute(3)));
    // The state before the newest is stored again: only the newest counts.
    ASSERT_TRUE(h.save("127.0.0.9", HistoryKind::Downloaded, state(2), minute(4)));
    ASSERT_TRUE(h.save("", HistoryKind::Unsent, state(7), minute(5)));

    const auto entries = h.list("127.0.0.9");
    ASSERT_EQ(entries.size(), 4u);
    const HistoryKind kinds[] = {HistoryKind::Downloaded, HistoryKind::Unsent, HistoryKind::Sent,
                                 HistoryKind::Downloaded};
    const int removed[] = {2, 5, 2, 0};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].path);
        EXPECT_EQ(entries[i].kind, kinds[i]);
        EXPECT_EQ(entries[i].receiver, "127.0.0.9");
        const auto images = importBackup(entries[i].path);
        ASSERT_TRUE(images);
        EXPECT_EQ(*images, state(removed[i]));
        EXPECT_EQ(entries[i].channels, rawCount(images->chdata, layout::kChannelCount));
        EXPECT_EQ(entries[i].transponders, rawCount(images->chdata, layout::kTransponderCount));
    }
    EXPECT_GT(entries[0].when, entries[1].when);
    // Each against the one before it; the oldest has none.
    ASSERT_TRUE(entries[0].sincePrevious && entries[1].sincePrevious && entries[2].sincePrevious);
    EXPECT_EQ(entries[0].sincePrevious->channelsAdded, 3);
    EXPECT_EQ(entries[1].sincePrevious->channelsRemoved, 3);
    EXPECT_EQ(entries[2].sincePrevious->channelsRemoved, 2);
    EXPECT_FALSE(entries[3].sincePrevious);
    EXPECT_EQ(historyChangesText(*entries[2].sincePrevious), "channels removed: 2");

    // Backups of no receiver have a folder of their own; listing all merges both.
    const auto imported = h.list("");
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].receiver, "imported");
    const auto all = h.listAll();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].receiver, "imported");
}

TEST_F(HistoryFixture, StatesOfOneSecondKeepTheirOrder)
{
    const auto h = history();
    for (int n = 0; n < 3; ++n) {
        const auto kind = n == 1 ? HistoryKind::Sent : HistoryKind::Downloaded;
        ASSERT_TRUE(h.save("a", kind, state(n), minute(0)));
    }
    const auto entries = h.list("a");
    ASSERT_EQ(entries.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(*importBackup(entries[static_cast<std::size_t>(i)].path), state(2 - i));
}

TEST_F(HistoryFixture, AnAddressNeverLeavesTheHistoryFolder)
{
    const struct
    {
        const char* address;
        const char* folder;
    } cases[] = {{"", "imported"}, {"192.168.1.20", "192.168.1.20"}, {"..", "_."},
                 {"../x", "_._x"}, {"a/b\\c:d", "a_b_c_d"},          {".hidden", "_hidden"}};
    for (const auto& c : cases)
        EXPECT_EQ(historyFolderName(c.address), c.folder) << c.address;
}

TEST_F(HistoryFixture, PrunesOldestFirstByCountAndBySizeButKeepsTheNewestReceived)
{
    struct Case
    {
        const char* name;
        int entries;
        int megabytes;
        std::vector<HistoryKind> saved;
        // Which of the saved states stay, oldest first.
        std::vector<int> kept;
    };
    using K = HistoryKind;
    const Case cases[] = {
        {"count",
         3,
         200,
         {K::Downloaded, K::Downloaded, K::Sent, K::Downloaded, K::Sent},
         {2, 3, 4}},
        // Every entry is 1.2 MB: three of them are more than 3 MB.
        {"size", 100, 3, {K::Downloaded, K::Downloaded, K::Downloaded, K::Downloaded}, {2, 3}},
        // The limit is in MiB: five entries (6,005,920 bytes) fit into 6 MiB, not into 6 MB.
        {"size in MiB",
         100,
         6,
         {K::Downloaded, K::Downloaded, K::Downloaded, K::Downloaded, K::Downloaded, K::Downloaded,
          K::Downloaded},
         {2, 3, 4, 5, 6}},
        // The newest sent and newest downloaded stay, however old.
        {"kept", 2, 200, {K::Sent, K::Downloaded, K::Unsent, K::Unsent, K::Unsent}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir root;
        const ReceiverHistory h(root.str(), {c.entries, c.megabytes});
        for (std::size_t i = 0; i < c.saved.size(); ++i)
            ASSERT_TRUE(
                h.save("r", c.saved[i], state(static_cast<int>(i)), minute(static_cast<int>(i))));
        auto entries = h.list("r");
        std::vector<ChannelImages> left;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            left.push_back(*importBackup(it->path));
        std::vector<ChannelImages> expected;
        for (int k : c.kept)
            expected.push_back(state(k));
        EXPECT_EQ(left, expected);
    }
}

TEST_F(HistoryFixture, HistoryEntriesZeroKeepsNothing)
{
    limits.entries = 0;
    const auto h = history();
    EXPECT_FALSE(h.enabled());
    const auto saved = h.save("r", HistoryKind::Downloaded, state(0), minute(0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, "");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(HistoryFixture, AFolderThatCannotBeMadeIsAFailureNamingIt)
{
    // A file where the history folder should be: nothing can go below it.
    const std::string blocked = dir.file("blocked");
    std::ofstream(localPath(blocked)) << "x";
    const ReceiverHistory h(blocked, limits);
    const auto saved = h.save("r", HistoryKind::Downloaded, state(0), minute(0));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.failure().text, "History not saved!\n\n" + blocked + "/r");
    EXPECT_TRUE(h.list("r").empty());
}

TEST_F(HistoryFixture, TheIndexIsReadButNeverTrustedOverTheFiles)
{
    const auto h = history();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.save("r", HistoryKind::Downloaded, state(i), minute(i)));
    const auto before = h.list("r");
    const std::string index = dir.file("r/index.txt");
    ASSERT_TRUE(fs::exists(localPath(index)));

    // Counts come from the index while it matches the files: an entry changed behind its
    // back with its size and time kept still shows the indexed count.
    const auto original = *readWholeFile(before[0].path);
    const auto written = fs::last_write_time(localPath(before[0].path));
    const auto other = buildBackup(state(5));
    ASSERT_FALSE(writeFileAtomically(before[0].path, other.data(), other.size()));
    fs::last_write_time(localPath(before[0].path), written);
    EXPECT_EQ(h.list("r")[0].channels, before[0].channels);
    // Opening it compares its hash: it is refused, and the next listing tells the truth.
    const auto opened = h.open(h.list("r")[0]);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.failure().text, "History entry changed!\n\n" + before[0].path);
    const auto relisted = h.list("r");
    EXPECT_EQ(relisted[0].channels, rawCount(state(5).chdata, layout::kChannelCount));
    ASSERT_TRUE(relisted[0].sincePrevious);
    EXPECT_EQ(relisted[0].sincePrevious->channelsRemoved, 4);
    ASSERT_TRUE(h.open(relisted[0]));
    EXPECT_EQ(*h.open(relisted[0]), state(5));
    ASSERT_FALSE(writeFileAtomically(before[0].path, original));
    fs::last_write_time(localPath(before[0].path), written);
    ASSERT_FALSE(h.open(relisted[0]));
    ASSERT_EQ(h.list("r")[0].channels, before[0].channels);

    // An index changed by hand is not read: its counts come from the files again.
    for (const char* edit : {"\t7\t", "\t\t"}) {
        auto text = *readWholeFile(index);
        const std::string count = "\t" + std::to_string(before[0].channels) + "\t";
        const auto at = text.find(count);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, count.size(), edit);
        ASSERT_FALSE(writeFileAtomically(index, text));
        const auto listed = h.list("r");
        ASSERT_EQ(listed.size(), 3u);
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(listed[i].channels, before[i].channels) << edit;
    }

    // A missing index is made again from the files.
    ASSERT_TRUE(removeFile(index));
    const auto rebuilt = h.list("r");
    ASSERT_EQ(rebuilt.size(), 3u);
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i].channels, before[i].channels);
        EXPECT_EQ(rebuilt[i].sincePrevious.has_value(), before[i].sincePrevious.has_value());
    }
    EXPECT_TRUE(fs::exists(localPath(index)));

    // An entry replaced behind the index's back is read again; one deleted drops out and the
    // next is compared with the one now before it.
    const auto replacement = buildBackup(state(9));
    ASSERT_FALSE(writeFileAtomically(before[0].path, replacement.data(), replacement.size()));
    // A later write; the time is set, since a file system may give the same time within a
    // short test.
    fs::last_write_time(localPath(before[0].path), written + std::chrono::hours(1));
    ASSERT_TRUE(removeFile(before[1].path));
    const auto after = h.list("r");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].channels, rawCount(state(9).chdata, layout::kChannelCount));
    ASSERT_TRUE(after[0].sincePrevious);
    EXPECT_EQ(after[0].sincePrevious->channelsRemoved, 9);

    // Files that are not entries are left alone and not listed.
    std::ofstream(localPath(dir.file("r/notes.txt"))) << "mine";
    EXPECT_EQ(names(h.list("r")), names(after));
}

// A damaged entry is listed, never left out, with why and its size; it can be deleted.
TEST_F(HistoryFixture, ADamagedEntryIsListedAsSuch)
{
    const auto h = history();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.save("r", HistoryKind::Downloaded, state(i), minute(i)));
    const auto before = h.list("r");
    fs::resize_file(localPath(before[1].path), 1000);
    const auto listed = h.list("r");
    ASSERT_EQ(names(listed), names(before));
    EXPECT_EQ(listed[1].damage, kHistoryWrongSizeText);
    EXPECT_EQ(listed[1].bytes, 1000u);
    EXPECT_EQ(listed[0].damage, "");
    EXPECT_EQ(listed[2].damage, "");
    // The entry after it is compared with the whole one before it.
    ASSERT_TRUE(listed[0].sincePrevious);
    EXPECT_EQ(listed[0].sincePrevious->channelsRemoved, 2);
    EXPECT_FALSE(h.open(listed[1]));
    ASSERT_FALSE(h.remove(listed[1]));
    EXPECT_EQ(h.list("r").size(), 2u);
}

// The compare counts nothing, yet the files differ: the list says so, with the files.
TEST_F(HistoryFixture, BytesThatDifferWithoutACountedChangeAreShown)
{
    const auto h = history();
    ChannelImages images = state(0);
    ASSERT_TRUE(h.save("r", HistoryKind::Sent, images, minute(0)));
    images.chdata[images.chdata.size() - 100] ^= 0x5a;
    ASSERT_TRUE(h.save("r", HistoryKind::Downloaded, images, minute(1)));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as saved" : "index made again");
        const auto listed = h.list("r");
        ASSERT_EQ(listed.size(), 2u);
        ASSERT_TRUE(listed[0].sincePrevious);
        EXPECT_EQ(historyChangesText(*listed[0].sincePrevious), "no changes");
        EXPECT_EQ(historyChangesText(listed[0]), "differs in bytes only: chdata.dat");
        EXPECT_EQ(historyChangesText(listed[1]), "");
        ASSERT_TRUE(removeFile(dir.file("r/index.txt")));
    }
}

TEST_F(HistoryFixture, NewestReceivedSkipsUnsentChanges)
{
    const auto h = history();
    EXPECT_FALSE(h.newestReceived("r"));
    ASSERT_TRUE(h.save("r", HistoryKind::Downloaded, state(1), minute(0)));
    ASSERT_TRUE(h.save("r", HistoryKind::Sent, state(2), minute(1)));
    ASSERT_TRUE(h.save("r", HistoryKind::Unsent, state(3), minute(2)));
    const auto newest = h.newestReceived("r");
    ASSERT_TRUE(newest);
    EXPECT_EQ(*newest, state(2));
}

} // namespace
} // namespace tt
