/*
 * Tests listLocalFolder and localFreeSpace on real temporary folders. The listing keeps visible
 * folders and writable plain files, sorts each group, adds ".." only on request and never at the
 * root, and gives 64-bit sizes. Free space is checked against statvfs.
 */
#include "platform/local_folder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>

namespace tt {
namespace {

namespace fs = std::filesystem;

// Collects the entry names, to compare listings as lists of strings.
std::vector<std::string> names(const std::vector<LocalEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name);
    return out;
}

// Writes a file of exactly bytes copies of 'x'; 0 gives an empty file.
void writeFile(const std::string& path, std::size_t bytes)
{
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// Only what a user may safely copy shows: hidden entries, links of every kind, read-only
// files and special files stay out; a read-only folder is still a folder.
TEST(LocalFolder, ShowsOnlyVisibleFoldersAndWritablePlainFiles)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "Movies");
    fs::create_directory(dir.path() / "locked");
    // Removing owner write makes "locked" read-only; it must still be listed as a folder.
    fs::permissions(dir.path() / "locked", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directory(dir.path() / ".cache");
    writeFile(dir.file("b file.ts"), 3);
    writeFile(dir.file("A.txt"), 10);
    writeFile(dir.file(".hidden"), 1);
    writeFile(dir.file("readonly.ts"), 1);
    fs::permissions(dir.file("readonly.ts"), fs::perms::owner_write, fs::perm_options::remove);
    fs::create_symlink(dir.file("A.txt"), dir.file("link.txt"));
    fs::create_directory_symlink(dir.path() / "Movies", dir.path() / "link-dir");
    fs::create_symlink(dir.file("gone"), dir.file("dangling"));

    const auto listing = listLocalFolder(dir.str(), true);
    // "locked" comes before "Movies" although 'M' sorts before 'l' in ASCII, so the order ignores
    // case, with ".." always first.
    EXPECT_EQ(names(listing.folders), (std::vector<std::string>{"..", "locked", "Movies"}));
    EXPECT_EQ(names(listing.files), (std::vector<std::string>{"A.txt", "b file.ts"}));
    EXPECT_EQ(listing.files[0].size, 10u);
    EXPECT_EQ(listing.files[1].size, 3u);
    // Gives write permission back so the temporary folder can be removed.
    fs::permissions(dir.path() / "locked", fs::perms::owner_all, fs::perm_options::add);
}

TEST(LocalFolder, ParentRowOnlyWhenAskedAndNeverAtTheRoot)
{
    test::TempDir dir;
    EXPECT_EQ(names(listLocalFolder(dir.str(), true).folders), std::vector<std::string>{".."});
    EXPECT_TRUE(listLocalFolder(dir.str(), false).folders.empty());
    // At "/" there is no parent, so no ".." row may appear even when one is asked for.
    for (const auto& entry : listLocalFolder("/", true).folders)
        EXPECT_NE(entry.name, "..");
}

TEST(LocalFolder, UnreadableFolderListsNothing)
{
    test::TempDir dir;
    const auto listing = listLocalFolder(dir.file("missing"), true);
    EXPECT_TRUE(listing.folders.empty());
    EXPECT_TRUE(listing.files.empty());
}

// Sizes above 4 GiB survive (a sparse file costs no disk).
TEST(LocalFolder, SizesAreSixtyFourBit)
{
    test::TempDir dir;
    writeFile(dir.file("big.ts"), 0);
    // Growing the file to 5,000,000,000 bytes, which does not fit in 32 bits, checks that the size
    // is not truncated.
    fs::resize_file(dir.file("big.ts"), 5'000'000'000ull);
    const auto listing = listLocalFolder(dir.str(), false);
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].size, 5'000'000'000ull);
}

TEST(LocalFolder, FreeSpaceOfAnExistingFolderOnly)
{
    test::TempDir dir;
    const auto free = localFreeSpace(dir.str());
    ASSERT_TRUE(free.has_value());
    EXPECT_FALSE(localFreeSpace(dir.file("missing")).has_value());
    // The space available to the user, not the blocks reserved for root as well.
    struct statvfs vfs
    {
    };
    ASSERT_EQ(statvfs(dir.str().c_str(), &vfs), 0);
    // Widening to 64 bits before multiplying keeps block count times block size from overflowing.
    const std::uint64_t available = std::uint64_t{vfs.f_bavail} * vfs.f_frsize;
    const std::uint64_t all = std::uint64_t{vfs.f_bfree} * vfs.f_frsize;
    // Other processes write meanwhile: a margin of 64 MiB either way.
    const std::uint64_t margin = std::uint64_t{64} << 20;
    EXPECT_LE(*free, available + margin);
    EXPECT_GE(*free + margin, available);
    // Only when the blocks reserved for root exceed twice the margin can the test tell the user's
    // space from the whole free space.
    if (all > available + 2 * margin) {
        EXPECT_LT(*free, all - margin);
    }
}

} // namespace
} // namespace tt
