/*
 * Tests window commands: the exit confirmation, reading the channel-row count the user types, and
 * applying that count to the model and the settings store.
 */
#include "app/window_commands.h"
#include "base/settings_store.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using Texts = std::vector<std::string>;

TEST(ExitRule, AsksOnlyWhileAModeIsSet)
{
    MainWindowModel model("/tmp");
    test::ScriptedPrompter prompter;
    // With no mode shown, exit proceeds without any prompt.
    EXPECT_TRUE(confirmExit(model, prompter));
    EXPECT_TRUE(prompter.shown.empty());

    model.showMode(kModeTv);
    model.setModified(true); // never consulted
    prompter.answers = {false, true};
    // Each call asks once: the first answer declines, the second accepts.
    EXPECT_FALSE(confirmExit(model, prompter));
    EXPECT_TRUE(confirmExit(model, prompter));
    EXPECT_EQ(prompter.allTexts(), (Texts{"Exit program?", "Exit program?"}));
}

TEST(ChannelNumberDisplay, AcceptsTenToThirtyAndShowsTheRangeOtherwise)
{
    struct Case
    {
        std::string text;
        std::optional<int> rows;
    };
    // 10 and 30 are accepted, leading spaces are skipped and trailing text is ignored, so " 17x"
    // gives 17; every other text shows the range and gives no count.
    const Case cases[] = {{"9", std::nullopt}, {"31", std::nullopt}, {"abc", std::nullopt},
                          {"", std::nullopt},  {"10", 10},           {"30", 30},
                          {" 17x", 17}};
    for (const auto& c : cases) {
        test::ScriptedPrompter prompter;
        EXPECT_EQ(channelRowsFromText(c.text, prompter), c.rows) << c.text;
        EXPECT_EQ(prompter.texts(), c.rows ? Texts{} : Texts{"Channel number range : 10 ~ 30"})
            << c.text;
    }
}

TEST(ChannelNumberDisplay, ResizesAndWritesTheSettingOnlyOnAChange)
{
    // Each row above 10 adds 12 and 24: 30 rows is 20 more, 240 and 480; 11 rows gives 12 and 24.
    EXPECT_EQ(growthForRows(30), (WindowGrowth{240, 480}));
    EXPECT_EQ(growthForRows(11), (WindowGrowth{12, 24}));
    EXPECT_EQ(growthForRows(10), (WindowGrowth{0, 0}));

    MainWindowModel model("/tmp");
    MemorySettingsStore settings;
    // The model starts at 10 rows, so 10 is no change and nothing is written.
    EXPECT_FALSE(applyChannelRows(model, settings, 10));
    EXPECT_FALSE(settings.read(kGridRowCount));
    EXPECT_TRUE(applyChannelRows(model, settings, 30));
    EXPECT_EQ(model.visibleRows(), 30);
    EXPECT_EQ(readGridRowCount(settings), 30);
    settings.write(kGridRowCount, "marker");
    // The marker shows that applying an unchanged count leaves the stored setting alone.
    EXPECT_FALSE(applyChannelRows(model, settings, 30));
    EXPECT_EQ(settings.read(kGridRowCount), "marker");
}

} // namespace
} // namespace tt
