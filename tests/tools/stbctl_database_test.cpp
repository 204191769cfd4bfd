/*
 * Runs the stbctl command-line tool end to end as a child process and compares its exit status,
 * standard output and standard error with exact text. Each test builds a channel database in
 * memory with the table, user-list and menu helpers. It then writes the database as a folder of
 * chdata.dat, chidx.dat and menudata.dat, or packs it into a backup file, before calling stbctl.
 * Files stbctl writes are read back with importBackup and checked field by field or byte for byte
 * against other backups. Exit 0 means success, 1 a failed file operation, a found problem or (for
 * diff) a difference, and 2 a usage error or, for some commands, an unreadable input. A failing
 * command must leave an existing output file as it was.
 */
#include "base/name_charset.h"
#include "channeldb/backup_file.h"
#include "channeldb/delete_channels.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"
#include "support/child_process.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// One finished run: the exit status (on POSIX -1 when the process did not exit normally, for
// example when a signal ended it) and the whole text of both streams.
struct CommandRun
{
    int status;
    std::string out;
    std::string err;
};

// Reads in binary mode so no newline conversion happens; a file that cannot be opened gives an
// empty string, so a comparison against an expected file also needs a non-empty check.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

#ifdef _WIN32
// Runs a program with the arguments (split at blanks; Windows has no POSIX shell) and
// captures both streams.
CommandRun runCaptured(const TempDir&, const std::string& program, const std::string& args)
{
    // Splits at single blanks; a run of blanks gives no empty word because end equals start then,
    // so "pack a  b" gives {"pack", "a", "b"}.
    std::vector<std::string> words;
    for (std::size_t start = 0; start < args.size();) {
        // find returns npos for the last word; std::min turns that into args.size() so the word
        // ends at the text's end and the loop stops.
        const auto end = std::min(args.find(' ', start), args.size());
        if (end > start)
            words.push_back(args.substr(start, end - start));
        start = end + 1;
    }
    // Runs the program with the words as separate arguments, with no shell between.
    const auto run = test::runProgram(program, words);
    return {run.exitCode, run.out, run.err};
}
#else
// Runs a program with the arguments through the shell and captures both streams.
CommandRun runCaptured(const TempDir& scratch, const std::string& program, const std::string& args)
{
    // Both streams go to files in the scratch folder, so each run in the same folder overwrites
    // the capture of the run before.
    const std::string out = scratch.file("stdout.txt"), err = scratch.file("stderr.txt");
    // The whole line goes through the shell, so paths and arguments must not hold blanks or shell
    // characters.
    const std::string command = program + " " + args + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // std::system gives a wait status; WIFEXITED and WEXITSTATUS take the exit code out of it, and
    // any other ending reports -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}
#endif

// stbctl with the arguments (no blanks in them).
CommandRun stbctl(const TempDir& scratch, const std::string& args)
{
    // Every test calls the binary at test::stbctlPath(), so the arguments follow the same no-blank
    // rule as runCaptured on POSIX.
    return runCaptured(scratch, test::stbctlPath(), args);
}

#ifndef _WIN32
CommandRun shell(const TempDir& scratch, const std::string& args)
{
    // The arguments go to /bin/sh itself, so a caller can pass -c with a quoted script and set
    // limits before stbctl starts.
    return runCaptured(scratch, "/bin/sh", args);
}
#endif

void writeFolder(const std::string& dir, const ChannelImages& images)
{
    // create_directories also makes missing parents and succeeds if the folder exists, so tests
    // can rewrite a folder they wrote before.
    fs::create_directories(dir);
    // ASSERT inside a void helper ends only this helper on failure; the calling test goes on
    // running.
    ASSERT_TRUE(writeImage(dir + "/chdata.dat", images.chdata));
    ASSERT_TRUE(writeImage(dir + "/chidx.dat", images.chidx));
    ASSERT_TRUE(writeImage(dir + "/menudata.dat", images.menudata));
}

// Two satellites, three channels with names that need care in CSV and UTF-8.
ChannelImages craftedDatabase()
{
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    // Positions are in tenths of a degree: 192 is shown as "19.2 East", and 3592 as "0.8 West"
    // (3600 - 3592 = 8), which export-transponders writes as position -8.
    sats[0].setId(5);
    sats[0].setName("Astra 19.2E");
    sats[0].setPosition(192);
    sats[0].setLof1(9750);
    sats[0].setLof2(10600);
    sats[0].setDiseqc(1);
    sats[1].setId(6);
    sats[1].setName("Thor");
    sats[1].setPosition(3592);
    sats[1].setLnbType(1);
    sats[1].setLof1(5150);
    // The count is set after the records are filled; the tables elsewhere read only the first
    // count records.
    sats.setCount(2);
    const auto tps = transponderTable(images.chdata);
    tps[0].setId(1);
    // The transponder refers to its satellite by id 5, not by table index 0.
    tps[0].setSatelliteId(5);
    tps[0].setFrequency(11494);
    tps[0].setSymbolRate(22000);
    // Stored polarisation 1 is printed as H and written to satellites.xml as polarization="0".
    tps[0].setPolarisation(1);
    tps[0].setFec(6);
    tps.setCount(1);
    const auto chans = channelTable(images.chdata);
    // Each name needs care: the first starts with byte 0x05, which show leaves out; the second
    // holds a Latin-1 é that must become two UTF-8 bytes; the third holds a quote and a comma that
    // force CSV quoting.
    const char* names[] = {"\x05News", "Caf\xe9 TV", "Say \"hi\", all"};
    for (int p = 0; p < 3; ++p) {
        const auto ch = chans[p];
        ch.setSatelliteId(5);
        ch.setTransponderId(1);
        // Channel ids 2001 to 2003 and service ids 10 to 12; the service id appears as "sid" in
        // the add-channels and apply-order reports.
        ch.setChannelId(static_cast<std::uint16_t>(2001 + p));
        ch.setServiceId(static_cast<std::uint16_t>(10 + p));
        ch.setPmtPid(100);
        // Only the third channel has video PID 0xFFFF, printed as 65535.
        ch.setVideoPid(p == 2 ? 0xFFFF : 200);
        ch.setAudioPid(300);
        ch.setPcrPid(400);
        // Only Café TV has CAS mask 0x802, printed as 2050 in the CSV.
        ch.setCasMask(p == 1 ? 0x802 : 0);
        // Service types come out 0, 2 and 1 for positions 0, 1 and 2; position 2 is the channel
        // the tests call the radio channel and put in the radio list.
        ch.setServiceType(p == 2 ? 1 : 2 * p);
        ch.setLock(p == 1);
        ch.setName(names[p]);
    }
    chans.setCount(3);
    // User list 2 gets TV entries {1, 0} (Café TV, then News) and radio entry {2}; entries are
    // positions in the channel table.
    userList(images.chidx, 2).tv().assign({1, 0});
    userList(images.chidx, 2).radio().assign({2});
    // Only list 1 gets a name; show prints the unnamed lists as "User 2" up to "User 10".
    setUserListName(images.menudata, 1, "Favourites");
    // PIN 42 is shown padded to four digits as "0042".
    setReceiverPin(images.menudata, 42);
    return images;
}

TEST(StbctlDatabase, MakeDbPackUnpackReproducesEveryByte)
{
    TempDir dir;
    const std::string a = dir.file("a"), b = dir.file("b"), ech = dir.file("db.ech");
    ASSERT_EQ(stbctl(dir, "make-db " + a + " --seed 7").status, 0);
    const CommandRun packed = stbctl(dir, "pack " + a + " " + ech);
    ASSERT_EQ(packed.status, 0) << packed.err;
    // The message goes to standard error; standard output carries data only.
    EXPECT_EQ(packed.out, "");
    // rfind with start 0 is 0 only when the text begins with the message.
    EXPECT_EQ(packed.err.rfind("Data exported!", 0), 0u) << packed.err;
    // The backup has the fixed size kBackupSize whatever the database holds.
    EXPECT_EQ(fs::file_size(ech), kBackupSize);
    ASSERT_EQ(stbctl(dir, "unpack " + ech + " " + b).status, 0);
    for (const char* name : {"chdata.dat", "chidx.dat", "menudata.dat"}) {
        const std::string original = slurp(a + "/" + name);
        // Without this check, two files that could not be read would compare equal as empty
        // strings.
        EXPECT_FALSE(original.empty());
        EXPECT_EQ(slurp(b + "/" + name), original) << name;
    }
    // The same seed gives the same files.
    ASSERT_EQ(stbctl(dir, "make-db " + dir.file("c") + " --seed 7").status, 0);
    EXPECT_EQ(slurp(dir.file("c/chdata.dat")), slurp(a + "/chdata.dat"));
}

TEST(StbctlDatabase, ShowCsvPrintsTheChannelTable)
{
    TempDir dir;
    writeFolder(dir.file("db"), craftedDatabase());
    const CommandRun run = stbctl(dir, "show " + dir.file("db") + " --csv");
    ASSERT_EQ(run.status, 0) << run.err;
    // The leading 0x05 is dropped, é comes out as C3 A9, 0x802 as 2050, 0xFFFF as 65535, and the
    // third name is quoted with its inner quotes doubled.
    EXPECT_EQ(run.out,
              "position,satellite_id,transponder_id,channel_id,service_id,pmt_pid,video_pid,"
              "audio_pid,pcr_pid,cas_mask,service_type,lock,name\n"
              "0,5,1,2001,10,100,200,300,400,0,0,0,News\n"
              "1,5,1,2002,11,100,200,300,400,2050,2,1,Caf\xc3\xa9 TV\n"
              "2,5,1,2003,12,100,65535,300,400,0,1,0,\"Say \"\"hi\"\", all\"\n");
    EXPECT_EQ(run.err, "");
}

// Channel names in several character sets: selected ones and names in the default.
ChannelImages multilingualDatabase()
{
    // Keeps the crafted satellites and transponder and replaces the channels.
    ChannelImages images = craftedDatabase();
    // The satellite name has no selector byte, so it is decoded in the character set given by
    // --charset and is expected as "Türksat" under ISO-8859-9.
    satelliteTable(images.chdata)[1].setName("T\xfcrksat");
    const auto chans = channelTable(images.chdata);
    // The first five names start with a byte that selects their character set; the sixth has none
    // and is decoded in the default set or in the one given by --charset.
    const char* names[] = {
        "\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB",
        "\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC",
        "\x15\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9",
        "\x13\xD6\xD0\xCE\xC4",
        "\x08Odd",
        "\xCF\xE5\xF0\xE2\xFB\xE9",
    };
    // Records 0 to 2 keep the crafted fields apart from id and name; records 3 to 5 get only the
    // fields set here; channel ids run 3001 to 3006.
    for (int p = 0; p < 6; ++p) {
        const auto ch = chans[p];
        ch.setSatelliteId(5);
        ch.setTransponderId(1);
        ch.setChannelId(static_cast<std::uint16_t>(3001 + p));
        ch.setName(names[p]);
    }
    chans.setCount(6);
    return images;
}

std::vector<std::string> csvNames(const std::string& csv)
{
    std::vector<std::string> names;
    // Skips the header line and takes from each later line the text after its last comma; the
    // multilingual names hold no comma, so that is the whole name.
    std::size_t start = csv.find('\n') + 1;
    while (start < csv.size()) {
        const std::size_t end = csv.find('\n', start);
        const std::string line = csv.substr(start, end - start);
        names.push_back(line.substr(line.rfind(',') + 1));
        start = end + 1;
    }
    return names;
}

TEST(StbctlDatabase, ShowWritesNamesInTheirCharacterSetsAsUtf8)
{
    TempDir dir;
    writeFolder(dir.file("db"), multilingualDatabase());
    // Kept to show afterwards that show wrote nothing into the folder.
    const std::string before = slurp(dir.file("db/chdata.dat"));
    // The first five names come out the same under every --charset; the fifth's selector byte
    // yields U+FFFD before "Odd".
    const std::vector<std::string> selected = {"Первый канал", "ΕΡΤ Ελληνικά", "Первый", "中文",
                                               "\uFFFDOdd"};
    struct Case
    {
        std::string option;
        std::string lastName;
    };
    // The three runs differ only in the last name, the one without a selector, so each option
    // shows up in that name alone.
    const Case cases[] = {
        {"", "\xC3\x8F\xC3\xA5\xC3\xB0\xC3\xA2\xC3\xBB\xC3\xA9"},
        {" --charset windows-1251", "Первый"},
        {" --charset ISO-8859-1", "Ïåðâûé"},
    };
    for (const auto& c : cases) {
        const CommandRun run = stbctl(dir, "show " + dir.file("db") + " --csv" + c.option);
        ASSERT_EQ(run.status, 0) << c.option << run.err;
        auto expected = selected;
        expected.push_back(c.lastName);
        EXPECT_EQ(csvNames(run.out), expected) << c.option;
    }
    const CommandRun run = stbctl(dir, "show " + dir.file("db") + " --charset ISO-8859-9");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* expected : {"Türksat", "Первый канал", "ΕΡΤ Ελληνικά", "中文"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
    // Columns line up by characters, not bytes.
    EXPECT_NE(run.out.find("Первый канал             sat 5"), std::string::npos);
    EXPECT_EQ(slurp(dir.file("db/chdata.dat")), before);

    // A missing value and charset names stbctl does not accept end with exit 2 and no standard
    // output.
    for (const char* bad : {" --charset", " --charset latin1", " --charset GB2312"}) {
        const CommandRun refused = stbctl(dir, "show " + dir.file("db") + bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.out, "") << bad;
    }
}

TEST(StbctlDatabase, ShowPrintsTheDatabaseFromABackup)
{
    TempDir dir;
    writeFolder(dir.file("db"), craftedDatabase());
    // show reads the packed backup here instead of a folder.
    ASSERT_EQ(stbctl(dir, "pack " + dir.file("db") + " " + dir.file("x.ech")).status, 0);
    const CommandRun run = stbctl(dir, "show " + dir.file("x.ech"));
    ASSERT_EQ(run.status, 0) << run.err;
    // "0.8 West" comes from position 3592, "TV (2): 1 0" is list 2's two TV entries in stored
    // order, and "PIN: 0042" is PIN 42 padded.
    for (const char* expected :
         {"Satellites: 2", "Astra 19.2E", "19.2 East",       "0.8 West",      "Universal",
          "DiSEqC A",      "LNB 5150",    "Transponders: 1", "11494/22000/H", "DVB-S2",
          "QPSK 1/2",      "Channels: 3", "Caf\xc3\xa9 TV",  "HDTV",          "Radio",
          "Lock",          "Favourites",  "User 2",          "User 10",       "TV (2): 1 0",
          "Radio (1): 2",  "PIN: 0042"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
}

TEST(StbctlDatabase, FailuresLeaveFilesIntactAndExitOne)
{
    TempDir dir;
    writeFolder(dir.file("db"), craftedDatabase());
    const std::string ech = dir.file("keep.ech");
    // A placeholder backup whose bytes every later failure must leave as they are.
    std::ofstream(ech) << "older backup";

    // A folder without the channel files cannot be read.
    fs::create_directory(dir.file("empty"));
    // Without the channel files nothing can be read, so pack ends with exit 1 before it touches
    // the target.
    CommandRun run = stbctl(dir, "pack " + dir.file("empty") + " " + ech);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File read error!\n");
    EXPECT_EQ(slurp(ech), "older backup");

    // A channel file that opens but cannot be read (a folder) is a read error too.
    writeFolder(dir.file("odd"), craftedDatabase());
    fs::remove(dir.file("odd/chdata.dat"));
    // A folder in place of chdata.dat can be opened but not read, which must also give the read
    // error.
    fs::create_directory(dir.file("odd/chdata.dat"));
    run = stbctl(dir, "pack " + dir.file("odd") + " " + ech);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File read error!\n");
    EXPECT_EQ(slurp(ech), "older backup");

#ifndef _WIN32
    // Writing stops half-way (file size limit, set by a POSIX shell): the older file stays
    // as it was and no temporary file is left.
    const std::string limited = "-c \"trap '' XFSZ; ulimit -f 64; exec " + test::stbctlPath() +
                                " pack " + dir.file("db") + " " + ech + "\"";
    run = shell(dir, limited);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File write error!\n");
    EXPECT_EQ(slurp(ech), "older backup");
    // No file named after the target with .tmp may remain once the write fails.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("keep.ech.tmp"), std::string::npos);
#endif

    // A target that cannot be replaced.
    fs::create_directory(dir.file("busy.ech"));
    run = stbctl(dir, "pack " + dir.file("db") + " " + dir.file("busy.ech"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File write error!\n");

    // Unpack and show check the file as import does.
    run = stbctl(dir, "unpack " + ech + " " + dir.file("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Version not matching!\n");
    EXPECT_FALSE(fs::exists(dir.file("out")));
    run = stbctl(dir, "show " + dir.file("missing.ech"));
    EXPECT_EQ(run.status, 1);
    // The open error is the message, a blank line and then the path.
    EXPECT_EQ(run.err, "File open error!\n\n" + dir.file("missing.ech") + "\n");

    // Missing arguments, an unknown option and a seed that is not a number are usage errors, exit
    // 2.
    for (const char* bad : {"make-db", "pack onlyone", "show x --bogus", "make-db d --seed x"})
        EXPECT_EQ(stbctl(dir, bad).status, 2) << bad;
}

TEST(StbctlDatabase, EveryCommandPrintsItsOwnUsageOnHelp)
{
    TempDir dir;
    const CommandRun all = stbctl(dir, "--help");
    ASSERT_EQ(all.status, 0);
    // Reads the general usage and runs each command it lists with its own help options.
    std::istringstream lines(all.out);
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        // Keeps lines that show a command and skips option lines such as "  stbctl --help".
        if (line.rfind("  stbctl ", 0) != 0 || line.rfind("  stbctl --", 0) == 0)
            continue;
        const std::string usage = line.substr(2);
        // usage begins with "stbctl " (7 characters), so the name runs from index 7 to the next
        // blank: "stbctl pack <a> <b>" gives "pack".
        const std::string name = usage.substr(7, usage.find(' ', 7) - 7);
        // --help wins even after positional arguments, as " a b --help" shows.
        for (const char* help : {" --help", " -h", " a b --help"}) {
            SCOPED_TRACE(name + help);
            const CommandRun run = stbctl(dir, name + help);
            EXPECT_EQ(run.status, 0);
            // Each command prints exactly its own line from the general usage, after "usage: ".
            EXPECT_EQ(run.out, "usage: " + usage + "\n");
            EXPECT_EQ(run.err, "");
        }
        ++commands;
    }
    // A lower bound, so adding a command never breaks the check.
    EXPECT_GE(commands, 22);
    // The usage only: nothing else is done.
    EXPECT_EQ(stbctl(dir, "make-db " + dir.file("made") + " --help").status, 0);
    EXPECT_FALSE(fs::exists(dir.file("made")));
}

TEST(StbctlDatabase, ApplyOrderWritesTheReorderedBackupAndItsReport)
{
    TempDir dir;
    const ChannelImages reference = craftedDatabase();
    writeFolder(dir.file("ref"), reference);
    // The packed backup is the reference whose order apply-order copies.
    ASSERT_EQ(stbctl(dir, "pack " + dir.file("ref") + " " + dir.file("ref.ech")).status, 0);

    // A rescan: the radio channel first, "News" renamed, "Café TV" gone, a new channel.
    ChannelImages rescan = reference;
    const auto chans = channelTable(rescan.chdata);
    // Records are 64 bytes; record 0 (News) is copied aside because record 0 is overwritten next.
    std::vector<std::uint8_t> news(chans[0].data(), chans[0].data() + 64);
    std::copy_n(chans[2].data(), 64, chans[0].data());
    std::copy_n(news.data(), 64, chans[1].data());
    // The renamed News keeps service id 10, so it is matched by service, not by name.
    chans[1].setName("\x05News 24");
    // Record 2 still holds the radio channel; a new service id and name turn it into a channel the
    // reference lacks.
    chans[2].setServiceId(99);
    chans[2].setName("Fresh");
    // Empties the TV part of all ten user lists in the rescan.
    for (int k = 1; k <= 10; ++k)
        userList(rescan.chidx, k).tv().setCount(0);
    writeFolder(dir.file("rescan"), rescan);

    const std::string out = dir.file("out.ech");
    CommandRun run = stbctl(dir, "apply-order " + dir.file("ref.ech") + " " + dir.file("rescan") +
                                     " " + out + " --verbose");
    ASSERT_EQ(run.status, 0) << run.err;
    // News (sid 10) and the radio channel (sid 12) match by service; Fresh is new; Café TV (sid
    // 11) is not in the rescan.
    EXPECT_EQ(run.out, "matched by service: 2\n"
                       "matched by name: 0\n"
                       "not in the reference: 1\n"
                       "reference channels not found: 1\n"
                       "+ Fresh (19.2E 11494/H sid 99)\n"
                       "- Caf\xc3\xa9 TV (19.2E 11494/H sid 11)\n");
    // The result follows the reference order, News 24 then the radio channel, with the new channel
    // Fresh after them.
    const auto written = importBackup(out);
    ASSERT_TRUE(written);
    const auto outChannels = channelTable(written->chdata);
    EXPECT_EQ(outChannels[0].name(), "\x05News 24");
    EXPECT_EQ(outChannels[1].name(), "Say \"hi\", all");
    EXPECT_EQ(outChannels[2].name(), "Fresh");
    // List 2 was {Café TV, News} and {the radio channel}; Café TV is gone.
    EXPECT_EQ(userList(written->chidx, 2).tv().positions(), std::vector<std::int32_t>{0});
    EXPECT_EQ(userList(written->chidx, 2).radio().positions(), std::vector<std::int32_t>{1});

    // The same database in and out gives it back byte for byte.
    run = stbctl(dir, "apply-order " + dir.file("ref") + " " + dir.file("ref.ech") + " " + out);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(slurp(out), slurp(dir.file("ref.ech")));

    // Unreadable input: exit 1, the message, nothing written.
    std::ofstream(out) << "older";
    run = stbctl(dir, "apply-order " + dir.file("missing.ech") + " " + dir.file("ref") + " " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File open error!\n\n" + dir.file("missing.ech") + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(slurp(out), "older");
    fs::create_directory(dir.file("busy.ech"));
    run = stbctl(dir, "apply-order " + dir.file("ref") + " " + dir.file("ref") + " " +
                          dir.file("busy.ech"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File write error!\n");

    // Too few arguments, an unknown option, one argument too many and an unknown charset are usage
    // errors.
    for (const char* bad : {"apply-order a b", "apply-order a b c --bogus", "apply-order a b c d",
                            "apply-order a b c --charset NOPE"})
        EXPECT_EQ(stbctl(dir, bad).status, 2) << bad;
}

// The lines of a text.
std::vector<std::string> linesOf(const std::string& text)
{
    // Splits at '\n' without keeping it; a last line without a newline still counts.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(StbctlDatabase, AddChannelsBringsBackWhatTheOtherListHas)
{
    TempDir dir;
    const ChannelImages from = craftedDatabase();
    writeFolder(dir.file("from"), from);
    ASSERT_EQ(stbctl(dir, "pack " + dir.file("from") + " " + dir.file("from.ech")).status, 0);
    ChannelImages in = from;
    // Deletes Café TV and the radio channel; deleteChannels returns how many records it removed.
    ASSERT_EQ(deleteChannels(in, {1, 2}), 2);
    writeFolder(dir.file("in"), in);
    const std::string out = dir.file("out.ech");
    const std::string args =
        "add-channels " + dir.file("in") + " " + dir.file("from.ech") + " " + out;

    CommandRun run = stbctl(dir, args + " --all");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Both channels come back, and so do their two list 2 entries: Café TV in the TV part and the
    // radio channel in the radio part.
    EXPECT_EQ(run.out, "+ Caf\xc3\xa9 TV (19.2E 11494/H sid 11)\n"
                       "+ Say \"hi\", all (19.2E 11494/H sid 12)\n"
                       "channels missing: 2\nchannels added: 2\ntransponders added: 0\n"
                       "satellites added: 0\nuser list entries added: 2\n");
    // Put in the other list's order, it is that list again, byte for byte.
    run =
        stbctl(dir, "apply-order " + dir.file("from.ech") + " " + out + " " + dir.file("back.ech"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(slurp(dir.file("back.ech")), slurp(dir.file("from.ech")));

    // One by name (as matching folds it), one by its service; without the user lists.
    // The name holds blanks: its words go to stbctl as they are, past any shell.
    const test::ProgramRun byName =
        test::runProgram(test::stbctlPath(), {"add-channels", dir.file("in"), dir.file("from.ech"),
                                              out, "--channel", "caf\xc3\xa9 tv ", "--no-lists"});
    run = {byName.exitCode, byName.out, byName.err};
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        linesOf(run.out),
        (std::vector<std::string>{"+ Caf\xc3\xa9 TV (19.2E 11494/H sid 11)", "channels missing: 2",
                                  "channels added: 1", "transponders added: 0",
                                  "satellites added: 0", "user list entries added: 0"}));
    // The service is given as satellite/frequency/polarisation/sid; 11496 instead of the stored
    // 11494 and lower-case letters still select sid 12 on 19.2E.
    run = stbctl(dir, args + " --service 19.2e/11496/h/12 --verbose");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out)[0], "+ Say \"hi\", all (19.2E 11494/H sid 12)");
    const auto written = importBackup(out);
    ASSERT_TRUE(written);
    // out was rewritten: News plus the restored radio channel makes 2.
    EXPECT_EQ(channelTable(written->chdata).count(), 2);
    // Without --no-lists the radio channel's list 2 entry comes back, at its new position 1.
    EXPECT_EQ(userList(written->chidx, 2).radio().positions(), std::vector<std::int32_t>{1});

    // Nothing missing is no failure.
    run = stbctl(dir, "add-channels " + dir.file("from") + " " + dir.file("from.ech") + " " + out +
                          " --all");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out)[0], "channels missing: 0");
    EXPECT_EQ(slurp(out), slurp(dir.file("from.ech")));

    // A satellite only the other list has comes with its LNB and DiSEqC settings.
    ChannelImages thor = from;
    const auto sats = satelliteTable(thor.chdata);
    const auto tps = transponderTable(thor.chdata);
    // A second transponder, id 7 on Thor (satellite id 6), and Thor's transponder count set to 1.
    tps[1].setId(7);
    tps[1].setSatelliteId(6);
    tps[1].setFrequency(10872);
    tps[1].setSymbolRate(25000);
    tps.setCount(2);
    sats[1].setTransponderCount(1);
    const auto chans = channelTable(thor.chdata);
    // Record 3 becomes NRK1 on that transponder with service id 77.
    chans[3].setSatelliteId(6);
    chans[3].setTransponderId(7);
    chans[3].setServiceId(77);
    chans[3].setName("NRK1");
    chans.setCount(4);
    writeFolder(dir.file("thor"), thor);
    ChannelImages one = from;
    // Count 1 leaves Thor out of the table.
    satelliteTable(one.chdata).setCount(1);
    writeFolder(dir.file("one"), one);
    run = stbctl(dir, "add-channels " + dir.file("one") + " " + dir.file("thor") + " " + out +
                          " --channel NRK1 --verbose");
    ASSERT_EQ(run.status, 0) << run.err;
    // Satellite, transponder and channel are reported in that order; Thor is 0.8W, and the
    // transponder's unset polarisation prints as V.
    EXPECT_EQ(run.out, "+ satellite 0.8W Thor\n"
                       "+ transponder 0.8W 10872/25000/V\n"
                       "+ NRK1 (0.8W 10872/V sid 77)\n"
                       "channels missing: 1\nchannels added: 1\ntransponders added: 1\n"
                       "satellites added: 1\nuser list entries added: 0\n");
    const auto withThor = importBackup(out);
    ASSERT_TRUE(withThor);
    // Thor comes back at satellite index 1 with its position, LNB type, first LOF and transponder
    // count.
    const auto back = satelliteTable(withThor->chdata)[1];
    EXPECT_EQ(
        std::make_tuple(back.position(), back.lnbType(), back.lof1(), back.transponderCount()),
        std::make_tuple(std::uint16_t{3592}, std::uint8_t{1}, std::uint16_t{5150},
                        std::uint8_t{1}));
}

TEST(StbctlDatabase, AddChannelsGivesBackRandomlyDeletedChannels)
{
    TempDir dir;
    ASSERT_EQ(stbctl(dir, "make-db " + dir.file("full") + " --seed 8").status, 0);
    ASSERT_EQ(stbctl(dir, "pack " + dir.file("full") + " " + dir.file("full.ech")).status, 0);
    const auto full = importBackup(dir.file("full.ech"));
    ASSERT_TRUE(full);
    // Two copies of a service under other names, so that deleted channels share keys.
    ChannelImages original = *full;
    const auto channels = channelTable(original.chdata);
    const int n = channels.count();
    // Records n and n+1 are copies of record 3 with other names and channel ids 60000 and 60001,
    // so all three share one service key.
    for (int c = 0; c < 2; ++c) {
        std::copy_n(channels[3].data(), 64, channels[n + c].data());
        channels[n + c].setName("Copy " + std::to_string(c));
        channels[n + c].setChannelId(static_cast<std::uint16_t>(60000 + c));
    }
    channels.setCount(n + 2);
    // A false result from exportBackup counts as written here.
    ASSERT_FALSE(exportBackup(dir.file("original.ech"), original));
    // Deleting record 3 and both copies means three missing channels share one key, and all three
    // must come back, not one.
    std::set<int> deleted = {3, n, n + 1};
    // The fixed seed 11 makes the deleted set the same on every run; draws below n are added until
    // 25 positions are distinct.
    std::mt19937 random(11);
    while (deleted.size() < 25)
        deleted.insert(static_cast<int>(random() % static_cast<unsigned>(n)));
    ChannelImages in = original;
    ASSERT_EQ(deleteChannels(in, std::vector<int>(deleted.begin(), deleted.end())), 25);
    writeFolder(dir.file("in"), in);

    const std::string out = dir.file("out.ech");
    CommandRun run = stbctl(dir, "add-channels " + dir.file("in") + " " + dir.file("original.ech") +
                                     " " + out + " --all");
    ASSERT_EQ(run.status, 0) << run.err;
    std::multiset<std::string> added, expected;
    for (const auto& line : linesOf(run.out)) {
        // Takes the name between "+ " and " (" in each added-channel line.
        if (line.starts_with("+ "))
            added.insert(line.substr(2, line.find(" (") - 2));
    }
    // A multiset, so channels of the same name each count once; names are decoded as ISO-8859-1 to
    // match the UTF-8 report.
    for (const int p : deleted)
        expected.insert(decodeName(channels[p].name(), NameCharset::Iso8859_1));
    EXPECT_EQ(added, expected);
    EXPECT_NE(run.out.find("channels missing: 25\nchannels added: 25\ntransponders added: 0\n"
                           "satellites added: 0\n"),
              std::string::npos)
        << run.out;
    // diff sees moves and list orders only; apply-order gives the original back.
    run = stbctl(dir, "diff " + dir.file("original.ech") + " " + out);
    EXPECT_EQ(run.status, 1);
    for (const char* none :
         {"channels added: 0", "channels removed: 0", "channels renamed: 0", "channels changed: 0",
          "transponders added: 0", "transponders removed: 0", "transponders changed: 0",
          "satellites changed: 0"})
        EXPECT_NE(run.out.find(std::string(none) + "\n"), std::string::npos) << none;
    // apply-order then restores the original order, byte for byte.
    run = stbctl(dir, "apply-order " + dir.file("original.ech") + " " + out + " " +
                          dir.file("back.ech"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(slurp(dir.file("back.ech")) == slurp(dir.file("original.ech")));
}

TEST(StbctlDatabase, AddChannelsStopsAtALimitAndWritesNothing)
{
    TempDir dir;
    const ChannelImages from = craftedDatabase();
    writeFolder(dir.file("from"), from);
    struct Case
    {
        const char* what;
        void (*fill)(ChannelImages&);
        const char* message;
    };
    const Case cases[] = {
        {"channels",
         [](ChannelImages& in) {
             // Blank records: the slots a deletion left keep the channels it took.
             const auto channels = channelTable(in.chdata);
             // Zeroes the records from the current count up to 9998 so the slots hold no leftover
             // channels; count 9998 leaves room for one more under the limit 9999, so 1 of 2 fits.
             std::fill(channels[channels.count()].data(), channels[9998].data(), 0);
             channels.setCount(9998);
         },
         "Max. no. of channels in a list reached!\n\nLimit : 9999\n"},
        {"transponders of a satellite",
         [](ChannelImages& in) {
             // The only transponder retuned too far: the channels need the old one back.
             transponderTable(in.chdata)[0].setFrequency(11400);
             // 11400 is far from 11494, so the channels need a new transponder, and the satellite
             // already has the most, 255.
             satelliteTable(in.chdata)[0].setTransponderCount(255);
         },
         "Max. no. of transponders reached!\n\nLimit : 255\n"},
        {"user list", [](ChannelImages& in) { userList(in.chidx, 2).tv().setCount(6000); },
         "Max. 6000 TV channels!\n"},
        {"transponders",
         [](ChannelImages& in) {
             transponderTable(in.chdata)[0].setFrequency(11400);
             // The whole transponder table at 3000 leaves no room for the transponder the channels
             // need.
             transponderTable(in.chdata).setCount(3000);
         },
         "Max. no. of transponders reached!\n\nLimit : 3000\n"},
        {"satellites",
         [](ChannelImages& in) {
             // 19.2E is gone: its channels need the satellite back.
             satelliteTable(in.chdata)[0].setPosition(130);
             satelliteTable(in.chdata).setCount(300);
         },
         "Max. no. of satellites reached!\n\nLimit : 300\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelImages in = from;
        // Removes News and Café TV, so two channels are missing in each case.
        deleteChannels(in, {0, 1});
        c.fill(in);
        writeFolder(dir.file("in"), in);
        const std::string out = dir.file("out.ech");
        std::ofstream(out) << "older";
        CommandRun run = stbctl(dir, "add-channels " + dir.file("in") + " " + dir.file("from") +
                                         " " + out + " --all");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // The limit message, then a summary of how many fit; only the channels case lets one in.
        EXPECT_EQ(run.err, std::string(c.message) +
                               "stbctl: " + (std::string(c.what) == "channels" ? "1" : "0") +
                               " of 2 channels fit; nothing written\n");
        EXPECT_TRUE(slurp(out) == "older");
    }
}

TEST(StbctlDatabase, AddChannelsRefusesWhatItCannotTake)
{
    TempDir dir;
    writeFolder(dir.file("a"), craftedDatabase());
    const std::string a = dir.file("a");
    const std::string out = dir.file("x.ech");
    const std::string both = "add-channels " + a + " " + a + " ";
    // Each is a usage error: no output, no output with --all, --all together with --channel, a
    // service without sid, an unknown direction letter, an unknown option and an unknown charset.
    for (const std::string& bad :
         {both + out, both + "--all", both + out + " --all --channel News",
          both + out + " --service 19.2E/11494/H", both + out + " --service 19.2X/11494/H/10",
          both + out + " --all --bogus", both + out + " --all --charset NOPE"})
        EXPECT_EQ(stbctl(dir, bad).status, 2) << bad;
    // An unreadable input exits 2 here, with the same open message other commands give with exit
    // 1.
    CommandRun run =
        stbctl(dir, "add-channels " + dir.file("missing.ech") + " " + a + " " + out + " --all");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "File open error!\n\n" + dir.file("missing.ech") + "\n");
    // A name that matches no channel is a usage error, and no output file is made.
    run = stbctl(dir,
                 "add-channels " + a + " " + a + " " + dir.file("out.ech") + " --channel Nowhere");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no channel named \"Nowhere\""), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir.file("out.ech")));
}

TEST(StbctlDatabase, TranspondersGoToSatellitesXmlAndComeBackMerged)
{
    TempDir dir;
    writeFolder(dir.file("db"), craftedDatabase());
    const std::string xml = dir.file("satellites.xml");
    // Frequencies are written in kHz and symbol rates in symbols per second: 11494 becomes
    // 11494000 and 22000 becomes 22000000.
    CommandRun run = stbctl(dir, "export-transponders " + dir.file("db") + " " + xml);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(slurp(xml).find("<sat name=\"Astra 19.2E\" flags=\"0\" position=\"192\">"),
              std::string::npos);
    // Thor's 3592 is written as -8.
    EXPECT_NE(slurp(xml).find("<sat name=\"Thor\" flags=\"0\" position=\"-8\""), std::string::npos);
    EXPECT_NE(slurp(xml).find("<transponder frequency=\"11494000\" symbol_rate=\"22000000\" "
                              "polarization=\"0\" fec_inner=\"1\" system=\"1\" "
                              "modulation=\"1\" pilot=\"1\""),
              std::string::npos);

    // Its own export changes nothing.
    const std::string out = dir.file("out.ech");
    // Importing its own export changes nothing, so the output equals the packed folder byte for
    // byte.
    run = stbctl(dir, "import-transponders " + dir.file("db") + " " + xml + " " + out);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "satellites matched: 2\n"
                       "satellites not in the database: 0\n"
                       "transponders added: 0\n"
                       "transponders changed: 0\n"
                       "transponders unchanged: 1\n"
                       "transponders not in the file: 0\n"
                       "transponders skipped: 0\n");
    ASSERT_EQ(stbctl(dir, "pack " + dir.file("db") + " " + dir.file("db.ech")).status, 0);
    EXPECT_EQ(slurp(out), slurp(dir.file("db.ech")));

    // A newer list: the transponder moved to DVB-S2 8PSK, one new, one the table cannot hold.
    std::ofstream(xml) << "<satellites>\n<sat name=\"Astra\" position=\"192\">\n"
                          "<transponder frequency=\"11493000\" symbol_rate=\"22000000\" "
                          "polarization=\"0\" fec_inner=\"2\" system=\"1\" modulation=\"2\"/>\n"
                          "<transponder frequency=\"12603000\" symbol_rate=\"22000000\" "
                          "polarization=\"3\" fec_inner=\"3\" system=\"0\" pilot=\"0\"/>\n"
                          "<transponder frequency=\"12604000\" symbol_rate=\"22000000\" "
                          "polarization=\"1\" fec_inner=\"2\" system=\"1\" modulation=\"4\"/>\n"
                          "</sat>\n<sat name=\"Far away\" position=\"1000\"/>\n</satellites>\n";
    run =
        stbctl(dir, "import-transponders " + dir.file("db") + " " + xml + " " + out + " --verbose");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "satellites matched: 1\n"
                       "satellites not in the database: 1\n"
                       "transponders added: 1\n"
                       "transponders changed: 1\n"
                       "transponders unchanged: 0\n"
                       "transponders not in the file: 0\n"
                       "transponders skipped: 1\n"
                       "~ Astra 19.2E: 11494/22000/H QPSK 1/2 On -> 11493/22000/H 8PSK 2/3 On\n"
                       "+ Astra 19.2E: 12603/22000/V 3/4 Off\n"
                       "! Astra 19.2E: 12604000/22000000/V skipped: 16APSK: not supported by "
                       "this receiver\n");
    const auto written = importBackup(out);
    ASSERT_TRUE(written);
    const auto tps = transponderTable(written->chdata);
    ASSERT_EQ(tps.count(), 2);
    // The stored FEC after the change to 8PSK 2/3.
    EXPECT_EQ(tps[0].fec(), 15);
    // The added transponder's id is 0xFFFF.
    EXPECT_EQ(tps[1].id(), 0xFFFF);
    EXPECT_EQ(satelliteTable(written->chdata)[0].transponderCount(), 1);

    // Malformed XML: exit 1, the line, nothing written.
    std::ofstream(out) << "older";
    std::ofstream(xml) << "<satellites>\n<sat name=\"A\">\n</satellite>\n";
    run = stbctl(dir, "import-transponders " + dir.file("db") + " " + xml + " " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "XML error!\n\n" + xml + "\nLine 3: Start-end tags mismatch\n");
    EXPECT_EQ(slurp(out), "older");
    // A missing XML file gives exit 1 with the open message, and the placeholder stays.
    run = stbctl(dir,
                 "import-transponders " + dir.file("db") + " " + dir.file("none.xml") + " " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "File open error!\n\n" + dir.file("none.xml") + "\n");
    EXPECT_EQ(slurp(out), "older");

    // Wrong argument counts and an option the command does not take are usage errors.
    for (const char* bad : {"import-transponders a b", "import-transponders a b c --bogus",
                            "export-transponders a", "export-transponders a b --verbose"})
        EXPECT_EQ(stbctl(dir, bad).status, 2) << bad;
}

TEST(StbctlDatabase, AFullTransponderTableTakesTheChangesOnlyWhenAsked)
{
    TempDir dir;
    // makeSampleDatabase(5, true) fills the transponder table to its 3000 limit, as asserted
    // below.
    const ChannelImages full = makeSampleDatabase(5, true);
    writeFolder(dir.file("db"), full);
    const auto sats = satelliteTable(full.chdata);
    const auto tps = transponderTable(full.chdata);
    ASSERT_EQ(tps.count(), 3000);

    // The first satellite's transponders; the file retunes the first one's symbol rate and
    // brings one more, clear of them all.
    std::vector<int> own;
    // Indexes of the transponders that belong to the first satellite.
    for (int t = 0; t < tps.count(); ++t) {
        if (tps[t].satelliteId() == sats[0].id())
            own.push_back(t);
    }
    ASSERT_GT(own.size(), 1u);
    const auto first = tps[own[0]];
    // A frequency counts as taken within 2 MHz of any of that satellite's transponders.
    const auto taken = [&](int frequency) {
        for (const int t : own) {
            if (std::abs(tps[t].frequency() - frequency) <= 2)
                return true;
        }
        return false;
    };
    // Searches from 10800 in 5 MHz steps for a frequency clear of them all.
    int added = 10800;
    while (taken(added))
        added += 5;
    const std::string xml = dir.file("satellites.xml");
    // The first entry has the first transponder's frequency in kHz and a new symbol rate; the
    // polarisation is written the file's way (stored nonzero gives 0, stored 0 gives 1), so it
    // matches. The second entry is new.
    std::ofstream(xml) << "<satellites><sat name=\"S\" position=\"" << sats[0].position()
                       << "\"><transponder frequency=\"" << first.frequency() * 1000
                       << "\" symbol_rate=\"12345000\" polarization=\""
                       << (first.polarisation() ? 0 : 1) << "\" fec_inner=\"3\"/>"
                       << "<transponder frequency=\"" << added * 1000
                       << "\" symbol_rate=\"22000000\" polarization=\"1\" fec_inner=\"3\"/>"
                       << "</sat></satellites>";
    const std::string out = dir.file("out.ech");

    // As a whole it does not fit: exit 1, the room message, nothing written.
    CommandRun run = stbctl(dir, "import-transponders " + dir.file("db") + " " + xml + " " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Max. no. of transponders reached!\n\nLimit : 3000\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out));

    // The changes alone: the retune is made, the new one skipped for want of room.
    run = stbctl(dir, "import-transponders " + dir.file("db") + " " + xml + " " + out +
                          " --changes-only --verbose");
    ASSERT_EQ(run.status, 0) << run.err;
    // Every own transponder but the retuned one is absent from the file: with 12 own transponders
    // the line reads 11.
    const std::string counts = "satellites matched: 1\n"
                               "satellites not in the database: 0\n"
                               "transponders added: 0\n"
                               "transponders changed: 1\n"
                               "transponders unchanged: 0\n"
                               "transponders not in the file: " +
                               std::to_string(own.size() - 1) +
                               "\n"
                               "transponders skipped: 1\n";
    EXPECT_EQ(run.out.substr(0, counts.size()), counts);
    // The skipped transponder is reported in the file's units, kHz and symbols per second.
    EXPECT_NE(run.out.find("! " + sats[0].name() + ": " + std::to_string(added * 1000) +
                           "/22000000/V skipped: no room\n"),
              std::string::npos)
        << run.out;
    const auto written = importBackup(out);
    ASSERT_TRUE(written);
    ChannelImages expected = full;
    // Only symbol rate 12345000 / 1000 = 12345 and FEC 3 differ from the full database; the user
    // lists stay byte for byte.
    transponderTable(expected.chdata)[own[0]].setSymbolRate(12345);
    transponderTable(expected.chdata)[own[0]].setFec(3);
    EXPECT_EQ(written->chdata, expected.chdata);
    EXPECT_EQ(written->chidx, full.chidx);
}

TEST(StbctlDatabase, DiffCountsChangesAndExitsLikeDiff)
{
    TempDir dir;
    const ChannelImages a = craftedDatabase();
    writeFolder(dir.file("a"), a);
    ChannelImages b = a;
    // A rename and an audio PID change on one channel, counted as one rename and one change.
    channelTable(b.chdata)[1].setName("Caf\xe9 TV HD");
    channelTable(b.chdata)[1].setAudioPid(301);
    writeFolder(dir.file("b"), b);

    // Identical inputs: exit 0 and every count 0.
    CommandRun run = stbctl(dir, "diff " + dir.file("a") + " " + dir.file("a"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "channels added: 0\nchannels removed: 0\nchannels moved: 0\n"
                       "channels renamed: 0\nchannels changed: 0\ntransponders added: 0\n"
                       "transponders removed: 0\ntransponders changed: 0\n"
                       "satellites changed: 0\nuser lists changed: 0\n");
    run = stbctl(dir, "diff " + dir.file("a") + " " + dir.file("b") + " --verbose");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("channels renamed: 1\nchannels changed: 1\n"), std::string::npos);
    EXPECT_NE(run.out.find("~ Caf\xc3\xa9 TV HD: name \"Caf\xc3\xa9 TV\" -> \"Caf\xc3\xa9 TV HD\"\n"
                           "~ Caf\xc3\xa9 TV HD: audio_pid 300 -> 301\n"),
              std::string::npos)
        << run.out;
    // The two TV channels swapped and a transponder retuned by 1 MHz: the move with the
    // numbers the main window shows, the retune as a change.
    ChannelImages c = a;
    const auto chans = channelTable(c.chdata);
    // Swaps the 64-byte records of News and Café TV.
    std::swap_ranges(chans[0].data(), chans[0].data() + 64, chans[1].data());
    const auto tp = transponderTable(c.chdata)[0];
    ASSERT_EQ(tp.frequency(), 11494);
    // A 1 MHz retune must show as a change, not as one removal and one addition.
    tp.setFrequency(11495);
    writeFolder(dir.file("c"), c);
    run = stbctl(dir, "diff " + dir.file("a") + " " + dir.file("c") + " --verbose");
    EXPECT_EQ(run.status, 1) << run.err;
    // TV numbers count from 1, so News moving from position 0 to 1 reads "TV 1 -> 2".
    for (const char* line :
         {"channels moved: 1\n",
          "transponders added: 0\ntransponders removed: 0\n"
          "transponders changed: 1\n",
          "\n> News: TV 1 -> 2\n", "\n~ 19.2E 11494/H: frequency 11494 -> 11495\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    // An unreadable input is exit 2 for diff, since 1 means the inputs differ.
    run = stbctl(dir, "diff " + dir.file("a") + " " + dir.file("missing.ech"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "File open error!\n\n" + dir.file("missing.ech") + "\n");
    EXPECT_EQ(stbctl(dir, "diff " + dir.file("a")).status, 2);
}

TEST(StbctlDatabase, CheckListsProblemsAndFixWritesTheCleanDatabase)
{
    TempDir dir;
    ChannelImages images = craftedDatabase();
    // Channel 3 duplicates channel 0; list 2 holds both, list 4 an entry past the table.
    const auto chans = channelTable(images.chdata);
    // Record 3 becomes an exact copy of record 0 (News).
    std::copy_n(chans[0].data(), 64, chans[3].data());
    chans.setCount(4);
    // List 2 holds both copies; list 4's entry 9 lies past the table's 4 records.
    userList(images.chidx, 2).tv().assign({3, 1, 0});
    userList(images.chidx, 4).tv().assign({9});
    writeFolder(dir.file("db"), images);

    CommandRun run = stbctl(dir, "check " + dir.file("db"));
    EXPECT_EQ(run.status, 1);
    // TV numbers skip the radio channel at position 2, so records 0, 1 and 3 are TV 1, 2 and 3;
    // list entries are numbered from 1.
    EXPECT_EQ(run.out, "duplicate channel TV 3: News (19.2E 11494/H sid 10), same as TV 1\n"
                       "list 4 TV entry 1: 9 is outside the channel table\n"
                       "problems: 2\n");
    const std::string fixed = dir.file("fixed.ech");
    // --fix writes the cleaned backup, and the exit stays 1 because problems were found.
    run = stbctl(dir, "check " + dir.file("db") + " --fix " + fixed);
    EXPECT_EQ(run.status, 1);
    const auto written = importBackup(fixed);
    ASSERT_TRUE(written);
    EXPECT_EQ(channelTable(written->chdata).count(), 3);
    // The duplicate record is removed and list 2 keeps News and Café TV once each, as {0, 1}; list
    // 4 loses its out-of-range entry.
    EXPECT_EQ(userList(written->chidx, 2).tv().positions(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(userList(written->chidx, 4).tv().positions(), std::vector<std::int32_t>{});

    // The fixed backup has no problems: exit 0, and --fix writes it again byte for byte.
    run = stbctl(dir, "check " + fixed + " --fix " + dir.file("again.ech"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "problems: 0\n");
    EXPECT_EQ(slurp(dir.file("again.ech")), slurp(fixed));
    EXPECT_EQ(stbctl(dir, "check " + dir.file("none")).status, 2);
    // --fix without a file name is a usage error.
    EXPECT_EQ(stbctl(dir, "check a --fix").status, 2);
}

TEST(Stbctl, HelpAndVersionOnStandardOutputUsageErrorsOnStandardError)
{
    TempDir dir;
    for (const char* help : {"--help", "-h"}) {
        const CommandRun run = stbctl(dir, help);
        EXPECT_EQ(run.status, 0) << help;
        // Help goes to standard output, starting with "usage:" on its own line.
        EXPECT_EQ(run.out.rfind("usage:\n", 0), 0u) << help;
        EXPECT_NE(run.out.find("  stbctl make-db "), std::string::npos) << help;
        EXPECT_NE(run.out.find("  stbctl rm "), std::string::npos) << help;
        EXPECT_EQ(run.err, "") << help;
    }
    const CommandRun version = stbctl(dir, "--version");
    EXPECT_EQ(version.status, 0);
    // The version line is "stbctl ", something after it and a newline.
    EXPECT_EQ(version.out.rfind("stbctl ", 0), 0u);
    EXPECT_GT(version.out.size(), std::string("stbctl \n").size());
    EXPECT_EQ(version.out.back(), '\n');

    // No arguments, an unknown command and an option that only starts like --help give exit 2,
    // nothing on standard output and the usage on standard error.
    for (const char* bad : {"", "bogus", "--helpme"}) {
        const CommandRun run = stbctl(dir, bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
        EXPECT_EQ(run.err.rfind("usage:\n", 0), 0u) << bad;
    }
}

} // namespace
} // namespace tt
