#pragma once

#include "base/failure.h"
#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/user_list.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

struct UserListAddition
{
    int added = 0;
    // "Max. 6000 TV channels!" / "Max. 3999 Radio channels!" when the part filled up.
    MaybeFailure full;
};

// Appends the channel positions in order to part `part` of user list k (1 to 10). A
// position already in the part, outside the channel table or of the other kind is
// skipped; when the part is full adding stops, keeping what was added.
UserListAddition addUserListEntries(ChannelImages& images, int k, ListPart part,
                                    const std::vector<int>& positions);
// The same, with the added entries inserted before entry `row` (clamped to 0..count) in
// place of at the end: they stand together there, in order.
UserListAddition insertUserListEntries(ChannelImages& images, int k, ListPart part,
                                       const std::vector<int>& positions, int row);

// Removes the entries at the given rows (counted from 0); the others keep their order.
// Returns the number removed.
int removeUserListEntries(Image& chidx, int k, ListPart part, const std::vector<int>& rows);

// Moves the selected rows (counted from 0) up or down by one row as the user lists
// editor does with Ctrl+Up / Ctrl+Down: the span from the row before the first selected
// (or to the row after the last) is rewritten as selected then unselected entries (up) or
// unselected then selected (down). Returns the rows selected afterwards, or none when
// nothing moves (no rows, first row selected going up, last row going down).
std::optional<std::vector<int>> moveUserListEntries(Image& chidx, int k, ListPart part,
                                                    std::vector<int> rows, bool up);

// Moves the selected rows (counted from 0) as one block, in their order, so that its first
// row becomes targetRow (clamped so the block fits); the other entries keep their order.
// This is where repeated Ctrl+Up / Ctrl+Down presses take the block (the first press
// gathers a scattered selection next to its first or last row). Returns the block's rows
// afterwards, or none when nothing changes.
std::optional<std::vector<int>> moveUserListBlock(Image& chidx, int k, ListPart part,
                                                  std::vector<int> rows, int targetRow);

enum class RenameResult { Renamed, Unchanged };

// Renames user list k: the name (stored bytes) is trimmed and must hold 1 to 15 bytes.
// Labels are compared as shown, decoded in defaultSet: a name showing as the list's own
// label is no change; one showing as any other list's label fails with "Name already
// exists!" and changes nothing. Otherwise the name is written and the list's name flag set.
Result<RenameResult> renameUserList(Image& menudata, int k, const std::string& name,
                                    NameCharset defaultSet = NameCharset::Iso8859_1);

} // namespace tt
