#include "base/settings_store.h"

#include "base/conversions.h"

namespace tt {

int readGridRowCount(SettingsStore& store)
{
    const auto text = store.read(kGridRowCount);
    if (!text)
        return kDefaultGridRowCount;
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
    return nameCharsetFromName(*text).value_or(NameCharset::Iso8859_1);
}

void writeNameCharset(SettingsStore& store, NameCharset charset)
{
    store.write(kNameCharset, std::string(nameCharsetName(charset)));
}

std::optional<std::string> MemorySettingsStore::read(const std::string& name)
{
    if (name == kLastConnectIp)
        return m_lastConnectIp;
    if (name == kGridRowCount)
        return m_gridRowCount;
    if (name == kNameCharset)
        return m_nameCharset;
    return std::nullopt;
}

void MemorySettingsStore::write(const std::string& name, const std::string& value)
{
    if (name == kLastConnectIp)
        m_lastConnectIp = value;
    else if (name == kGridRowCount)
        m_gridRowCount = value;
    else if (name == kNameCharset)
        m_nameCharset = value;
}

} // namespace tt
