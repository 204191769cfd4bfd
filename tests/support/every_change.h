#pragma once

#include "channeldb/channel_images.h"

#include <utility>

namespace tt::test {

// Two databases whose compare holds every kind of change and every reason: channels added,
// removed, moved in both numberings, renamed, each field changed and put on another
// transponder; user lists renamed and changed in both parts; transponders added, removed and
// changed in each field; satellites added, removed and changed in each setting.
std::pair<ChannelImages, ChannelImages> databasesWithEveryChange();

} // namespace tt::test
