/*
 * Reorders the current mode's channel rows by rewriting the channel table in place. Each row keeps
 * its table position and receives another row's record, and the current mode's user list entries
 * are remapped to where their records went. moveOnce does one step and reports the new selection,
 * focus, changed range and scroll. moveChannels wraps one step in an undo record, and
 * moveChannelsTo repeats steps toward a target and records them as one undo step, capturing the
 * undo state before the first step.
 */
#include "app/channel_moves.h"

#include "app/undo_commands.h"

#include "channeldb/db_layout.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace tt {

// Holds for the New category as well as SAT, since ordersChannels accepts both, and only while at
// least one channel row is shown.
bool channelMoveKeysActive(const MainWindowModel& model)
{
    return model.ordersChannels() && model.channelRowCount() > 0;
}

namespace {

// One press of Ctrl+Up / Ctrl+Down; the caller records the undo step.
MoveResult moveOnce(MainWindowModel& model, std::vector<int> selectedRows, MoveDirection direction,
                    int firstVisibleRow)
{
    MoveResult result;
    if (!model.ordersChannels())
        return result;
    const int rowCount = model.channelRowCount();
    // Out-of-range rows are dropped and the rest sorted and deduplicated, since binary_search
    // below needs an ascending list.
    std::erase_if(selectedRows, [&](int row) { return row < 0 || row >= rowCount; });
    std::sort(selectedRows.begin(), selectedRows.end());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    if (selectedRows.empty())
        return result;
    const int s = static_cast<int>(selectedRows.size());
    const int f = selectedRows.front();
    const int l = selectedRows.back();
    const bool up = direction == MoveDirection::Up;
    // A block already at the edge it moves toward stays put, so moved stays false and nothing is
    // written.
    if ((up && f == 0) || (!up && l == rowCount - 1))
        return result;

    // Only the rows from one above the first selected row to the last change (up), or from the
    // first to one below the last (down): up with {3,5} touches 2..5.
    const int start = up ? f - 1 : f;
    const int end = up ? l : l + 1;
    std::vector<int> picked;
    std::vector<int> others;
    for (int row = start; row <= end; ++row) {
        if (std::binary_search(selectedRows.begin(), selectedRows.end(), row))
            picked.push_back(row);
        else
            others.push_back(row);
    }
    // Up puts the selected rows first and down puts them last, each group keeping its order: up
    // {3,5} over 2..5 gives {3,5,2,4}, gathering a scattered selection.
    std::vector<int> order = up ? picked : others;
    const auto& tail = up ? others : picked;
    order.insert(order.end(), tail.begin(), tail.end());

    // Each row keeps its slot; the record that now belongs there is written into it.
    const auto& view = model.channelView();
    const std::vector<ChannelViewEntry> before(view.begin() + start, view.begin() + end + 1);
    const auto table = channelTable(model.images().chdata);
    std::unordered_map<std::int32_t, std::int32_t> newSlot;
    for (int row = start; row <= end; ++row) {
        const auto& from =
            before[static_cast<std::size_t>(order[static_cast<std::size_t>(row - start)] - start)];
        const int position = view[static_cast<std::size_t>(row)].position;
        model.setChannelRecord(row, from.record);
        std::memcpy(table[position].data(), from.record.data(), kChannelRecordSize);
        // newSlot maps each record's old table position to the one it now occupies.
        if (from.position != position)
            newSlot.emplace(from.position, position);
    }

    // Each entry is looked up once in the old slots, so it moves at most once.
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        const auto list = userList(model.images().chidx, k);
        const auto part = model.mode() == kModeRadio ? list.radio() : list.tv();
        for (int i = 0; i < part.count(); ++i) {
            const auto found = newSlot.find(part.at(i));
            if (found != newSlot.end())
                part.set(i, found->second);
        }
    }

    result.moved = true;
    result.firstRow = start;
    result.lastRow = end;
    // Down ends the block at l + 1, so it starts at l - s + 2: down {3,5} selects rows 5 and 6.
    const int first = up ? f - 1 : l - s + 2;
    for (int row = first; row < first + s; ++row)
        result.selectedRows.push_back(row);
    result.focusRow = up ? f - 1 : l + 1;
    const int visible = model.visibleRows();
    // Scrolls one row only when the list overflows the grid and the new focus falls just outside
    // it: top row 10, 20 visible, down with l = 29 focuses 30 and scrolls by 1.
    if (rowCount > visible) {
        if (up && f - 1 < firstVisibleRow)
            result.scrollDelta = -1;
        else if (!up && l + 1 > firstVisibleRow + visible - 1)
            result.scrollDelta = 1;
    }
    model.setModified(true);
    return result;
}

UndoView moveView(const MainWindowModel& model, const std::vector<int>& selectedRows, int focusRow,
                  int firstVisibleRow)
{
    // Window state for the undo step, taken before the move, with the selection sorted.
    UndoView view = modelView(model);
    view.selection = selectedRows;
    std::sort(view.selection.begin(), view.selection.end());
    view.focusRow = focusRow;
    view.topRow = firstVisibleRow;
    return view;
}

} // namespace

MoveResult moveChannels(MainWindowModel& model, std::vector<int> selectedRows,
                        MoveDirection direction, int firstVisibleRow)
{
    if (!model.ordersChannels())
        return {};
    const UndoDocument before = model.document();
    const auto [low, high] = std::minmax_element(selectedRows.begin(), selectedRows.end());
    // Focus goes to the lowest selected row for up and the highest for down, and is -1 when
    // nothing is selected.
    const int focus = selectedRows.empty() ? -1 : direction == MoveDirection::Up ? *low : *high;
    UndoView view = moveView(model, selectedRows, focus, firstVisibleRow);
    MoveResult result = moveOnce(model, std::move(selectedRows), direction, firstVisibleRow);
    if (result.moved)
        recordChange(model, UndoKind::Move, before, std::move(view));
    return result;
}

MoveResult moveChannelsTo(MainWindowModel& model, std::vector<int> selectedRows, int targetRow,
                          int firstVisibleRow)
{
    MoveResult total;
    if (!model.ordersChannels() || selectedRows.empty())
        return total;
    const UndoDocument before = model.document();
    UndoView view = moveView(model, selectedRows, -1, firstVisibleRow);
    view.focusRow = view.selection.front();
    std::vector<int> rows = view.selection;
    const int rowCount = model.channelRowCount();
    // Presses in one direction until the block's first row reaches or passes the target (a
    // scattered selection gathers on the first press); each press moves it at least one row.
    const auto direction = targetRow < rows.front() ? MoveDirection::Up : MoveDirection::Down;
    const auto reached = [&] {
        return direction == MoveDirection::Up ? rows.front() <= targetRow
                                              : rows.front() >= targetRow;
    };
    // At most rowCount + 1 presses. A target equal to the first selected row chooses Down and
    // counts as already reached, so nothing moves.
    for (int press = 0; press <= rowCount && !reached(); ++press) {
        const MoveResult r = moveOnce(model, rows, direction, firstVisibleRow);
        if (!r.moved)
            break;
        total.firstRow = total.moved ? std::min(total.firstRow, r.firstRow) : r.firstRow;
        total.lastRow = total.moved ? std::max(total.lastRow, r.lastRow) : r.lastRow;
        total.moved = true;
        // Selection and focus are those of the last press; scrollDelta is never copied, so the
        // drop scrolls nothing.
        total.selectedRows = r.selectedRows;
        total.focusRow = r.focusRow;
        rows = r.selectedRows;
    }
    if (total.moved)
        recordChange(model, UndoKind::Move, before, std::move(view));
    return total;
}

} // namespace tt
