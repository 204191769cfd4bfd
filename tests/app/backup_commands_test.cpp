#include "app/backup_commands.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tt {
namespace {

using Texts = std::vector<std::string>;

TEST(BackupCommands, ExportThenImportGivesTheSameImagesMarkedModified)
{
    test::TempDir folder;
    MainWindowModel model(folder.str());
    model.images() = makeSampleDatabase(5);
    model.satList() = {{"Receiver's own", 1, 0}};
    model.casList() = {{"Receiver's CA", 0x1}};
    model.setAddress("127.0.0.1");
    model.showMode(kModeRadio);
    const auto path = folder.file("backup.ech");
    test::ScriptedPrompter prompter;

    ASSERT_TRUE(exportData(model, path, prompter));
    EXPECT_EQ(prompter.texts(), Texts{"Data exported!\n\n" + path});
    EXPECT_EQ(model.backupPath(), path);
    const auto saved = model.images();

    model.images() = ChannelImages{};
    ASSERT_TRUE(importData(model, path, prompter));
    EXPECT_EQ(model.images(), saved);
    EXPECT_EQ(model.pin(), receiverPin(saved.menudata));
    EXPECT_EQ(model.satList(), rebuildSatList(saved));
    EXPECT_EQ(model.casList(), fixedCasList());
    EXPECT_EQ(model.casList().size(), 30u);
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.address(), "");
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 0);
    EXPECT_GT(model.channelRowCount(), 0);
}

TEST(BackupCommands, ABadFileLeavesTheWindowAsItWas)
{
    test::TempDir folder;
    MainWindowModel model(folder.str());
    model.images() = makeSampleDatabase(6);
    model.showMode(kModeTv);
    model.setAddress("127.0.0.1");
    const auto before = model.images();
    const auto path = folder.file("short.ech");
    std::ofstream(path, std::ios::binary) << "not a backup";
    test::ScriptedPrompter prompter;

    EXPECT_FALSE(importData(model, path, prompter));
    EXPECT_EQ(prompter.texts(), Texts{"Version not matching!"});
    EXPECT_EQ(model.backupPath(), path);
    EXPECT_EQ(model.images(), before);
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_EQ(model.address(), "127.0.0.1");
    EXPECT_FALSE(model.modified());

    EXPECT_FALSE(exportData(model, folder.file("missing/dir/x.ech"), prompter));
    EXPECT_EQ(prompter.texts().back(), "File open error!");
}

} // namespace
} // namespace tt
