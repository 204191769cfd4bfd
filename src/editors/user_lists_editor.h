#pragma once

#include "base/name_charset.h"
#include "base/prompter.h"
#include "channeldb/channel_images.h"
#include "channeldb/channel_row.h"
#include "channeldb/move_result.h"
#include "channeldb/sat_cas_lists.h"
#include "channeldb/user_list.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

inline constexpr int kUserListsEditorRowHeight = 24;

// What the main window gives the user lists editor when it opens it.
struct UserListsEditorStart
{
    int mode = 0; // 0 TV, 1 radio
    SatList satList;
    CasList casList;
    std::string workingFolder;
    int visibleRows = 10;                             // 10 to 30
    int startList = 0;                                // the user list shown first, 0 to 9
    NameCharset nameCharset = NameCharset::Iso8859_1; // for names without a selector
};

// After "<<" or a drop from the right grid: the rows to select, the row to focus and whether
// to scroll to the end.
struct ListAddResult
{
    int added = 0;
    std::vector<int> selectedRows;
    int focusRow = -1;
    bool scrollToEnd = false;
};

enum class ListRenameOutcome { Renamed, Unchanged, Refused };

// The user lists editor without its window: its own copy of the images, the chosen user list
// (left grid) and the chosen category (right grid), and the commands. It works on the part of
// the lists that belongs to the mode and never changes chdata.dat.
class UserListsEditor
{
public:
    UserListsEditor(ChannelImages images, int mode, SatList satList, int visibleRows, int startList,
                    NameCharset nameCharset);

    const ChannelImages& images() const { return m_images; }
    int mode() const { return m_mode; }
    int visibleRows() const { return m_visibleRows; }

    // The ten labels, "User %d" or the list's name decoded (UTF-8), and the chosen one (0 to 9).
    std::array<std::string, 10> labels() const;
    int currentList() const { return m_list; }
    // Choosing another list refills the left rows; false when nothing changed.
    bool chooseList(int index);

    // "A-Z", "FTA/CAS", "SD/HD" (TV only), "All", then the satellites of the mode (decoded).
    const std::vector<std::string>& categories() const { return m_categories; }
    // The categories before the satellites: "A-Z", "FTA/CAS", ("SD/HD",) "All", marked
    // under "Category".
    int fixedCategoryCount() const
    {
        return static_cast<int>(m_categories.size() - m_categorySatellites.size());
    }
    int currentCategory() const { return m_category; }
    // Choosing another category refills the right rows; false when nothing changed.
    bool chooseCategory(int index);

    // The left grid: the entries of the chosen list's part, in list order.
    const std::vector<int>& leftPositions() const { return m_left; }
    int leftRowCount() const { return static_cast<int>(m_left.size()); }
    ChannelRow leftRow(int row) const;
    // The right grid: channel positions of the chosen category.
    const std::vector<int>& rightPositions() const { return m_right; }
    int rightRowCount() const { return static_cast<int>(m_right.size()); }
    ChannelRow rightRow(int row) const;

    // The name both grids show for a channel position, UTF-8; find matches the same text.
    std::string channelName(int position) const;

    // Find as you type over the right grid: the right rows whose name contains the query
    // (case and accents ignored) are shown, keeping their numbers; all for an empty query.
    // Choosing another category keeps the query.
    void findRight(std::string_view query);
    bool rightFiltered() const { return !m_query.empty(); }
    const std::vector<int>& shownRightRows() const { return m_shownRight; }

    // "<<": the channels on the given right rows, in row order, go to the end of the list part;
    // duplicates are skipped and a full part stops with the "Max." message.
    ListAddResult add(std::vector<int> rightRows, Prompter& prompter);
    // A drop of right rows on the left grid: "<<" with the entries inserted before left row
    // beforeRow (leftRowCount() for the end) rather than appended.
    ListAddResult addAt(std::vector<int> rightRows, int beforeRow, Prompter& prompter);
    // "X": with rows selected, asks "Delete channels?"; on Yes removes them. True when removed.
    bool remove(const std::vector<int>& leftRows, Prompter& prompter);
    // Ctrl+Up / Ctrl+Down on the selected left rows; firstVisibleRow is the grid's top row.
    MoveResult move(std::vector<int> leftRows, bool up, int firstVisibleRow);
    // The selected left rows dragged and dropped before left row beforeRow (leftRowCount()
    // for the end): the block's first row lands where the rows above the line, less its own,
    // leave it, as far as the presses of Ctrl+Up / Ctrl+Down that take it there would.
    MoveResult drop(std::vector<int> leftRows, int beforeRow);
    // "Rename" after the dialog gave a checked name (UTF-8): no change when it equals the chosen
    // list's label, "Name already exists!" when it equals another label, else the name is
    // written in the default set.
    ListRenameOutcome rename(const std::string& name, Prompter& prompter);

private:
    ListPart part() const { return m_mode == 1 ? ListPart::Radio : ListPart::Tv; }
    ChannelRow rowFor(int row, int position) const;
    void refillLeft();
    void refillRight();
    void refilter();

    ChannelImages m_images;
    int m_mode;
    SatList m_satList;
    int m_visibleRows;
    NameCharset m_nameCharset;
    int m_list = 0;
    std::vector<std::string> m_categories;
    // For each category row from 4 (3 in radio mode) on, the satellite identifier.
    std::vector<std::uint16_t> m_categorySatellites;
    int m_category = 0;
    std::vector<int> m_left;
    std::vector<int> m_right;
    std::string m_query;
    std::vector<int> m_shownRight;
};

} // namespace tt
