/*
 * Tests SatListEditorModel, which browses satellite rows, then the transponders of one satellite,
 * then the channels of one transponder. showSatellite fills the transponder rows and returns the
 * row to preselect, and showTransponder does the same for channels; start identifiers steer only
 * the first such fill. Adding, editing and deleting write straight into the model's images.
 * modifiedChannels turns true only when channel numbering changes. Room checks prompt and refuse
 * at the table limits, and the command row gates the edit and delete commands.
 */
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "editors/sat_list_editor_model.h"
#include "sample_db/sample_database.h"
#include "support/editor_database.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::editorDatabase;
using test::ScriptedPrompter;

// Collects the visible row texts, so whole lists can be compared at once.
std::vector<std::string> transponderTexts(const SatListEditorModel& model)
{
    std::vector<std::string> texts;
    for (int r = 0; r < model.transponderCount(); ++r)
        texts.push_back(model.transponderText(r));
    return texts;
}

std::vector<std::string> channelTexts(const SatListEditorModel& model)
{
    std::vector<std::string> texts;
    for (int r = 0; r < model.channelCount(); ++r)
        texts.push_back(model.channelRow(r).text);
    return texts;
}

TEST(SatListEditorModel, StartIdentifiersPreselectOnce)
{
    const struct
    {
        SatEditorStartIds start;
        // Here -1 means no row is preselected.
        int satellite, transponder, channel;
    } cases[] = {
        {{0, 0, 0}, 0, 0, -1},     {{10, 2, 2004}, 0, 1, 0}, {{10, 1, 2003}, 0, 0, 2},
        {{10, 1, 2004}, 0, 0, -1},                          // the channel is on another transponder
        {{20, 0, 0}, 1, 0, -1},    {{30, 0, 0}, 2, -1, -1}, // no transponders
        {{99, 7, 2001}, 0, 0, 0}, // unknown satellite and transponder: the first rows
    };
    for (const auto& c : cases) {
        SatListEditorModel model(editorDatabase(), c.start, NameCharset::Iso8859_1);
        const int sat = model.openingSatelliteRow();
        EXPECT_EQ(sat, c.satellite) << c.start.satellite;
        // The returned transponder row feeds showTransponder, in the same order the dialog fills
        // them.
        const int tp = model.showSatellite(sat);
        EXPECT_EQ(tp, c.transponder) << c.start.satellite;
        EXPECT_EQ(model.showTransponder(tp), c.channel) << c.start.channel;
        // Used up: filling again preselects the defaults.
        const int again = model.showSatellite(sat);
        EXPECT_EQ(again, model.transponderCount() > 0 ? 0 : -1);
        // The start channel is used up, so even the same transponder preselects no channel now.
        EXPECT_EQ(model.showTransponder(tp), -1);
    }
}

TEST(SatListEditorModel, RowsShowTheirTexts)
{
    SatListEditorModel model(editorDatabase(), {}, NameCharset::Iso8859_1);
    EXPECT_EQ(model.satelliteCount(), 3);
    EXPECT_EQ(model.satelliteText(2), "Thor 0.8W");
    model.showSatellite(0);
    EXPECT_EQ(transponderTexts(model),
              (std::vector<std::string>{"11493/22000/H", "12603/22000/V"}));
    model.showTransponder(0);
    EXPECT_EQ(channelTexts(model),
              (std::vector<std::string>{"   Das Erste", "   ZDF HD", "   Radio Eins"}));
    const auto hd = model.channelRow(1);
    // Each row carries its flags beside the text: the HD channel is scrambled, and the radio
    // channel is locked.
    EXPECT_TRUE(hd.hd && hd.scrambled && !hd.radio && !hd.locked);
    const auto radio = model.channelRow(2);
    EXPECT_TRUE(radio.radio && radio.locked && !radio.hd && !radio.scrambled);

    model.showSatellite(2);
    EXPECT_EQ(model.transponderCount(), 0);
    EXPECT_EQ(model.channelCount(), 0);
    // An out-of-range row returns empty text rather than failing.
    EXPECT_EQ(model.transponderText(0), "");
}

TEST(SatListEditorModel, AddTransponderThenChannelNumbersIt)
{
    SatListEditorModel model(editorDatabase(), {}, NameCharset::Iso8859_1);
    model.showSatellite(2);
    ScriptedPrompter prompter;
    ASSERT_TRUE(model.transponderRoom(prompter));
    // The returned row is the new transponder's place among the satellite's transponders.
    const int row = model.addTransponder({12000, 27500, 7, 1, 2});
    ASSERT_EQ(row, 0);
    EXPECT_EQ(model.addedTransponderMessage(row), "Add transponder.\n\n12000/27500/H");
    // A new transponder has no channels, so no channel row is preselected.
    EXPECT_EQ(model.showTransponder(row), -1);
    EXPECT_EQ(model.channelCount(), 0);
    // Adding a transponder leaves the channel numbering, and so the flag, untouched.
    EXPECT_FALSE(model.modifiedChannels());

    ASSERT_TRUE(model.channelRoom(prompter));
    const int ch = model.addChannel({"Nordic One", 1, 2, 3, 4, 5, kServiceRadio, 0});
    ASSERT_EQ(ch, 0);
    EXPECT_TRUE(model.modifiedChannels());
    EXPECT_EQ(model.addedChannelMessage(ch), "Add channel.\n\nNordic One");
    const auto& chdata = model.images().chdata;
    const auto added = channelTable(chdata)[5];
    EXPECT_EQ(added.name(), "\x05Nordic One") << "channel 0's selector goes in front";
    EXPECT_EQ(added.satelliteId(), 30);
    // The channel goes on the new transponder, whose identifier table row 3 shows below, and on
    // the shown satellite, 30.
    EXPECT_EQ(added.transponderId(), 0xF000);
    EXPECT_EQ(added.channelId(), 2006);
    // A radio channel stores 0xFFFF as its video PID.
    EXPECT_EQ(added.videoPid(), 0xFFFF);
    EXPECT_EQ(transponderTable(chdata)[3].id(), 0xF000);
    EXPECT_EQ(satelliteTable(chdata)[2].transponderCount(), 1);
    // Both room checks passed under their limits without prompting.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(SatListEditorModel, DeleteTransponderListsItsChannelsAndCleansUserLists)
{
    SatListEditorModel model(editorDatabase(), {}, NameCharset::Iso8859_1);
    model.showSatellite(0);
    model.showTransponder(0);
    EXPECT_EQ(model.deleteTransponderQuestion(0),
              "Delete transponder and channels?\n\n11493/22000/H\n"
              "   Das Erste\n   ZDF HD\n   Radio Eins\n");
    // Deleting removes the transponder's three channels together with it.
    EXPECT_EQ(model.deleteTransponder(0), 0);
    EXPECT_TRUE(model.modifiedChannels());
    EXPECT_EQ(transponderTexts(model), std::vector<std::string>{"12603/22000/V"});
    const auto& images = model.images();
    const auto channels = channelTable(images.chdata);
    ASSERT_EQ(channels.count(), 2);
    EXPECT_EQ(channels[0].name(), "Arte");
    EXPECT_EQ(channels[1].name(), "Rai 1");
    // List 1 held Arte, Das Erste, ZDF HD and Radio Eins: only Arte stays, at its new place.
    EXPECT_EQ(userList(images.chidx, 1).tv().positions(), std::vector<std::int32_t>{0});
    EXPECT_TRUE(userList(images.chidx, 1).radio().positions().empty());
    EXPECT_EQ(satelliteTable(images.chdata)[0].transponderCount(), 1);
    EXPECT_EQ(transponderTable(images.chdata).count(), 2);
}

// A question lists at most 15 channels, then how many more: its buttons stay on the screen.
TEST(SatListEditorModel, DeleteTransponderQuestionListsAtMostFifteenChannels)
{
    SatListEditorModel model(makeSampleDatabase(3), {}, NameCharset::Iso8859_1);
    bool found = false;
    for (int s = 0; s < model.satelliteCount() && !found; ++s) {
        model.showSatellite(s);
        for (int t = 0; t < model.transponderCount() && !found; ++t) {
            model.showTransponder(t);
            if (model.channelCount() <= kQuestionListedRows)
                continue;
            found = true;
            const std::string text = model.deleteTransponderQuestion(t);
            std::vector<std::string> lines;
            // This relies on every line, the last included, ending in a newline: then each find
            // succeeds and start stops exactly at text.size().
            for (std::size_t start = 0; start < text.size();) {
                const auto end = text.find('\n', start);
                lines.push_back(text.substr(start, end - start));
                start = end + 1;
            }
            // The question, a blank line, the transponder, 15 channels and the rest counted.
            ASSERT_EQ(lines.size(), 19u) << text;
            EXPECT_EQ(lines[3], model.channelRow(0).text);
            EXPECT_EQ(lines[17], model.channelRow(14).text);
            // For example, 20 channels give "and 5 more".
            EXPECT_EQ(lines[18], "and " + std::to_string(model.channelCount() - 15) + " more");
        }
    }
    EXPECT_TRUE(found) << "the sample has a transponder of more than 15 channels";
}

TEST(SatListEditorModel, DeleteEmptyTransponderKeepsTheFlag)
{
    SatListEditorModel model(editorDatabase(), {}, NameCharset::Iso8859_1);
    model.showSatellite(2);
    const int row = model.addTransponder({12000, 27500, 7, 1, 2});
    model.showTransponder(row);
    EXPECT_EQ(model.deleteTransponderQuestion(row),
              "Delete transponder and channels?\n\n12000/27500/H\n");
    // Returns -1 here, as no transponder is left on the satellite.
    EXPECT_EQ(model.deleteTransponder(row), -1);
    EXPECT_FALSE(model.modifiedChannels());
    // Adding one and deleting it brings the table back to the fixture's three.
    EXPECT_EQ(transponderTable(model.images().chdata).count(), 3);
    EXPECT_EQ(satelliteTable(model.images().chdata)[2].transponderCount(), 0);
    // No channel went, so the user lists are untouched.
    EXPECT_EQ(model.images().chidx, editorDatabase().chidx);
}

TEST(SatListEditorModel, EditAndDeleteChannel)
{
    SatListEditorModel model(editorDatabase(), {}, NameCharset::Iso8859_1);
    model.showSatellite(0);
    model.showTransponder(0);
    model.updateChannel(0, {"Erste HD", 11, 12, 13, 14, 15, kServiceSd, 1});
    EXPECT_EQ(model.channelRow(0).text, "   Erste HD");
    EXPECT_TRUE(model.channelRow(0).locked);
    // The edited name keeps the selector that was in front of the old one.
    EXPECT_EQ(channelTable(model.images().chdata)[0].name(), "\x05"
                                                             "Erste HD");
    EXPECT_FALSE(model.modifiedChannels()) << "an edit is not a numbering change";

    EXPECT_EQ(model.deleteChannelQuestion(1), "Delete channel?\n\n   ZDF HD");
    model.deleteChannel(1);
    EXPECT_TRUE(model.modifiedChannels());
    EXPECT_EQ(channelTexts(model), (std::vector<std::string>{"   Erste HD", "   Radio Eins"}));
    // Deleting ZDF HD renumbers the list: the positions after it shift down by one.
    EXPECT_EQ(userList(model.images().chidx, 1).tv().positions(),
              (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(userList(model.images().chidx, 1).radio().positions(), std::vector<std::int32_t>{1});
}

TEST(SatListEditorModel, RoomChecksAndCommandRow)
{
    auto images = editorDatabase();
    // Counts are set to the limits, so both room checks must refuse without any table growing.
    transponderTable(images.chdata).setCount(3000);
    channelTable(images.chdata).setCount(9999);
    SatListEditorModel model(images, {}, NameCharset::Iso8859_1);
    model.showSatellite(0);
    ScriptedPrompter prompter;
    EXPECT_FALSE(model.transponderRoom(prompter));
    EXPECT_FALSE(model.channelRoom(prompter));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                    "Max. no. of transponders reached!\n\nLimit : 3000",
                                    "Max. no. of channels in a list reached!\n\nLimit : 9999"}));
    // Edit and delete stay off until a command row is chosen, and -1 turns them off again.
    EXPECT_FALSE(model.editDeleteEnabled());
    model.setCommandRow(0);
    EXPECT_TRUE(model.editDeleteEnabled());
    model.setCommandRow(-1);
    EXPECT_FALSE(model.editDeleteEnabled());
}

} // namespace
} // namespace tt
