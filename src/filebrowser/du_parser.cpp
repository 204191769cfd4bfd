/*
 * Parses du output into folder paths under one requested folder. Each line's path, taken from its
 * first "/", is checked by isInside against that folder; accepted paths collect in arrival order
 * and are reversed at the success token, while refused ones are kept apart.
 */
#include "filebrowser/du_parser.h"

#include "filebrowser/listing_parser.h"
#include "filebrowser/spooled_lines.h"
#include "link/protocol_tokens.h"

#include <algorithm>

namespace tt {
namespace {

// The folder itself, or a folder inside it reached through plain names only.
bool isInside(std::string_view path, std::string_view folder)
{
    if (path == folder)
        return true;
    // The path must continue the folder with a "/" and at least one more character, so "/a/bc" is
    // not inside "/a/b".
    if (path.size() <= folder.size() + 1 || path.substr(0, folder.size()) != folder ||
        path[folder.size()] != '/')
        return false;
    auto rest = path.substr(folder.size() + 1);
    for (;;) {
        const auto slash = rest.find('/');
        // Every component after the folder, the last one included, must pass isSafeListedName.
        if (!isSafeListedName(rest.substr(0, slash)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest.remove_prefix(slash + 1);
    }
}

} // namespace

bool DuReader::addLine(std::string_view raw)
{
    if (m_ended)
        return false;
    const std::string line = withoutLineFeeds(raw);
    if (line.starts_with(token::kCommandSuccess)) {
        m_ended = true;
        // du lists children before their parents; the walk wants parents first.
        std::reverse(m_folders.begin(), m_folders.end());
        return false;
    }
    if (line.empty())
        return true;
    const auto slash = line.find('/');
    std::string path = slash == std::string::npos ? line : line.substr(slash);
    if (isInside(path, m_folder))
        m_folders.push_back(std::move(path));
    else
        m_refused.push_back(std::move(path));
    return true;
}

} // namespace tt
