#pragma once

#include "channeldb/channel_images.h"

#include <vector>

namespace tt {

// Deletes the channels at the given positions (any order; invalid and repeated positions
// are passed over), keeps the order of the others and rewrites all ten user lists: an
// entry of a deleted channel goes, the others follow their channel to its new position.
// An entry that no longer leads to a channel of its part's kind (a position outside the
// table, or no kept channel of that kind with its identifier) is dropped rather than kept
// at its old value: after the table closed up, the old position names whichever channel
// moved into it, or lies past the end. Returns how many channels were deleted; 0 leaves
// the images untouched. Linear in the table and lists.
int deleteChannels(ChannelImages& images, const std::vector<int>& positions);

} // namespace tt
