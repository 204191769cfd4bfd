#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"

#include <string>
#include <vector>

namespace tt {

// One copy of a duplicated channel as the user tells it from the others.
struct DuplicateCopy
{
    int position = 0;       // in the channel table
    std::string number;     // "TV 12": the number the main window shows
    std::string name;       // its display name
    std::vector<int> lists; // the user lists (1 to 10) that hold it
};

// Channels of the same kind on the same satellite and transponder with the same service
// id, in table order.
struct DuplicateGroup
{
    std::vector<int> positions;
    std::string text; // "Name (19.2E 10729/V sid 61)", of the first
    std::vector<DuplicateCopy> copies; // one per position, in the same order
    // The copy that stays (an index into positions); the first unless the user chose.
    std::size_t keep = 0;
};

// What is wrong with a database, one line per problem, channels by the numbers the main
// window shows ("TV 12"):
// - every duplicate after the first of its group;
// - user list entries outside the channel table, of the other kind, or twice in one part;
// - channels whose satellite/transponder pair has no transponder record;
// - transponders whose satellite is missing.
struct DatabaseProblems
{
    std::vector<DuplicateGroup> duplicates;
    std::vector<std::string> lines;
    int invalidListEntries = 0;

    int count() const { return static_cast<int>(lines.size()); }
};

DatabaseProblems checkDatabase(const ChannelImages& images, NameCharset defaultSet);

// The database with every duplicate but the kept copy of its group deleted (through the
// channel deletion), user list entries of a deleted duplicate pointing at the kept channel
// unless it is already in that part, and invalid entries dropped. Channels and transponders
// without a parent stay. A database with nothing to fix comes back unchanged.
ChannelImages fixDatabase(const ChannelImages& images, const DatabaseProblems& problems);

} // namespace tt
