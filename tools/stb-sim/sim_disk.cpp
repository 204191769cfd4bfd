/*
 * Simulates the receiver's USB disk on top of a host folder. partitions() finds partition folders
 * such as sda1 by their names, partitionTable() prints them in fdisk's layout, and mount() chooses
 * one as the place receiver paths lead to. resolve() turns a receiver path below kMountPoint into
 * a host path inside the mounted partition, refusing "..", control bytes and links that lead
 * outside. listing, du, mkdir, rm, mv and the file transfers reach host paths only through it.
 * run() parses a command line with parseShellCommand and hands it to the matching private method.
 */
#include "sim_disk.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "shell_command.h"
#include "sim_disk_files.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>

namespace tt::sim {

namespace fs = std::filesystem;

namespace {

// The first partition starts at sector 2048. Heads and sectors per track only feed the cylinder
// count.
constexpr std::uint64_t kSector = 512;
constexpr std::uint64_t kFirstSector = 2048;
constexpr std::uint64_t kHeads = 255;
constexpr std::uint64_t kSectorsPerTrack = 63;

// "sda1" -> disk "sda", number 1; "sdb" -> "sdb", 0; anything else is not a partition.
bool splitPartitionName(const std::string& name, std::string& disk, int& number)
{
    // For example, "sda12" gives 3 letters and number 12. "sda0" is refused because a trailing
    // number must be nonzero, "sda1234" has more than three digits, and "Sda1" starts with no
    // lowercase letter, so number never exceeds 999.
    std::size_t letters = 0;
    while (letters < name.size() && name[letters] >= 'a' && name[letters] <= 'z')
        ++letters;
    if (letters == 0 || name.size() - letters > 3)
        return false;
    number = 0;
    for (auto i = letters; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
        number = number * 10 + (name[i] - '0');
    }
    if (letters < name.size() && number == 0)
        return false;
    disk = name.substr(0, letters);
    return true;
}

std::uint64_t readSizeFile(const fs::path& path)
{
    std::ifstream in(path);
    std::uint64_t bytes = 0;
    // Text that is unreadable or below one sector falls back to the default of 8 GiB.
    if (in >> bytes && bytes >= kSector)
        return bytes;
    return kDefaultPartitionBytes;
}

// Both paths canonical: path is root or lies below it.
bool within(const fs::path& root, const fs::path& path)
{
    // Compares element by element: for root "/a/b", "/a/b/c" matches while "/a/bc" fails at "bc".
    // Reaching the end of root means path equals root or lies below it.
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        // A trailing separator shows as an empty last element.
        if (r->empty() && std::next(r) == root.end())
            return true;
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}

// Control bytes shown as '?', as ls does on a terminal-less output.
std::string printable(const std::string& name)
{
    std::string out = name;
    for (auto& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            c = '?';
    }
    return out;
}

std::string modeText(const DiskEntry& entry)
{
    std::string text(1, entry.type);
    const char* rwx = "rwxrwxrwx";
    // Bit 0400 is the owner's read bit, and shifting right walks down to 01. So 0754 gives
    // "rwxr-xr--" after the type letter.
    for (int bit = 0; bit < 9; ++bit)
        text += (entry.permissions & (0400u >> bit)) ? rwx[bit] : '-';
    return text;
}

std::string dateText(std::time_t when)
{
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm tm = utcTime(when);
    const auto now = std::time(nullptr);
    constexpr std::time_t halfYear = 182 * 24 * 3600;
    // As in ls, entries from the last 182 days, or up to an hour ahead, show the time of day; all
    // others show the year. Both forms use UTC.
    if (when > now - halfYear && when < now + 3600)
        return format("%s %2d %02d:%02d", months[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min);
    return format("%s %2d  %4d", months[tm.tm_mon], tm.tm_mday, tm.tm_year + 1900);
}

// One line of ls -l for the entry name.
std::string listingLine(const std::string& name, const DiskEntry& entry)
{
    // Owner and group are always printed as root.
    std::string line = format("%s %4lu %-8s %-8s %8llu %s %s", modeText(entry).c_str(), entry.links,
                              "root", "root", static_cast<unsigned long long>(entry.size),
                              dateText(entry.modified).c_str(), printable(name).c_str());
    if (entry.type == 'l' && !entry.linkTarget.empty())
        line += " -> " + printable(entry.linkTarget);
    return line + "\n";
}

// Names in a directory, sorted as ls sorts them in the C locale.
std::vector<std::string> entriesOf(const fs::path& dir)
{
    auto names = folderNames(dir);
    // std::sort on std::string compares bytes, which is the C locale's order.
    std::sort(names.begin(), names.end());
    return names;
}

// Kilobytes in use below path, counted as du counts them (allocated blocks).
std::uint64_t usageKb(const fs::path& path, const std::string& shown, std::string* out)
{
    // Links are not followed, so a link counts only its own blocks, and an unreadable entry adds
    // 0.
    const auto entry = diskEntry(path, false);
    if (!entry)
        return 0;
    // blocks are 512-byte units, so halving gives kilobytes, rounded down per entry: 9 blocks make
    // 4 KB.
    std::uint64_t kb = entry->blocks / 2;
    if (entry->type == 'd') {
        for (const auto& name : entriesOf(path))
            kb += usageKb(path / localPath(name), shown + "/" + name, out);
    }
    // Each folder's line is written after its children's lines, so the deepest folders come first.
    // With out null, only the total is computed.
    if (out && entry->type == 'd')
        *out += format("%llu\t%s\n", static_cast<unsigned long long>(kb), printable(shown).c_str());
    return kb;
}

} // namespace

// An empty root means no disk at all, so present() is false and partitions() returns nothing.
SimDisk::SimDisk(std::string root) : m_root(localPath(root)) {}

std::vector<Partition> SimDisk::partitions() const
{
    std::vector<Partition> found;
    if (m_root.empty())
        return found;
    for (const auto& name : entriesOf(m_root)) {
        Partition p;
        if (!splitPartitionName(name, p.disk, p.number))
            continue;
        std::error_code ec;
        // Only folders count, so a plain file named "sda1" is skipped.
        if (!fs::is_directory(m_root / localPath(name), ec))
            continue;
        p.name = name;
        p.folder = m_root / localPath(name);
        // The size is rounded down to whole sectors: 1000 in sda1.size gives 512.
        p.bytes = readSizeFile(m_root / localPath(name + ".size")) / kSector * kSector;
        found.push_back(p);
    }
    // A disk with numbered partitions is not used whole as well.
    std::erase_if(found, [&](const Partition& p) {
        return p.number == 0 && std::any_of(found.begin(), found.end(), [&](const Partition& q) {
                   return q.disk == p.disk && q.number > 0;
               });
    });
    // Sorting by disk and then by number puts sda2 before sda10, unlike the byte order of the
    // names.
    std::sort(found.begin(), found.end(), [](const Partition& a, const Partition& b) {
        return a.disk != b.disk ? a.disk < b.disk : a.number < b.number;
    });
    return found;
}

std::string SimDisk::partitionTable() const
{
    // The map groups partitions by disk name in sorted order, and identifier counts up by one per
    // disk.
    std::map<std::string, std::vector<Partition>> disks;
    for (const auto& p : partitions())
        disks[p.disk].push_back(p);
    std::string text;
    unsigned identifier = 0x1a2b3c00;
    for (const auto& [disk, parts] : disks) {
        const bool whole = parts.size() == 1 && parts.front().number == 0;
        // A partitioned disk counts 2048 leading sectors plus every partition. One 8 GiB partition
        // of 16777216 sectors gives 16779264 sectors, 8590983168 bytes shown as 8590 MB, and
        // 16779264 / 16065 = 1044 cylinders.
        std::uint64_t sectors = whole ? parts.front().bytes / kSector : kFirstSector;
        if (!whole) {
            for (const auto& p : parts)
                sectors += p.bytes / kSector;
        }
        const auto bytes = sectors * kSector;
        text += format("\nDisk /dev/%s: %llu MB, %llu bytes\n", disk.c_str(),
                       static_cast<unsigned long long>(bytes / 1000000),
                       static_cast<unsigned long long>(bytes));
        text += format("%llu heads, %llu sectors/track, %llu cylinders, total %llu sectors\n",
                       static_cast<unsigned long long>(kHeads),
                       static_cast<unsigned long long>(kSectorsPerTrack),
                       static_cast<unsigned long long>(sectors / (kHeads * kSectorsPerTrack)),
                       static_cast<unsigned long long>(sectors));
        text += "Units = sectors of 1 * 512 = 512 bytes\n";
        text += "Sector size (logical/physical): 512 bytes / 512 bytes\n";
        text += format("Disk identifier: 0x%08x\n\n", identifier++);
        // A disk used whole shows only its header, with no partition rows.
        if (whole)
            continue;
        text += "   Device Boot      Start         End      Blocks   Id  System\n";
        std::uint64_t start = kFirstSector;
        for (const auto& p : parts) {
            const auto count = p.bytes / kSector;
            // Partitions lie back to back: the first spans 2048 to 2048+count-1, and each next one
            // starts right after the previous end.
            const auto end = start + count - 1;
            const bool first = &p == &parts.front();
            // Blocks are kilobytes, so count/2, with '+' marking a leftover odd sector. Only the
            // first partition is marked bootable, with type c; the rest are shown as 83 Linux.
            text += format("%-10s %c %11llu %11llu %11llu%c %3s  %s\n", p.device().c_str(),
                           first ? '*' : ' ', static_cast<unsigned long long>(start),
                           static_cast<unsigned long long>(end),
                           static_cast<unsigned long long>(count / 2), count % 2 ? '+' : ' ',
                           first ? "c" : "83", first ? "W95 FAT32 (LBA)" : "Linux");
            start = end + 1;
        }
        text += "\n";
    }
    return text;
}

bool SimDisk::mount(const std::string& device)
{
    for (const auto& p : partitions()) {
        // The match is on the full device path such as "/dev/sda1"; m_mounted keeps its own copy
        // of the Partition.
        if (p.device() == device) {
            m_mounted = p;
            return true;
        }
    }
    return false;
}

std::optional<fs::path> SimDisk::resolve(std::string_view receiverPath, bool followLast) const
{
    if (!m_mounted)
        return std::nullopt;
    const std::string_view mountPoint = kMountPoint;
    // With sda1 mounted, "/mnt/link_to_pc/a/b" becomes sda1's canonical folder plus "a/b".
    // "/mnt/link_to_pcx" fails the '/' check, and any ".." part refuses the whole path.
    if (!receiverPath.starts_with(mountPoint))
        return std::nullopt;
    auto rest = receiverPath.substr(mountPoint.size());
    if (!rest.empty() && rest.front() != '/')
        return std::nullopt;
    std::vector<std::string> parts;
    for (const auto& part : splitText(rest, '/')) {
        // Empty and "." parts are dropped, so "//a/./b" resolves like "/a/b".
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            return std::nullopt;
        for (char c : part) {
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
        }
        parts.push_back(part);
    }
    std::error_code ec;
    const auto root = fs::canonical(m_mounted->folder, ec);
    if (ec)
        return std::nullopt;
    // The mount point itself gives the partition root only when following the last part. With
    // followLast false, as for mkdir, rm and mv, it is refused, so the root cannot be removed or
    // renamed.
    if (parts.empty())
        return followLast ? std::optional<fs::path>(root) : std::nullopt;
    // Each link on the way is followed by hand and must stay inside the partition; a
    // dangling one is refused too, as writing through it would create its target.
    fs::path path = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const auto part = localPath(parts[i]);
        const auto entry = diskEntry(path / part, false);
        // From the first missing part on, the rest is appended without further lookups, since
        // nothing can exist below a missing entry.
        if (!entry) {
            for (auto j = i; j < parts.size(); ++j)
                path /= localPath(parts[j]);
            return path;
        }
        // Plain entries are appended as they are, and so is a final link when not following. Links
        // in the middle are always followed.
        if (entry->type != 'l' || (last && !followLast)) {
            path /= part;
            continue;
        }
        // canonical resolves the whole chain of links. A dangling link fails here with ec set, and
        // a target outside root fails within().
        auto target = fs::canonical(path / part, ec);
        if (ec || !within(root, target))
            return std::nullopt;
        path = target;
    }
    return path;
}

std::optional<std::string> SimDisk::listing(std::string_view receiverPath) const
{
    const auto path = resolve(receiverPath, true);
    if (!path)
        return std::nullopt;
    // The final entry is followed, so a link to a file lists as that file.
    const auto entry = diskEntry(*path, true);
    if (!entry)
        return std::nullopt;
    // A regular file gives one line with its own name; device, pipe and similar types give
    // nothing.
    if (entry->type == '-')
        return listingLine(pathText(path->filename()), *entry);
    if (entry->type != 'd')
        return std::nullopt;
    auto names = entriesOf(*path);
    // Names starting with '.' are left out, as ls does without -a.
    std::erase_if(names, [](const std::string& name) { return name.front() == '.'; });
    // Each entry is looked up in the open folder, not along its whole path again.
    const auto entries = folderEntries(*path, names);
    if (!entries)
        return std::nullopt;
    std::string lines;
    std::uint64_t blocks = 0;
    for (const auto& [name, found] : *entries) {
        // The total line sums the kilobytes of the listed entries.
        blocks += found.blocks / 2;
        lines += listingLine(name, found);
    }
    return format("total %llu\n", static_cast<unsigned long long>(blocks)) + lines;
}

std::optional<std::string> SimDisk::run(std::string_view commandLine)
{
    const auto command = parseShellCommand(commandLine);
    if (!command)
        return std::nullopt;
    switch (command->kind) {
    case ShellCommand::Kind::Df: {
        auto text = df(command->argument);
        // An empty text means no partition has that device name, and this counts as failure.
        if (text.empty())
            return std::nullopt;
        return text;
    }
    case ShellCommand::Kind::Du:
        return du(command->argument);
    case ShellCommand::Kind::Mkdir:
        if (!makeDirectory(command->argument))
            return std::nullopt;
        return std::string();
    case ShellCommand::Kind::RemoveFile:
    case ShellCommand::Kind::RemoveTree:
        if (!remove(command->argument, command->kind == ShellCommand::Kind::RemoveTree))
            return std::nullopt;
        return std::string();
    case ShellCommand::Kind::Move:
        if (!move(command->argument, command->target))
            return std::nullopt;
        return std::string();
    }
    // Reached only if kind holds none of the listed enumerators.
    return std::nullopt;
}

std::string SimDisk::df(const std::string& device) const
{
    for (const auto& p : partitions()) {
        if (p.device() != device)
            continue;
        // An 8 GiB partition has 8388608 1K-blocks. Used is capped at the total, so the available
        // count never wraps.
        const std::uint64_t total = p.bytes / 1024;
        const std::uint64_t used = std::min(total, usageKb(p.folder, {}, nullptr));
        // Use% rounds up: 1 KB used out of 8388608 gives (100 + 8388607) / 8388608 = 1%.
        const std::uint64_t percent = total ? (used * 100 + total - 1) / total : 0;
        const bool mounted = m_mounted && m_mounted->name == p.name;
        // A partition that is not mounted is shown under /media/ followed by its name.
        const std::string on = mounted ? kMountPoint : "/media/" + p.name;
        return "Filesystem           1K-blocks      Used Available Use% Mounted on\n" +
               format("%-20s %9llu %9llu %9llu %3llu%% %s\n", device.c_str(),
                      static_cast<unsigned long long>(total), static_cast<unsigned long long>(used),
                      static_cast<unsigned long long>(total - used),
                      static_cast<unsigned long long>(percent), on.c_str());
    }
    return {};
}

std::optional<std::string> SimDisk::du(std::string_view receiverPath) const
{
    const auto path = resolve(receiverPath, true);
    const auto entry = path ? diskEntry(*path, false) : std::nullopt;
    if (!entry)
        return std::nullopt;
    // du prints the paths as it was given them, without a trailing "/".
    std::string shown(receiverPath);
    // "/mnt/link_to_pc/a//" is shown as "/mnt/link_to_pc/a".
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    std::string out;
    const auto kb = usageKb(*path, shown, &out);
    // usageKb prints lines only for folders, so a single file gets its one line here.
    if (entry->type != 'd')
        out += format("%llu\t%s\n", static_cast<unsigned long long>(kb), printable(shown).c_str());
    return out;
}

bool SimDisk::makeDirectory(std::string_view receiverPath) const
{
    // The last part is not followed, so a link there is checked as the link itself.
    const auto path = resolve(receiverPath, false);
    if (!path)
        return false;
    std::error_code ec;
    // An existing directory counts as success, so repeating the same mkdir still succeeds.
    if (fs::is_directory(*path, ec))
        return true;
    return makeFolder(*path);
}

bool SimDisk::move(std::string_view from, std::string_view to) const
{
    // Neither side follows its last part, so a link is renamed itself rather than its target.
    const auto source = resolve(from, false);
    const auto target = resolve(to, false);
    if (!source || !target)
        return false;
    // A file replaces a file, as mv does; a folder is never replaced.
    const auto existing = diskEntry(*target, false);
    if (existing && existing->type == 'd')
        return false;
    return renameEntry(*source, *target);
}

bool SimDisk::remove(std::string_view receiverPath, bool recursive) const
{
    const auto path = resolve(receiverPath, false);
    if (!path)
        return false;
    bool missing = false;
    const auto entry = diskEntry(*path, false, &missing);
    // A missing entry counts as success, as with rm -f; an entry that exists but cannot be read
    // counts as failure.
    if (!entry)
        return missing;
    std::error_code ec;
    if (entry->type == 'd') {
        // A folder is removed only with -rf; plain -f on a folder fails.
        if (!recursive)
            return false;
        fs::remove_all(*path, ec);
        return !ec;
    }
    return fs::remove(*path, ec) && !ec;
}

long long SimDisk::fileSize(std::string_view receiverPath) const
{
    const auto path = fileToRead(receiverPath);
    // The entry is followed here as well, so the size reported is the size of the target.
    const auto entry = path ? diskEntry(*path, true) : std::nullopt;
    if (!entry)
        return -1;
    return static_cast<long long>(entry->size);
}

std::optional<fs::path> SimDisk::fileToRead(std::string_view receiverPath) const
{
    const auto path = resolve(receiverPath, true);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return std::nullopt;
    return path;
}

std::optional<fs::path> SimDisk::fileToWrite(std::string_view receiverPath) const
{
    // Following the last component too keeps a link inside the partition from pointing
    // the written bytes outside it.
    const auto path = resolve(receiverPath, true);
    std::error_code ec;
    // The path is refused when it is a directory or its parent is not an existing folder. A
    // missing file in an existing folder is accepted.
    if (!path || fs::is_directory(*path, ec) || !fs::is_directory(path->parent_path(), ec))
        return std::nullopt;
    return path;
}

} // namespace tt::sim
