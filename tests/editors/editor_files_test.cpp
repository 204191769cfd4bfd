#include "channeldb/channel_images.h"
#include "editors/editor_files.h"
#include "support/editor_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tt {
namespace {

using test::TempDir;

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
            chidx.resize(c.chidxSize, 0x11);
            ASSERT_TRUE(writeImage(dir.file(kChidxFile), chidx));
        }
        ChannelImages images;
        const ChannelImages before = images;
        EXPECT_EQ(loadEditorFiles(dir.str(), images, {kChdataFile, kChidxFile}), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(images.chdata, database.chdata);
            EXPECT_EQ(images.chidx, database.chidx);
        } else {
            EXPECT_EQ(images, before) << c.name << ": nothing partly read";
        }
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
    std::filesystem::create_directory(dir.file(kChidxFile) + "/keep");
    EXPECT_FALSE(saveEditorFiles(dir.str(), database, {kChdataFile, kChidxFile}));
    EXPECT_FALSE(std::filesystem::exists(dir.file(kChdataFile)));
}

} // namespace
} // namespace tt
