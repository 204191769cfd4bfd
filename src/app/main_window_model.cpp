/*
 * Holds the main window's state over the loaded channel database: the category column, the entries
 * of the focused category and the channel rows of the focused entry, each built from the document
 * for the current mode. Focus changes flow down one chain, from showMode to rebuildCategories to
 * rebuildEntries to rebuildChannels. That last step collects the rows and decodes their names into
 * two lists kept index-aligned with them. New-channel marks come from the pair set by
 * setNewReference and are cached against the channel data they were made for.
 */
#include "app/main_window_model.h"

#include "app/new_channels.h"
#include "base/conversions.h"
#include "base/text_search.h"
#include "base/translatable.h"
#include "channeldb/az_order.h"
#include "channeldb/channel.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <algorithm>
#include <cstring>

namespace tt {

namespace {

// The category column; the window shows them in the user's language.
constexpr const char* kCategoryTexts[] = {
    //: Category: channels by satellite.
    TT_TRANSLATE_NOOP("MainWindowModel", "SAT"),
    //: Category: the user lists.
    TT_TRANSLATE_NOOP("MainWindowModel", "User"),
    //: Category: channels by first letter.
    TT_TRANSLATE_NOOP("MainWindowModel", "A-Z"),
    //: Category: free-to-air channels and those of each conditional access system.
    TT_TRANSLATE_NOOP("MainWindowModel", "FTA/CAS"),
    //: Category: standard and high definition channels.
    TT_TRANSLATE_NOOP("MainWindowModel", "SD/HD"),
    //: Category: channels new since the receiver's last saved state.
    TT_TRANSLATE_NOOP("MainWindowModel", "New")};
constexpr int kLetterCount = 26;

// A channel belongs to the mode equal to its service type's parity: service type 3 belongs to mode
// 1.
bool ofMode(ConstChannel channel, int mode)
{
    return static_cast<int>(channel.serviceType() % 2) == mode;
}

// The first stored name byte, selector included; 0 for an empty name.
std::uint8_t firstNameByte(ConstChannel channel)
{
    return channel.data()[layout::ch::kName];
}

bool isLetter(std::uint8_t c)
{
    // ASCII letters only; any other first byte sends the name to "others".
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Orders the entries by azOrder over their names' sort keys, carrying each entry's position along.
void sortByName(std::vector<ChannelViewEntry>& view)
{
    std::vector<std::string> keys;
    keys.reserve(view.size());
    for (const auto& entry : view)
        keys.push_back(azSortKey(ConstChannel(entry.record.data()).name()));
    const auto order = azOrder(keys);
    std::vector<ChannelViewEntry> sorted;
    sorted.reserve(view.size());
    for (const auto index : order)
        sorted.push_back(view[index]);
    view = std::move(sorted);
}

} // namespace

// m_backupPath reads m_workingFolder after it took the moved string, so m_workingFolder must be
// declared first.
MainWindowModel::MainWindowModel(std::string workingFolder)
    : m_workingFolder(std::move(workingFolder)), m_backupPath(m_workingFolder)
{
}

std::optional<Category> MainWindowModel::focusedCategoryKind() const
{
    // No category is focused after reset, where m_focusedCategory is -1.
    if (!validCategory(m_focusedCategory))
        return std::nullopt;
    return m_categoryKinds[static_cast<std::size_t>(m_focusedCategory)];
}

bool MainWindowModel::ordersChannels() const
{
    const auto kind = focusedCategoryKind();
    // An empty optional compares unequal to both kinds, so no focus gives false.
    return kind == Category::Sat || kind == Category::New;
}

void MainWindowModel::setNewReference(const ChannelImages* earlier)
{
    // Clearing first means a null earlier leaves no tags and so no new channels.
    m_document.extras.newTags.reset();
    if (earlier)
        m_document.extras.newTags = std::make_shared<const NewChannelsSource>(
            NewChannelsSource{earlier->chdata, m_document.images.chdata});
}

const std::vector<std::uint8_t>& MainWindowModel::newMarks() const
{
    const NewChannelsSource* tags = m_document.extras.newTags.get();
    // With no tags the cache is emptied, so a later reference starts fresh.
    if (!tags) {
        m_newMarks.clear();
        m_newMarksFor.reset();
        return m_newMarks;
    }
    // The downloaded index and its marks depend only on the tag pair and the charset. They are
    // rebuilt when the pair object changes or setNameCharset has dropped the index.
    if (tags != m_newTagsFor.get() || !m_downloadedIndex) {
        m_downloadedIndex.emplace(tags->downloaded, m_nameCharset);
        m_downloadedMarks = newChannels(ChannelIndex(tags->earlier, m_nameCharset),
                                        tags->downloaded, m_nameCharset);
        m_newTagsFor = m_document.extras.newTags;
        m_newMarksFor.reset();
    }
    // Moves, deletes and edits change the table; the marks follow the channels the download
    // brought, and nothing added since is new.
    const Image& chdata = m_document.images.chdata;
    // Channel data unchanged since the last call returns the cached marks.
    if (m_newMarksFor && *m_newMarksFor == chdata)
        return m_newMarks;
    if (chdata == tags->downloaded) {
        m_newMarks = m_downloadedMarks;
    } else {
        const ChannelMatch match =
            matchChannels(*m_downloadedIndex, ChannelIndex(chdata, m_nameCharset));
        // referenceOf[i] is the downloaded index matched to current channel i; -1 or an index past
        // the marks gives 0.
        m_newMarks.assign(match.referenceOf.size(), 0);
        for (std::size_t i = 0; i < m_newMarks.size(); ++i) {
            const int from = match.referenceOf[i];
            m_newMarks[i] = from >= 0 && static_cast<std::size_t>(from) < m_downloadedMarks.size()
                                ? m_downloadedMarks[static_cast<std::size_t>(from)]
                                : 0;
        }
    }
    m_newMarksFor = chdata;
    return m_newMarks;
}

bool MainWindowModel::anyNewOfMode() const
{
    const auto table = channelTable(m_document.images.chdata);
    const auto& marks = newMarks();
    // Only positions covered by both the table and the marks are checked.
    for (int p = 0; p < table.count() && p < static_cast<int>(marks.size()); ++p) {
        if (marks[static_cast<std::size_t>(p)] != 0 && ofMode(table[p], m_mode))
            return true;
    }
    return false;
}

bool MainWindowModel::dropEmptyNew()
{
    const auto found = std::find(m_categoryKinds.begin(), m_categoryKinds.end(), Category::New);
    // Returns false when there is no New category or it still has channels of the mode.
    if (found == m_categoryKinds.end() || anyNewOfMode())
        return false;
    const int row = static_cast<int>(found - m_categoryKinds.begin());
    m_categoryKinds.erase(found);
    m_categoryRows.erase(m_categoryRows.begin() + row);
    // Focus on the removed row falls back to the first category, and focus after it shifts up one
    // so it stays on the same category.
    if (m_focusedCategory == row) {
        m_focusedCategory = 0;
        rebuildEntries(0);
    } else if (m_focusedCategory > row) {
        --m_focusedCategory;
    }
    return true;
}

bool MainWindowModel::channelRowIsNew(int row) const
{
    // at throws for a row outside the view.
    return isNewChannel(m_channelView.at(static_cast<std::size_t>(row)).position);
}

bool MainWindowModel::isNewChannel(int position) const
{
    const auto& marks = newMarks();
    return position >= 0 && position < static_cast<int>(marks.size()) &&
           marks[static_cast<std::size_t>(position)] != 0;
}

bool MainWindowModel::validCategory(int row) const
{
    return row >= 0 && row < static_cast<int>(m_categoryRows.size());
}

ChannelRow MainWindowModel::channelRow(int row) const
{
    const auto& entry = m_channelView.at(static_cast<std::size_t>(row));
    // The first argument is row + 1, so the first row carries 1.
    return tt::channelRow(row + 1, channelName(row), ConstChannel(entry.record.data()));
}

const std::string& MainWindowModel::channelName(int row) const
{
    return m_channelNames.at(static_cast<std::size_t>(row));
}

std::vector<ChannelRow> MainWindowModel::channelRows() const
{
    std::vector<ChannelRow> rows;
    rows.reserve(m_channelView.size());
    for (int r = 0; r < channelRowCount(); ++r)
        rows.push_back(channelRow(r));
    return rows;
}

void MainWindowModel::reset()
{
    m_document.extras.satList.clear();
    m_document.extras.casList.clear();
    m_channelView.clear();
    m_channelNames.clear();
    m_foldedNames.clear();
    m_categoryRows.clear();
    m_categoryKinds.clear();
    m_entryRows.clear();
    m_focusedCategory = -1;
    m_focusedEntry = -1;
    m_mode = kModeNone;
    m_modified = false;
    // Drops the new-channel reference, so New stays out until one is set again.
    setNewReference(nullptr);
}

void MainWindowModel::showMode(int mode)
{
    m_mode = mode;
    rebuildCategories();
}

void MainWindowModel::rebuildCategories()
{
    if (!hasMode())
        return;
    // The order is fixed. SD/HD appears only in TV mode and New only when a channel of the mode is
    // marked, so category row indexes differ between modes.
    m_categoryKinds = {Category::Sat, Category::User, Category::AZ, Category::FtaCas};
    if (m_mode == kModeTv)
        m_categoryKinds.push_back(Category::SdHd);
    if (anyNewOfMode())
        m_categoryKinds.push_back(Category::New);
    m_categoryRows.clear();
    for (const Category kind : m_categoryKinds)
        m_categoryRows.push_back(kCategoryTexts[static_cast<int>(kind)]);
    m_focusedCategory = 0;
    rebuildEntries(0);
}

void MainWindowModel::rebuildEntries(int row)
{
    // Entries are built for the focused category; with none focused, nothing changes.
    const auto kind = focusedCategoryKind();
    if (!kind)
        return;
    m_entryRows.clear();
    m_focusedEntry = -1;
    switch (*kind) {
    case Category::Sat:
        // Entry 0 is "All", so satellite entry k is the k-th satellite list entry of the mode, the
        // same count collectChannels uses.
        m_entryRows.push_back(TT_TRANSLATE_NOOP("MainWindowModel", "All"));
        for (const auto& sat : m_document.extras.satList) {
            if (sat.mode == m_mode)
                m_entryRows.push_back(decodeText(sat.name, m_nameCharset));
        }
        break;
    case Category::User: {
        const auto labels = userListLabels(m_document.images.menudata);
        for (const auto& label : labels)
            m_entryRows.push_back(decodeText(label, m_nameCharset));
        break;
    }
    // There are 26 letter entries, then "others" at index 26.
    case Category::AZ:
        for (int i = 0; i < kLetterCount; ++i)
            m_entryRows.push_back(format("%c (%c)", 'A' + i, 'a' + i));
        //: A-Z entry: names that start with no letter.
        m_entryRows.push_back(TT_TRANSLATE_NOOP("MainWindowModel", "others"));
        break;
    case Category::FtaCas:
        //: Free-to-air, the FTA/CAS category's first entry.
        m_entryRows.push_back(TT_TRANSLATE_NOOP("MainWindowModel", "FTA"));
        for (const auto& cas : m_document.extras.casList)
            m_entryRows.push_back(decodeText(cas.name, m_nameCharset));
        break;
    case Category::SdHd:
        //: Standard and high definition.
        m_entryRows = {TT_TRANSLATE_NOOP("MainWindowModel", "SD"),
                       TT_TRANSLATE_NOOP("MainWindowModel", "HD")};
        break;
    case Category::New:
        m_entryRows = {TT_TRANSLATE_NOOP("MainWindowModel", "All")};
        break;
    }
    // Out of range, no entry is focused and the channel rows are not rebuilt.
    if (row >= 0 && row < static_cast<int>(m_entryRows.size())) {
        m_focusedEntry = row;
        rebuildChannels();
    }
}

void MainWindowModel::rebuildChannels()
{
    const auto kind = focusedCategoryKind();
    if (!kind || m_focusedEntry < 0 || m_focusedEntry >= static_cast<int>(m_entryRows.size()))
        return;
    collectChannels(*kind);
    decodeChannelNames();
}

// m_channelNames and m_foldedNames stay index-aligned with m_channelView; channel search reads the
// folded list by row.
void MainWindowModel::decodeChannelNames()
{
    m_channelNames.clear();
    m_foldedNames.clear();
    m_channelNames.reserve(m_channelView.size());
    m_foldedNames.reserve(m_channelView.size());
    for (const auto& entry : m_channelView) {
        m_channelNames.push_back(
            decodeName(ConstChannel(entry.record.data()).name(), m_nameCharset));
        m_foldedNames.push_back(foldForSearch(m_channelNames.back()));
    }
}

// Replaces one row's record and both its names together, keeping the three lists aligned; the
// row's position stays.
void MainWindowModel::setChannelRecord(int row,
                                       const std::array<std::uint8_t, kChannelRecordSize>& record)
{
    const auto r = static_cast<std::size_t>(row);
    m_channelView.at(r).record = record;
    m_channelNames.at(r) = decodeName(ConstChannel(record.data()).name(), m_nameCharset);
    m_foldedNames.at(r) = foldForSearch(m_channelNames[r]);
}

void MainWindowModel::setNameCharset(NameCharset charset)
{
    m_nameCharset = charset;
    // Names decode anew, and matching by name with them.
    m_downloadedIndex.reset();
    m_newMarksFor.reset();
    decodeChannelNames();
}

void MainWindowModel::collectChannels(Category kind)
{
    const auto table = channelTable(m_document.images.chdata);
    const int count = table.count();
    const int entry = m_focusedEntry;
    m_channelView.clear();
    m_channelView.reserve(static_cast<std::size_t>(count));

    auto take = [&](int position) {
        ChannelViewEntry e;
        std::memcpy(e.record.data(), table[position].data(), kChannelRecordSize);
        e.position = position;
        m_channelView.push_back(e);
    };
    auto takeEach = [&](auto&& wanted) {
        for (int p = 0; p < count; ++p) {
            if (wanted(table[p]))
                take(p);
        }
    };

    switch (kind) {
    case Category::Sat: {
        std::optional<std::uint16_t> satId;
        int k = 0;
        for (const auto& sat : m_document.extras.satList) {
            // Same counting as the Sat entries: entry 0 never matches, since k reaches 1 on the
            // first match.
            if (sat.mode == m_mode && ++k == entry) {
                satId = sat.id;
                break;
            }
        }
        // A satellite entry past the mode's satellites leaves the list empty.
        if (entry > 0 && !satId)
            break;
        // "All", or a satellite entry with identifier 0, lists every channel of the mode.
        if (!satId || *satId == 0)
            takeEach([&](ConstChannel c) { return ofMode(c, m_mode); });
        else
            takeEach(
                [&](ConstChannel c) { return ofMode(c, m_mode) && c.satelliteId() == *satId; });
        break;
    }
    case Category::User: {
        // User lists are numbered from 1 and entry rows from 0.
        const auto list = userList(m_document.images.chidx, entry + 1);
        const auto part = m_mode == kModeRadio ? list.radio() : list.tv();
        // Entries that point outside the valid channels are not shown.
        for (const auto position : part.positions()) {
            // The listed order is kept, and a position listed twice shows twice.
            if (position >= 0 && position < count)
                take(position);
        }
        break;
    }
    case Category::AZ:
        // Entry 2 takes names starting with 'C' or 'c'.
        if (entry < kLetterCount) {
            const auto upper = static_cast<std::uint8_t>('A' + entry);
            const auto lower = static_cast<std::uint8_t>('a' + entry);
            takeEach([&](ConstChannel c) {
                const auto first = firstNameByte(c);
                return ofMode(c, m_mode) && (first == upper || first == lower);
            });
        } else {
            takeEach(
                [&](ConstChannel c) { return ofMode(c, m_mode) && !isLetter(firstNameByte(c)); });
        }
        // Only this category is sorted by name; the others keep table or list order.
        sortByName(m_channelView);
        break;
    case Category::FtaCas:
        // Entry 0 takes channels with no CAS bits, and entry i takes those sharing any bit with
        // casList[i - 1].mask.
        if (entry == 0) {
            takeEach([&](ConstChannel c) { return ofMode(c, m_mode) && c.casMask() == 0; });
        } else if (static_cast<std::size_t>(entry) <= m_document.extras.casList.size()) {
            const auto mask = m_document.extras.casList[static_cast<std::size_t>(entry - 1)].mask;
            takeEach(
                [&](ConstChannel c) { return ofMode(c, m_mode) && (c.casMask() & mask) != 0; });
        }
        break;
    case Category::SdHd: {
        const auto type = entry == 0 ? kServiceSd : kServiceHd;
        // Filters by service type alone, without ofMode.
        takeEach([&](ConstChannel c) { return c.serviceType() == type; });
        break;
    }
    case Category::New: {
        const auto& marks = newMarks();
        // Channels come in table order: each position that is marked new and of the mode.
        for (int p = 0; p < count && p < static_cast<int>(marks.size()); ++p) {
            if (marks[static_cast<std::size_t>(p)] != 0 && ofMode(table[p], m_mode))
                take(p);
        }
        break;
    }
    }
}

bool MainWindowModel::categorySelectionMoved(int row)
{
    // Moving onto the focused row is ignored and returns false, while a click on it rebuilds
    // anyway.
    if (!validCategory(row) || row == m_focusedCategory)
        return false;
    m_focusedCategory = row;
    rebuildEntries(0);
    return true;
}

void MainWindowModel::categoryClicked(int row)
{
    if (!validCategory(row))
        return;
    m_focusedCategory = row;
    rebuildEntries(0);
}

bool MainWindowModel::entrySelectionMoved(int row)
{
    // As with categories, a move onto the focused entry is ignored, while entryClicked rebuilds
    // even then.
    if (row < 0 || row >= static_cast<int>(m_entryRows.size()) || row == m_focusedEntry)
        return false;
    m_focusedEntry = row;
    rebuildChannels();
    return true;
}

void MainWindowModel::entryClicked(int row)
{
    if (row < 0 || row >= static_cast<int>(m_entryRows.size()))
        return;
    m_focusedEntry = row;
    rebuildChannels();
}

bool MainWindowModel::modeButtonClicked(int buttonMode)
{
    // Ignored with no database mode, an unknown button or the current mode; otherwise the
    // categories rebuild with focus on the first.
    if (!hasMode() || (buttonMode != kModeTv && buttonMode != kModeRadio))
        return false;
    if (buttonMode == m_mode)
        return false;
    m_mode = buttonMode;
    rebuildCategories();
    return true;
}

} // namespace tt
