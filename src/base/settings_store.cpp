/*
 * Reads and writes typed settings on top of a SettingsStore, falling back to defaults when a value
 * is absent or unusable. MemorySettingsStore keeps the values in a map held in memory.
 */
#include "base/settings_store.h"

#include "base/conversions.h"

namespace tt {

int readGridRowCount(SettingsStore& store)
{
    const auto text = store.read(kGridRowCount);
    if (!text)
        return kDefaultGridRowCount;
    // The text is parsed by leadingDecimal. A value outside kMinGridRowCount..kMaxGridRowCount
    // gives the default; it is not clamped.
    const auto value = leadingDecimal(*text);
    if (value < kMinGridRowCount || value > kMaxGridRowCount)
        return kDefaultGridRowCount;
    return static_cast<int>(value);
}

void writeGridRowCount(SettingsStore& store, int rows)
{
    store.write(kGridRowCount, std::to_string(rows));
}

std::string readLastConnectIp(SettingsStore& store)
{
    return store.read(kLastConnectIp).value_or(std::string());
}

NameCharset readNameCharset(SettingsStore& store)
{
    const auto text = store.read(kNameCharset);
    if (!text)
        return NameCharset::Iso8859_1;
    // Only the default choices are parsed, so a stored "GB2312" or "BIG5" also falls back to ISO
    // 8859-1.
    return nameCharsetFromName(*text).value_or(NameCharset::Iso8859_1);
}

void writeNameCharset(SettingsStore& store, NameCharset charset)
{
    // Writes the spelling that nameCharsetFromName reads back.
    store.write(kNameCharset, std::string(nameCharsetName(charset)));
}

namespace {

// A setting that must be a plain decimal number; nullopt when it is anything else.
std::optional<int> readCount(SettingsStore& store, const char* name)
{
    const auto text = store.read(name);
    // At most nine digits keeps stoi within int, since 999999999 < 2147483647. A sign or any other
    // character rejects the value, so a negative number gives the default.
    if (!text || text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(*text);
}

} // namespace

HistoryLimits readHistoryLimits(SettingsStore& store)
{
    HistoryLimits limits;
    limits.entries = readCount(store, kHistoryEntries).value_or(kDefaultHistoryEntries);
    limits.megabytes = readCount(store, kHistoryMegabytes).value_or(kDefaultHistoryMegabytes);
    return limits;
}

bool readVerifyUpdate(SettingsStore& store)
{
    // Only the exact text "0" turns the check off.
    return store.read(kVerifyUpdate) != std::optional<std::string>("0");
}

std::optional<std::string> MemorySettingsStore::read(const std::string& name)
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

void MemorySettingsStore::write(const std::string& name, const std::string& value)
{
    // Writing an existing name replaces its value.
    m_values[name] = value;
}

} // namespace tt
