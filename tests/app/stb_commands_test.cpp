/*
 * Exercises the receiver commands connectToStb, updateStb and streamChannel against either a
 * simulated receiver serving a sample database or a ScriptedPeer that plays a fixed exchange of
 * commands and replies. A scripted prompter stands in for every dialog. Tests queue the addresses,
 * yes/no answers and PINs it returns, then read back the kinds, texts and question details it was
 * asked to show. After each command the tests check the window's model, the last address kept in
 * the settings store and whether the working folder was left empty. Error paths come from faults
 * that replace the simulator's reply to one named command.
 */
#include "app/stb_commands.h"
#include "base/settings_store.h"
#include "channeldb/channel.h"
#include "channeldb/database_diff.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "link/channel_data_parser.h"
#include "sample_db/sample_database.h"
#include "sim_database.h"
#include "stb_sim.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/link_test_support.h"
#include "support/scripted_peer.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace tt {
namespace {

using Kind = test::ScriptedPrompter::Shown::Kind;
using Texts = std::vector<std::string>;

using test::quickLink;

// A simulated receiver with a sample database on its own loopback address, and the
// window's model working in a fresh folder.
class StbFixture : public ::testing::Test
{
protected:
    // Starts a simulator on the given address serving the fixture's sample database, with optional
    // faults that replace replies to chosen commands.
    void startSim(const std::string& address, std::vector<sim::Fault> faults = {})
    {
        sim::SimOptions options;
        options.address = address;
        options.images = served;
        options.saveToDb = false;
        options.faults = std::move(faults);
        simulator = std::make_unique<sim::StbSim>(options);
        std::string error;
        // ASSERT_TRUE needs a function returning void, which is why this helper returns nothing. A
        // failed start returns from this helper only, not from the calling test.
        ASSERT_TRUE(simulator->start(&error)) << error;
    }

    bool connect(const std::string& address)
    {
        // The address is queued as what the Connect dialog will return. With no address queued the
        // dialog counts as left by Exit, which the second test relies on.
        prompter.addresses.push_back(address);
        return connectToStb(model, prompter, reachability, settings, quickLink());
    }

    std::vector<Kind> kinds() const
    {
        // Collects the dialog kinds in the order they were shown, so a test can compare a whole
        // sequence such as question, then Connect, then message.
        std::vector<Kind> out;
        for (const auto& s : prompter.shown)
            out.push_back(s.kind);
        return out;
    }

    // The simulator serves this, and it is also the expected result of a download, compared with
    // the model's images.
    ChannelImages served = makeSampleDatabase(3);
    test::TempDir folder;
    // The model works in the temporary folder, so tests can check that the folder is empty after a
    // transfer.
    MainWindowModel model{folder.str()};
    test::ScriptedPrompter prompter;
    test::FakeReachability reachability;
    test::FakePlayerLauncher player;
    MemorySettingsStore settings;
    std::unique_ptr<sim::StbSim> simulator;
};

TEST_F(StbFixture, ConnectLoadsTheDatabaseAndShowsTvChannels)
{
    startSim("127.51.1.1");
    // A different last address, to see the dialog pre-filled with it and then replaced by the
    // address that connected.
    settings.write(kLastConnectIp, "10.0.0.9");
    // Set before connecting, so the check below shows that a successful download clears the flag.
    model.setModified(true);
    ASSERT_TRUE(connect("127.51.1.1"));
    EXPECT_EQ(prompter.shown.front().text, "10.0.0.9"); // pre-filled with LastConnectIP
    EXPECT_EQ(prompter.texts(), Texts{});
    EXPECT_EQ(model.images(), served);
    EXPECT_EQ(model.pin(), receiverPin(served.menudata));
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 0);
    // Parsing the channel data the simulator sends gives the expected satellite and CAS lists.
    const auto lists = parseChannelData(sim::channelDataFor(served));
    EXPECT_EQ(model.satList(), lists.satellites);
    EXPECT_EQ(model.casList(), lists.casSystems);
    EXPECT_GT(model.channelRowCount(), 0);
    EXPECT_EQ(model.address(), "127.51.1.1");
    EXPECT_EQ(readLastConnectIp(settings), "127.51.1.1");
    // No received file stays behind in the working folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // The next download offers the remembered address.
    ASSERT_TRUE(connect("127.51.1.1"));
    // The second Connect dialog is pre-filled with the address the first download remembered.
    EXPECT_EQ(prompter.shown.back().text, "127.51.1.1");
}

TEST_F(StbFixture, ConnectExitOrAFailedTransferKeepsTheDatabase)
{
    // A size reply of "0" for the channel file makes the download stop with the "do not exist"
    // message.
    startSim("127.51.2.1", {sim::Fault::replaceReply("SIG_INFO_CHDATA", "0")});
    model.showMode(kModeTv);
    model.setModified(true);
    // No address is queued, so the dialog exits. This call shows no message, so the one expected
    // text comes from the failed transfer that follows.
    EXPECT_FALSE(connectToStb(model, prompter, reachability, settings, quickLink()));
    EXPECT_FALSE(connect("127.51.2.1"));
    EXPECT_EQ(prompter.texts(), Texts{"Channel data do not exist!"});
    // Neither the exit nor the failure touches the mode, the flag, the address or the remembered
    // address.
    EXPECT_EQ(model.mode(), kModeTv);
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.address(), "");
    EXPECT_EQ(readLastConnectIp(settings), "");
}

TEST_F(StbFixture, ConnectWithoutTheEndLineTakesTheFilesButStaysWithoutAMode)
{
    // The reply to SIG_CHN_START has text in front of the end marker on its line, so no proper end
    // line arrives.
    startSim("127.51.3.1",
             {sim::Fault::replaceReply("SIG_CHN_START", "SIG_SAT_LIST_START|0\nxSIG_CHN_END")});
    // A different PIN set beforehand shows that the PIN is still taken from the received menu
    // data.
    model.setPin("1111");
    ASSERT_TRUE(connect("127.51.3.1"));
    EXPECT_EQ(prompter.texts(), Texts{"Data error!"});
    // The three files were taken, as the images, PIN and remembered address show. The channel
    // lists stay empty, though, and no mode is shown.
    EXPECT_EQ(model.mode(), kModeNone);
    EXPECT_TRUE(model.categoryRows().empty());
    EXPECT_TRUE(model.satList().empty());
    EXPECT_EQ(model.images(), served);
    EXPECT_EQ(model.pin(), receiverPin(served.menudata));
    EXPECT_EQ(model.address(), "127.51.3.1");
    EXPECT_EQ(readLastConnectIp(settings), "127.51.3.1");
}

TEST_F(StbFixture, ConnectWhoseReceivedFileCannotBeReadBackEmptiesTheWindow)
{
    // The receiver serves everything; between two commands chdata.dat, already received,
    // turns into something that opens but cannot be read.
    using S = test::ScriptedPeer;
    const std::string address = "127.203.20.1";
    const std::filesystem::path working = folder.path();
    // A handshake, then for each of the three files an info command answered with its size and a
    // get command answered with its bytes, in exactly this order.
    std::vector<S::Step> steps{S::expect(test::kHandshakeCommand), S::send("SIG_BACKUP_DATA_OK")};
    const std::pair<const char*, const Image*> files[] = {
        {"CHDATA", &served.chdata}, {"CHINDEX", &served.chidx}, {"MENUDATA", &served.menudata}};
    for (const auto& [name, image] : files) {
        steps.push_back(S::expect(std::string("SIG_INFO_") + name));
        steps.push_back(S::send(std::to_string(image->size())));
        steps.push_back(S::expect(std::string("SIG_GET_") + name));
        steps.push_back(S::send(std::string(image->begin(), image->end())));
    }
    steps.push_back(S::expect("SIG_CHN_START"));
    // The files pass through a hidden folder of their own inside the working folder.
    steps.push_back(S::run([working] {
        for (const auto& e : std::filesystem::directory_iterator(working)) {
            const auto chdata = e.path() / "chdata.dat";
            if (std::filesystem::exists(chdata)) {
                std::filesystem::remove(chdata);
                std::filesystem::create_directory(chdata);
            }
        }
    }));
    steps.push_back(S::send(sim::channelDataFor(served)));
    test::ScriptedPeer peer(address, steps);

    // The window starts with data, a mode and the modified flag set, so the checks show that all
    // three are reset.
    model.images() = served;
    model.showMode(kModeTv);
    model.setModified(true);
    ASSERT_TRUE(connect(address));
    EXPECT_EQ(prompter.texts(), Texts{"File read error!"});
    EXPECT_EQ(model.mode(), kModeNone);
    EXPECT_EQ(model.images(), ChannelImages{});
    EXPECT_EQ(model.channelRowCount(), 0);
    EXPECT_FALSE(model.modified());
    // The transfers were complete: the address is remembered.
    EXPECT_EQ(model.address(), address);
    EXPECT_EQ(readLastConnectIp(settings), address);
    // The hidden transfer folder is removed as well.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(StbFixture, UpdateAsksFirstAndUsesTheRememberedAddress)
{
    startSim("127.51.4.1");
    // With no mode shown, the command returns without any dialog.
    updateStb(model, prompter, reachability, settings, quickLink()); // no mode: nothing
    EXPECT_TRUE(prompter.shown.empty());

    ASSERT_TRUE(connect("127.51.4.1"));
    prompter.shown.clear();
    model.setModified(true);
    // Answering no to the question leaves the flag set and sends nothing.
    prompter.answers = {false};
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(prompter.allTexts(), Texts{"Update STB?"});
    EXPECT_TRUE(model.modified());
    // The question's details hold the changes against the download: none yet, then a
    // renamed channel.
    ASSERT_EQ(prompter.details.size(), 1u);
    EXPECT_EQ(prompter.details[0], "No changes.");
    channelTable(model.images().chdata)[0].setName("Renamed");
    prompter.answers = {false};
    updateStb(model, prompter, reachability, settings, quickLink());
    ASSERT_EQ(prompter.details.size(), 2u);
    // rfind with start position 0 can only match at the beginning, so this checks that the details
    // start with these counts.
    EXPECT_EQ(prompter.details[1].rfind("channels added: 0\nchannels removed: 0\n"
                                        "channels moved: 0\nchannels renamed: 1\n",
                                        0),
              0u)
        << prompter.details[1];
    // The per-channel lines follow the counts after an empty line.
    EXPECT_NE(prompter.details[1].find("\n\n~ Renamed: name \""), std::string::npos);
    // Back to the served data before the real upload.
    model.images() = served;

    prompter.shown.clear();
    prompter.answers = {true};
    updateStb(model, prompter, reachability, settings, quickLink());
    // The question is shown first, then the message after the upload.
    EXPECT_EQ(prompter.allTexts(), (Texts{"Update STB?", "Update STB"}));
    EXPECT_FALSE(model.modified());
    // The receiver now holds what the model holds.
    EXPECT_EQ(simulator->images(), model.images());
}

TEST_F(StbFixture, WhatTheReceiverAcceptedIsTheBaselineOfTheNextQuestion)
{
    startSim("127.128.28.1");
    ASSERT_TRUE(connect("127.128.28.1"));
    const ChannelImages downloaded = model.images();
    channelTable(model.images().chdata)[0].setName("Sent once");
    model.setModified(true);
    prompter.answers = {true};
    updateStb(model, prompter, reachability, settings, quickLink());
    ASSERT_EQ(prompter.texts(), Texts{"Update STB"});
    ASSERT_EQ(simulator->images(), model.images());
    // The first question compares the edit against the downloaded images.
    EXPECT_EQ(prompter.details.back(),
              changesText(downloaded, model.images(), model.nameCharset()));

    // Nothing changed since: no changes. A later edit is the only change shown.
    prompter.answers = {false};
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(prompter.details.back(), "No changes.");
    channelTable(model.images().chdata)[1].setName("Sent later");
    prompter.answers = {false};
    updateStb(model, prompter, reachability, settings, quickLink());
    // After the accepted upload, the baseline is what the simulator holds, so the earlier rename
    // drops out of the details.
    EXPECT_EQ(prompter.details.back(),
              changesText(simulator->images(), model.images(), model.nameCharset()));
    EXPECT_EQ(prompter.details.back().find("Sent once"), std::string::npos);
    EXPECT_NE(prompter.details.back().find("renamed: 1\n"), std::string::npos);
}

TEST_F(StbFixture, AFailedUpdateKeepsTheBaseline)
{
    // The receiver refuses the final update step.
    startSim("127.128.28.2", {sim::Fault::replaceReply("SIG_UPDATE_CHANNEL", "NO")});
    model.images() = served;
    // The baseline, mode and address are set by hand in place of a download.
    model.setBaseline(served);
    model.showMode(kModeTv);
    model.setAddress("127.128.28.2");
    channelTable(model.images().chdata)[0].setName("Not taken");
    // The first call answers yes, sends and fails. The second call answers no, so it only asks,
    // which is enough to read its details.
    prompter.answers = {true, false};
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(prompter.texts(), Texts{"Update error!"});
    updateStb(model, prompter, reachability, settings, quickLink());
    ASSERT_EQ(prompter.details.size(), 2u);
    // The failed update left the baseline unchanged, so the same edit is shown again.
    EXPECT_EQ(prompter.details[1], prompter.details[0]);
    EXPECT_NE(prompter.details[1].find("Not taken"), std::string::npos);
}

TEST_F(StbFixture, ASatelliteAddedWithoutTranspondersIsAChangeInTheQuestion)
{
    model.images() = served;
    model.setBaseline(served);
    model.showMode(kModeTv);
    // The entry at index count lies past the last used one. It is filled in, and then the count is
    // raised by one to add it.
    const auto sats = satelliteTable(model.images().chdata);
    const int added = sats.count();
    sats[added].setId(0x7777);
    // Position 3300 is expected to read as 30.0W in the details below.
    sats[added].setPosition(3300);
    sats[added].setName("Added");
    sats[added].setTransponderCount(0);
    sats.setCount(added + 1);
    prompter.answers = {false};
    // No simulator runs here. The answer no means nothing is sent.
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(prompter.allTexts(), Texts{"Update STB?"});
    ASSERT_EQ(prompter.details.size(), 1u);
    EXPECT_NE(prompter.details[0], "No changes.");
    EXPECT_NE(prompter.details[0].find("\n+ satellite Added (30.0W)\n"), std::string::npos)
        << prompter.details[0];
}

TEST_F(StbFixture, UpdateWithoutAnAddressAsksForOneAndAFailedUpdateKeepsTheFlag)
{
    startSim("127.51.5.1", {sim::Fault::replaceReply("SIG_UPDATE_CHANNEL", "NO")});
    model.images() = served;
    model.showMode(kModeTv);
    model.setModified(true);
    settings.write(kLastConnectIp, "127.51.5.1");
    prompter.answers = {true};
    // The model has no address, so after yes the Connect dialog opens, pre-filled with the last
    // address, and receives this one.
    prompter.addresses = {std::string("127.51.5.1")};
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Question, Kind::Connect, Kind::Message}));
    EXPECT_EQ(prompter.shown[1].text, "127.51.5.1");
    EXPECT_EQ(prompter.texts(), Texts{"Update error!"});
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.address(), "127.51.5.1"); // all three files were accepted

    // Exit in the Connect dialog ends the command.
    model.setAddress("");
    prompter.shown.clear();
    prompter.answers = {true};
    updateStb(model, prompter, reachability, settings, quickLink());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Question, Kind::Connect}));
}

TEST(StbCommands, UpdateRemembersTheAddressOnceTheReceiverTookTheThreeFiles)
{
    struct Case
    {
        const char* name;
        std::vector<sim::Fault> faults;
        Texts texts;
        bool remembered;
    };
    // The address is remembered only once all three files were accepted. A refused update step
    // after that still remembers it; a refused file does not.
    const Case cases[] = {
        {"complete", {}, {"Update STB"}, true},
        {"update step refused",
         {sim::Fault::replaceReply("SIG_UPDATE_CHANNEL", "NO")},
         {"Update error!"},
         true},
        {"second file refused",
         {sim::Fault::replaceReply("SIG_SET_CHINDEX", "NO")},
         {"Send error!"},
         false},
        {"third file's bytes refused",
         {sim::Fault::replaceReply("SIG_SET_MENUDATA", "NO", 2)},
         {"Send error!"},
         false},
    };
    int n = 21;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "127.203." + std::to_string(n++) + ".1";
        sim::SimOptions options;
        options.address = address;
        options.saveToDb = false;
        options.faults = c.faults;
        sim::StbSim simulator(options);
        ASSERT_TRUE(simulator.start());
        test::TempDir folder;
        MainWindowModel model(folder.str());
        model.images() = makeSampleDatabase(4);
        model.showMode(kModeTv);
        MemorySettingsStore settings;
        // This older address must stay whenever the new one is not remembered.
        settings.write(kLastConnectIp, "10.0.0.9");
        test::ScriptedPrompter prompter;
        prompter.answers = {true};
        prompter.addresses = {address};
        test::FakeReachability reachability;
        updateStb(model, prompter, reachability, settings, quickLink());
        EXPECT_EQ(prompter.texts(), c.texts);
        EXPECT_EQ(model.address(), c.remembered ? address : "");
        EXPECT_EQ(readLastConnectIp(settings), c.remembered ? address : "10.0.0.9");
    }
}

TEST_F(StbFixture, StreamingRefusesWhileModifiedAndAsksThePinForLockedChannels)
{
    startSim("127.51.6.1");
    ASSERT_TRUE(connect("127.51.6.1"));
    int locked = -1;
    int unlocked = -1;
    // Keeps the last locked row and the last unlocked row of the list, since the test needs one of
    // each.
    for (int row = 0; row < model.channelRowCount(); ++row) {
        const ConstChannel c(model.channelView()[static_cast<std::size_t>(row)].record.data());
        (c.lock() == 1 ? locked : unlocked) = row;
    }
    ASSERT_GE(locked, 0);
    ASSERT_GE(unlocked, 0);
    prompter.shown.clear();

    // An unlocked channel streams with no dialog, starts the player once and tells the receiver
    // its position.
    EXPECT_TRUE(streamChannel(model, unlocked, prompter, reachability, player, quickLink()));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(player.starts.size(), 1u);
    EXPECT_EQ(simulator->lastStreamPosition(),
              model.channelView()[static_cast<std::size_t>(unlocked)].position);

    // Picks a PIN that differs from the model's, so it is certain to be wrong.
    prompter.pins = {"0000"};
    if (model.pin() == "0000")
        prompter.pins = {"9999"};
    EXPECT_FALSE(streamChannel(model, locked, prompter, reachability, player, quickLink()));
    EXPECT_EQ(prompter.texts(), Texts{"Wrong PIN!"});
    prompter.pins = {model.pin()};
    EXPECT_TRUE(streamChannel(model, locked, prompter, reachability, player, quickLink()));
    EXPECT_EQ(simulator->lastStreamPosition(),
              model.channelView()[static_cast<std::size_t>(locked)].position);

    prompter.shown.clear();
    // With unsent changes, streaming is refused before any PIN is asked.
    model.setModified(true);
    EXPECT_FALSE(streamChannel(model, locked, prompter, reachability, player, quickLink()));
    EXPECT_EQ(prompter.allTexts(), Texts{"Update STB first!"});
}

} // namespace
} // namespace tt
