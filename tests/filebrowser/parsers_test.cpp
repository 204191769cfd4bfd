/*
 * Tests the parsers for the receiver's spooled replies: the fdisk partition table, ls -l lines and
 * the listing reader, df free space and du folder lists. It also covers the line splitter itself,
 * the characters refused in receiver names, checks on typed names, and size text. Readers get
 * their text one line at a time through forEachSpooledLine on a temporary file, as real replies
 * are read. Each reader reports through ended() whether its end token was seen.
 */
#include "filebrowser/df_parser.h"
#include "filebrowser/disk_table.h"
#include "filebrowser/du_parser.h"
#include "filebrowser/entry_names.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "filebrowser/size_text.h"
#include "filebrowser/spooled_lines.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace tt {

// gtest uses these PrintTo overloads in namespace tt to print a DiskEntry or a PaneEntry when an
// expectation fails.
void PrintTo(const DiskEntry& e, std::ostream* os)
{
    *os << e.label << "|" << e.size << "|" << e.device;
}

void PrintTo(const PaneEntry& e, std::ostream* os)
{
    *os << e.text();
}

namespace {

// Splits the text as the spooled reply files are split: through a temporary file and the
// program's own reader.
void forEachTextLine(std::string_view text, const LineHandler& handler)
{
    // An ASSERT in this void helper returns only from the helper, and the calling test carries on.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    // Writing leaves the position at the end of the file, so it is rewound before the reader
    // starts.
    std::rewind(file);
    forEachSpooledLine(file, handler);
    std::fclose(file);
}

// Passes each line to the reader's addLine and hands its result back to the line loop.
template <typename Reader> void feed(Reader& reader, std::string_view text)
{
    forEachTextLine(text, [&](std::string_view line) { return reader.addLine(line); });
}

// Parses the text as a disk table. When ended is given, it receives whether the end token was
// seen.
std::vector<DiskEntry> diskTable(std::string_view text, bool* ended = nullptr)
{
    DiskTableReader reader;
    feed(reader, text);
    if (ended)
        *ended = reader.ended();
    return reader.entries();
}

// Disk header in the older fdisk layout, where each cylinder counts 8225280 bytes.
std::string diskHeader(const char* device, const char* bytes)
{
    return std::string("Disk ") + device + ": 4009 MB, " + bytes + " bytes\n" +
           "255 heads, 63 sectors/track, 487 cylinders\n"
           "Units = cylinders of 16065 * 512 = 8225280 bytes\n\n"
           "   Device Boot      Start         End      Blocks  Id System\n";
}

TEST(DiskTable, EntriesLabelsAndSizes)
{
    const auto sda = diskHeader("/dev/sda", "4009754624");
    const auto sdb = diskHeader("/dev/sdb", "2000000000");
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<DiskEntry> expected;
    };
    // Sizes are (End − Start + 1) × unit bytes. Cylinders 1 to 487 give 487 × 8225280 =
    // 4005711360, and sectors 2048 to 1953523711 give 1953521664 × 512 = 1000203091968, past 32
    // bits. Labels number disks in order and add a -N suffix once a disk has a second partition. A
    // disk header with no partition under it is listed whole, with its byte count, when the next
    // header or the end line arrives.
    const Case cases[] = {
        {"one partition is the whole disk",
         sda +
             "/dev/sda1   *           1         487     3911796   c  W95 FAT32\nSIG_DISK_INFO_END",
         {{"Disk 1", "4005711360", "/dev/sda1"}}},
        {"the first entry gets -1 when a second partition arrives",
         sda + "/dev/sda1               1         100      803218+  83  Linux\n"
               "/dev/sda2             101         200      803250   83  Linux\n"
               "/dev/sda3             201         487     2305327+  83  Linux\nSIG_DISK_INFO_END\n",
         {{"Disk 1-1", "822528000", "/dev/sda1"},
          {"Disk 1-2", "822528000", "/dev/sda2"},
          {"Disk 1-3", "2360655360", "/dev/sda3"}}},
        {"a disk without partitions is used whole (rule W)",
         sdb + sda + "/dev/sda1               1          10       80293+  83  Linux\n" +
             "SIG_DISK_INFO_END",
         {{"Disk 1", "2000000000", "/dev/sdb"}, {"Disk 2", "82252800", "/dev/sda1"}}},
        {"a last disk without partitions is used whole at the end line",
         sda + "/dev/sda1               1          10       80293+  83  Linux\n" + sdb +
             "SIG_DISK_INFO_END\n",
         {{"Disk 1", "82252800", "/dev/sda1"}, {"Disk 2", "2000000000", "/dev/sdb"}}},
        {"partitions before a units line have size 0",
         "Disk /dev/sda: 1 MB, 1048576 bytes\n/dev/sda1 1 10 5 83 Linux\nSIG_DISK_INFO_END",
         {{"Disk 1", "0", "/dev/sda1"}}},
        {"a reversed range is size 0",
         sda + "/dev/sda1               10          1       80293+  83  Linux\nSIG_DISK_INFO_END",
         {{"Disk 1", "0", "/dev/sda1"}}},
        {"sizes above 4 GiB stay exact",
         "Disk /dev/sda: 1 TB, 1000204886016 bytes\nUnits = sectors of 1 * 512 = 512 bytes\n"
         "/dev/sda1            2048  1953523711   976760832   7  HPFS/NTFS\nSIG_DISK_INFO_END",
         {{"Disk 1", "1000203091968", "/dev/sda1"}}},
        {"the newer fdisk layout",
         "Disk /dev/sdb: 7.47 GiB, 8019509248 bytes, 15663104 sectors\n"
         "Units: sectors of 1 * 512 = 512 bytes\n"
         "Device     Boot Start      End  Sectors  Size Id Type\n"
         "/dev/sdb1  *     2048 15663103 15661056  7.5G  c W95 FAT32 (LBA)\nSIG_DISK_INFO_END",
         {{"Disk 1", "8018460672", "/dev/sdb1"}}},
        {"no disk at all", "SIG_DISK_INFO_END\n", {}},
    };
    for (const auto& c : cases) {
        bool ended = false;
        EXPECT_EQ(diskTable(c.text, &ended), c.expected) << c.name;
        EXPECT_TRUE(ended) << c.name;
    }
    // A header with no end token leaves ended() false.
    bool ended = true;
    diskTable(sda, &ended);
    EXPECT_FALSE(ended);
    // displayText joins the label and the size with '|' and leaves the device out.
    EXPECT_EQ(DiskEntry({"Disk 1-2", "822528000", "/dev/sda2"}).displayText(),
              "Disk 1-2|822528000");
}

TEST(Listing, LinesAndNames)
{
    struct Case
    {
        const char* line;
        bool parsed;
        bool folder = false;
        const char* name = "";
        std::int64_t size = 0;
        const char* date = "";
    };
    // Read in June 2026: this year's dates come without their year.
    const ListingMonth june{2026, 6};
    // Only files and folders parse. Links, the total line, device files, a line without a name and
    // an empty line give no entry. Date fields that form no valid date leave the date empty but
    // keep the entry, and a size above 32 bits stays exact.
    const Case cases[] = {
        {"-rw-r--r--    1 root     root      1048576 Jan  1 00:00 My Movie.ts", true, false,
         "My Movie.ts", 1048576, "2026-01-01 00:00"},
        {"drwxr-xr-x    2 root     root         4096 Jan  1 00:00 Photos", true, true, "Photos",
         4096, "2026-01-01 00:00"},
        // One blank ends the year or time; blanks after it belong to the name.
        {"-rw-r--r--    1 root     root   6442450944 Mar  3  2025   two  blanks  ", true, false,
         "  two  blanks  ", 6442450944, "2025-03-03"},
        {"-rw-r--r--    1 root     root            5 Jan  1 00:00  lead.ts", true, false,
         " lead.ts", 5, "2026-01-01 00:00"},
        {"drwxr-xr-x    2 root     root         4096 Jan  1 00:00    ", true, true, "   ", 4096,
         "2026-01-01 00:00"},
        // A month after June without a year is last year's.
        {"-rw-r--r--    1 root     root           12 Dec 31 23:59 late.ts", true, false, "late.ts",
         12, "2025-12-31 23:59"},
        {"-rw-r--r--    1 root     root           12 Jun 30 09:05 now.ts", true, false, "now.ts",
         12, "2026-06-30 09:05"},
        // A receiver without a clock's time gives none: fields that are no date show none.
        {"-rw-r--r--    1 root     root           12 ??? ?? ?:?? noclock.ts", true, false,
         "noclock.ts", 12, ""},
        {"-rw-r--r--    1 root     root           12 Feb 30x 10:00 bad.ts", true, false, "bad.ts",
         12, ""},
        {"-rw-r--r--    1 root     root           12 Feb  3 24:00 bad.ts", true, false, "bad.ts",
         12, ""},
        {"lrwxrwxrwx    1 root     root           18 Jan  1 00:00 latest -> Movies/x.ts", false},
        {"total 1234", false},
        {"crw-rw----    1 root     root       4,  64 Jan  1 00:00 ttyS0", false},
        {"-rw-r--r--    1 root     root      1048576 Jan  1 00:00", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto entry = parseListingLine(c.line, june);
        ASSERT_EQ(entry.has_value(), c.parsed) << c.line;
        if (!entry)
            continue;
        EXPECT_EQ(entry->folder, c.folder) << c.line;
        EXPECT_EQ(entry->name, c.name) << c.line;
        EXPECT_EQ(entry->size, c.size) << c.line;
        EXPECT_EQ(entry->date, c.date) << c.line;
    }
}

TEST(Listing, ReaderKeepsOrderAndRefusesNamesThatLeaveTheFolder)
{
    ListingReader reader;
    // ".", ".." and any name with '/' are refused and kept in refusedNames, while quotes and '$'
    // stay in the name. Folders and files keep the receiver's order rather than being sorted. The
    // line after the end token adds nothing.
    feed(reader, "total 8\n"
                 "-rw-r--r--    1 root root 10 Jan  1 00:00 b.ts\n"
                 "drwxr-xr-x    2 root root 4096 Jan  1 00:00 .\n"
                 "drwxr-xr-x    2 root root 4096 Jan  1 00:00 ..\n"
                 "drwxr-xr-x    2 root root 4096 Jan  1 00:00 Zeta\n"
                 "-rw-r--r--    1 root root 20 Jan  1 00:00 ../../etc/passwd\n"
                 "-rw-r--r--    1 root root 30 Jan  1 00:00 a \"quoted\" $name.ts\n"
                 "drwxr-xr-x    2 root root 4096 Jan  1 00:00 Alpha\n"
                 "SIG_DISK_FILE_INFO_END\n"
                 "-rw-r--r--    1 root root 40 Jan  1 00:00 after-the-end.ts\n");
    EXPECT_TRUE(reader.ended());
    EXPECT_EQ(reader.folders(),
              (std::vector<PaneEntry>{{true, "Zeta", 4096}, {true, "Alpha", 4096}}));
    EXPECT_EQ(reader.files(),
              (std::vector<PaneEntry>{{false, "b.ts", 10}, {false, "a \"quoted\" $name.ts", 30}}));
    EXPECT_EQ(reader.refusedNames(), (std::vector<std::string>{".", "..", "../../etc/passwd"}));
    EXPECT_EQ(reader.files()[0].text(), "1|b.ts|10");
    // Parsed rows keep a date, which text() leaves out.
    EXPECT_FALSE(reader.files()[0].date.empty());
    EXPECT_EQ(PaneEntry::parent().text(), "0|..|0");

    // Without the end token, the reader has not ended.
    ListingReader unfinished;
    feed(unfinished, "-rw-r--r--    1 root root 10 Jan  1 00:00 b.ts\n");
    EXPECT_FALSE(unfinished.ended());
}

TEST(Df, MountArgumentPrefixAndLaterLineWins)
{
    // Free bytes are the Available column × 1024, taken from the last line whose first field
    // begins with the device. A device that matches no line gives 0.
    const std::string text =
        "Filesystem           1K-blocks      Used Available Use% Mounted on\n"
        "/dev/sda10             1000       100        7  10% /b\n"
        "/dev/sda1              8000000   1000000  6000000  14% /mnt/link_to_pc\n"
        "/dev/sdb1              8000      1000     5000  14% /c\n"
        "SIG_COMMAND_SUCCESS";
    struct Case
    {
        const char* device;
        std::int64_t bytes;
    };
    const Case cases[] = {
        {"/dev/sda1", 6000000LL * 1024}, // /dev/sda10 matches too; the later line wins
        {"/dev/sda10", 7 * 1024},
        {"/dev/sdc", 0},
        {"/dev/sdb1", 5000 * 1024},
    };
    for (const auto& c : cases) {
        DfReader reader(c.device);
        feed(reader, text);
        EXPECT_TRUE(reader.ended());
        EXPECT_EQ(reader.freeBytes(), c.bytes) << c.device;
    }
    DfReader big("/dev/sda1");
    // 9007199254740993 × 1024 does not fit in 64 bits, so freeBytes() stops at the largest
    // int64_t.
    feed(big, "/dev/sda1 1 2 9007199254740993 1%\nSIG_COMMAND_SUCCESS\n");
    EXPECT_EQ(big.freeBytes(), std::numeric_limits<std::int64_t>::max());
}

TEST(Du, ParentsFirstAndOnlyInsideTheFolder)
{
    // du lists subfolders before their parent, but the reader returns each parent before its
    // subfolders. It refuses paths that are not the folder or inside it: one through "..", a
    // sibling that shares the name as a prefix, and one elsewhere.
    DuReader reader("/mnt/link_to_pc/Video/My Movies");
    feed(reader, "4\t/mnt/link_to_pc/Video/My Movies/Kids/Small\n"
                 "8\t/mnt/link_to_pc/Video/My Movies/Kids\n"
                 "12\t/mnt/link_to_pc/Video/My Movies/../../../etc\n"
                 "12\t/mnt/link_to_pc/Video/My Movies2\n"
                 "12\t/etc\n"
                 "16\t/mnt/link_to_pc/Video/My Movies\n"
                 "SIG_COMMAND_SUCCESS\n");
    EXPECT_TRUE(reader.ended());
    EXPECT_EQ(reader.folders(), (std::vector<std::string>{
                                    "/mnt/link_to_pc/Video/My Movies",
                                    "/mnt/link_to_pc/Video/My Movies/Kids",
                                    "/mnt/link_to_pc/Video/My Movies/Kids/Small",
                                }));
    EXPECT_EQ(reader.refusedPaths(), (std::vector<std::string>{
                                         "/mnt/link_to_pc/Video/My Movies/../../../etc",
                                         "/mnt/link_to_pc/Video/My Movies2",
                                         "/etc",
                                     }));
}

TEST(SpooledLines, LongLinesComeInPiecesOf1022)
{
    // The 2000-character line and its line feed arrive as pieces of 1022 and 979 characters, with
    // the line feed on the last piece. "short" with its line feed is 6.
    const std::string text = std::string(2000, 'x') + "\nshort\n";
    std::vector<std::size_t> sizes;
    forEachTextLine(text, [&](std::string_view line) {
        sizes.push_back(line.size());
        return true;
    });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1022, 979, 6}));
}

TEST(ReceiverPaths, RefusedNamesSayWhichCharactersCannotBeSent)
{
    // unsendableCharacters lists each refused character once, in order of first appearance and
    // separated by blanks. Control characters appear in hex, such as 0x0A for a line feed and
    // 0x7F.
    const struct
    {
        std::string name;
        std::string characters;
    } cases[] = {
        {"plain name.ts", ""},
        {"a\"b", "\""},
        {"a`b`", "`"},
        {"$HOME", "$"},
        {"a\\b", "\\"},
        {"a|b", "|"},
        {std::string("line\nfeed\x7f"), "0x0A 0x7F"},
        {"$`\"\\|$", "$ ` \" \\ |"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unsendableCharacters(c.name), c.characters) << c.name;
        EXPECT_EQ(isShellSafe(c.name), c.characters.empty()) << c.name;
    }
    // The name is shown with its line feed as '?', followed by the list of its refused characters.
    EXPECT_EQ(nameNotSupportedText("line\nfeed|x"),
              "Name not supported!\n\nline?feed|x\n\nCharacters that cannot be sent: 0x0A |");
}

TEST(EntryNames, TypedNamesAreCheckedBeforeAnythingIsDone)
{
    // checkNewName trims blanks from the typed name. It refuses an empty name, the name of an
    // existing entry unless it is the entry being renamed, "..", and a name with '/'. On the
    // receiver side it also refuses shell characters such as '$'. Only the first line of a failure
    // message is compared.
    const std::vector<PaneEntry> entries = {
        PaneEntry::parent(), {true, "Movies", 0}, {false, "a.ts", 5}};
    const struct
    {
        const char* typed;
        NameSide side;
        const char* renamed;
        const char* result; // the name, or the message's first line
    } cases[] = {
        {"  New folder ", NameSide::Receiver, "", "New folder"},
        {"   ", NameSide::Pc, "", "Insert new name."},
        {"Movies", NameSide::Pc, "", "Name already exists!"},
        {"a.ts", NameSide::Receiver, "a.ts", "a.ts"}, // a rename to its own name
        {"..", NameSide::Pc, "", "Name not supported!"},
        {"x/y", NameSide::Pc, "", "Name not supported!"},
        {"a$b", NameSide::Receiver, "", "Name not supported!"},
        {"a$b", NameSide::Pc, "", "a$b"}, // the PC's file system takes it
    };
    for (const auto& c : cases) {
        const auto name = checkNewName(c.typed, entries, c.side, c.renamed);
        const std::string got =
            name ? *name : name.failure().text.substr(0, name.failure().text.find('\n'));
        EXPECT_EQ(got, c.result) << c.typed;
    }
}

TEST(SizeText, BothForms)
{
    // The whole form rounds 1536 bytes, which is 1.5 KB, to 2 KB. Below 1 KB the unit is Byte, and
    // TB is the largest unit, so 3 × 1024^5 bytes reads 3072 TB.
    EXPECT_EQ(sizeTextWhole(1536), "2 KB");
    EXPECT_EQ(sizeTextOneDecimal(1536), "1.5 KB");
    EXPECT_EQ(sizeTextOneDecimal(0), "0.0 Byte");
    EXPECT_EQ(sizeTextOneDecimal(512), "512.0 Byte");
    EXPECT_EQ(sizeTextWhole(5.0 * 1024 * 1024 * 1024), "5 GB");
    EXPECT_EQ(sizeTextWhole(3.0 * 1024 * 1024 * 1024 * 1024 * 1024), "3072 TB");
}

} // namespace
} // namespace tt
