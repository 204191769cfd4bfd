#pragma once

#include "app/main_window_model.h"

#include <cstdint>

namespace tt {

// Where the satellite list editor starts: the focused channel's satellite, transponder and
// channel identifiers; else, with "SAT" focused on a satellite row other than "All", that
// satellite's identifier; 0 for what is not given.
struct SatStartIdentifiers
{
    std::uint16_t satelliteId = 0;
    std::uint16_t transponderId = 0;
    std::uint16_t channelId = 0;

    bool operator==(const SatStartIdentifiers&) const = default;
};
SatStartIdentifiers satEditorStartIds(const MainWindowModel& model, int focusedChannelRow);

// The user list the user lists editor shows first: the focused entry row while the category
// "User" is focused, else the first list.
int userListsStartList(const MainWindowModel& model);

// After the satellite list editor: every satellite list entry takes the name of the satellite
// with its identifier, so renamed satellites show their new names.
void renameSatListEntries(SatList& satList, const Image& chdata);

} // namespace tt
