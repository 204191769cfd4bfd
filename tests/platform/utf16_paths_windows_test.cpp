/*
 * Checks that the file helpers pass UTF-8 names to Windows as UTF-16. The names mix scripts,
 * dashes and an emoji outside the Basic Multilingual Plane. Each helper's result is checked again
 * with wide Windows calls, so a name mangled by a conversion would show up as a missing file.
 * Later tests cover folder creation, renames that refuse to replace, free space, the listing of
 * read-only and hidden files, and the parent entry of a drive root.
 */
#include "base/file_io.h"
#include "platform/local_folder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace tt {
namespace {

// Names no single ANSI code page holds together: any trip through the ANSI functions
// would turn some of them into '?'.
const char* const kNames[] = {
    "Tatort – Münster.ts",
    "Ωmega 東京 Привет.ts",
    "emoji 🎬.ts",
};

bool existsWide(const std::wstring& path)
{
    // INVALID_FILE_ATTRIBUTES means the path could not be found or read.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(Utf16Paths, UtfEightNamesAreTheFilesWideNames)
{
    // localPath gives the wide native form of UTF-8 text and pathText turns it back; the emoji
    // checks a surrogate pair both ways.
    EXPECT_EQ(localPath("Tatort – Münster.ts").native(), L"Tatort \u2013 M\u00fcnster.ts");
    EXPECT_EQ(pathText(std::filesystem::path(L"emoji \U0001F3AC.ts")), "emoji 🎬.ts");

    test::TempDir dir;
    for (const char* name : kNames) {
        const std::string path = dir.file(name);
        ASSERT_EQ(writeFileAtomically(path, std::string("first ") + name), std::nullopt) << name;
        // Replaced in one step by a second write; no temporary file is left beside it.
        ASSERT_EQ(writeFileAtomically(path, std::string("second ") + name), std::nullopt) << name;
        EXPECT_TRUE(existsWide(localPath(path).native())) << name;
        EXPECT_EQ(readWholeFile(path), std::string("second ") + name);
        EXPECT_TRUE(openRegularFile(path)) << name;

        // A negative descriptor means the file could not be created.
        const int fd = createFileForWriting(path + ".part");
        ASSERT_GE(fd, 0) << name;
        EXPECT_TRUE(writeAll(fd, "part", 4));
        EXPECT_TRUE(closeFile(fd));
        EXPECT_EQ(readWholeFile(path + ".part"), "part");
        EXPECT_TRUE(removeFile(path + ".part"));
        EXPECT_FALSE(existsWide(localPath(path + ".part").native()));
        EXPECT_TRUE(removeFile(path + ".part")) << "a missing file is no error";
    }
    std::vector<std::string> files;
    for (const auto& entry : listLocalFolder(dir.str(), true).files)
        files.push_back(entry.name);
    // The files come back sorted without regard to case: "emoji" before "Tatort", although 'e' is
    // a larger byte than 'T'.
    EXPECT_EQ(files, std::vector<std::string>(
                         {"emoji 🎬.ts", "Tatort – Münster.ts", "Ωmega 東京 Привет.ts"}));
}

TEST(Utf16Paths, FoldersRenamesAndFreeSpace)
{
    test::TempDir dir;
    const std::string folder = dir.file("Филмы");
    ASSERT_TRUE(makeLocalFolder(folder));
    EXPECT_FALSE(makeLocalFolder(folder)) << "something has that name";
    EXPECT_FALSE(openRegularFile(folder)) << "a folder is not a regular file";

    const std::string from = folder + "/Tatort – Münster.ts";
    ASSERT_EQ(writeFileAtomically(from, "bytes"), std::nullopt);
    ASSERT_EQ(writeFileAtomically(folder + "/taken.ts", "other"), std::nullopt);
    // The rename fails when the target exists, leaving both files as they were.
    EXPECT_FALSE(renameLocalEntry(from, folder + "/taken.ts")) << "nothing is replaced";
    EXPECT_TRUE(renameLocalEntry(from, folder + "/Tatort – Köln.ts"));
    EXPECT_EQ(readWholeFile(folder + "/Tatort – Köln.ts"), "bytes");

    const auto listing = listLocalFolder(dir.str(), true);
    ASSERT_EQ(listing.folders.size(), 2u);
    // A folder that is not a root lists ".." first, then its subfolders.
    EXPECT_EQ(listing.folders[0].name, "..");
    EXPECT_EQ(listing.folders[1].name, "Филмы");

    const auto free = localFreeSpace(folder);
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    // A path under a missing folder gives nullopt rather than a size.
    EXPECT_EQ(localFreeSpace(dir.file("no such folder/x")), std::nullopt);
}

TEST(Utf16Paths, ReadOnlyAndHiddenFilesAreNotListedAndARootHasNoParent)
{
    test::TempDir dir;
    ASSERT_EQ(writeFileAtomically(dir.file("plain.ts"), "1"), std::nullopt);
    ASSERT_EQ(writeFileAtomically(dir.file("locked.ts"), "2"), std::nullopt);
    ASSERT_EQ(writeFileAtomically(dir.file("secret.ts"), "3"), std::nullopt);
    ASSERT_TRUE(
        SetFileAttributesW(localPath(dir.file("locked.ts")).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(
        SetFileAttributesW(localPath(dir.file("secret.ts")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    // The other tests pass true and get every file; with false, read-only and hidden files are
    // left out.
    const auto listing = listLocalFolder(dir.str(), false);
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].name, "plain.ts");
    EXPECT_EQ(listing.files[0].size, 1u);
    // Clearing the read-only flag lets the temporary folder be removed afterwards.
    SetFileAttributesW(localPath(dir.file("locked.ts")).c_str(), FILE_ATTRIBUTE_NORMAL);

    for (const char* root : {"C:/", "C:\\"}) {
        const auto top = listLocalFolder(root, true);
        // A drive root, written with either slash, must have no ".." entry.
        EXPECT_TRUE(top.folders.empty() || top.folders.front().name != "..") << root;
    }
}

} // namespace
} // namespace tt
