/*
 * Keeps named settings as Name=value lines in one text file, with nothing cached between calls.
 * Each read parses the whole file again and takes the first matching name. Each write reads every
 * entry, replaces or appends one, and rewrites the whole file.
 */
#include "platform/file_settings_store.h"

#include "base/file_io.h"
#include "base/message_table.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace tt {
namespace {

constexpr std::size_t kMaxValueLength = 1023;

std::vector<std::pair<std::string, std::string>> readEntries(const std::filesystem::path& file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Splitting at the first '=' lets a value hold '=' itself: "A=b=c" gives the name A and
        // the value "b=c". Lines without any '=' are dropped.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return entries;
}

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path FileSettingsStore::defaultPath()
{
    std::filesystem::path dir;
    // An empty XDG_CONFIG_HOME counts as unset; with neither variable set, the file is looked for
    // in the working folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = std::filesystem::path(home) / ".config";
    else
        dir = ".";
    return dir / (modelName() + ".conf");
}

std::optional<std::string> FileSettingsStore::read(const std::string& name)
{
    // A hand-edited file may name a setting twice; the first line wins.
    for (auto& [key, value] : readEntries(m_file)) {
        if (key == name)
            return value.substr(0, kMaxValueLength);
    }
    return std::nullopt;
}

void FileSettingsStore::write(const std::string& name, const std::string& value)
{
    // A line break would smuggle another line into the file; such a write is refused.
    if (value.find_first_of("\r\n") != std::string::npos ||
        name.find_first_of("=\r\n") != std::string::npos)
        return;
    auto entries = readEntries(m_file);
    bool replaced = false;
    // Every entry with the name is updated, so duplicates agree after a write.
    for (auto& entry : entries) {
        if (entry.first == name) {
            entry.second = value;
            replaced = true;
        }
    }
    if (!replaced)
        entries.emplace_back(name, value);

    std::error_code ec;
    // Errors here are not reported; if the folder cannot be made, the write that follows cannot
    // succeed either.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    std::string text;
    for (const auto& [key, val] : entries)
        text += key + '=' + val + '\n';
    writeFileAtomically(pathText(m_file), text);
}

} // namespace tt
