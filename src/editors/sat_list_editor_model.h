#pragma once

#include "base/name_charset.h"
#include "base/prompter.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "channeldb/transponder_import.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// The most items a question lists before "and N more".
inline constexpr int kQuestionListedRows = 15;

// Satellite, transponder and channel identifier of the rows to preselect; 0 is none.
struct SatEditorStartIds
{
    std::uint16_t satellite = 0;
    std::uint16_t transponder = 0;
    std::uint16_t channel = 0;
};

// What one row of the channel grid shows.
struct SatEditorChannelRow
{
    std::string text; // "   %s" with the display name, decoded (UTF-8)
    bool radio = false;
    bool hd = false;
    bool scrambled = false;
    bool locked = false;
};

// The rules of the satellite list editor, without its window: its own copy of the images,
// the rows of its three grids, the start identifiers and the popup commands. The window
// draws the rows and asks this for every change.
class SatListEditorModel
{
public:
    // Names without a selector (satellites, most channels) are read in nameCharset.
    SatListEditorModel(ChannelImages images, SatEditorStartIds start, NameCharset nameCharset);

    const ChannelImages& images() const { return m_images; }
    NameCharset nameCharset() const { return m_nameCharset; }
    // Whether a channel was added or channels deleted, or transponders were taken from a
    // satellites.xml: the main window's modified flag.
    bool modifiedChannels() const { return m_modified; }

    // Satellite grid: one row per satellite in table order. Texts are UTF-8, names decoded.
    int satelliteCount() const;
    std::string satelliteText(int row) const;
    // The row to select at opening: the start satellite's, else 0 (-1 without satellites).
    // The start satellite identifier is used up.
    int openingSatelliteRow();

    // Fills the transponder rows for a satellite row (-1: none) and returns the row to
    // select: the start transponder's, else 0; -1 when there are none. The start
    // transponder identifier is used up. The channel rows are emptied.
    int showSatellite(int row);
    int satelliteRow() const { return m_satelliteRow; }
    int transponderCount() const { return static_cast<int>(m_transponderRows.size()); }
    std::string transponderText(int row) const;

    // Fills the channel rows for a transponder row (-1: none) and returns the row of the
    // start channel to select, or -1. The start channel identifier is used up.
    int showTransponder(int row);
    int transponderRow() const { return m_transponderRow; }
    int channelCount() const { return static_cast<int>(m_channelRows.size()); }
    SatEditorChannelRow channelRow(int row) const;

    // Table positions behind the rows; -1 for a row outside the grid.
    int satellitePosition(int row) const;
    int transponderPosition(int row) const;
    int channelPosition(int row) const;

    // The row last right-clicked (-1: none); Edit and Delete need one, Add does not.
    void setCommandRow(int row) { m_commandRow = row; }
    int commandRow() const { return m_commandRow; }
    bool editDeleteEnabled() const { return m_commandRow >= 0; }

    // Satellite dialog saved for a satellite row.
    void updateSatellite(int row, const SatelliteValues& values);

    // Whether one more transponder fits (the focused satellite's as well); shows the
    // limit message when not.
    bool transponderRoom(Prompter& prompter) const;
    // Transponder dialog saved: edits the transponder of a row / adds one to the focused
    // satellite, refills the transponder rows and returns the new row (the last).
    void updateTransponder(int row, const TransponderValues& values);
    int addTransponder(const TransponderValues& values);
    std::string addedTransponderMessage(int row) const;
    // The question listing the transponder and the channel rows shown, at most
    // kQuestionListedRows of them and then "and N more".
    std::string deleteTransponderQuestion(int row) const;
    // Deletes the transponder of a row with its channels; the transponder rows are refilled
    // and the row to select is returned as by showSatellite.
    int deleteTransponder(int row);

    // A satellites.xml merged into the focused satellite's transponders, for review; the
    // changes alone, with noRoom set, when its additions do not fit.
    TransponderImport previewTransponders(const SatellitesFile& file) const;
    // Takes a reviewed merge and refills the transponder rows; returns the row to select as
    // showSatellite does. A merge that changes nothing leaves the modified flag alone.
    int applyTransponders(const TransponderImport& merge);

    bool channelRoom(Prompter& prompter) const;
    void updateChannel(int row, const ChannelValues& values);
    // Adds a channel to the focused transponder, refills the channel rows and returns
    // the new row (the last).
    int addChannel(const ChannelValues& values);
    std::string addedChannelMessage(int row) const;
    std::string deleteChannelQuestion(int row) const;
    // Deletes the channel of a row; the channel rows are refilled (nothing selected).
    void deleteChannel(int row);

private:
    ChannelImages m_images;
    SatEditorStartIds m_start;
    NameCharset m_nameCharset;
    int m_satelliteRow = -1;
    int m_transponderRow = -1;
    std::vector<int> m_transponderRows;
    std::vector<int> m_channelRows;
    int m_commandRow = -1;
    bool m_modified = false;
};

} // namespace tt
