/*
 * Keeps one folder per receiver of whole channel backups, one file per saved state, named by local
 * time stamp, kind and serial. save writes an entry only when its bytes differ from the newest
 * one, stores its facts and change counts in a checksummed index file, and then prunes old entries
 * to the limits. listFolder trusts an index line only while the file's size and write time still
 * match, and reads the file again otherwise. It rewrites the index when it mended anything. open
 * checks the file against the listed hash and, on a mismatch, drops the stale lines so the next
 * listing works them out again.
 */
#include "app/receiver_history.h"

#include "base/content_hash.h"
#include "base/conversions.h"
#include "base/file_io.h"
#include "base/translatable.h"
#include "channeldb/backup_file.h"
#include "channeldb/record_table.h"
#include "platform/local_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>

namespace tt {

namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexFile = "index.txt";
constexpr const char* kIndexHeader = "torin-twin history 3";
constexpr const char* kIndexSumLabel = "sum\t";
constexpr std::size_t kStampLength = 19; // YYYY-MM-DDTHH-MM-SS
constexpr std::uint64_t kMegabyte = 1024 * 1024;
// This must equal the number of pointers countFields gives; readIndex drops a counts field with
// fewer numbers.
constexpr int kCountFields = 11;

// These are the kinds parseEntryName accepts, tried in this order against the middle part of a
// file name.
constexpr std::array<HistoryKind, 3> kKinds = {HistoryKind::Downloaded, HistoryKind::Sent,
                                               HistoryKind::Unsent};

// The counts of a diff, in a fixed order, for the index.
std::array<int*, kCountFields> countFields(DatabaseDiff& d)
{
    // readIndex and writeIndex walk these pointers in this order, so reordering them misreads
    // every index already written; historyChangesText pairs them by position with diffCountLines.
    return {&d.channelsAdded,       &d.channelsRemoved,         &d.channelsMoved,
            &d.channelsRenamed,     &d.channelsChanged,         &d.transpondersAdded,
            &d.transpondersRemoved, &d.transpondersChanged,     &d.satellitesChanged,
            &d.userListsChanged,    &d.satellitesAddedOrRemoved};
}

// What a file name says: its time stamp, kind and the number that keeps two entries of
// one second apart.
struct EntryName
{
    std::string stamp;
    HistoryKind kind = HistoryKind::Downloaded;
    // A name without a trailing number gives 1, and parseEntryName accepts only 2 and up, so each
    // serial has one spelling.
    int serial = 1;
};

// Accepts "<stamp>-<kind>.ech" or "<stamp>-<kind>-<n>.ech" with n at least 2. For example,
// "<stamp>-sent-3.ech" gives kind sent and serial 3, while "<stamp>-sent-1.ech" and an unknown
// kind are rejected.
std::optional<EntryName> parseEntryName(const std::string& name)
{
    const std::string suffix = ".ech";
    // The stamp, its dash and ".ech" together need at least 24 characters.
    if (name.size() < kStampLength + 1 + suffix.size() || !name.ends_with(suffix) ||
        name[kStampLength] != '-')
        return std::nullopt;
    EntryName parsed;
    parsed.stamp = name.substr(0, kStampLength);
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const char c = parsed.stamp[i];
        const bool separator = i == 4 || i == 7 || i == 13 || i == 16;
        // Position 10 must be 'T', positions 4, 7, 13 and 16 must be dashes, and every other
        // position must be a digit.
        if (i == 10 ? c != 'T' : separator ? c != '-' : (c < '0' || c > '9'))
            return std::nullopt;
    }
    std::string rest =
        name.substr(kStampLength + 1, name.size() - kStampLength - 1 - suffix.size());
    // Text after the last dash must be a whole number of 2 or more, or the name is not an entry.
    if (const auto dash = rest.rfind('-'); dash != std::string::npos) {
        const std::string digits = rest.substr(dash + 1);
        int serial = 0;
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), serial);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            serial < 2)
            return std::nullopt;
        parsed.serial = serial;
        rest.resize(dash);
    }
    for (const HistoryKind kind : kKinds) {
        if (rest == historyKindName(kind)) {
            parsed.kind = kind;
            return parsed;
        }
    }
    return std::nullopt;
}

// Zero-padded fields keep stamps the same length, so comparing them as text orders them in time.
std::string stampText(const LocalTime& t)
{
    return format("%04d-%02d-%02dT%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
}

// Turns a checked 19-character stamp into "YYYY-MM-DD HH:MM:SS" for display; listAll sorts on this
// text.
std::string whenText(const std::string& stamp)
{
    std::string when = stamp;
    when[10] = ' ';
    when[13] = ':';
    when[16] = ':';
    return when;
}

// One line of the index: what the entry's file was when its counts were taken.
struct IndexLine
{
    // bytes and written are the file's size and write-time ticks when the line was made;
    // listFolder reuses the line only while both still match.
    std::uint64_t bytes = 0;
    long long written = 0;
    std::uint64_t hash = 0;
    int channels = 0;
    int transponders = 0;
    // This is the file name of the entry before this one, empty for the oldest; sincePrevious
    // holds the counts against it.
    std::string previous;
    std::optional<DatabaseDiff> sincePrevious;
    std::string differingFiles;
};

using Index = std::map<std::string, IndexLine>;

// True only when the whole non-empty text is one decimal integer; any trailing character fails.
bool parseInt(const std::string& text, long long& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// FNV-1a of the index's lines, so that an index changed by anything but writeIndex is
// never taken over the files.
std::string indexSum(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // The sum is written in decimal, while entry hashes are written in hex.
    return std::to_string(hash);
}

// A line that does not read as written is left out: its entry is read again. An index
// whose sum does not match is not read at all.
Index readIndex(const std::string& folder)
{
    Index index;
    auto text = readWholeFile(folder + "/" + kIndexFile);
    // A missing or empty index, or one without a final newline, reads as no index, so every entry
    // is read from its file.
    if (!text || text->empty() || text->back() != '\n')
        return index;
    const auto sumAt = text->rfind(kIndexSumLabel);
    // The last "sum\t" is taken, and it must start its own line.
    if (sumAt == std::string::npos || (sumAt != 0 && (*text)[sumAt - 1] != '\n'))
        return index;
    const std::string sum = text->substr(sumAt + std::strlen(kIndexSumLabel));
    text->resize(sumAt);
    // The sum covers every byte before the label, header included, and its text must end with
    // exactly one newline.
    if (sum != indexSum(*text) + "\n")
        return index;
    std::istringstream in(*text);
    std::string line;
    // A different header discards the whole index.
    if (!std::getline(in, line) || line != kIndexHeader)
        return index;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Splits on every tab; with npos, tab - start makes the last field run to the end of the
        // line.
        for (;;) {
            const auto tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        // The nine fields are the name, bytes, write time, hex hash, channels, transponders,
        // previous name, counts and differing files.
        if (fields.size() != 9)
            continue;
        IndexLine entry;
        long long bytes = 0, channels = 0, transponders = 0;
        const auto [hashEnd, hashError] =
            std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), entry.hash, 16);
        if (!parseInt(fields[1], bytes) || !parseInt(fields[2], entry.written) ||
            fields[3].empty() || hashError != std::errc() ||
            hashEnd != fields[3].data() + fields[3].size() || !parseInt(fields[4], channels) ||
            !parseInt(fields[5], transponders) || bytes < 0)
            continue;
        entry.bytes = static_cast<std::uint64_t>(bytes);
        entry.channels = static_cast<int>(channels);
        entry.transponders = static_cast<int>(transponders);
        entry.previous = fields[6];
        entry.differingFiles = fields[8];
        // An empty counts field means no diff with the previous entry was known.
        if (!fields[7].empty()) {
            DatabaseDiff counts;
            counts.keepLines = false;
            std::istringstream numbers(fields[7]);
            std::string number;
            int read = 0;
            for (int* field : countFields(counts)) {
                long long value = 0;
                if (!std::getline(numbers, number, ',') || !parseInt(number, value))
                    break;
                *field = static_cast<int>(value);
                ++read;
            }
            // Fewer than kCountFields numbers drops the line; numbers after the eleventh are not
            // read.
            if (read != kCountFields)
                continue;
            entry.sincePrevious = counts;
        }
        index[fields[0]] = std::move(entry);
    }
    return index;
}

// Written whole through a temporary file; a folder that takes no index only costs speed.
void writeIndex(const std::string& folder, const Index& index)
{
    std::string text = std::string(kIndexHeader) + "\n";
    for (const auto& [name, e] : index) {
        char hash[17];
        // Sixteen hex digits plus the terminator fill the 17-byte buffer.
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(e.hash));
        text += name + "\t" + std::to_string(e.bytes) + "\t" + std::to_string(e.written) + "\t" +
                hash + "\t" + std::to_string(e.channels) + "\t" + std::to_string(e.transponders) +
                "\t" + e.previous + "\t";
        if (e.sincePrevious) {
            // This is a copy because countFields takes a non-const diff.
            DatabaseDiff counts = *e.sincePrevious;
            std::string numbers;
            for (int* field : countFields(counts)) {
                if (!numbers.empty())
                    numbers += ',';
                numbers += std::to_string(*field);
            }
            text += numbers;
        }
        text += "\t" + e.differingFiles + "\n";
    }
    // The sum covers everything written so far, which is what readIndex checks after cutting the
    // text at the label.
    text += kIndexSumLabel + indexSum(text) + "\n";
    // A failed write is ignored; the next listing then reads the entries from their files.
    static_cast<void>(writeFileAtomically(folder + "/" + kIndexFile, text));
}

struct FileFacts
{
    std::string name;
    EntryName parsed;
    std::uint64_t bytes = 0;
    // This holds the file's last write time in clock ticks, compared with the index to tell
    // whether a line still describes the file.
    long long written = 0;
};

// The entry files of a folder, oldest first; other files are not the history's.
std::vector<FileFacts> entryFiles(const std::string& folder)
{
    std::vector<FileFacts> files;
    std::error_code ec;
    // Any iteration error ends the walk with what was found so far; a missing folder gives an
    // empty list.
    for (fs::directory_iterator it(localPath(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        FileFacts facts;
        facts.name = pathText(it->path().filename());
        const auto parsed = parseEntryName(facts.name);
        if (!parsed)
            continue;
        facts.parsed = *parsed;
        facts.bytes = it->file_size(ec);
        // A file whose size or write time cannot be read is left out of the history.
        if (ec)
            continue;
        facts.written = it->last_write_time(ec).time_since_epoch().count();
        if (ec)
            continue;
        files.push_back(std::move(facts));
    }
    // The sort goes by stamp, then serial, write time and name, so two entries of one second keep
    // the order save numbered them in.
    std::sort(files.begin(), files.end(), [](const FileFacts& a, const FileFacts& b) {
        if (a.parsed.stamp != b.parsed.stamp)
            return a.parsed.stamp < b.parsed.stamp;
        if (a.parsed.serial != b.parsed.serial)
            return a.parsed.serial < b.parsed.serial;
        if (a.written != b.written)
            return a.written < b.written;
        return a.name < b.name;
    });
    return files;
}

// An entry file read whole: its images, its hash, or why it is damaged.
struct EntryFile
{
    std::optional<ChannelImages> images;
    std::uint64_t hash = 0;
    const char* damage = nullptr;
};

EntryFile readEntryFile(const std::string& path)
{
    EntryFile file;
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        file.damage = kHistoryUnreadableText;
        return file;
    }
    // The hash is taken before the size check, so a damaged file still has a hash to list.
    file.hash = contentHash(bytes->data(), bytes->size());
    if (bytes->size() != kBackupSize) {
        file.damage = kHistoryWrongSizeText;
        return file;
    }
    file.images = parseBackup(BackupBuffer(bytes->begin(), bytes->end()));
    if (!file.images)
        file.damage = kHistoryNotABackupText;
    return file;
}

std::optional<ChannelImages> readEntry(const std::string& path)
{
    return readEntryFile(path).images;
}

std::uint64_t hashOf(const BackupBuffer& bytes)
{
    return contentHash(bytes.data(), bytes.size());
}

DatabaseDiff countChanges(const ChannelImages& from, const ChannelImages& to)
{
    // Only counts are kept: names are read as ISO 8859-1 whatever set the window uses, and the
    // change lines are dropped because the index stores only counts.
    DatabaseDiff counts = diffDatabases(from, to, NameCharset::Iso8859_1, false);
    counts.lines.clear();
    counts.keepLines = false;
    return counts;
}

// "chdata.dat, menudata.dat": the files whose bytes differ.
std::string differingFiles(const ChannelImages& from, const ChannelImages& to)
{
    std::string names;
    const auto add = [&](bool differ, const char* name) {
        if (differ)
            names += (names.empty() ? "" : ", ") + std::string(name);
    };
    // The names are added in the order chdata, chidx, menudata.
    add(from.chdata != to.chdata, kChdataFile);
    add(from.chidx != to.chidx, kChidxFile);
    add(from.menudata != to.menudata, kMenudataFile);
    return names;
}

} // namespace

// These words also form entry file names, and parseEntryName matches against them, so changing one
// leaves existing files unlisted.
const char* historyKindName(HistoryKind kind)
{
    switch (kind) {
    case HistoryKind::Downloaded:
        return TT_TRANSLATE_NOOP("ReceiverHistory", "downloaded");
    case HistoryKind::Sent:
        return TT_TRANSLATE_NOOP("ReceiverHistory", "sent");
    case HistoryKind::Unsent:
        return TT_TRANSLATE_NOOP("ReceiverHistory", "unsent");
    }
    // Reached only for a value outside the enumeration.
    return "";
}

const char* historyKindText(HistoryKind kind)
{
    // Unsent entries get a longer label; the other kinds show their file-name word.
    return kind == HistoryKind::Unsent ? TT_TRANSLATE_NOOP("ReceiverHistory", "unsent changes")
                                       : historyKindName(kind);
}

std::string historyChangesText(const DatabaseDiff& counts)
{
    DatabaseDiff copy = counts;
    std::string text;
    const auto lines = diffCountLines(copy);
    const auto fields = countFields(copy);
    // Each non-zero count adds its line, joined by commas, with lines and fields paired by
    // position.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (*fields[i] != 0)
            text += (text.empty() ? "" : ", ") + lines[i];
    }
    if (text.empty())
        return copy.satellitesAddedOrRemoved != 0 ? kHistorySatellitesText : kHistoryNoChangesText;
    return text;
}

std::string historyChangesText(const HistoryEntry& entry)
{
    // An entry without counts, such as the oldest one, shows nothing.
    if (!entry.sincePrevious)
        return {};
    const std::string counts = historyChangesText(*entry.sincePrevious);
    // When the counts show no change but bytes differ, the files that changed are named instead.
    if (counts == kHistoryNoChangesText && !entry.differingFiles.empty())
        return std::string(kHistoryBytesOnlyText) + ": " + entry.differingFiles;
    return counts;
}

std::string historyFolderName(const std::string& address)
{
    // An empty address goes to the shared folder for imported states.
    if (address.empty())
        return kImportedHistory;
    std::string name = address;
    // Every character but ASCII letters, digits, dot and dash becomes '_', so "a:b/c" becomes
    // "a_b_c" and the result is one path component.
    for (char& c : name) {
        const bool safe = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                          (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
        if (!safe)
            c = '_';
    }
    // "." and ".." are folders of their own; a leading dot hides the folder.
    if (name.front() == '.')
        name.front() = '_';
    return name;
}

ReceiverHistory::ReceiverHistory(std::string root, HistoryLimits limits)
    : m_root(std::move(root)), m_limits(limits)
{
}

Result<std::string> ReceiverHistory::save(const std::string& address, HistoryKind kind,
                                          const ChannelImages& images,
                                          std::chrono::system_clock::time_point now) const
{
    // When history is disabled, nothing is saved and an empty path is returned as success.
    if (!enabled())
        return std::string();
    const std::string folder = m_root + "/" + historyFolderName(address);
    const BackupBuffer bytes = buildBackup(images);
    const auto files = entryFiles(folder);
    std::optional<ChannelImages> before;
    if (!files.empty()) {
        // If the newest file cannot be read or parsed, before stays empty and the entry is saved
        // without counts; listFolder fills them in later.
        if (const auto newest = readWholeFile(folder + "/" + files.back().name)) {
            const BackupBuffer newestBytes(newest->begin(), newest->end());
            // Bytes identical to the newest entry write nothing; the empty path tells the caller
            // no entry was added.
            if (newestBytes == bytes)
                return std::string();
            before = parseBackup(newestBytes);
        }
    }
    std::error_code ec;
    // An error creating the folder fails the save, naming the folder.
    fs::create_directories(localPath(folder), ec);
    if (ec)
        return Failure::withDetail(Msg::HistoryNotSaved, folder);

    // Two states of one second are numbered in the order they came; nothing is ever
    // overwritten.
    const std::string stamp = stampText(localTime(now));
    // serial is the highest serial already used at this stamp by any kind. With none, the name is
    // "<stamp>-sent.ech"; with an unnumbered entry at that stamp (serial 1), the name is
    // "<stamp>-sent-2.ech".
    int serial = 0;
    for (const auto& file : files) {
        if (file.parsed.stamp == stamp)
            serial = std::max(serial, file.parsed.serial);
    }
    const std::string stem = stamp + "-" + historyKindName(kind);
    std::string name =
        serial == 0 ? stem + ".ech" : stem + "-" + std::to_string(serial + 1) + ".ech";
    // Each taken name moves on to the next number; an error from exists ends the search with the
    // current name.
    for (++serial; fs::exists(localPath(folder + "/" + name), ec); ++serial)
        name = stem + "-" + std::to_string(serial + 1) + ".ech";
    const std::string path = folder + "/" + name;
    // A truthy result from writeFileAtomically is taken as a failed write, and the save fails
    // naming the path.
    if (writeFileAtomically(path, bytes.data(), bytes.size()))
        return Failure::withDetail(Msg::HistoryNotSaved, path);

    // The counts are taken now, while the images are at hand, not when listing.
    Index index = readIndex(folder);
    IndexLine line;
    line.bytes = bytes.size();
    line.hash = hashOf(bytes);
    // If the write time cannot be read, ec is set and no index line is stored, so the next listing
    // reads the file.
    line.written = fs::last_write_time(localPath(path), ec).time_since_epoch().count();
    line.channels = channelTable(images.chdata).count();
    line.transponders = transponderTable(images.chdata).count();
    if (before) {
        // files was listed before this write, so its last name is the newest entry before this
        // one.
        line.previous = files.back().name;
        line.sincePrevious = countChanges(*before, images);
        line.differingFiles = differingFiles(*before, images);
    }
    if (!ec)
        index[name] = std::move(line);
    writeIndex(folder, index);
    // Pruning runs after the index is written, so lines of pruned files stay until the next
    // listing drops them.
    prune(folder);
    return path;
}

std::vector<HistoryEntry> ReceiverHistory::listFolder(const std::string& folder) const
{
    const auto files = entryFiles(folder);
    Index index = readIndex(folder);
    bool changed = false;
    std::vector<HistoryEntry> entries;
    // Images read while mending the index, kept for the next entry's counts.
    std::optional<ChannelImages> previousImages;
    std::string previousName;
    const std::string receiver = pathText(localPath(folder).filename());
    Index fresh;
    for (const auto& file : files) {
        const std::string path = folder + "/" + file.name;
        HistoryEntry entry;
        entry.path = path;
        entry.receiver = receiver;
        entry.when = whenText(file.parsed.stamp);
        entry.kind = file.parsed.kind;
        entry.bytes = file.bytes;
        const auto found = index.find(file.name);
        IndexLine line;
        std::optional<ChannelImages> images;
        // The index line is reused only while the file's size and write time match what it
        // recorded.
        if (found != index.end() && found->second.bytes == file.bytes &&
            found->second.written == file.written) {
            line = found->second;
        } else {
            // A damaged file is listed as such, never left out: it can still be deleted.
            auto read = readEntryFile(path);
            // A damaged entry is not added to fresh and does not become the previous entry, so the
            // next good entry is compared with the good one before it.
            if (!read.images) {
                entry.hash = read.hash;
                entry.damage = read.damage;
                entries.push_back(std::move(entry));
                continue;
            }
            images = std::move(read.images);
            line.bytes = file.bytes;
            line.written = file.written;
            line.hash = read.hash;
            line.channels = channelTable(images->chdata).count();
            line.transponders = transponderTable(images->chdata).count();
            changed = true;
        }
        // Counts are redone when the previous entry changed, for example after a deletion, or when
        // open cleared them.
        if (line.previous != previousName || (!previousName.empty() && !line.sincePrevious)) {
            line.previous = previousName;
            line.sincePrevious.reset();
            line.differingFiles.clear();
            if (!previousName.empty()) {
                // previousImages is set only when the previous file was read in this pass;
                // otherwise that file is read now.
                if (!previousImages)
                    previousImages = readEntry(folder + "/" + previousName);
                if (!images)
                    images = readEntry(path);
                // If either file fails to read, the line keeps no counts, and the next listing
                // tries again.
                if (previousImages && images) {
                    line.sincePrevious = countChanges(*previousImages, *images);
                    line.differingFiles = differingFiles(*previousImages, *images);
                }
            }
            changed = true;
        }
        entry.hash = line.hash;
        entry.channels = line.channels;
        entry.transponders = line.transponders;
        entry.sincePrevious = line.sincePrevious;
        entry.differingFiles = line.differingFiles;
        entries.push_back(std::move(entry));
        fresh[file.name] = std::move(line);
        previousName = file.name;
        // images stays empty when the index line was reused, so the next entry reads this file
        // only if it needs counts.
        previousImages = std::move(images);
    }
    // The index is rewritten when any line was mended or a file disappeared; lines of missing
    // files are not carried over.
    if (changed || fresh.size() != index.size())
        writeIndex(folder, fresh);
    // Files came oldest first; the list is given newest first.
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::vector<HistoryEntry> ReceiverHistory::list(const std::string& address) const
{
    // With no root, history is off and nothing is listed.
    if (m_root.empty())
        return {};
    return listFolder(m_root + "/" + historyFolderName(address));
}

std::vector<HistoryEntry> ReceiverHistory::listAll() const
{
    std::vector<HistoryEntry> all;
    if (m_root.empty())
        return all;
    std::error_code ec;
    // Each subfolder of the root is taken as one receiver's history; plain files are skipped.
    for (fs::directory_iterator it(localPath(m_root), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_directory(ec))
            continue;
        auto entries = listFolder(pathText(it->path()));
        all.insert(all.end(), std::make_move_iterator(entries.begin()),
                   std::make_move_iterator(entries.end()));
    }
    // Newest first across receivers; within one folder the order listFolder gave stays.
    std::stable_sort(all.begin(), all.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.when > b.when; });
    return all;
}

std::optional<ChannelImages> ReceiverHistory::newestReceived(const std::string& address) const
{
    if (m_root.empty())
        return std::nullopt;
    const std::string folder = m_root + "/" + historyFolderName(address);
    const auto files = entryFiles(folder);
    // Walks back from the newest file; the first entry that is not unsent and reads as a backup is
    // the answer.
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        // A damaged entry says nothing of what the receiver held; the one before it does.
        if (it->parsed.kind == HistoryKind::Unsent)
            continue;
        if (auto images = readEntry(folder + "/" + it->name))
            return images;
    }
    return std::nullopt;
}

Result<ChannelImages> ReceiverHistory::open(const HistoryEntry& entry) const
{
    // A damaged entry goes through importBackup, so the caller gets the import's own result for
    // that file.
    if (!entry.damage.empty())
        return importBackup(entry.path);
    const auto bytes = readWholeFile(entry.path);
    if (!bytes)
        return Failure::withDetail(Msg::FileOpenError, entry.path);
    // A hash different from the listed one means the file changed after it was listed.
    if (contentHash(bytes->data(), bytes->size()) != entry.hash) {
        // Its facts are read again at the next listing, with the entry after it.
        const std::string folder = pathText(localPath(entry.path).parent_path());
        const std::string name = pathText(localPath(entry.path).filename());
        Index index = readIndex(folder);
        index.erase(name);
        // The entry that follows loses its counts too, so both are worked out again from the
        // files.
        for (auto& [other, line] : index) {
            if (line.previous == name)
                line.sincePrevious.reset();
        }
        writeIndex(folder, index);
        return Failure::withDetail(Msg::HistoryEntryChanged, entry.path);
    }
    // A file with the listed hash but the wrong size or layout is reported as not matching the
    // version.
    if (bytes->size() != kBackupSize)
        return Msg::VersionNotMatching;
    auto images = parseBackup(BackupBuffer(bytes->begin(), bytes->end()));
    if (!images)
        return Msg::VersionNotMatching;
    return std::move(*images);
}

MaybeFailure ReceiverHistory::remove(const HistoryEntry& entry) const
{
    // A failed delete is reported with the path; on success, the next listing drops the file's
    // index line.
    if (!removeFile(entry.path))
        return Failure::withDetail(Msg::FileDeleteFailed, entry.path);
    return std::nullopt;
}

void ReceiverHistory::prune(const std::string& folder) const
{
    auto files = entryFiles(folder);
    // The newest downloaded and the newest sent state are what "New" and going back need.
    std::vector<bool> kept(files.size(), false);
    // Scanning from the newest end, the first file of each of these two kinds is kept; no unsent
    // entry is protected.
    for (const HistoryKind kind : {HistoryKind::Downloaded, HistoryKind::Sent}) {
        for (std::size_t i = files.size(); i-- > 0;) {
            if (files[i].parsed.kind == kind) {
                kept[i] = true;
                break;
            }
        }
    }
    std::uint64_t bytes = 0;
    for (const auto& file : files)
        bytes += file.bytes;
    // A limit of 2 megabytes, for example, gives 2097152 bytes.
    const std::uint64_t maxBytes = static_cast<std::uint64_t>(m_limits.megabytes) * kMegabyte;
    std::size_t count = files.size();
    // Files are removed oldest first until both the count and the byte limits hold. Kept files and
    // files that fail to delete are skipped, so a limit can still be exceeded when the loop ends.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (count <= static_cast<std::size_t>(m_limits.entries) && bytes <= maxBytes)
            break;
        if (kept[i] || !removeFile(folder + "/" + files[i].name))
            continue;
        --count;
        bytes -= files[i].bytes;
    }
}

} // namespace tt
