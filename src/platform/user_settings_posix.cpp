/*
 * On POSIX the settings live in a file-backed store opened at its default path.
 */
#include "platform/file_settings_store.h"
#include "platform/user_settings.h"

namespace tt {

std::unique_ptr<SettingsStore> openUserSettings()
{
    return std::make_unique<FileSettingsStore>(FileSettingsStore::defaultPath());
}

} // namespace tt
