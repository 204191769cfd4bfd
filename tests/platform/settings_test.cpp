/*
 * Tests how typed settings are read from and written to a settings store. It first checks the read
 * rules for row count, history limits, the verify flag and the name charset on an in-memory store.
 * It then checks the file-backed store's line format, its length limit, its handling of failed
 * writes and its default path. It ends with the message table's texts by position and language.
 * Each case builds its own store, and the file store tests reopen the same path with a second
 * store to check what reached the disk.
 */
#include "base/message_table.h"
#include "base/settings_store.h"
#include "platform/file_settings_store.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(GridRowCount, ReadRule)
{
    struct Case
    {
        std::optional<std::string> stored;
        int rows;
    };
    // Values outside 10..30 read as the default 10 ("9", "31"). A number followed by other text
    // keeps its leading number ("12abc" gives 12), and a leading blank is skipped (" 25" gives
    // 25).
    const Case cases[] = {
        {std::nullopt, 10}, {"9", 10},   {"31", 10}, {"30", 30},
        {"12abc", 12},      {"abc", 10}, {"10", 10}, {" 25", 25},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.stored)
            store.write(kGridRowCount, *c.stored);
        EXPECT_EQ(readGridRowCount(store), c.rows) << c.stored.value_or("<absent>");
    }
}

TEST(HistorySettings, ReadRules)
{
    struct Case
    {
        std::optional<std::string> entries;
        std::optional<std::string> megabytes;
        std::optional<std::string> verify;
        int entriesRead;
        int megabytesRead;
        bool verifyRead;
    };
    // Defaults are 100 entries, 200 megabytes and verify on, while "0" turns each one off; unlike
    // the row count, " 7" with a blank is rejected here.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, 100, 200, true},
        {"0", "0", "0", 0, 0, false},
        {"30", "1024", "1", 30, 1024, true},
        // Anything but a plain number is the default, never a history turned off by mistake.
        {"-5", "12MB", "no", 100, 200, true},
        {"", " 7", "", 100, 200, true},
        {"9999999999", "abc", "2", 100, 200, true},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.entries)
            store.write(kHistoryEntries, *c.entries);
        if (c.megabytes)
            store.write(kHistoryMegabytes, *c.megabytes);
        if (c.verify)
            store.write(kVerifyUpdate, *c.verify);
        const auto limits = readHistoryLimits(store);
        // Failures are labelled with the entries text, since several rows share their other
        // fields.
        SCOPED_TRACE(c.entries.value_or("<absent>"));
        EXPECT_EQ(limits.entries, c.entriesRead);
        EXPECT_EQ(limits.megabytes, c.megabytesRead);
        EXPECT_EQ(readVerifyUpdate(store), c.verifyRead);
    }
}

TEST(NameCharsetSetting, ReadRuleAndRoundTrip)
{
    struct Case
    {
        std::optional<std::string> stored;
        NameCharset charset;
    };
    // Charset names match loosely in case and separator ("windows-1251", "iso_6937"); an unknown
    // name such as "latin1" and the empty string fall back to ISO-8859-1.
    const Case cases[] = {
        {std::nullopt, NameCharset::Iso8859_1},     {"ISO-8859-5", NameCharset::Iso8859_5},
        {"windows-1251", NameCharset::Windows1251}, {"iso_6937", NameCharset::Iso6937},
        {"latin1", NameCharset::Iso8859_1},         {"", NameCharset::Iso8859_1},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.stored)
            store.write(kNameCharset, *c.stored);
        EXPECT_EQ(readNameCharset(store), c.charset) << c.stored.value_or("<absent>");
    }
    // The second half writes through a file store and reopens the file, checking that the charset
    // is kept as its text name and that writing it leaves the row count in place.
    test::TempDir dir;
    FileSettingsStore store(dir.path() / "torin-twin.conf");
    writeGridRowCount(store, 12);
    writeNameCharset(store, NameCharset::Iso8859_7);
    FileSettingsStore again(dir.path() / "torin-twin.conf");
    EXPECT_EQ(again.read(kNameCharset), "ISO-8859-7");
    EXPECT_EQ(readNameCharset(again), NameCharset::Iso8859_7);
    EXPECT_EQ(readGridRowCount(again), 12);
}

TEST(FileSettingsStore, RoundTripsAndKeepsOtherValues)
{
    test::TempDir dir;
    // The "sub" folder does not exist yet, so the first write has to create it for the reopened
    // store to find the values.
    FileSettingsStore store(dir.path() / "sub" / "torin-twin.conf");
    EXPECT_FALSE(store.read(kLastConnectIp));
    // readLastConnectIp gives an empty string, not nullopt, when the value is missing.
    EXPECT_EQ(readLastConnectIp(store), "");
    EXPECT_EQ(readGridRowCount(store), 10);

    store.write(kLastConnectIp, "192.168.0.5");
    writeGridRowCount(store, 25);
    store.write(kLastConnectIp, "10.0.0.7");

    FileSettingsStore again(dir.path() / "sub" / "torin-twin.conf");
    EXPECT_EQ(readLastConnectIp(again), "10.0.0.7");
    EXPECT_EQ(readGridRowCount(again), 25);

    // A value cannot add a line of its own to the file.
    store.write(kLastConnectIp, "10.0.0.8\nGridRowCount=12");
    EXPECT_EQ(readLastConnectIp(again), "10.0.0.7");
    EXPECT_EQ(readGridRowCount(again), 25);
}

TEST(FileSettingsStore, ReadsAtMost1023CharactersAndWriteFailureIsSilent)
{
    test::TempDir dir;
    const auto file = dir.path() / "torin-twin.conf";
    // 2000 characters are on disk, of which the read keeps 1023.
    std::ofstream(file) << "LastConnectIP=" << std::string(2000, '1') << "\n";
    FileSettingsStore store(file);
    EXPECT_EQ(store.read(kLastConnectIp)->size(), 1023u);

    // A path under /proc cannot be created, so the write fails without any error reaching the
    // caller, and the value does not become readable afterwards.
    FileSettingsStore unwritable("/proc/torin-twin-cannot-exist/torin-twin.conf");
    unwritable.write(kGridRowCount, "20");
    EXPECT_FALSE(unwritable.read(kGridRowCount));
}

TEST(FileSettingsStore, DefaultPath)
{
    struct Case
    {
        const char* xdg;
        const char* home;
        const char* path;
    };
    // XDG_CONFIG_HOME is used when set and non-empty; when it is empty or unset, the path falls
    // back to HOME/.config.
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config/torin-twin.conf"},
        {"", "/home/u", "/home/u/.config/torin-twin.conf"},
        {nullptr, "/home/u", "/home/u/.config/torin-twin.conf"},
    };
    for (const auto& c : cases) {
        const test::ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        const test::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(FileSettingsStore::defaultPath(), std::filesystem::path(c.path))
            << (c.xdg ? c.xdg : "<unset>");
    }
}

TEST(FileSettingsStore, CrLfLinesLinesWithoutEqualsAndKeysGivenTwice)
{
    test::TempDir dir;
    const auto file = dir.path() / "torin-twin.conf";
    // Binary mode keeps the \r\n as written, so the store itself must drop the \r when it parses a
    // line.
    std::ofstream(file, std::ios::binary)
        << "LastConnectIP=10.0.0.1\r\nnot a setting\r\nGridRowCount=20\r\n"
           "LastConnectIP=10.0.0.2\r\n";
    FileSettingsStore store(file);
    // Of a key given twice, the first line's value is the one read.
    EXPECT_EQ(store.read(kLastConnectIp), std::optional<std::string>("10.0.0.1"));
    EXPECT_EQ(store.read(kGridRowCount), std::optional<std::string>("20"));
    // A line without '=' does not become a setting named by its whole text.
    EXPECT_FALSE(store.read("not a setting"));

    // A write sets every line of the key, so the value read is the one written.
    store.write(kLastConnectIp, "10.0.0.3");
    EXPECT_EQ(store.read(kLastConnectIp), std::optional<std::string>("10.0.0.3"));
    EXPECT_EQ(store.read(kGridRowCount), std::optional<std::string>("20"));
}

TEST(FileSettingsStore, AFailedWriteLeavesNoTemporaryFile)
{
    test::TempDir dir;
    // The settings file's place is taken by a folder: the new file cannot replace it.
    const auto file = dir.path() / "torin-twin.conf";
    std::filesystem::create_directory(file);
    FileSettingsStore store(file);
    store.write(kGridRowCount, "20");
    EXPECT_FALSE(store.read(kGridRowCount));
    // Only the folder is left in the directory, so the temporary file made for the write was
    // removed when the replace failed.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"torin-twin.conf"});
}

TEST(MessageTable, TextsByPositionAndLanguage)
{
    // With no language given, each Msg value selects its default text.
    EXPECT_EQ(messageText(Msg::ModelTorinI), "torin-i");
    EXPECT_EQ(modelName(), "torin-twin");
    EXPECT_EQ(messageText(Msg::NoChannelName), "No channel name!");
    EXPECT_EQ(messageText(Msg::ConnectionFailed), "Connection failed!");
    EXPECT_EQ(messageText(Msg::VersionNotMatching), "Version not matching!");
    EXPECT_EQ(messageText(Msg::UpdateStb), "Update STB");
    EXPECT_EQ(messageText(Msg::FileDeleteFailed), "File delete failed!");
    // Under LANG_KOR some texts match the default and some differ, while LANG_DEU gives an empty
    // string.
    EXPECT_EQ(messageText(Msg::ConnectionFailed, "LANG_KOR"), "Connection failed!");
    EXPECT_NE(messageText(Msg::ModelTorinI, "LANG_KOR"), "torin-i");
    EXPECT_EQ(messageText(Msg::ModelTorinTwin, "LANG_KOR"), "torin-twin");
    EXPECT_EQ(messageText(Msg::ConnectionFailed, "LANG_DEU"), "");
}

} // namespace
} // namespace tt
