/*
 * Tests the undo stack, which keeps steps made from before/after document pairs, each with a kind
 * and the view it was made in, and the model commands that record steps into it. The first tests
 * drive an UndoStack directly: menu texts, round trips of images and extras, redo being dropped,
 * step and byte limits, and clean tracking. UndoModelFixture then runs moves, deletes, an editor
 * session and imports through a MainWindowModel and checks images, the modified flag and focus
 * after undoChange and redoChange. undo and redo write the restored state into the document passed
 * in and return the step's view, which is empty when there is no step.
 */
#include "app/backup_commands.h"
#include "app/channel_delete.h"
#include "app/channel_moves.h"
#include "app/undo_commands.h"
#include "app/undo_stack.h"
#include "channel_fixture.h"
#include "channeldb/user_list.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// A document whose chdata byte at offset holds value.
UndoDocument withByte(UndoDocument d, std::size_t offset, std::uint8_t value)
{
    // The document is taken by value, so the caller's copy stays as it was; one changed byte is
    // enough for record to see a change.
    d.images.chdata[offset] = value;
    return d;
}

TEST(UndoStack, EachKindNamesItsMenuTexts)
{
    const struct
    {
        UndoKind kind;
        const char* undo;
        const char* redo;
    } cases[] = {{UndoKind::Move, "Undo move", "Redo move"},
                 {UndoKind::Delete, "Undo delete", "Redo delete"},
                 {UndoKind::EditorSession, "Undo edit", "Redo edit"},
                 {UndoKind::Import, "Undo import", "Redo import"},
                 {UndoKind::Download, "Undo download", "Redo download"}};
    for (const auto& c : cases) {
        // A fresh stack for each case, so the texts of one kind cannot carry over from the case
        // before; an empty stack shows the plain "Undo" and "Redo".
        UndoStack stack;
        EXPECT_EQ(stack.undoText(), "Undo");
        EXPECT_EQ(stack.redoText(), "Redo");
        UndoDocument doc;
        // The pair differs at chdata byte 5, so a step is recorded; an identical pair would record
        // nothing, as the next test shows.
        ASSERT_TRUE(stack.record(c.kind, doc, withByte(doc, 5, 1), {}));
        EXPECT_EQ(stack.undoText(), c.undo);
        ASSERT_TRUE(stack.undo(doc));
        // After the undo the step sits only on the redo side, so the undo text falls back to the
        // plain word.
        EXPECT_EQ(stack.redoText(), c.redo);
        EXPECT_EQ(stack.undoText(), "Undo");
    }
}

TEST(UndoStack, UndoAndRedoGiveBothStatesBackWithTheStepsView)
{
    UndoStack stack;
    UndoDocument a;
    a.extras.pin = "1111";
    // b differs from a at the first and last chdata byte, a chidx byte, the last menudata byte,
    // the satellite list and the pin, so the round trip covers both images and extras out to their
    // ends.
    UndoDocument b = withByte(withByte(a, 0, 7), kChdataSize - 1, 9);
    b.images.chidx[100] = 3;
    b.images.menudata[kMenudataSize - 1] = 4;
    b.extras.satList = {{"Astra", 10, 0}};
    b.extras.pin = "2222";
    UndoView view;
    view.mode = kModeTv;
    view.category = 0;
    view.entry = 2;
    view.selection = {4, 5};
    view.topRow = 3;
    // An equal before and after returns false and pushes nothing, so only the import step is on
    // the stack below.
    EXPECT_FALSE(stack.record(UndoKind::Move, a, a, view)) << "no change, no step";
    ASSERT_TRUE(stack.record(UndoKind::Import, a, b, view));

    UndoDocument doc = b;
    EXPECT_FALSE(stack.redo(doc));
    // undo returns the view recorded with the step and writes a's images and extras into doc.
    EXPECT_EQ(stack.undo(doc), view);
    EXPECT_EQ(doc.images, a.images);
    EXPECT_EQ(doc.extras, a.extras);
    // There was one step, so a second undo finds nothing.
    EXPECT_FALSE(stack.undo(doc));
    EXPECT_EQ(stack.redo(doc), view);
    EXPECT_EQ(doc.images, b.images);
    EXPECT_EQ(doc.extras, b.extras);
}

TEST(UndoStack, ANewStepClearsRedo)
{
    UndoStack stack;
    UndoDocument d0, d1 = withByte(d0, 1, 1), d2 = withByte(d1, 2, 2);
    stack.record(UndoKind::Move, d0, d1, {});
    stack.record(UndoKind::Move, d1, d2, {});
    UndoDocument doc = d2;
    stack.undo(doc);
    stack.undo(doc);
    ASSERT_TRUE(stack.canRedo());
    const UndoDocument d3 = withByte(d0, 3, 3);
    // Recording while both steps are undone drops them, which leaves one step and nothing to redo.
    stack.record(UndoKind::Delete, d0, d3, {});
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.stepCount(), 1u);
    doc = d3;
    stack.undo(doc);
    EXPECT_EQ(doc.images, d0.images);
}

TEST(UndoStack, TheOldestStepsGoPastTheStepOrByteLimit)
{
    // One case limits steps to 3 under a large byte budget; the other allows 8000 bytes. At about
    // 2000 bytes a step plus bookkeeping, three steps fit in 8000 and a fourth would not, so both
    // cases keep 3.
    for (const auto limits :
         {UndoStack::Limits{3, std::size_t{64} << 20}, UndoStack::Limits{500, 4 * 2000}}) {
        UndoStack stack(limits);
        std::vector<UndoDocument> states(1);
        for (int i = 1; i <= 6; ++i) {
            UndoDocument next = states.back();
            // 1000 changed bytes each: 2000 bytes a step and some bookkeeping.
            for (int k = 0; k < 1000; ++k)
                next.images.chdata[static_cast<std::size_t>(i * 2000 + k)] = 1;
            ASSERT_TRUE(stack.record(UndoKind::Move, states.back(), next, {}));
            states.push_back(next);
        }
        EXPECT_LE(stack.memoryBytes(), limits.maxBytes);
        EXPECT_EQ(stack.stepCount(), std::min<std::size_t>(3, limits.maxSteps));
        UndoDocument doc = states.back();
        while (stack.undo(doc)) {
        }
        // With 3 of the 6 steps kept, undoing them all ends at states[3], the state before the
        // oldest kept step.
        EXPECT_EQ(doc.images, states[6 - stack.stepCount()].images);
    }
}

TEST(UndoStack, CleanFollowsTheStateTheReceiverHolds)
{
    UndoStack stack;
    UndoDocument d0, d1 = withByte(d0, 1, 1), d2 = withByte(d1, 2, 2);
    // The empty stack's position, which holds d0, is marked clean.
    stack.markClean();
    stack.record(UndoKind::Move, d0, d1, {});
    EXPECT_FALSE(stack.isClean());
    UndoDocument doc = d1;
    stack.undo(doc);
    // Undo returns to the marked position, so the stack is clean again.
    EXPECT_TRUE(stack.isClean());
    stack.redo(doc);
    stack.markClean(); // uploaded d1
    stack.record(UndoKind::Move, d1, d2, {});
    // Undoing d2 lands on d1, the newly marked position.
    stack.undo(doc);
    EXPECT_TRUE(stack.isClean());
    stack.undo(doc);
    // The mark moved to d1, so d0 no longer counts as clean.
    EXPECT_FALSE(stack.isClean());
    // A new branch never meets the uploaded state again.
    stack.record(UndoKind::Delete, d0, d2, {});
    stack.undo(doc);
    EXPECT_FALSE(stack.isClean());
    // After clear no position is marked, so the stack is not clean even though doc is unchanged.
    stack.clear();
    EXPECT_FALSE(stack.isClean());
}

class UndoModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<test::Ch> channels;
        // Forty channels: every third has 20 in its first field and the rest 10, the same two
        // numbers as the satellite list; channels 6, 13, 20, 27 and 34 have 1 in the second field,
        // and the radio list below uses 6 and 13.
        for (int i = 0; i < 40; ++i)
            channels.push_back({static_cast<std::uint16_t>(i % 3 == 0 ? 20 : 10),
                                static_cast<std::uint8_t>(i % 7 == 6 ? 1 : 0), 0, 0,
                                "Ch" + std::to_string(i)});
        test::fillChannels(model.images(), channels);
        userList(model.images().chidx, 1).tv().assign({5, 2, 1, 30, 12});
        userList(model.images().chidx, 3).tv().assign({0, 39, 8});
        userList(model.images().chidx, 2).radio().assign({6, 13});
        model.satList() = {{"Astra", 10, 0}, {"Hotbird", 20, 0}};
        model.showMode(kModeTv);
        // As after a download.
        model.undoStack().markClean();
    }

    MainWindowModel model{"/tmp"};
    // The prompter answers prompts in the order of its answers list.
    test::ScriptedPrompter prompter;
};

TEST_F(UndoModelFixture, MovesDeletesAndAnEditorSessionUndoneGiveTheOriginalImages)
{
    const ChannelImages original = model.images();
    moveChannels(model, {3}, MoveDirection::Up, 0);
    moveChannels(model, {4, 5, 9}, MoveDirection::Down, 0);
    // Queues yes answers for the confirmations the deletes below may show.
    prompter.answers = {true, true};
    ASSERT_TRUE(deleteSelectedChannels(model, prompter, {1, 2}, 0));
    // An editor session: the lists and a satellite name change as the window reads them back.
    const UndoDocument beforeEditor = model.document();
    userList(model.images().chidx, 1).tv().assign({7, 8});
    userList(model.images().chidx, 4).tv().assign({1});
    model.satList()[0].name = "Astra 1";
    ASSERT_TRUE(recordChange(model, UndoKind::EditorSession, beforeEditor, modelView(model)));
    EXPECT_EQ(model.undoStack().undoText(), "Undo edit");
    model.entryClicked(1);
    moveChannels(model, {0}, MoveDirection::Down, 0);
    ASSERT_TRUE(deleteSelectedChannels(model, prompter, {4}, 0));
    model.categoryClicked(1); // User
    const ChannelImages changed = model.images();
    ASSERT_NE(changed, original);
    // Two moves, a delete, the editor session, a move and a delete; the entry and category clicks
    // add no steps.
    EXPECT_EQ(model.undoStack().stepCount(), 6u);

    int undone = 0;
    while (undoChange(model))
        ++undone;
    EXPECT_EQ(undone, 6);
    EXPECT_EQ(model.satList()[0].name, "Astra");
    EXPECT_EQ(model.images(), original);
    // The last undo reaches the position marked clean in SetUp, so the model is not modified.
    EXPECT_FALSE(model.modified());
    // Shown as when the first move was made: SAT, All, row 3 selected.
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 0);

    while (redoChange(model)) {
    }
    EXPECT_EQ(model.images(), changed);
    EXPECT_TRUE(model.modified());
    // Redo ends on the last step, so it shows that step's view, made after entryClicked(1).
    EXPECT_EQ(model.focusedEntry(), 1) << "the view of the last delete";
}

TEST_F(UndoModelFixture, UndoShowsTheViewTheStepWasMadeIn)
{
    model.entryClicked(2); // Hotbird
    // The last argument becomes the view's topRow, and the view keeps the rows as they were before
    // the move.
    moveChannels(model, {2, 3}, MoveDirection::Down, 1);
    // Moving focus away lets the test see undo put focus back.
    model.categoryClicked(3);
    const auto view = undoChange(model);
    ASSERT_TRUE(view);
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 2);
    EXPECT_EQ(view->selection, (std::vector<int>{2, 3}));
    EXPECT_EQ(view->topRow, 1);
    EXPECT_FALSE(model.modified());
}

TEST_F(UndoModelFixture, ImportIsAStepOnlyOverADatabase)
{
    const ChannelImages original = model.images();
    ChannelImages other;
    test::fillChannels(other, {{10, 0, 0, 0, "Z"}});
    // Over a database that is already shown, the import becomes a step; undoing it also brings
    // back the two-entry satellite list.
    showImportedDatabase(model, other);
    EXPECT_EQ(model.undoStack().undoText(), "Undo import");
    ASSERT_TRUE(undoChange(model));
    EXPECT_EQ(model.images(), original);
    EXPECT_EQ(model.satList().size(), 2u);
    EXPECT_FALSE(model.modified());
    ASSERT_TRUE(redoChange(model));
    EXPECT_EQ(model.images(), other);
    EXPECT_TRUE(model.modified());

    MainWindowModel empty{"/tmp"};
    // With no database shown, the import records no step but still marks the model modified.
    showImportedDatabase(empty, other);
    EXPECT_FALSE(empty.undoStack().canUndo());
    EXPECT_TRUE(empty.modified());
}

TEST_F(UndoModelFixture, ASingleRowMoveCostsBytes)
{
    moveChannels(model, {10}, MoveDirection::Up, 0);
    // A step for a one-row move stays under 1024 bytes.
    EXPECT_LT(model.undoStack().memoryBytes(), 1024u);
}

TEST_F(UndoModelFixture, ADroppedBlockEqualsThePressesAndIsOneStep)
{
    const struct
    {
        std::vector<int> rows;
        int target;
        int presses; // Ctrl+Down when positive, Ctrl+Up when negative
    } cases[] = {{{3}, 0, -3},      {{4, 5}, 9, 5},        {{2, 6, 7}, 4, 1},
                 {{10, 12}, 1, -9}, {{30, 31}, 100, 1000}, {{5}, 5, 0}};
    for (const auto& c : cases) {
        // Each path works on its own copy, so every case starts from the fixture's state.
        MainWindowModel pressed = model;
        std::vector<int> rows = c.rows;
        for (int i = 0; i < std::abs(c.presses); ++i) {
            const auto r = moveChannels(pressed, rows,
                                        c.presses > 0 ? MoveDirection::Down : MoveDirection::Up, 0);
            // Once a press no longer moves, further presses would change nothing, so the loop
            // stops at the list edge.
            if (!r.moved)
                break;
            rows = r.selectedRows;
        }
        MainWindowModel dropped = model;
        const auto result = moveChannelsTo(dropped, c.rows, c.target, 0);
        EXPECT_EQ(dropped.images(), pressed.images()) << c.target;
        EXPECT_EQ(result.moved, c.presses != 0);
        if (c.presses != 0) {
            EXPECT_EQ(result.selectedRows, rows);
            // A drop is a single step, however many presses it matches.
            EXPECT_EQ(dropped.undoStack().stepCount(), 1u);
            ASSERT_TRUE(undoChange(dropped));
            EXPECT_EQ(dropped.images(), model.images());
        }
    }
}

} // namespace
} // namespace tt
