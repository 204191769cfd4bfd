/*
 * Works out where a pane's focus and selection land after the pane is listed again, matching old
 * and new rows by name only. RowsByName indexes the new listing once, so each lookup is a hash
 * lookup. Its string_view keys point into the entries it was built from, which must outlive it.
 * focusAfterListing tries the wanted name first, then the old focused name with its selection
 * mapped over, then the nearest row of the old listing that is still listed.
 */
#include "filebrowser/pane_focus.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tt {
namespace {

// The rows of a listing by name; a folder of thousands with all selected stays linear.
class RowsByName
{
public:
    explicit RowsByName(const std::vector<PaneEntry>& entries)
    {
        m_rows.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            m_rows.emplace(entries[i].name, static_cast<int>(i));
    }
    std::optional<int> operator()(std::string_view name) const
    {
        const auto found = m_rows.find(name);
        if (found == m_rows.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::unordered_map<std::string_view, int> m_rows;
};

PaneFocus on(int row)
{
    return {row, {row}};
}

} // namespace

PaneFocus focusAfterListing(const std::vector<PaneEntry>& before, const PaneFocus& focus,
                            const std::vector<PaneEntry>& after, const std::string& wanted)
{
    // An empty listing gives the default: focus -1, nothing selected.
    if (after.empty())
        return {};
    const RowsByName rowOf(after);
    if (!wanted.empty())
        if (const auto row = rowOf(wanted))
            return on(*row);
    const int count = static_cast<int>(before.size());
    // An out-of-range old focus, -1 included, means the pane showed another folder: focus the
    // first row, select nothing.
    if (focus.focus < 0 || focus.focus >= count)
        return {0, {}};

    const auto focused = static_cast<std::size_t>(focus.focus);
    if (const auto row = rowOf(before[focused].name)) {
        PaneFocus kept{*row, {}};
        // Old selected indexes out of range are dropped. The rest are mapped by name and sorted,
        // since the new order may differ.
        for (const int old : focus.selected) {
            if (old < 0 || old >= count)
                continue;
            if (const auto still = rowOf(before[static_cast<std::size_t>(old)].name))
                kept.selected.push_back(*still);
        }
        std::sort(kept.selected.begin(), kept.selected.end());
        return kept;
    }
    // The row taking the focused one's place takes its selection too.
    const auto moved = [&](int row) {
        // When something was selected before, the new row is focused and selected; when nothing
        // was, it is only focused.
        return focus.selected.empty() ? PaneFocus{row, {}} : on(row);
    };
    // Forward first: with old rows a, b, c, the focus on b, and b gone, c's new row wins; a is
    // taken only when nothing after b survives.
    for (std::size_t i = focused + 1; i < before.size(); ++i)
        if (const auto row = rowOf(before[i].name))
            return moved(*row);
    for (std::size_t i = focused; i-- > 0;)
        if (const auto row = rowOf(before[i].name))
            return moved(*row);
    // Nothing of the old listing survives, so the first row takes the focus.
    return moved(0);
}

} // namespace tt
