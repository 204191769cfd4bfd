/*
 * Tests exporting the database to a backup file and importing it back. A round trip restores the
 * same images, rebuilds the satellite list, puts in the fixed conditional-access list and resets
 * the view. Each failing import (a file that is too short, a wrong version, a file cut short
 * between the size check and the read, or a path that cannot be opened) shows one message and
 * leaves the model as it was. ShownDatabase holds the shown state that these cases compare
 * against.
 */
#include "app/backup_commands.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tt {
namespace {

using Texts = std::vector<std::string>;

TEST(BackupCommands, ExportThenImportGivesTheSameImagesMarkedModified)
{
    test::TempDir folder;
    MainWindowModel model(folder.str());
    model.images() = makeSampleDatabase(5);
    // These values differ from what an import produces, so each check after the import shows that
    // it replaced them.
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

    // Clearing the images first makes the equality below prove that the import read the file.
    model.images() = ChannelImages{};
    ASSERT_TRUE(importData(model, path, prompter));
    EXPECT_EQ(model.images(), saved);
    EXPECT_EQ(model.pin(), receiverPin(saved.menudata));
    EXPECT_EQ(model.satList(), rebuildSatList(saved));
    EXPECT_EQ(model.casList(), fixedCasList());
    EXPECT_EQ(model.casList().size(), 30u);
    EXPECT_TRUE(model.modified());
    // An import resets the address, goes to TV mode and focuses the first category and entry.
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
    // Text of the wrong size; the import reports it as a version mismatch.
    std::ofstream(path, std::ios::binary) << "not a backup";
    test::ScriptedPrompter prompter;

    EXPECT_FALSE(importData(model, path, prompter));
    EXPECT_EQ(prompter.texts(), Texts{"Version not matching!"});
    // The path is remembered even though the import failed.
    EXPECT_EQ(model.backupPath(), path);
    EXPECT_EQ(model.images(), before);
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_EQ(model.address(), "127.0.0.1");
    EXPECT_FALSE(model.modified());

    // Exporting into a folder that does not exist fails at the open.
    EXPECT_FALSE(exportData(model, folder.file("missing/dir/x.ech"), prompter));
    EXPECT_EQ(prompter.texts().back(), "File open error!\n\n" + folder.file("missing/dir/x.ech"));
    EXPECT_FALSE(importData(model, folder.file("none.ech"), prompter));
    EXPECT_EQ(prompter.texts().back(), "File open error!\n\n" + folder.file("none.ech"));
    EXPECT_EQ(model.images(), before);
}

// A window showing a database, to see that a refused import leaves all of it as it was.
struct ShownDatabase
{
    explicit ShownDatabase(const std::string& folder) : model(folder)
    {
        model.images() = makeSampleDatabase(7);
        model.showMode(kModeRadio);
        model.setAddress("127.0.0.1");
        before = model.images();
    }
    void expectUnchanged() const
    {
        EXPECT_EQ(model.images(), before);
        EXPECT_EQ(model.mode(), kModeRadio);
        EXPECT_EQ(model.address(), "127.0.0.1");
        EXPECT_FALSE(model.modified());
    }
    MainWindowModel model;
    ChannelImages before;
};

TEST(BackupCommands, ARightSizedFileWithAnotherVersionLeavesTheWindowAsItWas)
{
    test::TempDir folder;
    const auto path = folder.file("other-version.ech");
    ShownDatabase shown(folder.str());
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(exportData(shown.model, path, prompter));
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4); // the version, right after the opening marker
        // Only one byte changes, so the file keeps the right size and only the version check can
        // refuse it.
        file.put(2);
    }
    // Confirms the size, so the refusal below can come only from the version.
    ASSERT_EQ(std::filesystem::file_size(path), 1201184u);
    prompter.shown.clear();
    EXPECT_FALSE(importData(shown.model, path, prompter));
    EXPECT_EQ(prompter.texts(), Texts{"Version not matching!"});
    shown.expectUnchanged();
}

TEST(BackupCommands, AFileThatOpensButCannotBeReadLeavesTheWindowAsItWas)
{
    test::TempDir folder;
    const auto path = folder.file("shrinks.ech");
    ShownDatabase shown(folder.str());
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(exportData(shown.model, path, prompter));
    prompter.shown.clear();

    // The file has the right size when it is checked, and is cut short before it is read:
    // a write lease makes the import's open wait until the holder has cut it and let go.
#ifdef _WIN32
    GTEST_SKIP() << "file leases are Linux's";
#else
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // SIGIO is ignored so that the signal raised when the import's open breaks the lease does not
    // end the test process.
    const auto oldHandler = std::signal(SIGIO, SIG_IGN); // the lease break signal
    // Taking the lease can be refused, for example on a filesystem without leases; the test then
    // restores the handler, closes the file and skips.
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        std::signal(SIGIO, oldHandler);
        ::close(fd);
        GTEST_SKIP() << "file leases are not available here";
    }
    std::thread holder([fd] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits until the lease is no longer reported as a write lease, which happens once the
        // import's open starts breaking it, or until ten seconds pass.
        while (::fcntl(fd, F_GETLEASE) == F_WRLCK && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Cuts the file to 1000 bytes before releasing the lease, which lets the waiting open go
        // on to read the short file.
        EXPECT_EQ(::ftruncate(fd, 1000), 0);
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    });
    EXPECT_FALSE(importData(shown.model, path, prompter));
    // Joined only after the import returns, because the import's open is what ends the holder's
    // wait.
    holder.join();
    ::close(fd);
    std::signal(SIGIO, oldHandler);
    EXPECT_EQ(prompter.texts(), Texts{"File read error!"});
    shown.expectUnchanged();
#endif
}

} // namespace
} // namespace tt
