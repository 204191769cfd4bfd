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

    bool isParent() const { return folder && name == ".."; }
    // "kind|name|size": kind 0 a folder, 1 a file; the parent row is exactly "0|..|0".
    std::string text() const;

    static PaneEntry parent() { return {true, "..", 0}; }
    bool operator==(const PaneEntry&) const = default;
};

} // namespace tt
