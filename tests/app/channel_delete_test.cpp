/*
 * Tests deleting the selected rows of the channel view. Once the prompt is confirmed, the channels
 * leave the table, later slots move up, user list entries are renumbered and the view is rebuilt.
 * A refusal, an empty selection or a category other than the satellite one changes nothing.
 */
#include "app/channel_delete.h"
#include "channel_fixture.h"
#include "channeldb/user_list.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using Names = std::vector<std::string>;

class DeleteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::fillChannels(model.images(), {{10, 0, 0, 0, "A"},
                                            {20, 0, 0, 0, "B"},
                                            {10, 0, 0, 0, "C"},
                                            {20, 0, 0, 0, "D"},
                                            {10, 1, 0, 0, "R"},
                                            {10, 0, 0, 0, "E"}});
        // User list 1 points at E, C and B for TV and at R for radio, so the renumbering after a
        // deletion can be checked.
        userList(model.images().chidx, 1).tv().assign({5, 2, 1});
        userList(model.images().chidx, 1).radio().assign({4});
        model.satList() = {{"Astra", 10, 0}, {"Hotbird", 20, 0}};
        model.showMode(kModeTv);
    }

    MainWindowModel model{"/tmp"};
    test::ScriptedPrompter prompter;
};

TEST_F(DeleteFixture, YesDeletesTheSelectedChannelsAndRebuildsTheList)
{
    model.entryClicked(1); // Astra: A, C, E at slots 0, 2, 5
    prompter.answers = {true};
    // Row 1 is C at slot 2. Its user list entry goes, E's slot 5 becomes 4 and R's slot 4 becomes
    // 3, while B at slot 1 stays.
    EXPECT_TRUE(deleteSelectedChannels(model, prompter, {1}));
    EXPECT_EQ(prompter.allTexts(), Names{"Delete channel?"});
    EXPECT_EQ(test::tableNames(model.images()), (Names{"A", "B", "D", "R", "E"}));
    EXPECT_EQ(userList(model.images().chidx, 1).tv().positions(),
              (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(userList(model.images().chidx, 1).radio().positions(),
              (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(model.modified());
    ASSERT_EQ(model.channelRowCount(), 2);
    EXPECT_EQ(model.channelRow(1).text, "     2    E");
    EXPECT_EQ(model.channelView()[1].position, 4);
}

TEST_F(DeleteFixture, NoEmptySelectionOrAnotherCategoryChangeNothing)
{
    const auto before = model.images();
    prompter.answers = {false};
    EXPECT_FALSE(deleteSelectedChannels(model, prompter, {0, 2}));
    EXPECT_EQ(prompter.allTexts(), Names{"Delete channel?"});
    EXPECT_FALSE(deleteSelectedChannels(model, prompter, {}));
    // Category 4 refuses the deletion even with a yes answer queued; only the first call showed a
    // prompt, as the texts below confirm.
    model.categoryClicked(4);
    prompter.answers = {true};
    EXPECT_FALSE(deleteSelectedChannels(model, prompter, {0}));
    EXPECT_EQ(prompter.allTexts(), Names{"Delete channel?"});
    EXPECT_EQ(model.images(), before);
    EXPECT_FALSE(model.modified());
}

} // namespace
} // namespace tt
