/*
 * Checks how focusAfterListing carries a pane's focused row and selected rows over to a new
 * listing by following their names. Each case gives the old rows, the old PaneFocus as {row,
 * selected rows}, the new rows and an optional wanted name, then expects the new PaneFocus. It
 * also checks that folderName gives the last part of a path.
 */
#include "filebrowser/browser_paths.h"
#include "filebrowser/pane_focus.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// Builds rows of size 0 in which only ".." is a folder.
std::vector<PaneEntry> listing(std::initializer_list<const char*> names)
{
    std::vector<PaneEntry> entries;
    for (const char* name : names)
        entries.push_back({name == std::string(".."), name, 0});
    return entries;
}

struct FocusCase
{
    const char* what;
    std::vector<PaneEntry> before;
    PaneFocus focus;
    std::vector<PaneEntry> after;
    std::string wanted;
    PaneFocus expected;
};

TEST(PaneFocus, FollowsNamesAcrossAListing)
{
    const auto abcd = listing({"..", "a", "b", "c", "d"});
    // Indices count the parent row, so in abcd row 1 is "a" and row 3 is "c". When the focused
    // name is gone, its index is kept if that row exists, otherwise the row before is used. A
    // wanted name that is listed takes focus and selection, and -1 means no focus.
    const std::vector<FocusCase> cases = {
        {"refresh keeps focus and selection", abcd, {3, {2, 3}}, abcd, "", {3, {2, 3}}},
        {"a new entry above moves them down",
         abcd,
         {3, {2, 3}},
         listing({"..", "New", "a", "b", "c", "d"}),
         "",
         {4, {3, 4}}},
        {"a selected entry gone leaves the rest",
         abcd,
         {3, {1, 3}},
         listing({"..", "b", "c", "d"}),
         "",
         {2, {2}}},
        {"a focus without a selection stays without", abcd, {2, {}}, abcd, "", {2, {}}},
        {"no selection left: none", abcd, {2, {4}}, listing({"..", "b"}), "", {1, {}}},
        {"delete: the row after the focused one",
         abcd,
         {2, {2, 3}},
         listing({"..", "a", "d"}),
         "",
         {2, {2}}},
        {"delete of the last rows: the row before",
         abcd,
         {3, {3, 4}},
         listing({"..", "a", "b"}),
         "",
         {2, {2}}},
        {"delete of everything: the parent is all that is left",
         abcd,
         {1, {1, 2, 3, 4}},
         listing({".."}),
         "",
         {0, {0}}},
        {"rename: the new name",
         abcd,
         {2, {2}},
         listing({"..", "a", "c", "d", "z"}),
         "z",
         {4, {4}}},
        {"new folder: its name",
         abcd,
         {4, {4}},
         listing({"..", "New", "a", "b", "c", "d"}),
         "New",
         {1, {1}}},
        {"a wanted name not listed: as a refresh", abcd, {2, {2}}, abcd, "gone", {2, {2}}},
        {"nothing focused: the first row", abcd, {-1, {}}, abcd, "", {0, {}}},
        {"another folder: the first row", {}, {}, listing({"..", "x"}), "", {0, {}}},
        {"the focused entry gone, nothing selected",
         abcd,
         {2, {}},
         listing({"..", "a", "c"}),
         "",
         {2, {}}},
        {"back up: the folder left", {}, {}, listing({"..", "x", "Movies"}), "Movies", {2, {2}}},
        {"an empty listing: nothing", abcd, {2, {2}}, {}, "", {-1, {}}},
        {"a stale focus past the end: the first row", abcd, {9, {9}}, abcd, "", {0, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(focusAfterListing(c.before, c.focus, c.after, c.wanted), c.expected) << c.what;
}

TEST(PaneFocus, FolderNameIsWhatTheParentRowLeadsBackTo)
{
    // A trailing slash is ignored, and the root gives an empty name.
    EXPECT_EQ(folderName("/home/user/Movies"), "Movies");
    EXPECT_EQ(folderName("/Video/"), "Video");
    EXPECT_EQ(folderName("/"), "");
}

} // namespace
} // namespace tt
