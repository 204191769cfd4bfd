#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

// One row of a pane: a folder or a file with its name inside the pane's folder. Receiver
// folders carry the size their listing line shows (4096); the parent row is "..", size 0.
struct PaneEntry
{
    bool folder = false;
    std::string name;
    std::int64_t size = 0;
    // When it last changed, as "YYYY-MM-DD HH:MM", or "YYYY-MM-DD" when the receiver gave
    // no time of day; empty when unknown. Texts of one form sort as the dates do.
    std::string date = {};

    bool isParent() const { return folder && name == ".."; }
    // "kind|name|size": kind 0 a folder, 1 a file; the parent row is exactly "0|..|0".
    std::string text() const;

    static PaneEntry parent() { return {true, "..", 0}; }
    // The same entry, whatever time it shows.
    bool operator==(const PaneEntry& other) const
    {
        return folder == other.folder && name == other.name && size == other.size;
    }
};

} // namespace tt
