#pragma once

#include "base/settings_store.h"

#include <filesystem>

namespace tt {

// torin-twin.conf: one "Name=value" line per value. Reads take at most 1023 characters
// of a value; writes rewrite the file and stay silent when they fail. A value holding a
// line break is not written.
class FileSettingsStore : public SettingsStore
{
public:
    explicit FileSettingsStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/torin-twin.conf, or ~/.config/torin-twin.conf.
    static std::filesystem::path defaultPath();

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& value) override;

private:
    std::filesystem::path m_file;
};

} // namespace tt
