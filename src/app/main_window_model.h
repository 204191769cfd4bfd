#pragma once

#include "app/undo_stack.h"
#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/channel_matcher.h"
#include "channeldb/channel_row.h"
#include "channeldb/sat_cas_lists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// The TV/Radio mode; none means no database is shown.
inline constexpr int kModeNone = -1;
inline constexpr int kModeTv = 0;
inline constexpr int kModeRadio = 1;

inline constexpr int kRowHeight = 24;
inline constexpr const char* kDefaultPin = "7391";
inline constexpr std::size_t kChannelRecordSize = 64;

// The category rows, in the order the category list shows them; "SD/HD" only in TV mode,
// "New" only when a channel of the mode is new since the receiver's last history entry.
enum class Category { Sat, User, AZ, FtaCas, SdHd, New };

// One row of the channel list: a copy of the channel record and its channel-table slot.
struct ChannelViewEntry
{
    std::array<std::uint8_t, kChannelRecordSize> record{};
    int position = 0;

    bool operator==(const ChannelViewEntry&) const = default;
};

// The main window's state and its view rules. The window mirrors the three lists into
// its grids after every call and only draws; every decision is taken here.
class MainWindowModel
{
public:
    explicit MainWindowModel(std::string workingFolder);

    // The database and what came with it.
    ChannelImages& images() { return m_document.images; }
    const ChannelImages& images() const { return m_document.images; }
    SatList& satList() { return m_document.extras.satList; }
    const SatList& satList() const { return m_document.extras.satList; }
    CasList& casList() { return m_document.extras.casList; }
    const CasList& casList() const { return m_document.extras.casList; }
    // The images and what came with them, as undo and redo take and give them back.
    UndoDocument& document() { return m_document; }
    const UndoDocument& document() const { return m_document; }
    UndoStack& undoStack() { return m_undo; }
    const UndoStack& undoStack() const { return m_undo; }

    const std::string& pin() const { return m_document.extras.pin; }
    void setPin(std::string pin) { m_document.extras.pin = std::move(pin); }
    const std::string& address() const { return m_document.extras.address; }
    void setAddress(std::string address) { m_document.extras.address = std::move(address); }
    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    const std::string& workingFolder() const { return m_workingFolder; }
    int visibleRows() const { return m_visibleRows; }
    void setVisibleRows(int rows) { m_visibleRows = rows; }
    // The set for names without a selector byte; the lists decode names when rebuilt.
    NameCharset nameCharset() const { return m_nameCharset; }
    // Decodes the channel names again; the entry rows follow at their next rebuild.
    void setNameCharset(NameCharset charset);
    // The database as last downloaded or imported: what "update STB" shows changes against.
    const ChannelImages& baseline() const { return m_baseline; }
    void setBaseline(const ChannelImages& images) { m_baseline = images; }
    const std::string& backupPath() const { return m_backupPath; }
    void setBackupPath(std::string path) { m_backupPath = std::move(path); }

    // kModeNone, kModeTv or kModeRadio; the two buttons show it.
    int mode() const { return m_mode; }
    bool hasMode() const { return m_mode == kModeTv || m_mode == kModeRadio; }

    // The three lists as the grids show them; focused rows are -1 when there is none.
    const std::vector<std::string>& categoryRows() const { return m_categoryRows; }
    const std::vector<std::string>& entryRows() const { return m_entryRows; }
    int focusedCategory() const { return m_focusedCategory; }
    int focusedEntry() const { return m_focusedEntry; }
    std::optional<Category> focusedCategoryKind() const;
    // Moves and deletes work in "SAT" and in "New".
    bool ordersChannels() const;
    const std::vector<ChannelViewEntry>& channelView() const { return m_channelView; }
    // For the keyboard edits, which rewrite rows in place: the record and its names.
    void setChannelRecord(int row, const std::array<std::uint8_t, kChannelRecordSize>& record);
    int channelRowCount() const { return static_cast<int>(m_channelView.size()); }
    // Row r of the channel list: "  %4d    %s" with r + 1 and channelName(r), and icons.
    // The entry rows are UTF-8 too.
    ChannelRow channelRow(int row) const;
    // The display name of row r decoded to UTF-8, as the list shows it and find matches it.
    const std::string& channelName(int row) const;
    // Every channelName folded for searching (foldForSearch), in view order. The names are
    // decoded and folded once per rebuild, not per row drawn or key typed.
    const std::vector<std::string>& foldedChannelNames() const { return m_foldedNames; }
    // Every row at once, for refilling the grid.
    std::vector<ChannelRow> channelRows() const;

    // The receiver's earlier state that "New" compares with, set right after a download
    // with the downloaded images shown: the channels the download brought are new. None
    // (also after reset()) marks nothing; a restore sets none, and its undo brings the tags
    // back. Takes effect at the next rebuildCategories().
    void setNewReference(const ChannelImages* earlier);
    // "New" went empty (its last channels deleted or changed): the category goes, and when
    // it was the focused one "SAT" is focused with its first entry. True when it went.
    bool dropEmptyNew();
    // Whether the channel at a channel-table position is new; worked out again whenever
    // the channel table changed.
    bool isNewChannel(int position) const;
    // Whether row r of the channel list shows a new channel (the "new" tag).
    bool channelRowIsNew(int row) const;

    // Empties the lists and the satellite, conditional-access and channel views, sets the
    // mode to none and clears the modified flag; the images, PIN and address stay.
    void reset();
    // Sets the mode (TV after a download or an import) and rebuilds the categories.
    void showMode(int mode);

    // Category rows for the mode, "SAT" focused, its entries with "All" and the channels.
    void rebuildCategories();
    // The entry rows of the focused category; row >= 0 focuses it and lists its channels,
    // -1 leaves the entries unfocused (the caller restores an earlier selection).
    void rebuildEntries(int row);
    // The channel view of the focused category and entry; empty when either is missing.
    void rebuildChannels();

    // The category list's selection moved to row: a new row is focused and its entries
    // rebuilt with row 0. Returns whether anything changed.
    bool categorySelectionMoved(int row);
    // A click on a category row focuses it and always rebuilds its entries with row 0.
    void categoryClicked(int row);
    // The same two rules for the entry list, which rebuild the channel list.
    bool entrySelectionMoved(int row);
    void entryClicked(int row);

    // A click on the TV (0) or Radio (1) button. With no mode nothing happens and both
    // buttons must show unset; otherwise a changed mode rebuilds the categories. Returns
    // whether the lists changed; the buttons always show mode() afterwards.
    bool modeButtonClicked(int buttonMode);

private:
    bool validCategory(int row) const;
    const std::vector<std::uint8_t>& newMarks() const;
    void collectChannels(Category kind);
    void decodeChannelNames();

    UndoDocument m_document{{}, {{}, {}, kDefaultPin, {}, {}}};
    UndoStack m_undo;
    bool m_modified = false;
    std::string m_workingFolder;
    int m_visibleRows = 10;
    std::string m_backupPath;
    ChannelImages m_baseline;
    NameCharset m_nameCharset = NameCharset::Iso8859_1;
    int m_mode = kModeNone;

    bool anyNewOfMode() const;

    // The downloaded table's index and its marks, made once per tag source and character
    // set, and the marks with the table they were made for.
    mutable NewChannelsTags m_newTagsFor;
    mutable std::optional<ChannelIndex> m_downloadedIndex;
    mutable std::vector<std::uint8_t> m_downloadedMarks;
    mutable std::optional<Image> m_newMarksFor;
    mutable std::vector<std::uint8_t> m_newMarks;

    std::vector<std::string> m_categoryRows;
    std::vector<Category> m_categoryKinds;
    std::vector<std::string> m_entryRows;
    int m_focusedCategory = -1;
    int m_focusedEntry = -1;
    std::vector<ChannelViewEntry> m_channelView;
    // Parallel to m_channelView.
    std::vector<std::string> m_channelNames;
    std::vector<std::string> m_foldedNames;
};

} // namespace tt
