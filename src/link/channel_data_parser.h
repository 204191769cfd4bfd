#pragma once

#include "channeldb/sat_cas_lists.h"

#include <string>
#include <string_view>

namespace tt {

inline constexpr const char* kChannelDataFile = "ChannelData.dat";

// The satellite and conditional-access lists read from ChannelData.dat; complete once the
// line "SIG_CHN_END" was reached.
struct ChannelDataLists
{
    SatList satellites;
    CasList casSystems;
    bool complete = false;
};

// Reads the text line by line (at most 1022 characters per line, line feeds removed).
// Each list holds at most the count its header announced: further lines are ignored,
// fewer lines give a shorter list, a second header restarts the list. Names are cut to
// their field, missing fields are empty.
ChannelDataLists parseChannelData(std::string_view text);

// parseChannelData() of a file; false when the file cannot be opened.
bool readChannelDataFile(const std::string& path, ChannelDataLists& lists);

} // namespace tt
