/*
 * Parses an fdisk-style partition table into DiskEntry rows. A "Disk /dev/..." line starts a new
 * disk and records its device and size; a Units line sets the bytes per unit; each "/dev/..." line
 * becomes a partition whose size is its unit range times that unit size. A disk with no partition
 * lines is added whole when the next disk or the end token arrives, and a disk's first partition
 * gets "-1" added to its label once a second one appears.
 */
#include "filebrowser/disk_table.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "link/protocol_tokens.h"

#include <algorithm>
#include <limits>

namespace tt {
namespace {

constexpr std::int64_t kSizeMax = std::numeric_limits<std::int64_t>::max();

std::string_view withoutLineEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

void skipBlanks(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// The next blank-separated field as a 32-bit number.
std::int32_t takeNumber(std::string_view& text)
{
    // Values beyond the 32-bit range clamp to its limits instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        leadingDecimal64(takeField(text)), std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int64_t DiskEntry::bytes() const
{
    // Size text with no leading number, or a negative one, gives 0.
    return std::max<std::int64_t>(0, leadingDecimal64(size));
}

void DiskTableReader::addWholeDisk()
{
    m_entries.push_back(
        {fillFormat(kDiskLabelFormat, {std::to_string(m_disk)}), m_diskSize, m_diskDevice});
}

bool DiskTableReader::addLine(std::string_view line)
{
    if (m_ended)
        return false;
    if (line.starts_with(token::kDiskInfoEnd)) {
        // A disk that had no partition lines is added as a whole disk before the table closes.
        if (m_disk >= 1 && m_partitions == 0)
            addWholeDisk();
        m_ended = true;
        return false;
    }
    if (line.starts_with("Disk /dev/")) {
        if (m_disk >= 1 && m_partitions == 0)
            addWholeDisk();
        ++m_disk;
        m_partitions = 0;
        m_unitSize = 0;
        const auto text = withoutLineEnd(line);
        const auto slash = text.find('/');
        const auto colon = text.find(':', slash);
        // For "Disk /dev/sda: 8225 MB, 8225280000 bytes" the device is "/dev/sda" and the size is
        // "8225280000", the word after the first ", ".
        m_diskDevice = std::string(text.substr(
            slash, colon == std::string_view::npos ? std::string_view::npos : colon - slash));
        m_diskSize.clear();
        const auto comma = text.find(", ");
        if (comma != std::string_view::npos) {
            const auto rest = text.substr(comma + 2);
            m_diskSize = std::string(rest.substr(0, rest.find(' ')));
        }
        return true;
    }
    if (line.find("sectors/track,") != std::string_view::npos)
        return true;
    if (line.starts_with("Units")) {
        // "Units = cylinders of 16065 * 512 = 8225280 bytes"; newer fdisk writes
        // "Units: sectors of 1 * 512 = 512 bytes", whose only "=" comes before the size.
        const auto first = line.find('=');
        auto second = first == std::string_view::npos ? first : line.find('=', first + 1);
        // With only one "=", a "Units:" line takes the number after that one; an older "Units ="
        // line with a single "=" leaves m_unitSize at 0.
        if (second == std::string_view::npos && line.substr(0, 6) == "Units:")
            second = first;
        if (second != std::string_view::npos && second + 2 <= line.size()) {
            const auto rest = line.substr(second + 2);
            const auto number = leadingDecimal64(rest.substr(0, rest.find(' ')));
            m_unitSize = static_cast<std::uint32_t>(
                std::clamp<std::int64_t>(number, 0, std::numeric_limits<std::uint32_t>::max()));
        }
        return true;
    }
    if (line.starts_with("/dev/")) {
        auto text = withoutLineEnd(line);
        const auto blank = std::min(text.find(' '), text.size());
        std::string device(text.substr(0, blank));
        text.remove_prefix(blank);
        skipBlanks(text);
        // The boot flag "*" between device and start is skipped so it is not read as the start.
        if (!text.empty() && text.front() == '*') {
            text.remove_prefix(1);
            skipBlanks(text);
        }
        const std::int64_t start = takeNumber(text);
        const std::int64_t end = takeNumber(text);
        // A reversed range is no partition at all; a huge one saturates.
        const std::int64_t units = std::max<std::int64_t>(0, end - start + 1);
        // With start 1, end 1020 and a unit of 8225280, units is 1020 and size is 8389785600;
        // comparing against kSizeMax / m_unitSize saturates before the product could overflow.
        const std::int64_t size = m_unitSize != 0 && units > kSizeMax / m_unitSize
                                      ? kSizeMax
                                      : units * static_cast<std::int64_t>(m_unitSize);
        // The first partition takes the plain disk label; when a second appears, the first becomes
        // "Disk N-1" and the new one "Disk N-2".
        if (m_partitions == 0) {
            m_entries.push_back({fillFormat(kDiskLabelFormat, {std::to_string(m_disk)}),
                                 std::to_string(size), device});
        } else {
            if (m_partitions == 1 && !m_entries.empty())
                m_entries.back().label += "-1";
            m_entries.push_back({fillFormat(kDiskLabelFormat, {std::to_string(m_disk) + "-" +
                                                               std::to_string(m_partitions + 1)}),
                                 std::to_string(size), device});
        }
        ++m_partitions;
        return true;
    }
    return true;
}

} // namespace tt
