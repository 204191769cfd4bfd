#include "channeldb/menu_data.h"
#include "sample_db/sample_database.h"
#include "editors/editor_files.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Names = std::vector<std::string>;

Names filesIn(const TempDir& dir)
{
    Names names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
        ASSERT_TRUE(out([&](Files f) { return loadEditorFiles(dir.str(), editor, f); }));
        EXPECT_TRUE(filesIn(dir).empty());
        EXPECT_EQ(editor.chdata, main.chdata);
        EXPECT_EQ(editor.chidx, main.chidx);
        EXPECT_EQ(editor.menudata == main.menudata, userLists);

        // The editor changes every image; only what it gives back reaches the main window.
        editor.chdata[100] ^= 0xFF;
        editor.chidx[100] ^= 0xFF;
        editor.menudata[100] ^= 0xFF;
        ASSERT_TRUE(back([&](Files f) { return saveEditorFiles(dir.str(), editor, f); }));
        ChannelImages after = main;
        ASSERT_TRUE(back([&](Files f) { return loadEditorFiles(dir.str(), after, f); }));
        EXPECT_TRUE(filesIn(dir).empty());
        EXPECT_EQ(after.chdata, userLists ? main.chdata : editor.chdata);
        EXPECT_EQ(after.chidx, editor.chidx);
        EXPECT_EQ(after.menudata, userLists ? editor.menudata : main.menudata);
    }
}

TEST(EditorFiles, AFailedWriteLeavesNoFile)
{
    const ChannelImages images = makeSampleDatabase(3);
    TempDir dir;
    EXPECT_FALSE(saveEditorFiles(dir.file("missing"), images, {kChdataFile, kChidxFile}));

    // The second file cannot be created (a folder of that name): the first goes again.
    fs::create_directories(dir.file("chidx.dat/keep"));
    EXPECT_FALSE(saveEditorFiles(dir.str(), images, {kChdataFile, kChidxFile, kMenudataFile}));
    EXPECT_EQ(filesIn(dir), Names{"chidx.dat"});
}

TEST(EditorFiles, AFailedReadChangesNoImageAndLeavesNoFile)
{
    // One file of the user lists editor's give-back spoilt: missing, a byte short, a byte long.
    struct Case
    {
        const char* name;
        long sizeChange;
        bool present;
    } cases[] = {{kChidxFile, 0, false},    {kMenudataFile, 0, false}, {kChidxFile, -1, true},
                 {kMenudataFile, -1, true}, {kMenudataFile, 1, true},  {kChidxFile, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.sizeChange));
        TempDir dir;
        ChannelImages editor = makeSampleDatabase(5);
        setUserListName(editor.menudata, 1, "Changed");
        editor.chidx[40] ^= 0xFF;
        ASSERT_TRUE(saveEditorFiles(dir.str(), editor, {kChidxFile, kMenudataFile}));
        const std::string path = dir.file(c.name);
        if (c.present) {
            const auto size = static_cast<long>(fs::file_size(path)) + c.sizeChange;
            std::ofstream(path, std::ios::binary)
                << std::string(static_cast<std::size_t>(size), 'Z');
        } else {
            fs::remove(path);
        }

        const ChannelImages before = makeSampleDatabase(9);
        ChannelImages main = before;
        EXPECT_FALSE(loadEditorFiles(dir.str(), main, {kChidxFile, kMenudataFile}));
        EXPECT_EQ(main, before);
        EXPECT_TRUE(filesIn(dir).empty());
    }
}

} // namespace
} // namespace tt
