/*
 * Edits user lists in the chidx image: it adds or inserts channels, removes rows, moves a
 * selection one step or as a block, and renames a list in menudata. Each list edit reads the
 * part's first count entries, builds the new order in a vector and writes it back from the start.
 * Row arguments are first cleaned by validRows. The move functions return the rows the selection
 * now occupies, or none when nothing changes.
 */
#include "channeldb/user_list_operations.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"

#include <algorithm>
#include <limits>

namespace tt {
namespace {

// Longest accepted name in bytes, measured after trimming.
constexpr std::size_t kUserListNameMax = 15;

// Sorted, unique rows inside 0..count-1.
std::vector<int> validRows(std::vector<int> rows, int count)
{
    // Out-of-range rows are dropped rather than rejected. Sorting and removing duplicates lets the
    // remove and move loops walk rows with a single forward index; e.g. {3, -1, 1, 3, 9} with
    // count 5 gives {1, 3}.
    std::erase_if(rows, [count](int r) { return r < 0 || r >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

UserListAddition addUserListEntries(ChannelImages& images, int k, ListPart part,
                                    const std::vector<int>& positions)
{
    // The largest int is clamped to the current size in insertUserListEntries, so the additions go
    // to the end.
    return insertUserListEntries(images, k, part, positions, std::numeric_limits<int>::max());
}

UserListAddition insertUserListEntries(ChannelImages& images, int k, ListPart part,
                                       const std::vector<int>& positions, int row)
{
    const auto channels = channelTable(images.chdata);
    const auto entries = userList(images.chidx, k).part(part);
    const bool radioPart = part == ListPart::Radio;
    std::vector<std::int32_t> current = entries.positions();
    // Marks the channel positions already in the part, so duplicates are skipped, both existing
    // ones and repeats within positions. Stored entries outside the channel table's capacity are
    // ignored.
    std::vector<bool> present(static_cast<std::size_t>(channels.capacity()), false);
    for (const auto p : current) {
        if (p >= 0 && p < channels.capacity())
            present[static_cast<std::size_t>(p)] = true;
    }
    UserListAddition result;
    std::vector<std::int32_t> added;
    for (const int p : positions) {
        // Positions outside the table, of the other kind (a radio channel for the TV part or the
        // reverse) or already present are passed over silently and are not counted in added.
        if (!channels.contains(p) || channels[p].isRadio() != radioPart ||
            present[static_cast<std::size_t>(p)])
            continue;
        // Once the part is full, the remaining positions are not tried and full carries the limit
        // message. The positions collected before that point are still inserted.
        if (static_cast<int>(current.size() + added.size()) >= entries.capacity()) {
            result.full = Failure(Msg::Max, fillFormat(kMaxEntriesFormat,
                                                       {std::to_string(entries.capacity()),
                                                        messageText(radioPart ? Msg::RadioChannels
                                                                              : Msg::TvChannels)}));
            break;
        }
        added.push_back(p);
        present[static_cast<std::size_t>(p)] = true;
    }
    result.added = static_cast<int>(added.size());
    if (result.added > 0) {
        const auto at =
            static_cast<std::ptrdiff_t>(std::clamp(row, 0, static_cast<int>(current.size())));
        current.insert(current.begin() + at, added.begin(), added.end());
        entries.assign(current);
    }
    return result;
}

int removeUserListEntries(Image& chidx, int k, ListPart part, const std::vector<int>& rows)
{
    const auto entries = userList(chidx, k).part(part);
    const auto current = entries.positions();
    const auto remove = validRows(rows, static_cast<int>(current.size()));
    if (remove.empty())
        return 0;
    std::vector<std::int32_t> rest;
    std::size_t next = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // remove is sorted, so a single index walks it alongside i.
        if (next < remove.size() && remove[next] == static_cast<int>(i))
            ++next;
        else
            rest.push_back(current[i]);
    }
    // assign rewrites the shorter list from the start; the slots past the new count keep their old
    // values.
    entries.assign(rest);
    return static_cast<int>(remove.size());
}

std::optional<std::vector<int>> moveUserListEntries(Image& chidx, int k, ListPart part,
                                                    std::vector<int> rows, bool up)
{
    const auto entries = userList(chidx, k).part(part);
    const int count = entries.count();
    rows = validRows(std::move(rows), count);
    if (rows.empty())
        return std::nullopt;
    const int first = rows.front();
    const int last = rows.back();
    const int n = static_cast<int>(rows.size());
    // A selection that already touches the edge in the direction of the move is not moved at all,
    // even when it has gaps.
    if (up ? first == 0 : last == count - 1)
        return std::nullopt;

    // Only a window is rewritten: up, from the row before the first selected through the last;
    // down, from the first selected through the row after the last. In it the selected entries go
    // to the front (up) or the back (down), keeping their order, which closes any gaps. E.g. up
    // with rows {2,4} of 6: the window is 1..4, entries 2 and 4 come first, then 1 and 3, so the
    // selection sits at rows 1 and 2.
    const int from = up ? first - 1 : first;
    const int to = up ? last : last + 1;
    std::vector<std::int32_t> selected, unselected;
    std::size_t r = 0;
    for (int i = from; i <= to; ++i) {
        if (r < rows.size() && rows[r] == i) {
            selected.push_back(entries.at(i));
            ++r;
        } else {
            unselected.push_back(entries.at(i));
        }
    }
    auto span = up ? selected : unselected;
    const auto& tail = up ? unselected : selected;
    span.insert(span.end(), tail.begin(), tail.end());
    for (int i = from; i <= to; ++i)
        entries.set(i, span[static_cast<std::size_t>(i - from)]);

    std::vector<int> now;
    // Down, the selection ends at last+1, so it starts at last+2-n; e.g. rows {2,4} moved down in
    // 6 rows fill the window 2..5 and land at rows 4 and 5.
    const int start = up ? first - 1 : last + 2 - n;
    for (int i = 0; i < n; ++i)
        now.push_back(start + i);
    return now;
}

std::optional<std::vector<int>> moveUserListBlock(Image& chidx, int k, ListPart part,
                                                  std::vector<int> rows, int targetRow)
{
    const auto entries = userList(chidx, k).part(part);
    const auto current = entries.positions();
    const int count = static_cast<int>(current.size());
    rows = validRows(std::move(rows), count);
    if (rows.empty())
        return std::nullopt;
    const int n = static_cast<int>(rows.size());
    // target is the row the block's first entry takes in the list without the block, clamped so
    // the block fits; e.g. a 3-row block in 10 rows can start at 0..7.
    const int target = std::clamp(targetRow, 0, count - n);
    std::vector<std::int32_t> block, rest;
    std::size_t r = 0;
    for (int i = 0; i < count; ++i) {
        if (r < rows.size() && rows[r] == i) {
            block.push_back(current[static_cast<std::size_t>(i)]);
            ++r;
        } else {
            rest.push_back(current[static_cast<std::size_t>(i)]);
        }
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(target), block.begin(), block.end());
    // A drop that leaves the order as it was reports no change and writes nothing.
    if (rest == current)
        return std::nullopt;
    entries.assign(rest);
    std::vector<int> now;
    for (int i = 0; i < n; ++i)
        now.push_back(target + i);
    return now;
}

Result<RenameResult> renameUserList(Image& menudata, int k, const std::string& name,
                                    NameCharset defaultSet)
{
    const std::string newName = trimmed(name);
    // An invalid k, a blank name or an over-long name is reported as Unchanged, not as an error.
    if (k < 1 || k > layout::kUserListCount || newName.empty() || newName.size() > kUserListNameMax)
        return RenameResult::Unchanged;
    const std::string shown = decodeText(newName, defaultSet);
    const auto labels = userListLabels(menudata);
    const auto showsAs = [&](const std::string& label) {
        return decodeText(label, defaultSet) == shown;
    };
    // Renaming a list to the name it already shows gives Unchanged. This check comes first because
    // the scan below includes the list's own label and would otherwise report a clash.
    if (showsAs(labels[static_cast<std::size_t>(k - 1)]))
        return RenameResult::Unchanged;
    // Any other list whose label decodes to the same text blocks the rename.
    if (std::any_of(labels.begin(), labels.end(), showsAs))
        return Msg::NameAlreadyExists;
    setUserListName(menudata, k, newName);
    return RenameResult::Renamed;
}

} // namespace tt
