#pragma once

#include "base/settings_store.h"

#include <memory>

namespace tt {

// The settings the program keeps for this user: the file torin-twin.conf on POSIX
// (FileSettingsStore::defaultPath()), the registry on Windows (RegistrySettingsStore).
std::unique_ptr<SettingsStore> openUserSettings();

} // namespace tt
