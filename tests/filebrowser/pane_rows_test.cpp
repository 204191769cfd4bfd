#include "filebrowser/browser_paths.h"
#include "filebrowser/pane_entry.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(SizeText, UnitsAndForms)
{
    struct Case
    {
        double bytes;
        SizeForm form;
        const char* text;
    };
    const Case cases[] = {
        {0, SizeForm::OneDecimal, "0.0 Byte"},
        {1023, SizeForm::Whole, "1023 Byte"},
        {1024, SizeForm::Whole, "1 KB"},
        {1536, SizeForm::Whole, "2 KB"},
        {1536, SizeForm::OneDecimal, "1.5 KB"},
        {4.0 * 1024 * 1024 * 1024, SizeForm::Whole, "4 GB"},
        {5.0 * 1024 * 1024 * 1024 * 1024, SizeForm::OneDecimal, "5.0 TB"},
        // After four divisions the unit stays TB however large the value.
        {2048.0 * 1024 * 1024 * 1024 * 1024, SizeForm::Whole, "2048 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizeText(c.bytes, c.form), c.text) << c.bytes;
}

TEST(PaneEntry, SummaryCountsNeitherParentNorFolderSizes)
{
    EXPECT_EQ(paneSummary({}), "0 Folder, 0 Files, 0.0 Byte");
    EXPECT_EQ(paneSummary({kParentEntry}), "0 Folder, 0 Files, 0.0 Byte");
    EXPECT_EQ(paneSummary({kParentEntry, "0|Photos|4096", "1|a b.ts|1024", "1|c|512"}),
              "1 Folder, 2 Files, 1.5 KB");
    EXPECT_EQ(freeSpaceText(3.5 * 1024 * 1024), "Free Space : 3.5 MB");
}

TEST(PaneEntry, LocalListingBecomesFoldersThenFiles)
{
    LocalListing listing;
    listing.folders = {{"..", 0}, {"Movies", 0}};
    listing.files = {{"big.ts", 5'000'000'000ull}};
    EXPECT_EQ(localPaneEntries(listing),
              (std::vector<std::string>{"0|..|0", "0|Movies|0", "1|big.ts|5000000000"}));
}

TEST(PaneEntry, NameBetweenFirstAndLastBar)
{
    const auto fields = splitPaneEntry("1|a|b c|42");
    EXPECT_FALSE(fields.folder);
    EXPECT_EQ(fields.name, "a|b c");
    EXPECT_EQ(fields.size, "42");
    EXPECT_TRUE(splitPaneEntry(kParentEntry).folder);
}

TEST(PaneEntry, CollectingRowsSplitsFilesFromFoldersAndDropsTheParent)
{
    const std::vector<std::string> entries = {kParentEntry, "0|Movies|4096", "1|a.ts|100",
                                              "1|b.ts|5000000000", "0|Photos|4096"};
    const auto collected = collectRows(entries, {0, 1, 3, 4});
    EXPECT_EQ(collected.transferList, std::vector<std::string>{"1|b.ts|5000000000"});
    EXPECT_EQ(collected.folderRows, (std::vector<std::string>{"0|Movies|4096", "0|Photos|4096"}));
    EXPECT_EQ(collected.totalBytes, 5'000'000'000.0);
    EXPECT_EQ(collected.fileCount, 1);

    const auto onlyParent = collectRows(entries, {0});
    EXPECT_TRUE(onlyParent.transferList.empty());
    EXPECT_TRUE(onlyParent.folderRows.empty());
    EXPECT_EQ(selectedEntries(entries, {0, 2, 9}), std::vector<std::string>{"1|a.ts|100"});
}

TEST(BrowserPaths, OpeningFoldersOnBothSides)
{
    struct Case
    {
        const char* from;
        const char* name;
        const char* to;
    };
    const Case cases[] = {
        {"/", "Video", "/Video"},
        {"/Video", "Movies", "/Video/Movies"},
        {"/Video", "..", "/"},
        {"/Video/Movies", "..", "/Video"},
        {"/home/a/", "b c", "/home/a/b c"},
        {"/", "..", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pcFolderOpened(c.from, c.name), c.to) << c.from << " " << c.name;
        EXPECT_EQ(receiverDirectoryOpened(c.from, c.name), c.to) << c.from << " " << c.name;
    }
}

} // namespace
} // namespace tt
