/*
 * Checks the pane helpers that turn entries into text and rows: the summary, free space and
 * disk-full lines, rows from a local listing, and picking files and folders out of a selection. It
 * also checks opening a folder or its parent on the PC and receiver sides. The Windows path and
 * name rules run only where the local separator is not '/'.
 */
#include "base/working_folder.h"
#include "filebrowser/browser_paths.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/pane_rows.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(PaneRows, SummaryCountsNeitherParentNorFolderSizes)
{
    EXPECT_EQ(paneSummary({}), "0 Folder, 0 Files, 0.0 Byte");
    EXPECT_EQ(paneSummary({PaneEntry::parent()}), "0 Folder, 0 Files, 0.0 Byte");
    // Only file sizes are summed, so 1024 + 512 = 1536 bytes shows as 1.5 KB. The parent row is
    // not counted, and the folder's 4096 is ignored.
    EXPECT_EQ(paneSummary({PaneEntry::parent(),
                           {true, "Photos", 4096},
                           {false, "a b.ts", 1024},
                           {false, "c", 512}}),
              "1 Folder, 2 Files, 1.5 KB");
    // Two 3 GiB recordings: no 32-bit overflow anywhere.
    EXPECT_EQ(paneSummary({{false, "a", 3LL << 30}, {false, "b", 3LL << 30}}),
              "0 Folder, 2 Files, 6.0 GB");
    EXPECT_EQ(freeSpaceText(3.5 * 1024 * 1024), "Free Space : 3.5 MB");
    EXPECT_EQ(freeSpaceUnknownText(), "Free Space : unknown");
    // Both sizes use binary units, so 4 × 2^30 bytes reads 4.0 GB.
    EXPECT_EQ(diskFullText(4.0 * (1LL << 30), 2.0 * (1LL << 30)),
              "Disk full!\n\n4.0 GB needed, 2.0 GB free");
}

TEST(PaneRows, LocalListingBecomesFoldersThenFiles)
{
    LocalListing listing;
    listing.folders = {{"..", 0}, {"Movies", 0}};
    listing.files = {{"big.ts", 5'000'000'000ull}};
    // The ".." folder becomes PaneEntry::parent(), and the 5000000000-byte file keeps its full
    // size past 32 bits.
    EXPECT_EQ(localPaneEntries(listing),
              (std::vector<PaneEntry>{
                  PaneEntry::parent(), {true, "Movies", 0}, {false, "big.ts", 5'000'000'000}}));
}

TEST(PaneRows, CollectingRowsSplitsFilesFromFoldersAndDropsTheParent)
{
    const std::vector<PaneEntry> entries = {PaneEntry::parent(),
                                            {true, "Movies", 4096},
                                            {false, "a.ts", 100},
                                            {false, "b.ts", 5'000'000'000},
                                            {true, "Photos", 4096}};
    // Selected rows are 0, 1, 3 and 4. The parent row 0 is dropped, rows 1 and 4 are folders kept
    // as rows, and only row 3, b.ts, becomes a list item counted in totalBytes.
    const auto collected = collectRows(entries, {0, 1, 3, 4});
    ASSERT_EQ(collected.list.items.size(), 1u);
    EXPECT_EQ(collected.list.items[0].path, "b.ts");
    EXPECT_EQ(collected.list.totalBytes, 5'000'000'000);
    EXPECT_EQ(collected.list.fileCount, 1);
    EXPECT_EQ(collected.folderRows,
              (std::vector<PaneEntry>{{true, "Movies", 4096}, {true, "Photos", 4096}}));

    const auto onlyParent = collectRows(entries, {0});
    EXPECT_TRUE(onlyParent.list.items.empty());
    EXPECT_TRUE(onlyParent.folderRows.empty());
    // The out-of-range index 9 and the parent row 0 are both skipped, leaving only a.ts.
    EXPECT_EQ(selectedEntries(entries, {0, 2, 9}), (std::vector<PaneEntry>{{false, "a.ts", 100}}));
}

TEST(BrowserPaths, OpeningFoldersOnBothSides)
{
    struct Case
    {
        const char* from;
        const char* name;
        const char* to;
    };
    // Opening ".." at the root stays at the root, and a trailing slash on the starting folder is
    // not doubled.
    const Case cases[] = {
        {"/", "Video", "/Video"},
        {"/Video", "Movies", "/Video/Movies"},
        {"/Video", "..", "/"},
        {"/Video/Movies", "..", "/Video"},
        {"/home/a/", "b c", "/home/a/b c"},
        {"/", "..", "/"},
    };
    for (const auto& c : cases) {
        // Windows writes PC paths in its own form (below).
        if (kLocalSeparator == '/') {
            EXPECT_EQ(pcFolderOpened(c.from, c.name), c.to) << c.from << " " << c.name;
        }
        EXPECT_EQ(receiverDirectoryOpened(c.from, c.name), c.to) << c.from << " " << c.name;
    }
}

// Windows users see their own paths: "\\" joins, ".." stops at the drive, and a receiver name
// that Windows would read as a path, a stream or a device is never used there.
TEST(BrowserPaths, WindowsPathsAndNames)
{
    // GTEST_SKIP returns from the test, so the code below runs only where the separator is not
    // '/'.
    if constexpr (kLocalSeparator == '/')
        GTEST_SKIP() << "Windows only";
    struct Case
    {
        const char* from;
        const char* name;
        const char* to;
    };
    // Forward slashes are rewritten to backslashes, and ".." never climbs above the drive root.
    const Case cases[] = {
        {"C:\\Users\\a", "Movies", "C:\\Users\\a\\Movies"},
        {"C:/Users/a", "Movies", "C:\\Users\\a\\Movies"},
        {"C:\\Users\\a\\", "..", "C:\\Users"},
        {"C:\\Users", "..", "C:\\"},
        {"C:\\", "..", "C:\\"},
        {"C:\\", "Video", "C:\\Video"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pcFolderOpened(c.from, c.name), c.to) << c.from << " " << c.name;
    EXPECT_EQ(pcFolderName("C:\\Users\\a\\"), "a");
    EXPECT_EQ(pcFolderName("C:\\"), "");
    EXPECT_EQ(joinPath("C:\\Users\\a", "b.ts"), "C:\\Users\\a\\b.ts");
    EXPECT_EQ(joinPath("C:\\", "b.ts"), "C:\\b.ts");
    EXPECT_EQ(joinPath("/Video", "b.ts"), "/Video/b.ts");
    // Refused: a backslash path, a colon, and device names in any letter case, with or without an
    // extension.
    for (const char* name : {"a\\..\\..\\x.ts", "x:y", "nul.ts", "CON", "com1.txt", "Lpt9"})
        EXPECT_FALSE(isSafeListedName(name)) << name;
    // Accepted: names that only begin with a device name, COM10, and non-ASCII letters.
    for (const char* name : {"console.ts", "COM10", "nullable.ts", "Münster.ts"})
        EXPECT_TRUE(isSafeListedName(name)) << name;
}

} // namespace
} // namespace tt
