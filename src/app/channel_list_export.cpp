/*
 * Builds a table of the channel list as the window shows it and writes it as CSV or HTML.
 * shownChannelList reads the model once, finding each channel's satellite and transponder through
 * lookup maps built from the database tables; channelListCsv and channelListHtml only format that
 * table; exportChannelList picks the format from the path and writes the file atomically.
 */
#include "app/channel_list_export.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/record_table.h"
#include "channeldb/value_codes.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace tt {

namespace {

// Escapes the four characters that could end a tag, a double-quoted attribute or start an entity;
// for example a&b<c> becomes a&amp;b&lt;c&gt;.
std::string htmlText(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Must stay in the same order as fieldsOf, since header cells and row cells line up by position.
constexpr const char* kColumns[] = {"No.", "Name", "Type", "Satellite", "Transponder", "Lock"};

std::vector<std::string> fieldsOf(const ChannelListRow& row)
{
    return {
        std::to_string(row.number), row.name, row.type, row.satellite, row.transponder, row.lock};
}

// The text is taken by value so lowercasing leaves the caller's path alone; the suffix is compared
// as given and must be lowercase, so "List.HTML" matches ".html".
bool endsWith(std::string text, const std::string& suffix)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

ChannelListTable shownChannelList(const MainWindowModel& model)
{
    ChannelListTable table;
    const auto& categories = model.categoryRows();
    const auto& entries = model.entryRows();
    const int category = model.focusedCategory();
    const int entry = model.focusedEntry();
    // An index out of range leaves its part out of the title, and " - " is added only when a
    // category part is already there.
    if (category >= 0 && category < static_cast<int>(categories.size()))
        table.title = categories[static_cast<std::size_t>(category)];
    if (entry >= 0 && entry < static_cast<int>(entries.size()))
        table.title +=
            (table.title.empty() ? "" : " - ") + entries[static_cast<std::size_t>(entry)];

    const Image& chdata = model.images().chdata;
    const auto sats = satelliteTable(chdata);
    std::unordered_map<std::uint16_t, std::string> satelliteNames;
    // Names are decoded in the window's character set; with duplicate satellite ids, emplace keeps
    // the first.
    for (int s = 0; s < sats.count(); ++s)
        satelliteNames.emplace(sats[s].id(), decodeText(sats[s].name(), model.nameCharset()));
    const auto tps = transponderTable(chdata);
    // The key puts the satellite id in the upper 16 bits and the transponder id in the lower 16,
    // so equal transponder ids on different satellites stay apart: satellite 3 with transponder 7
    // gives 0x00030007.
    std::unordered_map<std::uint32_t, std::string> transponders;
    for (int t = 0; t < tps.count(); ++t)
        transponders.emplace((std::uint32_t{tps[t].satelliteId()} << 16) | tps[t].id(),
                             transponderRowText(tps[t]));

    for (int row = 0; row < model.channelRowCount(); ++row) {
        const ConstChannel ch(model.channelView()[static_cast<std::size_t>(row)].record.data());
        ChannelListRow out;
        // Numbers count from 1 in the order shown, not by position in the database.
        out.number = row + 1;
        out.name = model.channelName(row);
        out.type = serviceTypeText(ch.serviceType());
        const auto sat = satelliteNames.find(ch.satelliteId());
        // A channel whose satellite or transponder is not in the tables shows "?" rather than
        // being dropped.
        out.satellite = sat != satelliteNames.end() ? sat->second : "?";
        const auto tp =
            transponders.find((std::uint32_t{ch.satelliteId()} << 16) | ch.transponderId());
        out.transponder = tp != transponders.end() ? tp->second : "?";
        // Most channels are unlocked: only a lock is worth a word in the column.
        out.lock = ch.lock() == 0 ? "" : lockText(ch.lock());
        table.rows.push_back(std::move(out));
    }
    return table;
}

std::string channelListCsv(const ChannelListTable& table)
{
    // The header names the fields in the order fieldsOf gives them.
    std::string csv = "number,name,type,satellite,transponder,lock\n";
    for (const auto& row : table.rows) {
        const auto fields = fieldsOf(row);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A comma goes before every field but the first, so no line ends with one.
            if (i)
                csv += ',';
            csv += csvField(fields[i]);
        }
        csv += "\n";
    }
    return csv;
}

std::string channelListHtml(const ChannelListTable& table)
{
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       htmlText(table.title) + "</title>\n</head>\n<body>\n<h1>" +
                       htmlText(table.title) +
                       "</h1>\n<table width=\"100%\" border=\"1\" "
                       "cellspacing=\"0\" "
                       "cellpadding=\"3\">\n<tr>";
    for (const char* column : kColumns)
        html += std::string("<th>") + column + "</th>";
    html += "</tr>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (const auto& field : fieldsOf(row))
            html += "<td>" + htmlText(field) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body>\n</html>\n";
}

bool exportChannelList(const MainWindowModel& model, const std::string& path, Prompter& prompter)
{
    const ChannelListTable table = shownChannelList(model);
    // endsWith lowercases the path, so the extension match ignores case; any other path gets CSV.
    const bool html = endsWith(path, ".html") || endsWith(path, ".htm");
    // A failed write shows its own message and no success notice.
    if (const auto failure =
            writeFileAtomically(path, html ? channelListHtml(table) : channelListCsv(table))) {
        prompter.message(*failure);
        return false;
    }
    prompter.information(dataExportedText(path));
    return true;
}

} // namespace tt
