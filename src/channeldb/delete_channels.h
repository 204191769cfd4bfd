#pragma once

#include "channeldb/channel_images.h"

#include <vector>

namespace tt {

// Deletes the channels at the given positions (any order; invalid and repeated positions
// are passed over), keeps the order of the others and rewrites all ten user lists: an
// entry of a deleted channel goes, the others follow their channel to its new position.
// Entries that do not lead to a channel of their part's kind (a position outside the
// table before, or no channel of that kind with their identifier after) are dropped.
// Returns how many channels were deleted; 0 leaves the images untouched. Linear in the
// table and lists.
int deleteChannels(ChannelImages& images, const std::vector<int>& positions);

// The same result computed step by step as the procedure reads (identifier lists,
// first-occurrence removal, first-match lookup): quadratic, kept as the reference the
// fast version is checked and measured against.
int deleteChannelsStraightforward(ChannelImages& images, const std::vector<int>& positions);

} // namespace tt
