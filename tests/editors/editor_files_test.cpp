/*
 * Checks the file hand-off between the main window and the editors through a temporary folder.
 * saveEditorFiles writes the named images as whole files, and loadEditorFiles reads them back into
 * a ChannelImages. A load either takes every named file at its full size or changes nothing, and
 * in both cases removes the files. A save that fails partway removes what it already wrote, and
 * the last test runs both hand-offs and checks which images reach each side.
 */
#include "channeldb/channel_images.h"
#include "editors/editor_files.h"
#include "sample_db/sample_database.h"
#include "support/editor_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tt {
namespace {

using test::TempDir;

// Returns the sorted file names in the folder, used to count what a save left and to see that a
// load removed it.
std::vector<std::string> filesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(EditorFiles, LoadIsAllOrNothingAndAlwaysRemovesTheFiles)
{
    const ChannelImages database = test::editorDatabase();
    const struct
    {
        const char* name;
        std::size_t chidxSize; // 0: no chidx.dat at all
        bool loads;
    } cases[] = {
        {"both complete", kChidxSize, true},
        {"chidx missing", 0, false},
        {"chidx short", 1000, false},
        {"chidx long", kChidxSize + 1, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ASSERT_TRUE(writeImage(dir.file(kChdataFile), database.chdata));
        if (c.chidxSize > 0) {
            Image chidx = database.chidx;
            // Short and long chidx files come from truncating the real image or padding it with
            // 0x11 bytes.
            chidx.resize(c.chidxSize, 0x11);
            ASSERT_TRUE(writeImage(dir.file(kChidxFile), chidx));
        }
        ChannelImages images;
        const ChannelImages before = images;
        // The images start default-constructed, so a failed load must leave them equal to that
        // start.
        EXPECT_EQ(loadEditorFiles(dir.str(), images, {kChdataFile, kChidxFile}), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(images.chdata, database.chdata);
            EXPECT_EQ(images.chidx, database.chidx);
        } else {
            EXPECT_EQ(images, before) << c.name << ": nothing partly read";
        }
        // Whether or not the load succeeded, the folder ends empty.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.name;
    }
}

TEST(EditorFiles, SaveWritesWholeImagesOrNothing)
{
    const ChannelImages database = test::editorDatabase();
    TempDir dir;
    ASSERT_TRUE(saveEditorFiles(dir.str(), database, {kChdataFile, kChidxFile}));
    ChannelImages back;
    ASSERT_TRUE(loadEditorFiles(dir.str(), back, {kChdataFile, kChidxFile}));
    EXPECT_EQ(back.chdata, database.chdata);
    EXPECT_EQ(back.chidx, database.chidx);

    // chidx.dat cannot be written (a folder stands in its way): chdata.dat goes again.
    std::filesystem::create_directory(dir.file(kChidxFile));
    // The inner folder keeps the chidx.dat folder from being empty.
    std::filesystem::create_directory(dir.file(kChidxFile) + "/keep");
    EXPECT_FALSE(saveEditorFiles(dir.str(), database, {kChdataFile, kChidxFile}));
    EXPECT_FALSE(std::filesystem::exists(dir.file(kChdataFile)));
}

// The two hand-offs as the main window and the editors run them: the satellite list editor
// takes and gives back chdata.dat and chidx.dat; the user lists editor takes all three and
// gives back chidx.dat and menudata.dat.
TEST(EditorFiles, HandOffsAreByteIdenticalAndLeaveNoFile)
{
    const ChannelImages main = makeSampleDatabase(7);
    for (const bool userLists : {false, true}) {
        SCOPED_TRACE(userLists ? "user lists" : "sat lists");
        TempDir dir;
        // out names the files the main window hands to the editor, and back names those the editor
        // returns.
        auto out = [&](auto call) {
            return userLists ? call({kChdataFile, kChidxFile, kMenudataFile})
                             : call({kChdataFile, kChidxFile});
        };
        auto back = [&](auto call) {
            return userLists ? call({kChidxFile, kMenudataFile}) : call({kChdataFile, kChidxFile});
        };
        using Files = std::initializer_list<const char*>;
        ASSERT_TRUE(out([&](Files f) { return saveEditorFiles(dir.str(), main, f); }));
        EXPECT_EQ(filesIn(dir).size(), userLists ? 3u : 2u);

        ChannelImages editor;
        // Loading consumes the files, leaving the folder empty for the return trip.
        ASSERT_TRUE(out([&](Files f) { return loadEditorFiles(dir.str(), editor, f); }));
        EXPECT_TRUE(filesIn(dir).empty());
        EXPECT_EQ(editor.chdata, main.chdata);
        EXPECT_EQ(editor.chidx, main.chidx);
        // menudata is handed out only to the user lists editor, so only then does the editor's
        // copy match.
        EXPECT_EQ(editor.menudata == main.menudata, userLists);

        // The editor changes every image; only what it gives back reaches the main window.
        editor.chdata[100] ^= 0xFF;
        editor.chidx[100] ^= 0xFF;
        editor.menudata[100] ^= 0xFF;
        ASSERT_TRUE(back([&](Files f) { return saveEditorFiles(dir.str(), editor, f); }));
        ChannelImages after = main;
        ASSERT_TRUE(back([&](Files f) { return loadEditorFiles(dir.str(), after, f); }));
        EXPECT_TRUE(filesIn(dir).empty());
        // An image in after comes from the editor only if the editor gave it back: chidx always,
        // chdata only for the satellite list editor, and menudata only for the user lists editor.
        EXPECT_EQ(after.chdata, userLists ? main.chdata : editor.chdata);
        EXPECT_EQ(after.chidx, editor.chidx);
        EXPECT_EQ(after.menudata, userLists ? editor.menudata : main.menudata);
    }
}

} // namespace
} // namespace tt
