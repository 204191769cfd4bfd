#pragma once

#include "channeldb/channel_images.h"

#include <vector>

namespace tt::test {

// The channel delete written out step by step from the rule, straight on the bytes of the
// file layout (its own offsets, nothing shared with the program's code), so that comparing
// it with the program's fast delete also catches a mistake the two could share. Quadratic:
// for tests, the fuzz harness and the benchmark only.
//
// 1. Mark the positions to delete (those inside the table; repeats count once).
// 2. Turn every user list entry into the identifier of the channel it points at; an entry
//    outside the table has none and goes.
// 3. Walk the table: a kept channel moves to the next free position; a deleted one removes
//    the first occurrence of its identifier from the part of its kind (radio: service type
//    bit 0) of every list.
// 4. The channel count becomes the number kept.
// 5. Every identifier left becomes the position of the first kept channel of the part's
//    kind with that identifier; an identifier with no such channel goes.
// Returns how many channels were deleted; 0 leaves the images untouched.
int referenceDeleteChannels(ChannelImages& images, const std::vector<int>& positions);

} // namespace tt::test
