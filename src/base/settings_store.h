#pragma once

#include "base/name_charset.h"

#include <map>
#include <optional>
#include <string>

namespace tt {

inline constexpr const char* kLastConnectIp = "LastConnectIP";
inline constexpr const char* kGridRowCount = "GridRowCount";
inline constexpr const char* kNameCharset = "NameCharset";
inline constexpr int kDefaultGridRowCount = 10;
inline constexpr int kMinGridRowCount = 10;
inline constexpr int kMaxGridRowCount = 30;
inline constexpr const char* kHistoryEntries = "HistoryEntries";
inline constexpr const char* kHistoryMegabytes = "HistoryMegabytes";
inline constexpr const char* kVerifyUpdate = "VerifyUpdate";
// The windows' language by code ("de"); absent or empty follows the system.
inline constexpr const char* kLanguage = "Language";
inline constexpr int kDefaultHistoryEntries = 100;
inline constexpr int kDefaultHistoryMegabytes = 200;

// The persisted values. Reading gives nullopt for anything missing or unreadable;
// writing never reports a failure.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual void write(const std::string& name, const std::string& value) = 0;
};

// GridRowCount as a leading-decimal number; absent or outside 10..30 gives 10.
int readGridRowCount(SettingsStore& store);
void writeGridRowCount(SettingsStore& store, int rows);

// LastConnectIP, or "" when absent.
std::string readLastConnectIp(SettingsStore& store);

// NameCharset as iconv spells it; absent or unknown gives ISO 8859-1, as names always were.
NameCharset readNameCharset(SettingsStore& store);
void writeNameCharset(SettingsStore& store, NameCharset charset);

// How much history each receiver folder keeps. HistoryEntries 0 keeps none; a missing,
// negative or unreadable value gives the default.
struct HistoryLimits
{
    int entries = kDefaultHistoryEntries;
    int megabytes = kDefaultHistoryMegabytes;
};
HistoryLimits readHistoryLimits(SettingsStore& store);

// VerifyUpdate: "0" turns the check after "update STB" off; anything else, or nothing, on.
bool readVerifyUpdate(SettingsStore& store);

// Keeps values in memory only; for tests and for tools that must not touch the user's file.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& value) override;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace tt
