#pragma once

#include "filebrowser/pane_entry.h"

#include <string>
#include <vector>

namespace tt {

// A pane's focused row and selected rows, as indexes into its entries (0 is the first).
struct PaneFocus
{
    int focus = -1; // -1: no row has the focus
    std::vector<int> selected;

    bool operator==(const PaneFocus&) const = default;
};

// Where the focus and selection of a pane go when it is listed again, so that a keyboard
// user goes on where they were and never lands back on "..":
// - on `wanted` (a renamed or new entry) when it is given and listed;
// - else on the focused name while it is still listed, keeping the selected names still
//   listed;
// - else, the focused entry gone, on the first entry after it still listed, or failing
//   that the last one before it, selected when anything was;
// - with nothing focused before (another folder), on the first entry, selecting nothing: a
//   copy button pressed at once copies nothing unasked.
// An empty listing has neither focus nor selection.
PaneFocus focusAfterListing(const std::vector<PaneEntry>& before, const PaneFocus& focus,
                            const std::vector<PaneEntry>& after, const std::string& wanted = {});

} // namespace tt
