/*
 * Tests where the satellite and user list editors start from the main window's focus, and that
 * satellite list entries take their names from the satellite table. modelWithChannels builds
 * satellites 7 and 9 and shows the TV mode. Channel B sits at slot 2 with channel id 102 and
 * transponder 0xF001.
 */
#include "app/channel_fixture.h"
#include "app/editor_start.h"
#include "channeldb/record_table.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// Satellites 7 and 9; TV and radio channels on both.
MainWindowModel modelWithChannels()
{
    MainWindowModel model("/nowhere");
    auto& images = model.images();
    const auto sats = satelliteTable(images.chdata);
    sats[0].setId(7);
    sats[0].setName("Astra");
    sats[1].setId(9);
    sats[1].setName("Hotbird");
    sats.setCount(2);
    test::fillChannels(images, {{7, 0, 0, 0, "A"}, {9, 1, 0, 0, "R"}, {9, 0, 0, 0, "B"}});
    channelTable(images.chdata)[2].setTransponderId(0xF001);
    model.satList() = {{"Astra", 7, 0}, {"Hotbird", 9, 1}, {"Hotbird", 9, 0}};
    model.showMode(kModeTv);
    return model;
}

TEST(EditorStart, SatEditorStartsAtTheFocusedChannelOrSatellite)
{
    struct Case
    {
        int category;
        int entry;
        int channelRow;
        SatStartIdentifiers ids;
    } cases[] = {
        {0, 0, 1, {9, 0xF001, 102}}, // the focused channel wins
        {0, 0, -1, {}},              // "All"
        {0, 2, -1, {9, 0, 0}},       // the second satellite of the TV mode
        {0, 1, -1, {7, 0, 0}},
        {0, 1, 5, {7, 0, 0}}, // a row past the list is no focused channel
        {1, 1, -1, {}},       // "User"
    };
    // Each case starts from a fresh model. The TV SAT entries are All, Astra and Hotbird. Row 1 of
    // All is B, so its satellite, transponder and channel ids win over the entry.
    for (const auto& c : cases) {
        auto model = modelWithChannels();
        model.categoryClicked(c.category);
        model.entryClicked(c.entry);
        EXPECT_EQ(satEditorStartIds(model, c.channelRow), c.ids)
            << c.category << " " << c.entry << " " << c.channelRow;
    }
}

TEST(EditorStart, UserListsEditorStartsAtTheFocusedList)
{
    auto model = modelWithChannels();
    EXPECT_EQ(userListsStartList(model), 0);
    model.categoryClicked(1);
    model.entryClicked(6);
    // Only the User category gives a start list: the focused entry's index. Any other category
    // starts at list 0.
    EXPECT_EQ(userListsStartList(model), 6);
    model.categoryClicked(2);
    model.entryClicked(6);
    EXPECT_EQ(userListsStartList(model), 0);
}

TEST(EditorStart, SatelliteNamesFollowTheTable)
{
    auto model = modelWithChannels();
    satelliteTable(model.images().chdata)[1].setName("Hot Bird 13E");
    model.satList().push_back({"Gone", 11, 0});
    // Entries whose id is in the table take its current name; id 11 is not in the table, so its
    // entry keeps the old name.
    renameSatListEntries(model.satList(), model.images().chdata);
    EXPECT_EQ(
        model.satList(),
        (SatList{
            {"Astra", 7, 0}, {"Hot Bird 13E", 9, 1}, {"Hot Bird 13E", 9, 0}, {"Gone", 11, 0}}));
}

} // namespace
} // namespace tt
