#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// One thing to copy. path is a bare name (a row picked in the source pane, inside the
// source pane's folder) or a full path made by a walk: a receiver path beginning with
// "/mnt/link_to_pc" when copying to the PC, a PC path beginning with the PC folder when
// copying to the receiver. Folders come before the files inside them.
struct TransferItem
{
    bool folder = false;
    std::string path;
    std::int64_t size = 0;

    // "kind|path|size".
    std::string text() const;
    bool operator==(const TransferItem&) const = default;
};

struct TransferList
{
    std::vector<TransferItem> items;
    std::int64_t totalBytes = 0; // sum of the file sizes
    int fileCount = 0;

    void addFile(std::string path, std::int64_t size);
    void addFolder(std::string path);
    // Appends another list's items and totals.
    void append(const TransferList& other);
};

// What a busy window's walk gives back: ok is false after a failure or a cancel.
struct WalkResult
{
    bool ok = false;
    TransferList list;
    // Folders left out because their names or paths were refused (each one shown).
    int refused = 0;
};

} // namespace tt
