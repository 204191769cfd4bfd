#pragma once

#include "app/main_window_model.h"

#include <string>
#include <vector>

namespace tt {

class Prompter;

// One row of the channel list as printed and exported.
struct ChannelListRow
{
    int number = 0;
    std::string name;        // decoded, as shown
    std::string type;        // "SDTV", "HDTV", "Radio"
    std::string satellite;   // its name, decoded; "?" when missing
    std::string transponder; // "10729/22000/V"; "?" when missing
    std::string lock;        // "Lock"; empty for an unlocked channel
};

// The channel list shown: its title (category and entry, "SAT - Astra 19.2E") and rows.
struct ChannelListTable
{
    std::string title;
    std::vector<ChannelListRow> rows;
};

ChannelListTable shownChannelList(const MainWindowModel& model);

// UTF-8 CSV with a header line; fields quoted where they need it.
std::string channelListCsv(const ChannelListTable& table);
// A plain HTML page: the title as heading and one table.
std::string channelListHtml(const ChannelListTable& table);

// "export channel list…" once the save dialog chose a path: HTML for a path ending in
// ".html" or ".htm", CSV otherwise; "Data exported!" with the path, or the write's message.
bool exportChannelList(const MainWindowModel& model, const std::string& path, Prompter& prompter);

} // namespace tt
