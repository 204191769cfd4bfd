#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Reads du output line by line (line feeds removed) up to the success token line. Each
// line gives the text from its first "/" on, put in front of the list so that du's
// children-first order becomes parents-first. A path that is not the folder asked for
// or inside it (or that holds a "." or ".." component) is refused, never used.
class DuReader
{
public:
    explicit DuReader(std::string folder) : m_folder(std::move(folder)) {}

    bool addLine(std::string_view line);

    bool ended() const { return m_ended; }
    const std::vector<std::string>& folders() const { return m_folders; }
    const std::vector<std::string>& refusedPaths() const { return m_refused; }

private:
    std::string m_folder;
    std::vector<std::string> m_folders;
    std::vector<std::string> m_refused;
    bool m_ended = false;
};

} // namespace tt
