#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/channel_matcher.h"

#include <vector>

namespace tt {

enum class UserListSource {
    // The ten lists and their names become the REFERENCE's, mapped through the match.
    Reference,
    // IN keeps its own lists; their entries follow the moved channels.
    OrderOnly,
};

// A database put into the order of another one, and what the matching found.
struct ApplyOrderResult
{
    ChannelImages images;
    int byService = 0;
    int byName = 0;
    // IN positions of the channels the REFERENCE lacks, in IN order (they end the table).
    std::vector<int> notInReference;
    // REFERENCE positions of the channels IN lacks, in REFERENCE order.
    std::vector<int> notFound;
};

// IN with its channel table in REFERENCE's order: first the matched IN channels in the
// REFERENCE order of their partners, then the unmatched ones in IN order. Records move
// whole; satellites, transponders, the PIN and every other byte stay IN's. With
// UserListSource::Reference each list's TV and radio part is REFERENCE's, every entry
// taken to its partner's new position and dropped when it has none (or would break a
// part's rules: wrong kind, twice in a part), and the list names and their flags are
// REFERENCE's too.
ApplyOrderResult applyOrder(const ChannelImages& reference, const ChannelImages& in,
                            UserListSource lists, NameCharset defaultSet);

// The same with the indexes and the match already made, for callers that show them.
ApplyOrderResult applyOrder(const ChannelImages& reference, const ChannelImages& in,
                            const ChannelMatch& match, UserListSource lists);

} // namespace tt
