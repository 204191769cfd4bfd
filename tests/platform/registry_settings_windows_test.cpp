/*
 * Checks the Windows registry settings store against real registry keys. Values are written as
 * text under the user's key and read back through a fresh store. Values found under the machine's
 * key act as defaults, which the user's own values hide. Each test works on keys named with the
 * process id below both roots; the fixture clears them before and after, so runs do not see each
 * other's values. The fixture's raw registry calls write and read values without going through the
 * store, to check what it really stored.
 */
#include "base/settings_store.h"
#include "platform/registry_settings_store.h"
#include "platform/user_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace tt {
namespace {

// A key of this test's own below both roots, removed before and after.
class RegistryKeys : public ::testing::Test
{
protected:
    // Clearing before the test as well means keys left under the same name by an earlier run
    // cannot feed the defaults the store reads.
    void SetUp() override { removeKeys(); }
    void TearDown() override { removeKeys(); }

    void removeKeys()
    {
        // RegDeleteTreeW removes the key with all its values and subkeys; its result is ignored,
        // so a key that is not there is no failure.
        RegDeleteTreeW(HKEY_CURRENT_USER, m_user.c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, m_machine.c_str());
    }

    static void put(HKEY root, const std::wstring& key, const wchar_t* name,
                    const std::wstring& value)
    {
        // The byte count includes the terminating null: L"20" gives (2 + 1) * 2 = 6 bytes.
        ASSERT_EQ(RegSetKeyValueW(root, key.c_str(), name, REG_SZ, value.c_str(),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // RRF_RT_REG_SZ restricts the accepted type, so a value of any other type reads as nullopt,
    // the same as a missing one; tests can tell absent from empty.
    static std::optional<std::wstring> get(HKEY root, const std::wstring& key, const wchar_t* name)
    {
        wchar_t buffer[4096];
        // RegGetValueW takes and returns the buffer size in bytes, not characters.
        DWORD size = sizeof buffer;
        if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(buffer);
    }

    // A new store on each call, so a second store shows what a restart would read rather than what
    // the first one holds.
    RegistrySettingsStore store() const { return RegistrySettingsStore(m_user, m_machine); }

    // The process id in the key name keeps concurrent runs of the test binary apart.
    const std::wstring m_user =
        L"Software\\torin-twin-test-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring m_machine =
        L"SOFTWARE\\torin-twin-test-" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(RegistryKeys, ValuesAreTextUnderTheUsersKeyAndReadBack)
{
    auto settings = store();
    // Absent values read as nullopt, and the row count falls back to its default of 10.
    EXPECT_EQ(settings.read(kLastConnectIp), std::nullopt);
    EXPECT_EQ(readGridRowCount(settings), 10);

    settings.write(kLastConnectIp, "192.168.0.5");
    writeGridRowCount(settings, 25);
    writeNameCharset(settings, NameCharset::Iso8859_7);
    // Writing the same setting twice checks that the second value replaces the first.
    settings.write(kLastConnectIp, "10.0.0.7");

    // The raw registry values show the storage form: the charset under its text name, the row
    // count as decimal text.
    EXPECT_EQ(get(HKEY_CURRENT_USER, m_user, L"LastConnectIP"), L"10.0.0.7");
    EXPECT_EQ(get(HKEY_CURRENT_USER, m_user, L"GridRowCount"), L"25");
    EXPECT_EQ(get(HKEY_CURRENT_USER, m_user, L"NameCharset"), L"ISO-8859-7");
    auto again = store();
    EXPECT_EQ(readLastConnectIp(again), "10.0.0.7");
    EXPECT_EQ(readGridRowCount(again), 25);
    EXPECT_EQ(readNameCharset(again), NameCharset::Iso8859_7);
    // Nothing goes to the machine's key, which an ordinary user could not write.
    EXPECT_EQ(get(HKEY_LOCAL_MACHINE, m_machine, L"LastConnectIP"), std::nullopt);
}

TEST_F(RegistryKeys, TheMachinesKeyIsReadOnceAndTheUsersValuesWin)
{
    // The machine's values must be in place before the store is made, since the store takes them
    // in when constructed.
    put(HKEY_LOCAL_MACHINE, m_machine, L"LastConnectIP", L"192.168.1.1");
    put(HKEY_LOCAL_MACHINE, m_machine, L"GridRowCount", L"20");
    auto settings = store();
    EXPECT_EQ(readLastConnectIp(settings), "192.168.1.1");
    EXPECT_EQ(readGridRowCount(settings), 20);

    // Once read, later changes there are not looked at again.
    put(HKEY_LOCAL_MACHINE, m_machine, L"GridRowCount", L"30");
    put(HKEY_LOCAL_MACHINE, m_machine, L"NameCharset", L"ISO-8859-5");
    // Still 20 although the machine's key now says 30: the store kept what it read at
    // construction.
    EXPECT_EQ(readGridRowCount(settings), 20);
    // NameCharset was added to the machine's key after construction, so it stays unseen and the
    // default ISO-8859-1 is read.
    EXPECT_EQ(readNameCharset(settings), NameCharset::Iso8859_1);

    settings.write(kLastConnectIp, "10.1.1.1");
    EXPECT_EQ(readLastConnectIp(settings), "10.1.1.1");
    // The write went to the user's key only; the machine's value is untouched.
    EXPECT_EQ(get(HKEY_LOCAL_MACHINE, m_machine, L"LastConnectIP"), L"192.168.1.1");
    // A value of the user's own hides the machine's even when that one is newer.
    put(HKEY_CURRENT_USER, m_user, L"GridRowCount", L"12");
    auto fresh = store();
    // The fresh store reads the user's 12 over the machine's newer 30.
    EXPECT_EQ(readGridRowCount(fresh), 12);
}

TEST_F(RegistryKeys, LongValuesAreCutAndNonAsciiTextIsKept)
{
    // 1500 characters are stored; a read keeps only the first 1023.
    put(HKEY_CURRENT_USER, m_user, L"LastConnectIP", std::wstring(1500, L'7'));
    auto settings = store();
    EXPECT_EQ(settings.read(kLastConnectIp), std::string(1023, '7'));

    // Stored as UTF-16, read back as UTF-8.
    settings.write(kLastConnectIp, "Münster – 東京");
    EXPECT_EQ(get(HKEY_CURRENT_USER, m_user, L"LastConnectIP"),
              L"M\u00fcnster \u2013 \u6771\u4eac");
    EXPECT_EQ(settings.read(kLastConnectIp), "Münster – 東京");

    // A value of another type counts as absent.
    const DWORD number = 25;
    // Written with a raw call, since put only makes REG_SZ values.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, m_user.c_str(), L"GridRowCount", REG_DWORD,
                              &number, sizeof number),
              ERROR_SUCCESS);
    EXPECT_EQ(settings.read(kGridRowCount), std::nullopt);
}

TEST(UserSettings, AreTheRegistryOnWindows)
{
    // On Windows, the object openUserSettings returns must have the registry store as its dynamic
    // type.
    EXPECT_NE(dynamic_cast<RegistrySettingsStore*>(openUserSettings().get()), nullptr);
}

} // namespace
} // namespace tt
