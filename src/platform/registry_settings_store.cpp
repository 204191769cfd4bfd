/*
 * Reads settings from the current user's registry key, falling back to a fixed set of values under
 * the machine key, and writes only to the user key. Machine values are read once, on the first
 * read, and cached in m_machineValues. User values are read afresh on each call. Read text is cut
 * to 1023 characters, as the file store does.
 */
#include "platform/registry_settings_store.h"

#include "base/file_io.h"
#include "base/settings_store.h"

#include <windows.h>

namespace tt {
namespace {

// As the description's 1024-byte buffer: 1023 characters and the closing zero.
constexpr DWORD kMaxValueLength = 1023;

std::wstring wide(const std::string& utf8)
{
    return localPath(utf8).native();
}

std::string utf8(const std::wstring& text)
{
    return pathText(std::filesystem::path(text));
}

std::optional<std::string> readValue(HKEY root, const std::wstring& key, const std::string& name)
{
    // size is in bytes, as RegGetValueW wants; the buffer holds 1023 characters and the closing
    // zero.
    wchar_t buffer[kMaxValueLength + 1];
    DWORD size = sizeof buffer;
    const LSTATUS status =
        RegGetValueW(root, key.c_str(), wide(name).c_str(), RRF_RT_REG_SZ, nullptr, buffer, &size);
    // On ERROR_MORE_DATA, size holds the byte count the value needs; one character more is allowed
    // for a closing zero.
    if (status == ERROR_MORE_DATA) {
        // Longer than the buffer: the first 1023 characters, as the file store gives.
        std::wstring whole(size / sizeof(wchar_t) + 1, L'\0');
        DWORD wholeSize = static_cast<DWORD>(whole.size() * sizeof(wchar_t));
        if (RegGetValueW(root, key.c_str(), wide(name).c_str(), RRF_RT_REG_SZ, nullptr,
                         whole.data(), &wholeSize) != ERROR_SUCCESS)
            return std::nullopt;
        // The stored text may stop at an earlier zero; wcsnlen cuts there before the
        // 1023-character limit applies.
        whole.resize(wcsnlen(whole.c_str(), whole.size()));
        whole.resize(std::min<std::size_t>(whole.size(), kMaxValueLength));
        return utf8(whole);
    }
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    // wcsnlen bounds the scan at 1023 characters even if no zero is found.
    return utf8(std::wstring(buffer, wcsnlen(buffer, kMaxValueLength)));
}

} // namespace

RegistrySettingsStore::RegistrySettingsStore(std::wstring userKey, std::wstring machineKey)
    : m_userKey(std::move(userKey)), m_machineKey(std::move(machineKey))
{
}

std::optional<std::string> RegistrySettingsStore::read(const std::string& name)
{
    // Filled only on the first read and never refreshed, so later changes under the machine key
    // are not seen by this store.
    if (!m_machineValues) {
        m_machineValues.emplace();
        for (const char* known : {kLastConnectIp, kGridRowCount, kNameCharset, kHistoryEntries,
                                  kHistoryMegabytes, kVerifyUpdate}) {
            if (auto value = readValue(HKEY_LOCAL_MACHINE, m_machineKey, known))
                m_machineValues->emplace(known, std::move(*value));
        }
    }
    // A user value always wins over a machine value of the same name; names outside the list above
    // are found only under the user key.
    if (auto value = readValue(HKEY_CURRENT_USER, m_userKey, name))
        return value;
    const auto found = m_machineValues->find(name);
    if (found == m_machineValues->end())
        return std::nullopt;
    return found->second;
}

void RegistrySettingsStore::write(const std::string& name, const std::string& value)
{
    HKEY key = nullptr;
    // The user key is made when missing; if that fails, the write is dropped without a word.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, m_userKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    const std::wstring text = wide(value);
    // The stored length counts the closing zero, as REG_SZ wants.
    RegSetValueExW(key, wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

} // namespace tt
