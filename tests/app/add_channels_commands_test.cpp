/*
 * Tests adding channels that are in an exported backup but missing from the open database. A
 * successful addition is one undoable step: it keeps the receiver's satellite list order and adds
 * the new satellite at the end of each mode's entries. A full channel table or an unreadable file
 * leaves the model untouched and shows one message. withoutSatellite builds the current database
 * by stripping one satellite from the sample, and addable picks the preview entries that nothing
 * blocks.
 */
#include "app/add_channels_commands.h"
#include "app/undo_commands.h"
#include "channeldb/backup_file.h"
#include "channeldb/db_layout.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/sat_list_rebuild.h"
#include "channeldb/transponder_operations.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tt {
namespace {

// The sample database without the satellite at table position s: its channels, its
// transponders and its record.
ChannelImages withoutSatellite(ChannelImages images, int s)
{
    const auto sats = satelliteTable(images.chdata);
    const std::uint16_t id = sats[s].id();
    std::vector<int> channels;
    const auto table = channelTable(images.chdata);
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].satelliteId() == id)
            channels.push_back(p);
    }
    deleteChannels(images, channels);
    const auto tps = transponderTable(images.chdata);
    // Transponders are deleted from the last index down, so each deletion leaves the indexes still
    // to be visited where they were.
    for (int t = tps.count() - 1; t >= 0; --t) {
        if (tps[t].satelliteId() == id)
            deleteTransponder(images, s, t);
    }
    // Copies each record after s one place down, then drops the last count, closing the gap the
    // removed satellite left in the table that the returned images hold.
    for (int i = s; i + 1 < sats.count(); ++i)
        std::memcpy(sats[i].data(), sats[i + 1].data(), layout::sat::kSize);
    sats.setCount(sats.count() - 1);
    return images;
}

std::vector<int> addable(const AdditionPreview& preview)
{
    std::vector<int> sources;
    for (const auto& m : preview.missing) {
        // Only entries with no block are offered for addition; blocked ones are left out.
        if (m.block == AddBlock::None)
            sources.push_back(m.source);
    }
    return sources;
}

TEST(AddChannelsCommand, OneStepThatKeepsTheSatelliteListAndAddsTheNewSatellite)
{
    test::TempDir dir;
    const ChannelImages original = makeSampleDatabase(4);
    // The first satellite with both TV and radio channels.
    const SatList full = rebuildSatList(original);
    int s = -1;
    const auto sats = satelliteTable(original.chdata);
    // Stops at the first satellite whose id appears in two rebuilt entries, one per mode, so the
    // addition must restore both a TV and a radio entry.
    for (int i = 0; i < sats.count() && s < 0; ++i) {
        const auto modes = std::count_if(
            full.begin(), full.end(), [&](const SatListEntry& e) { return e.id == sats[i].id(); });
        if (modes == 2)
            s = i;
    }
    ASSERT_GE(s, 0);
    const std::uint16_t id = sats[s].id();
    const ChannelImages current = withoutSatellite(original, s);
    const std::string backup = dir.file("original.ech");
    ASSERT_FALSE(exportBackup(backup, original));

    MainWindowModel model(dir.str());
    model.images() = current;
    // The receiver's own order, which a rebuild would not give.
    SatList received = rebuildSatList(current);
    // Reversing and then stable-sorting by mode keeps TV entries before radio ones but reverses
    // their order within each mode, so a kept order can be told apart from a rebuilt one.
    std::reverse(received.begin(), received.end());
    std::stable_sort(received.begin(), received.end(),
                     [](const SatListEntry& a, const SatListEntry& b) { return a.mode < b.mode; });
    model.satList() = received;
    model.showMode(kModeTv);

    test::ScriptedPrompter prompter;
    const auto preview = previewAddition(model, backup, prompter);
    ASSERT_TRUE(preview);
    ASSERT_FALSE(preview->missing.empty());
    const UndoDocument before = model.document();
    ASSERT_TRUE(
        addMissingChannels(model, *preview, addable(*preview), true, prompter, modelView(model)));
    // A successful addition asks nothing and reports nothing.
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.undoStack().undoKind(), UndoKind::AddChannels);

    // The entries kept in their order; the satellite joins the end of each mode's entries.
    SatList expected = received;
    const auto firstRadio = std::find_if(expected.begin(), expected.end(),
                                         [](const SatListEntry& e) { return e.mode == 1; });
    // The added satellite takes the last slot of a table that is again as long as the original
    // one, so index sats.count() - 1 holds the name the new entries carry.
    const std::string name = satelliteTable(model.images().chdata)[sats.count() - 1].name();
    // Inserting before the first radio entry puts the TV entry at the end of the TV entries; the
    // radio entry goes at the very end.
    expected.insert(firstRadio, SatListEntry{name, id, 0});
    expected.push_back(SatListEntry{name, id, 1});
    EXPECT_EQ(model.satList(), expected);

    const UndoDocument after = model.document();
    // Undo must bring back both the images and the receiver's order, and redo must reapply both
    // exactly.
    ASSERT_TRUE(undoChange(model));
    EXPECT_TRUE(model.document().images == before.images);
    EXPECT_EQ(model.satList(), received);
    ASSERT_TRUE(redoChange(model));
    EXPECT_TRUE(model.document().images == after.images);
    EXPECT_EQ(model.satList(), expected);
}

TEST(AddChannelsCommand, ALimitOrAnUnreadableFileChangesNothing)
{
    test::TempDir dir;
    const ChannelImages original = makeSampleDatabase(6);
    ChannelImages current = original;
    deleteChannels(current, {0, 1, 2});
    // The three deleted channels are missing from the backup, and the forced count leaves room for
    // only one more channel, so the addition exceeds the limit.
    channelTable(current.chdata).setCount(layout::kChannelCapacity - 1);
    const std::string backup = dir.file("original.ech");
    ASSERT_FALSE(exportBackup(backup, original));
    MainWindowModel model(dir.str());
    model.images() = current;
    model.showMode(kModeTv);
    test::ScriptedPrompter prompter;
    const auto preview = previewAddition(model, backup, prompter);
    ASSERT_TRUE(preview);
    EXPECT_FALSE(
        addMissingChannels(model, *preview, addable(*preview), false, prompter, modelView(model)));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"Max. no. of channels in a list reached!\n\nLimit : 9999"});
    // A refused addition must not change the images, set the modified flag or push an undo step.
    EXPECT_TRUE(model.images() == current);
    EXPECT_FALSE(model.modified());
    EXPECT_FALSE(model.undoStack().canUndo());

    prompter.shown.clear();
    // A file that cannot be opened fails already at the preview, with its path in the message.
    EXPECT_FALSE(previewAddition(model, dir.file("missing.ech"), prompter));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"File open error!\n\n" + dir.file("missing.ech")});
}

} // namespace
} // namespace tt
