/*
 * Writes a row as kind, name and size joined by '|'.
 */
#include "filebrowser/pane_entry.h"

namespace tt {

std::string PaneEntry::text() const
{
    return std::string(folder ? "0" : "1") + "|" + name + "|" + std::to_string(size);
}

} // namespace tt
