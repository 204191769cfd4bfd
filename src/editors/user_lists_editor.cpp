/*
 * Keeps its own ChannelImages plus two row lists: m_left, the positions of the chosen user list's
 * entries in the current part, and m_right, the channel positions the chosen category offers,
 * narrowed into m_shownRight by the find query. Choosing a list refills the left rows, and
 * choosing a category refills the right rows and reapplies the query. Add, remove, move and drop
 * change chidx through the user list helpers, then refill the left rows from it so row numbers
 * match the stored list. Their results tell the window which rows to select, focus and scroll to.
 */
#include "editors/user_lists_editor.h"

#include "base/name_charset.h"
#include "base/text_search.h"
#include "base/translatable.h"
#include "channeldb/az_order.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list_operations.h"
#include "editors/list_name_check.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tt {
namespace {

// A-Z is category 0 and FTA/CAS is 1. SD/HD is 2 only in TV mode, so "All" is 3 for TV and 2 for
// radio, and the satellites follow it.
constexpr int kAz = 0;
constexpr int kFtaCas = 1;

// Mode 1 takes radio channels and mode 0 the others; the constructor turns any other mode into 0.
bool ofMode(ConstChannel c, int mode)
{
    return c.isRadio() == (mode == 1);
}

// Plain ASCII test, so a byte of a non-Latin charset or a selector byte counts as a non-letter.
bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The stored name in place, selector byte included, up to its terminator.
std::string_view storedName(ConstChannel c)
{
    // With no terminator in the field, find gives npos and substr keeps all kNameSize bytes.
    const auto* field = reinterpret_cast<const char*>(c.data() + layout::ch::kName);
    const std::string_view whole(field, layout::ch::kNameSize);
    return whole.substr(0, whole.find('\0'));
}

// The group sorted as the A-Z order has it.
void sortByName(const ConstChannelTable& table, std::vector<int>& positions)
{
    // One key per channel; azOrder gives indexes into keys, which map back to the table positions.
    std::vector<std::string> keys;
    keys.reserve(positions.size());
    for (const int p : positions)
        keys.push_back(azSortKey(storedName(table[p])));
    std::vector<int> sorted;
    sorted.reserve(positions.size());
    for (const auto index : azOrder(keys))
        sorted.push_back(positions[index]);
    positions = std::move(sorted);
}

// Drops rows outside 0..count-1, sorts and removes duplicates: {5, 2, 2, -1, 9} with count 6 gives
// {2, 5}.
std::vector<int> sortedUnique(std::vector<int> rows, int count)
{
    std::erase_if(rows, [count](int r) { return r < 0 || r >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

// An out-of-range startList becomes the nearest valid list.
UserListsEditor::UserListsEditor(ChannelImages images, int mode, SatList satList, int visibleRows,
                                 int startList, NameCharset nameCharset)
    : m_images(std::move(images)), m_mode(mode == 1 ? 1 : 0), m_satList(std::move(satList)),
      m_visibleRows(visibleRows), m_nameCharset(nameCharset),
      m_list(std::clamp(startList, 0, layout::kUserListCount - 1))
{
    m_categories = {TT_TRANSLATE_NOOP("Category", "A-Z"), TT_TRANSLATE_NOOP("Category", "FTA/CAS")};
    if (m_mode == 0)
        m_categories.push_back(TT_TRANSLATE_NOOP("Category", "SD/HD"));
    m_categories.push_back(TT_TRANSLATE_NOOP("Category", "All"));
    // The starting category is "All", the last fixed entry, chosen before the satellite names are
    // appended.
    m_category = static_cast<int>(m_categories.size()) - 1;
    // Only satellites of the editor's mode are offered; m_categorySatellites[i] belongs to
    // category allRow + 1 + i.
    for (const auto& entry : m_satList) {
        if (entry.mode == m_mode) {
            m_categories.push_back(decodeText(entry.name, m_nameCharset));
            m_categorySatellites.push_back(entry.id);
        }
    }
    // Both sides are filled here so row counts and rows are valid right after construction.
    refillLeft();
    refillRight();
}

std::string UserListsEditor::channelName(int position) const
{
    const auto table = channelTable(m_images.chdata);
    // An entry outside the table (a damaged list) has no name.
    if (position < 0 || position >= table.capacity())
        return {};
    return decodeName(storedName(table[position]), m_nameCharset);
}

void UserListsEditor::findRight(std::string_view query)
{
    // The query is kept so refillRight can apply it again after the category changes.
    m_query.assign(query);
    refilter();
}

void UserListsEditor::refilter()
{
    // m_shownRight is rebuilt from the whole right list on every call, matching the query against
    // decoded names.
    m_shownRight = matchingRows(
        rightRowCount(),
        [this](int row) { return channelName(m_right[static_cast<std::size_t>(row)]); }, m_query);
}

std::array<std::string, 10> UserListsEditor::labels() const
{
    auto labels = userListLabels(m_images.menudata);
    for (auto& label : labels)
        label = decodeText(label, m_nameCharset);
    return labels;
}

bool UserListsEditor::chooseList(int index)
{
    // False for an invalid index or the current list, which leaves the left rows untouched.
    if (index < 0 || index >= layout::kUserListCount || index == m_list)
        return false;
    m_list = index;
    refillLeft();
    return true;
}

bool UserListsEditor::chooseCategory(int index)
{
    if (index < 0 || index >= static_cast<int>(m_categories.size()) || index == m_category)
        return false;
    m_category = index;
    refillRight();
    return true;
}

void UserListsEditor::refillLeft()
{
    // Lists are numbered from 1 in chidx, hence m_list + 1; only this editor's part() of the list
    // is shown.
    const auto entries = userList(m_images.chidx, m_list + 1).part(part());
    const auto positions = entries.positions();
    m_left.assign(positions.begin(), positions.end());
}

void UserListsEditor::refillRight()
{
    const auto table = channelTable(std::as_const(m_images.chdata));
    const int count = table.count();
    m_right.clear();
    m_right.reserve(static_cast<std::size_t>(count));
    auto takeEach = [&](auto&& wanted) {
        for (int p = 0; p < count; ++p) {
            const ConstChannel c = table[p];
            if (ofMode(c, m_mode) && wanted(c))
                m_right.push_back(p);
        }
    };
    // "All" sits after SD/HD in TV mode and after FTA/CAS in radio mode.
    const int allRow = m_mode == 0 ? 3 : 2;
    if (m_category == kAz) {
        // Names beginning with a letter first; a selector byte counts as a non-letter.
        std::vector<int> letters, others;
        for (int p = 0; p < count; ++p) {
            const ConstChannel c = table[p];
            if (ofMode(c, m_mode))
                (isLetter(c.data()[layout::ch::kName]) ? letters : others).push_back(p);
        }
        // Each group is sorted on its own, so letter names stay ahead of the others whatever their
        // keys.
        sortByName(table, letters);
        sortByName(table, others);
        m_right = std::move(letters);
        m_right.insert(m_right.end(), others.begin(), others.end());
    } else if (m_category == kFtaCas) {
        // Two passes over the table: free channels first, then encrypted ones, each group in table
        // order.
        takeEach([](ConstChannel c) { return c.casMask() == 0; });
        takeEach([](ConstChannel c) { return c.casMask() != 0; });
    } else if (m_category == 2 && m_mode == 0) {
        takeEach([](ConstChannel c) { return c.serviceType() == kServiceSd; });
        takeEach([](ConstChannel c) { return c.serviceType() == kServiceHd; });
    } else if (m_category == allRow) {
        takeEach([](ConstChannel) { return true; });
    } else {
        // In TV mode allRow is 3, so category 5 takes m_categorySatellites[1].
        const auto id = m_categorySatellites[static_cast<std::size_t>(m_category - allRow - 1)];
        takeEach([id](ConstChannel c) { return c.satelliteId() == id; });
    }
    // Keeps the shown rows consistent with the new m_right.
    refilter();
}

ChannelRow UserListsEditor::rowFor(int row, int position) const
{
    const auto table = channelTable(m_images.chdata);
    // An entry outside the table (a damaged list) shows its number and no name.
    if (position < 0 || position >= table.capacity())
        return {channelRowText(row + 1, channelName(position))};
    // Rows are numbered from 1 for display.
    return channelRow(row + 1, channelName(position), table[position]);
}

ChannelRow UserListsEditor::leftRow(int row) const
{
    // at() throws for a row outside the list.
    return rowFor(row, m_left.at(static_cast<std::size_t>(row)));
}

ChannelRow UserListsEditor::rightRow(int row) const
{
    return rowFor(row, m_right.at(static_cast<std::size_t>(row)));
}

ListAddResult UserListsEditor::add(std::vector<int> rightRows, Prompter& prompter)
{
    return addAt(std::move(rightRows), leftRowCount(), prompter);
}

ListAddResult UserListsEditor::addAt(std::vector<int> rightRows, int beforeRow, Prompter& prompter)
{
    ListAddResult result;
    // Invalid and repeated rows are dropped first, so an empty or all-invalid selection adds
    // nothing.
    rightRows = sortedUnique(std::move(rightRows), rightRowCount());
    if (rightRows.empty())
        return result;
    std::vector<int> positions;
    positions.reserve(rightRows.size());
    for (const int r : rightRows)
        positions.push_back(m_right[static_cast<std::size_t>(r)]);
    // beforeRow -3 becomes 0 and one past the end becomes the end; atEnd is taken now because the
    // count grows after insertion.
    const int at = std::clamp(beforeRow, 0, leftRowCount());
    const bool atEnd = at == leftRowCount();
    const UserListAddition addition =
        insertUserListEntries(m_images, m_list + 1, part(), positions, at);
    // The "full" message is shown even when some channels were still added.
    if (addition.full)
        prompter.message(*addition.full);
    result.added = addition.added;
    if (result.added == 0)
        return result;
    refillLeft();
    // The inserted rows become the selection with focus on the last: at 4 with 3 added selects 4,
    // 5, 6 and focuses 6.
    for (int r = at; r < at + result.added; ++r)
        result.selectedRows.push_back(r);
    result.focusRow = at + result.added - 1;
    // Scrolls to the end only when appending to a list longer than the visible rows.
    result.scrollToEnd = atEnd && leftRowCount() > m_visibleRows;
    return result;
}

bool UserListsEditor::remove(const std::vector<int>& leftRows, Prompter& prompter)
{
    const auto rows = sortedUnique(leftRows, leftRowCount());
    // The question is asked only when there is something to delete; a "no" returns false with
    // nothing changed.
    if (rows.empty() || !prompter.question(Msg::DeleteChannels))
        return false;
    removeUserListEntries(m_images.chidx, m_list + 1, part(), rows);
    refillLeft();
    return true;
}

MoveResult UserListsEditor::move(std::vector<int> leftRows, bool up, int firstVisibleRow)
{
    MoveResult result;
    leftRows = sortedUnique(std::move(leftRows), leftRowCount());
    if (leftRows.empty())
        return result;
    const int first = leftRows.front();
    const int last = leftRows.back();
    auto selected = moveUserListEntries(m_images.chidx, m_list + 1, part(), leftRows, up);
    // No selection back from the helper means nothing moved, and the result keeps moved false.
    if (!selected)
        return result;
    refillLeft();
    result.moved = true;
    // The span covers every row that changed: rows {3, 5} moved up give rows 2..5 and focus on 2.
    result.firstRow = up ? first - 1 : first;
    result.lastRow = up ? last : last + 1;
    result.selectedRows = std::move(*selected);
    result.focusRow = up ? first - 1 : last + 1;
    // With 10 visible rows and row 20 first visible, focus on 30 passes row 29, so the view
    // scrolls by 1.
    if (leftRowCount() > m_visibleRows) {
        if (up && result.focusRow < firstVisibleRow)
            result.scrollDelta = -1;
        else if (!up && result.focusRow > firstVisibleRow + m_visibleRows - 1)
            result.scrollDelta = 1;
    }
    return result;
}

MoveResult UserListsEditor::drop(std::vector<int> leftRows, int beforeRow)
{
    MoveResult result;
    leftRows = sortedUnique(std::move(leftRows), leftRowCount());
    if (leftRows.empty())
        return result;
    // Selected rows above beforeRow leave their places, so the target shifts up: rows {1, 2, 6}
    // dropped before 5 give target 3.
    const int above = static_cast<int>(
        std::count_if(leftRows.begin(), leftRows.end(), [&](int r) { return r < beforeRow; }));
    const int target = beforeRow - above;
    auto selected = moveUserListBlock(m_images.chidx, m_list + 1, part(), leftRows, target);
    if (!selected)
        return result;
    refillLeft();
    result.moved = true;
    // The span covers the block's old and new places.
    result.firstRow = std::min(leftRows.front(), selected->front());
    result.lastRow = std::max(leftRows.back(), selected->back());
    // The focus ends where the last press would leave it: the block's leading row.
    result.focusRow = selected->front() < leftRows.front() ? selected->front() : selected->back();
    result.selectedRows = std::move(*selected);
    return result;
}

ListRenameOutcome UserListsEditor::rename(const std::string& name, Prompter& prompter)
{
    // A name equal to the decoded label counts as unchanged without being encoded.
    if (name == labels()[static_cast<std::size_t>(m_list)])
        return ListRenameOutcome::Unchanged;
    // The encoded name is limited to kListNameMax; a failure is shown and nothing is stored.
    const Result<std::string> stored =
        encodeName(name, {}, m_nameCharset, static_cast<std::size_t>(kListNameMax));
    if (!stored) {
        prompter.message(stored.failure());
        return ListRenameOutcome::Refused;
    }
    const Result<RenameResult> renamed =
        renameUserList(m_images.menudata, m_list + 1, *stored, m_nameCharset);
    if (!renamed) {
        prompter.message(renamed.failure());
        return ListRenameOutcome::Refused;
    }
    // Any RenameResult other than Renamed is reported as Unchanged.
    if (*renamed == RenameResult::Renamed)
        return ListRenameOutcome::Renamed;
    return ListRenameOutcome::Unchanged;
}

} // namespace tt
