/*
 * Runs the stbctl program against a simulated receiver that holds the sample disk. It checks the
 * disk commands (listing, copying both ways, deleting, renaming, making folders and playing) by
 * exit code, by stdout and stderr, by the files left on both sides, and by the protocol commands
 * the simulator logged. DiskSim gives each test its own loopback address, and its run waits for
 * the simulator to go idle before returning, so the log read through newCommands is complete.
 * Faults given at construction make the simulator cut, stall or slow chosen replies. Exit code 0
 * is success, 1 a failure reported on stderr and 2 a usage error.
 */
#include "base/working_folder.h"
#include "support/child_process.h"
#include "support/sample_disk_receiver.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace tt {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::runProgram;

// A simulated receiver with the sample disk on its own address, driven through stbctl.
struct DiskSim : test::SampleDiskReceiver
{
    // n is the last address octet; each test passes a different one so simulators running side by
    // side do not collide, and the faults are handed to the simulator.
    explicit DiskSim(int n, std::vector<sim::Fault> faults = {})
        : SampleDiskReceiver("127.206.200." + std::to_string(n), std::move(faults))
    {
    }

    // Splices the receiver's address in after the subcommand, so {"ls", "/dev/sda1"} runs as
    // {"ls", <address>, "/dev/sda1"}; args must hold at least the subcommand, since the insert is
    // at begin() + 1.
    test::ProgramRun run(std::vector<std::string> args)
    {
        args.insert(args.begin() + 1, options.address);
        auto run = runProgram(test::stbctlPath(), args);
        // The program has ended; its last commands may still be on their way in.
        EXPECT_TRUE(simulator->waitUntilIdle(std::chrono::seconds(10)));
        return run;
    }
};

// disks prints one tab-separated line per partition: name, size in bytes, device path; ls mounts
// the partition, asks df, reads the folder and unmounts.
TEST(StbctlDisk, DisksLsAndDfPrintTheirLinesAndUnmount)
{
    DiskSim sim(1);
    const auto disks = sim.run({"disks"});
    EXPECT_EQ(disks.exitCode, 0) << disks.err;
    EXPECT_EQ(disks.out, "Disk 1-1\t4294967296\t/dev/sda1\n"
                         "Disk 1-2\t12884901888\t/dev/sda2\n"
                         "Disk 2\t2147483648\t/dev/sdb\n");
    // newCommands yields only what was logged since its previous call, which is why the ls check
    // below sees just the ls commands.
    EXPECT_EQ(sim.newCommands(), std::vector<std::string>{"SIG_GET_DISK_INFO"});

    const auto ls = sim.run({"ls", "/dev/sda1", "Movies"});
    EXPECT_EQ(ls.exitCode, 0) << ls.err;
    // Each ls line is a type marker (d for a folder, - for a file), the size and the name,
    // separated by tabs.
    EXPECT_EQ(ls.out, "d\t4096\tSeries\n-\t1048593\tMy Movie.ts\n-\t300000\ttrailer.ts\n");
    // A relative path such as Movies is resolved under /mnt/link_to_pc, the receiver-side mount
    // point.
    EXPECT_EQ(sim.newCommands(), (std::vector<std::string>{
                                     "SIG_MOUNT_START|/dev/sda1",
                                     "SIG_COMMAND_START|df /dev/sda1",
                                     "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc/Movies",
                                     "SIG_MOUNT_END",
                                 }));

    const auto df = sim.run({"df", "/dev/sda1"});
    EXPECT_EQ(df.exitCode, 0) << df.err;
    // Only the sign of the printed free space is checked, so the exact figure does not matter.
    EXPECT_GT(std::stoll(df.out), 0);

    // A missing folder fails after mounting with the info error, while an unknown device already
    // fails at the connect step.
    const auto missing = sim.run({"ls", "/dev/sda1", "NoSuchFolder"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "USB memory info error!\n");
    const auto badMount = sim.run({"ls", "/dev/sdz9"});
    EXPECT_EQ(badMount.exitCode, 1);
    EXPECT_EQ(badMount.err, "USB memory connect error!\n");
    // The log since df ends with SIG_MOUNT_END, so the failing ls runs still unmount.
    EXPECT_EQ(sim.newCommands().back(), "SIG_MOUNT_END");
}

TEST(StbctlDisk, GetAndPutWithEachOverwriteChoice)
{
    DiskSim sim(2);
    const auto pc = sim.pc.path();
    // Sources are relative to the partition root with or without a leading '/', and a folder
    // arrives with its whole subtree.
    const auto get = sim.run({"get", "/dev/sda1", "Movies", "/readme.txt", pc.string()});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(readFile(pc / "Movies/Series/episode 02.ts"),
              readFile(sim.disk.path() / "sda1/Movies/Series/episode 02.ts"));
    EXPECT_EQ(readFile(pc / "readme.txt"), readFile(sim.disk.path() / "sda1/readme.txt"));

    struct Case
    {
        std::vector<std::string> option;
        int exitCode;
        bool replaced;
    };
    // With no option an existing target is an error (exit 1) and stays as it was; --skip keeps it
    // and succeeds; --overwrite replaces it.
    const Case cases[] = {{{}, 1, false}, {{"--skip"}, 0, false}, {{"--overwrite"}, 0, true}};
    for (const auto& c : cases) {
        // Resetting the PC copy to "mine" each time makes a replacement show up as any other
        // content.
        std::ofstream(pc / "readme.txt") << "mine";
        auto args = std::vector<std::string>{"get", "/dev/sda1"};
        args.insert(args.end(), c.option.begin(), c.option.end());
        args.insert(args.end(), {"readme.txt", pc.string()});
        const auto run = sim.run(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(readFile(pc / "readme.txt") != "mine", c.replaced);

        std::ofstream(pc / "readme.txt") << "pc text";
        // Seeding the receiver's copy makes every put meet an existing file, since the get above
        // only touched the PC side.
        std::ofstream(sim.disk.path() / "sda1/Photos/readme.txt") << "receiver text";
        args = {"put", "/dev/sda1"};
        args.insert(args.end(), c.option.begin(), c.option.end());
        args.insert(args.end(), {(pc / "readme.txt").string(), "/Photos"});
        const auto put = sim.run(args);
        EXPECT_EQ(put.exitCode, c.exitCode) << put.err;
        EXPECT_EQ(readFile(sim.disk.path() / "sda1/Photos/readme.txt"),
                  c.replaced ? "pc text" : "receiver text");
    }

    // A PC folder is copied under the destination with its own name, so Movies lands at
    // Music/Movies.
    const auto tree = sim.run({"put", "/dev/sda1", (pc / "Movies").string(), "Music"});
    EXPECT_EQ(tree.exitCode, 0) << tree.err;
    EXPECT_EQ(readFile(sim.disk.path() / "sda1/Music/Movies/Series/episode 01.ts"),
              readFile(pc / "Movies/Series/episode 01.ts"));
    const auto absent = sim.run({"get", "/dev/sda1", "nothing.ts", pc.string()});
    EXPECT_EQ(absent.exitCode, 1);
    // Failure messages are the message, a blank line, then the name it concerns.
    EXPECT_EQ(absent.err, "File not exist!\n\nnothing.ts\n");
}

TEST(StbctlDisk, GetCutOrStalledLeavesNoPartAndKeepsTheOldFile)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        const char* message;
    };
    // The stalled case waits out stbctl's receive limit (10 s).
    const Case cases[] = {
        {"cut", sim::Fault::cutReply("SIG_GET_FILE_START", 100000), "Server disconnected!"},
        {"stalled", sim::Fault::stallReply("SIG_GET_FILE_START", 100000), "Recv error!"},
    };
    // Each case gets a fresh simulator and address, starting at .10 to stay clear of the other
    // tests.
    int n = 10;
    for (const auto& c : cases) {
        DiskSim sim(n++, {c.fault});
        const auto pc = sim.pc.path();
        std::ofstream(pc / "trailer.ts") << "mine";
        const auto run =
            sim.run({"get", "/dev/sda1", "--overwrite", "Movies/trailer.ts", pc.string()});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        // The target is named as stbctl joins it: the folder given, the system's separator,
        // the name.
        EXPECT_EQ(run.err,
                  std::string(c.message) + "\n\n" + joinPath(pc.string(), "trailer.ts") + "\n")
            << c.name;
        // Even with --overwrite, a broken download must leave no .part file beside the target and
        // the old content intact.
        EXPECT_FALSE(fs::exists(pc / "trailer.ts.part")) << c.name;
        EXPECT_EQ(readFile(pc / "trailer.ts"), "mine") << c.name;
        // The partition is unmounted after the failed transfer too.
        EXPECT_EQ(sim.newCommands().back(), "SIG_MOUNT_END") << c.name;
    }
}

// The oversized file is refused with Disk full before any of its data is sent, and the small file
// in the same put still arrives, though the run exits with 1.
TEST(StbctlDisk, PutOfMoreThanTheFreeSpaceIsDiskFullAndSendsNothing)
{
    DiskSim sim(20);
    const auto pc = sim.pc.path();
    // Larger than the whole 4 GiB partition; sparse, and never read.
    std::ofstream(pc / "huge.ts") << "";
    // 5 << 30 bytes is 5 GiB, which stbctl reports as "5.0 GB needed".
    fs::resize_file(pc / "huge.ts", std::uintmax_t{5} << 30);
    std::ofstream(pc / "small.ts") << "small";
    const auto run =
        sim.run({"put", "/dev/sda1", (pc / "huge.ts").string(), (pc / "small.ts").string(), "/"});
    EXPECT_EQ(run.exitCode, 1);
    // rfind(prefix, 0) == 0 checks that err starts with the prefix; the free figure after it is
    // not fixed.
    EXPECT_EQ(run.err.rfind("Disk full!\n\n5.0 GB needed, ", 0), 0u) << run.err;
    EXPECT_TRUE(run.err.ends_with(" free\n")) << run.err;
    EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/huge.ts.part"));
    EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/huge.ts"));
    EXPECT_EQ(readFile(sim.disk.path() / "sda1/small.ts"), "small");
}

// A slow receiver must be waited for until its final reply, and the put succeeds; if that final
// reply never comes, the put fails with Recv error and neither the .part nor the file remains.
TEST(StbctlDisk, PutToASlowReceiverWaitsForItsFinalReplyAndAStalledOneLeavesNoPart)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"slow", sim::Fault::slow("SIG_SET_FILE_START", 96), 0, ""},
        {"final reply stalled", sim::Fault::stallReply("SIG_SET_FILE_START", 0, 2), 1,
         "Recv error!\n"},
    };
    int n = 21;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiskSim sim(n++, {c.fault});
        const auto pc = sim.pc.path();
        // 768 << 10 is 786432 bytes of 'u'.
        const std::string bytes(std::size_t{768} << 10, 'u');
        std::ofstream(pc / "clip.ts", std::ios::binary) << bytes;
        const auto run = sim.run({"put", "/dev/sda1", (pc / "clip.ts").string(), "/"});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/clip.ts.part"));
        // The file is present on the receiver exactly when the put succeeded.
        EXPECT_EQ(fs::exists(sim.disk.path() / "sda1/clip.ts"), c.exitCode == 0);
    }
}

// rm takes several paths, deletes folders recursively through a quoted rm -rf on the receiver, and
// exits 1 when a path no longer exists.
TEST(StbctlDisk, RmDeletesWhatExists)
{
    DiskSim sim(3);
    const auto rm = sim.run({"rm", "/dev/sda1", "Photos", "Movies/trailer.ts"});
    EXPECT_EQ(rm.exitCode, 0) << rm.err;
    EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/Photos"));
    EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/Movies/trailer.ts"));
    const auto commands = sim.newCommands();
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "SIG_COMMAND_START|rm -rf \"/mnt/link_to_pc/Movies/trailer.ts\""),
              commands.end());
    EXPECT_EQ(commands.back(), "SIG_MOUNT_END");
    // Photos was deleted above, so a second rm of it fails.
    EXPECT_EQ(sim.run({"rm", "/dev/sda1", "Photos"}).exitCode, 1);
    EXPECT_EQ(sim.run({"rm", "/dev/sda1"}).exitCode, 2) << "a usage error";
}

TEST(StbctlDisk, MvAndMkdirSendTheirCommandsAndCheckTheName)
{
    DiskSim sim(4);
    // mv renames within the source's folder: the last argument is a new name, not a path.
    auto run = sim.run({"mv", "/dev/sda1", "Movies/trailer.ts", "Trailer 2.ts"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(sim.disk.path() / "sda1/Movies/Trailer 2.ts"));
    EXPECT_FALSE(fs::exists(sim.disk.path() / "sda1/Movies/trailer.ts"));
    run = sim.run({"mkdir", "/dev/sda1", "Movies/New folder"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_directory(sim.disk.path() / "sda1/Movies/New folder"));
    const auto commands = sim.newCommands();
    // Both paths are in double quotes in the shell command, so names with spaces pass as one
    // argument.
    for (const char* expected : {"SIG_COMMAND_START|mv \"/mnt/link_to_pc/Movies/trailer.ts\" "
                                 "\"/mnt/link_to_pc/Movies/Trailer 2.ts\"",
                                 "SIG_COMMAND_START|mkdir \"/mnt/link_to_pc/Movies/New folder\""})
        EXPECT_NE(std::find(commands.begin(), commands.end(), expected), commands.end())
            << expected;
    EXPECT_EQ(commands.back(), "SIG_MOUNT_END");

    // A name that exists, an empty one, one the receiver's shell could misread: refused,
    // nothing sent for it.
    run = sim.run({"mv", "/dev/sda1", "Movies/Trailer 2.ts", "New folder"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Name already exists!\n");
    // A name made of a single space is refused as empty.
    run = sim.run({"mkdir", "/dev/sda1", "Movies/ "});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Insert new name.\n");
    run = sim.run({"mv", "/dev/sda1", "Movies/Trailer 2.ts", "a$b"});
    EXPECT_EQ(run.exitCode, 1);
    // The refused name is echoed, then the characters that cannot be sent.
    EXPECT_EQ(run.err, "Name not supported!\n\na$b\n\nCharacters that cannot be sent: $\n");
    // No mv command for any refused name reached the receiver.
    for (const auto& command : sim.newCommands())
        EXPECT_EQ(command.find("mv "), std::string::npos) << command;
    // mv with one path and mkdir with none are usage errors.
    EXPECT_EQ(sim.run({"mv", "/dev/sda1", "Movies/x"}).exitCode, 2) << "a usage error";
    EXPECT_EQ(sim.run({"mkdir", "/dev/sda1"}).exitCode, 2) << "a usage error";
}

// Waits until the file holds `size` bytes (a detached player stand-in writes it).
bool fileReaches(const fs::path& file, std::uintmax_t size)
{
    // Polls every 10 ms for up to 20 s; with error_code overloads, a file still missing or being
    // created counts as not ready instead of throwing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::error_code ec;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(file, ec) && fs::file_size(file, ec) == size)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(StbctlDisk, PlayFeedsThePlayersInputAsTheFileArrives)
{
#ifdef _WIN32
    GTEST_SKIP() << "the player stand-ins are shell scripts";
#endif
    DiskSim sim(5);
    test::TempDir players;
    // Writes an executable script that runs reader on its stdin and writes the result to its own
    // path plus .out.
    const auto standIn = [&](const std::string& name, const std::string& reader) {
        const std::string path = players.file(name);
        std::ofstream(path) << "#!/bin/sh\n" << reader << " > \"$0.out\"\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    };
    const fs::path source = sim.disk.path() / "sda1/Movies/My Movie.ts";
    const std::string whole = standIn("whole", "cat");
    {
        const test::ScopedEnv player("TORIN_TWIN_PLAYER", whole.c_str());
        const auto run = sim.run({"play", "/dev/sda1", "Movies/My Movie.ts"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    // The player outlives stbctl, so the output is awaited until it reaches the source's full size
    // before comparing.
    ASSERT_TRUE(fileReaches(whole + ".out", fs::file_size(source)));
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both large files.
    EXPECT_TRUE(readFile(whole + ".out") == readFile(source.string()));
    const auto commands = sim.newCommands();
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "SIG_GET_FILE_START|/mnt/link_to_pc/Movies/My Movie.ts"),
              commands.end());

    // A player that stops reading early ends the run quietly.
    const std::string early = standIn("early", "head -c 1000");
    {
        const test::ScopedEnv player("TORIN_TWIN_PLAYER", early.c_str());
        const auto run = sim.run({"play", "/dev/sda1", "Movies/My Movie.ts"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The pipe closing early must not show up as an error on stderr.
        EXPECT_EQ(run.err, "");
    }
    ASSERT_TRUE(fileReaches(early + ".out", 1000));

    // A player that cannot be started: named when the user chose it, else "Install VLC!".
    {
        const test::ScopedEnv player("TORIN_TWIN_PLAYER", "/nonexistent/player");
        const auto run = sim.run({"play", "/dev/sda1", "Movies/My Movie.ts"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Player not started!\n\n/nonexistent/player\n");
    }
    // A player found on PATH that cannot start still gives the install message rather than naming
    // the player.
    test::TempDir broken;
    std::ofstream(broken.file("vlc")) << "#!/nonexistent/interpreter\n";
    fs::permissions(broken.file("vlc"), fs::perms::owner_all);
    {
        // An empty TORIN_TWIN_PLAYER counts as unset, so stbctl looks for the default player on
        // PATH.
        const test::ScopedEnv player("TORIN_TWIN_PLAYER", "");
        const test::ScopedEnv path("PATH", broken.str().c_str());
        const auto run = sim.run({"play", "/dev/sda1", "Movies/My Movie.ts"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Install VLC!\n");
    }

    // No player: "Install VLC!".
    {
        const test::ScopedEnv player("TORIN_TWIN_PLAYER", "");
        const test::ScopedEnv path("PATH", players.str().c_str());
        const auto run = sim.run({"play", "/dev/sda1", "Movies/My Movie.ts"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Install VLC!\n");
    }
    // play without a file path is a usage error.
    EXPECT_EQ(sim.run({"play", "/dev/sda1"}).exitCode, 2) << "a usage error";
}

} // namespace
} // namespace tt
