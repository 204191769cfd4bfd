/*
 * Tests the .ech backup file. exportBackup writes ChannelImages as one fixed-size file with an
 * opening marker, a version and a closing marker. importBackup reads the file back, parseBackup
 * checks the same bytes from memory, and failures carry message texts. Local helpers write and
 * read raw bytes and list a folder's entries, so a test can spot leftover temporary files. The
 * cases cover a round trip, damaged contents, missing files, pipes, unreadable files and failed
 * exports that leave existing files alone.
 */
#include "channeldb/backup_file.h"
#include "channeldb/byte_access.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

void writeBytes(const std::string& path, const BackupBuffer& bytes)
{
    // The temporary stream writes the whole buffer and is closed at the end of the statement.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

BackupBuffer readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a missing file gives an empty buffer.
    return BackupBuffer(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> folderEntries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // Sorting makes the listing comparable regardless of directory order.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BackupFile, ExportThenImportGivesIdenticalImages)
{
    TempDir dir;
    const auto images = makeSampleDatabase(21);
    const std::string path = dir.file("channels.ech");
    // A falsy result from exportBackup means success.
    ASSERT_FALSE(exportBackup(path, images));
    EXPECT_EQ(dataExportedText(path), "Data exported!\n\n" + path);

    const auto file = readBytes(path);
    // kBackupSize is 1201184 bytes, and the closing marker takes the last four, starting at
    // 1201180.
    ASSERT_EQ(file.size(), kBackupSize);
    EXPECT_EQ(bytes::getU32(file.data()), 0x55731211u);
    EXPECT_EQ(bytes::getU32(file.data() + 4), 1u);
    EXPECT_EQ(bytes::getU32(file.data() + 1201180), 0x55731221u);
    // The tables inside the file: satellites at 12, channels at 120620, lists at 800628.
    EXPECT_EQ(bytes::getI32(file.data() + 12), 8);
    EXPECT_EQ(bytes::getI32(file.data() + 120620), 1500);
    // Byte 40064 of chidx lands at file offset 800628, and byte 86 of menudata lands at 1200754.
    // This fixes where each image sits in the file.
    EXPECT_EQ(file[800628], images.chidx[40064]);
    EXPECT_EQ(file[1200754], images.menudata[86]);

    const auto loaded = importBackup(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == images);
    // Only the exported file remains, so no temporary file is left behind.
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"channels.ech"});
}

// Every kind of damage gives the same "Version not matching!" text, both from the file and from
// parseBackup on the bytes. The damage is a wrong size, either marker altered, or a version other
// than 1.
TEST(BackupFile, ImportRefusesDamagedFiles)
{
    const auto good = buildBackup(makeSampleDatabase(2));
    // Copies the good file and overwrites one 32-bit field at the given offset.
    auto withField = [&good](std::size_t offset, std::uint32_t value) {
        auto b = good;
        bytes::putU32(b.data() + offset, value);
        return b;
    };
    // Truncates the good file or pads it with zero bytes.
    auto resized = [&good](std::size_t size) {
        auto b = good;
        b.resize(size, 0);
        return b;
    };
    const struct
    {
        const char* what;
        BackupBuffer bytes;
    } cases[] = {
        {"one byte short", resized(1201183)},
        {"one byte long", resized(1201185)},
        {"empty", BackupBuffer{}},
        {"opening marker", withField(0, 0x55731212)},
        {"closing marker", withField(1201180, 0x55731211)},
        {"version 2", withField(4, 2)},
        {"version 0", withField(4, 0)},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder, so one case's file cannot affect another.
        TempDir dir;
        writeBytes(dir.file("x.ech"), c.bytes);
        const auto imported = importBackup(dir.file("x.ech"));
        ASSERT_FALSE(imported) << c.what;
        EXPECT_EQ(imported.failure().text, "Version not matching!") << c.what;
        EXPECT_FALSE(parseBackup(c.bytes)) << c.what;
    }
}

TEST(BackupFile, ImportOfMissingFileOrPipe)
{
    TempDir dir;
    const auto missing = importBackup(dir.file("missing.ech"));
    ASSERT_FALSE(missing);
    // A missing file fails at the open, and that message ends with the path, unlike a wrong size.
    EXPECT_EQ(missing.failure().text, "File open error!\n\n" + dir.file("missing.ech"));

#ifndef _WIN32
    // The size is checked before opening: a pipe (size 0) would block an open.
    ASSERT_EQ(::mkfifo(dir.file("pipe.ech").c_str(), 0600), 0);
    const auto piped = importBackup(dir.file("pipe.ech"));
    ASSERT_FALSE(piped);
    EXPECT_EQ(piped.failure().text, "Version not matching!");
#endif
}

TEST(BackupFile, ImportOfFileWithoutReadPermission)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no POSIX read permission to take away";
#else
    // Root can read files regardless of their permission bits, so the check would not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
#endif
    TempDir dir;
    // Wrong size is refused before opening; the right size then fails to open.
    const std::string wrong = dir.file("wrong.ech"), right = dir.file("right.ech");
    writeBytes(wrong, BackupBuffer(100, 1));
    // An export of default ChannelImages has exactly the backup size, so only the open can fail.
    writeBytes(right, buildBackup(ChannelImages{}));
    fs::permissions(wrong, fs::perms::none);
    fs::permissions(right, fs::perms::none);
    const auto wrongSize = importBackup(wrong);
    const auto unreadable = importBackup(right);
    ASSERT_FALSE(wrongSize);
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(wrongSize.failure().text, "Version not matching!");
    EXPECT_EQ(unreadable.failure().text, "File open error!\n\n" + right);
}

TEST(BackupFile, FailedExportLeavesTheOldFileIntact)
{
    TempDir dir;
    const auto images = makeSampleDatabase(3);

    // A target inside folders that do not exist fails at the open, with the path in the message.
    const auto refused = exportBackup(dir.file("no/such/folder.ech"), images);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "File open error!\n\n" + dir.file("no/such/folder.ech"));

    // The target is a folder that cannot be replaced: nothing of it changes and no
    // temporary file stays behind.
    fs::create_directory(dir.file("busy.ech"));
    writeBytes(dir.file("busy.ech/keep"), BackupBuffer(5, 7));
    // A folder in the target's place cannot be replaced, so the export ends with
    // Msg::FileWriteError.
    EXPECT_EQ(exportBackup(dir.file("busy.ech"), images), Msg::FileWriteError);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"busy.ech"});
    EXPECT_EQ(readBytes(dir.file("busy.ech/keep")), BackupBuffer(5, 7));

    // A good export replaces an older file whole.
    writeBytes(dir.file("old.ech"), BackupBuffer(10, 9));
    // The old file's 10 bytes are replaced by exactly the bytes buildBackup gives.
    ASSERT_FALSE(exportBackup(dir.file("old.ech"), images));
    EXPECT_EQ(readBytes(dir.file("old.ech")), buildBackup(images));
}

} // namespace
} // namespace tt
