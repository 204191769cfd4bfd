/*
 * Keeps the satellite list editor's state apart from its window: a private copy of the channel
 * images, the table positions behind the transponder and channel grid rows, and the rows in focus.
 * showSatellite and showTransponder rebuild those position lists, and the first also empties the
 * channel rows, so after a table change the matching show call has to run before rows are read
 * again. Each start identifier is cleared by the first lookup that uses it. The modified flag is
 * raised by adding a channel, deleting a transponder or a channel, or applying a merge that
 * changes chdata.
 */
#include "editors/sat_list_editor_model.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/message_table.h"
#include "channeldb/channel_operations.h"
#include "channeldb/database_views.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/satellite_operations.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/value_codes.h"

#include <algorithm>

namespace tt {
namespace {

int rowOf(const std::vector<int>& rows, int row)
{
    // Maps a grid row to a table position through a rows list; a row below 0 or past the end gives
    // -1.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)]
                                                           : -1;
}

} // namespace

SatListEditorModel::SatListEditorModel(ChannelImages images, SatEditorStartIds start,
                                       NameCharset nameCharset)
    : m_images(std::move(images)), m_start(start), m_nameCharset(nameCharset)
{
}

int SatListEditorModel::satelliteCount() const
{
    return satelliteTable(m_images.chdata).count();
}

std::string SatListEditorModel::satelliteText(int row) const
{
    const auto table = satelliteTable(m_images.chdata);
    return table.contains(row) ? decodeText(table[row].name(), m_nameCharset) : std::string();
}

int SatListEditorModel::satellitePosition(int row) const
{
    // Satellite rows are table positions as they stand, so only the range is checked.
    return satelliteTable(m_images.chdata).contains(row) ? row : -1;
}

int SatListEditorModel::transponderPosition(int row) const
{
    return rowOf(m_transponderRows, row);
}

int SatListEditorModel::channelPosition(int row) const
{
    return rowOf(m_channelRows, row);
}

int SatListEditorModel::openingSatelliteRow()
{
    const auto table = satelliteTable(m_images.chdata);
    int selected = table.count() > 0 ? 0 : -1;
    for (int p = 0; p < table.count(); ++p) {
        if (m_start.satellite != 0 && table[p].id() == m_start.satellite) {
            selected = p;
            break;
        }
    }
    // Cleared even when no satellite matched, so a later call opens on row 0.
    m_start.satellite = 0;
    return selected;
}

int SatListEditorModel::showSatellite(int row)
{
    m_satelliteRow = satellitePosition(row);
    m_transponderRows.clear();
    m_channelRows.clear();
    // The transponder focus is reset here too, so showTransponder has to follow before any
    // channels show again.
    m_transponderRow = -1;
    if (m_satelliteRow >= 0) {
        const auto sat = satelliteTable(m_images.chdata)[m_satelliteRow];
        m_transponderRows = transpondersOfSatellite(m_images.chdata, sat.id());
    }
    int selected = m_transponderRows.empty() ? -1 : 0;
    const auto table = transponderTable(m_images.chdata);
    // The loop is skipped at once when no start transponder is pending; a start id found in the
    // third row gives 2.
    for (std::size_t r = 0; r < m_transponderRows.size() && m_start.transponder != 0; ++r) {
        if (table[m_transponderRows[r]].id() == m_start.transponder) {
            selected = static_cast<int>(r);
            break;
        }
    }
    m_start.transponder = 0;
    return selected;
}

std::string SatListEditorModel::transponderText(int row) const
{
    const int p = transponderPosition(row);
    return p >= 0 ? transponderRowText(transponderTable(m_images.chdata)[p]) : std::string();
}

int SatListEditorModel::showTransponder(int row)
{
    m_transponderRow = transponderPosition(row) >= 0 ? row : -1;
    m_channelRows.clear();
    if (m_transponderRow >= 0) {
        const auto tp = transponderTable(m_images.chdata)[transponderPosition(row)];
        // Channels are looked up by both the transponder's satellite identifier and its own
        // identifier.
        m_channelRows = channelsOfTransponder(m_images.chdata, tp.satelliteId(), tp.id());
    }
    // Unlike showSatellite, no channel row is chosen by default.
    int selected = -1;
    const auto table = channelTable(m_images.chdata);
    for (std::size_t r = 0; r < m_channelRows.size() && m_start.channel != 0; ++r) {
        if (table[m_channelRows[r]].channelId() == m_start.channel) {
            selected = static_cast<int>(r);
            break;
        }
    }
    m_start.channel = 0;
    return selected;
}

SatEditorChannelRow SatListEditorModel::channelRow(int row) const
{
    SatEditorChannelRow out;
    const int p = channelPosition(row);
    if (p < 0)
        return out;
    const auto ch = channelTable(m_images.chdata)[p];
    // Three leading spaces, then the name decoded in m_nameCharset; the flags follow the service
    // type, a non-zero CAS mask and a lock value of 1.
    out.text = "   " + decodeName(ch.name(), m_nameCharset);
    out.radio = ch.serviceType() == kServiceRadio;
    out.hd = ch.serviceType() == kServiceHd;
    out.scrambled = ch.casMask() != 0;
    out.locked = ch.lock() == 1;
    return out;
}

void SatListEditorModel::updateSatellite(int row, const SatelliteValues& values)
{
    tt::updateSatellite(m_images.chdata, satellitePosition(row), values);
}

bool SatListEditorModel::transponderRoom(Prompter& prompter) const
{
    // checkTransponderRoom gets the focused satellite row, which this class also uses as its table
    // position.
    if (const MaybeFailure full = checkTransponderRoom(m_images.chdata, m_satelliteRow)) {
        prompter.message(full->text);
        return false;
    }
    return true;
}

void SatListEditorModel::updateTransponder(int row, const TransponderValues& values)
{
    tt::updateTransponder(m_images.chdata, transponderPosition(row), values);
}

int SatListEditorModel::addTransponder(const TransponderValues& values)
{
    if (!tt::addTransponder(m_images.chdata, m_satelliteRow, values))
        return -1;
    // Refilling empties the channel rows and drops the transponder focus; the last row of the
    // refilled list is returned.
    showSatellite(m_satelliteRow);
    return transponderCount() - 1;
}

TransponderImport SatListEditorModel::previewTransponders(const SatellitesFile& file) const
{
    return mergeForReview(m_images.chdata, file, m_satelliteRow);
}

int SatListEditorModel::applyTransponders(const TransponderImport& merge)
{
    // The whole chdata image is compared, so a merge that leaves it byte for byte equal neither
    // replaces it nor sets the flag; the rows are refilled either way.
    if (merge.chdata != m_images.chdata) {
        m_images.chdata = merge.chdata;
        m_modified = true;
    }
    return showSatellite(m_satelliteRow);
}

std::string SatListEditorModel::addedTransponderMessage(int row) const
{
    return format("%s\n\n%s", messageText(Msg::AddTransponder).c_str(),
                  transponderText(row).c_str());
}

std::string SatListEditorModel::deleteTransponderQuestion(int row) const
{
    std::string text = format("%s\n\n%s\n", messageText(Msg::DeleteTransponderAndChannels).c_str(),
                              transponderText(row).c_str());
    // A box taller than the screen hides its buttons: the first channels, then how many
    // more.
    const int listed = std::min(channelCount(), kQuestionListedRows);
    for (int r = 0; r < listed; ++r)
        text += channelRow(r).text + "\n";
    // With 20 channel rows, for example, the first 15 are listed and then kMoreNotListedFormat is
    // filled with "5".
    if (channelCount() > listed)
        text += fillFormat(kMoreNotListedFormat, {std::to_string(channelCount() - listed)}) + "\n";
    return text;
}

int SatListEditorModel::deleteTransponder(int row)
{
    // An empty result counts as nothing deleted and leaves the flag as it was; the transponder
    // rows are refilled in any case.
    if (tt::deleteTransponder(m_images, m_satelliteRow, transponderPosition(row)).value_or(0) > 0)
        m_modified = true;
    return showSatellite(m_satelliteRow);
}

bool SatListEditorModel::channelRoom(Prompter& prompter) const
{
    if (const MaybeFailure full = checkChannelRoom(m_images.chdata)) {
        prompter.message(full->text);
        return false;
    }
    return true;
}

void SatListEditorModel::updateChannel(int row, const ChannelValues& values)
{
    tt::updateChannel(m_images.chdata, channelPosition(row), values, m_nameCharset);
}

int SatListEditorModel::addChannel(const ChannelValues& values)
{
    // Needs a focused transponder row; without one, or when the add fails, -1 comes back and
    // nothing is refilled.
    const int tp = transponderPosition(m_transponderRow);
    if (tp < 0 || !tt::addChannel(m_images.chdata, tp, values, m_nameCharset))
        return -1;
    m_modified = true;
    // The start channel was already cleared when this transponder was shown, so the refill selects
    // nothing and the last row is returned as the new one.
    showTransponder(m_transponderRow);
    return channelCount() - 1;
}

std::string SatListEditorModel::addedChannelMessage(int row) const
{
    const int p = channelPosition(row);
    // A row outside the grid gives an empty name, leaving the second part of the message blank.
    const std::string name =
        p >= 0 ? decodeName(channelTable(m_images.chdata)[p].name(), m_nameCharset) : "";
    return format("%s\n\n%s", messageText(Msg::AddChannel).c_str(), name.c_str());
}

std::string SatListEditorModel::deleteChannelQuestion(int row) const
{
    return format("%s\n\n%s", messageText(Msg::DeleteChannel).c_str(),
                  channelRow(row).text.c_str());
}

void SatListEditorModel::deleteChannel(int row)
{
    const int p = channelPosition(row);
    // A row outside the grid returns before any refill, leaving the rows as they were.
    if (p < 0)
        return;
    if (deleteChannels(m_images, {p}) > 0)
        m_modified = true;
    showTransponder(m_transponderRow);
}

} // namespace tt
