#pragma once

#include "base/translatable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A disk's label.
//: %1 is the disk's number, for a partition with "-" and the partition's number ("1-2").
inline constexpr const char* kDiskLabelFormat = TT_TRANSLATE_NOOP("FileBrowser", "Disk %1");

// One disk or partition the receiver reports: "Disk 1" or "Disk 1-2", its size in bytes
// as decimal text, and its device path (the mount argument when chosen).
struct DiskEntry
{
    std::string label;
    std::string size;
    std::string device;

    // label|size, the text the disk list carries ("Disk 1-2|822528000").
    std::string displayText() const { return label + "|" + size; }
    // The size read as a number (leading decimal); 0 when it holds none.
    std::int64_t bytes() const;
    bool operator==(const DiskEntry&) const = default;
};

// Reads the receiver's fdisk-style partition table line by line, each line with its line
// end still in place (or without one).
class DiskTableReader
{
public:
    // False once the end token line was read: the table is complete.
    bool addLine(std::string_view line);

    bool ended() const { return m_ended; }
    const std::vector<DiskEntry>& entries() const { return m_entries; }

private:
    void addWholeDisk();

    std::vector<DiskEntry> m_entries;
    int m_disk = 0;
    int m_partitions = 0;
    std::uint32_t m_unitSize = 0;
    std::string m_diskDevice;
    std::string m_diskSize;
    bool m_ended = false;
};

} // namespace tt
