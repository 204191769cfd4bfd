#pragma once

#include "base/settings_store.h"

#include <map>
#include <optional>
#include <string>

namespace tt {

// Windows only: the values as text (REG_SZ) under HKEY_CURRENT_USER\Software\torin-twin.
// An ordinary user cannot write HKEY_LOCAL_MACHINE, so nothing is written there; the same
// key below HKEY_LOCAL_MACHINE is read once, at the first read, and gives every value the
// user's key does not have. Reads take at most 1023 characters; a failed write is silent.
class RegistrySettingsStore : public SettingsStore
{
public:
    // The key below each root; tests use one of their own.
    explicit RegistrySettingsStore(std::wstring userKey = L"Software\\torin-twin",
                                   std::wstring machineKey = L"SOFTWARE\\torin-twin");

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& value) override;

private:
    std::wstring m_userKey;
    std::wstring m_machineKey;
    std::optional<std::map<std::string, std::string>> m_machineValues;
};

} // namespace tt
