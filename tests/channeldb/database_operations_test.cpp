/*
 * Tests the channel database editing functions against a small database built in memory: room and
 * uniqueness checks, satellite updates, adding, updating and deleting transponders, and adding,
 * numbering and renaming channels. Each test builds fresh ChannelImages with smallDatabase and
 * calls one operation on its chdata, or on the whole images when user lists must follow the
 * change. It then reads the result back through the satelliteTable, transponderTable and
 * channelTable views. Arguments called positions are table rows, while ids are the identifiers
 * stored inside the rows.
 */
#include "channeldb/channel_operations.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/satellite_operations.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/uniqueness_checks.h"
#include "channeldb/user_list.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// Satellites 1 and 2; satellite 1 has transponders 0 (id 1) and 1 (id 2), satellite 2
// transponder 2 (id 1). Channels as given: {satellite, transponder, id, type, name}.
struct ChannelRow
{
    std::uint16_t sat, tp, id;
    std::uint8_t type;
    const char* name;
};

// Fills chdata with 0xA5 before writing the tables, so any byte an operation leaves alone still
// reads 0xA5 and can be compared with a copy taken before the call. Channels are written in the
// order given, at positions 0, 1, 2 and so on.
ChannelImages smallDatabase(std::initializer_list<ChannelRow> rows)
{
    ChannelImages images;
    std::fill(images.chdata.begin(), images.chdata.end(), 0xA5);
    const auto sats = satelliteTable(images.chdata);
    for (int s = 0; s < 2; ++s) {
        sats[s].setId(static_cast<std::uint16_t>(s + 1));
        sats[s].setName(s == 0 ? "Astra 19.2E" : "Hotbird 13.0E");
        sats[s].setMotorPosition(s == 0 ? 3 : kNoMotorPosition);
        // The counts 2 and 1 match the three transponder rows written below, with the first
        // satellite's rows first.
        sats[s].setTransponderCount(s == 0 ? 2 : 1);
    }
    sats.setCount(2);
    const auto tps = transponderTable(images.chdata);
    // Parallel arrays: row t belongs to satellite id tpSat[t] and has id tpId[t]. Rows 0 and 1 are
    // on satellite 1, and row 2 is on satellite 2, whose only transponder also has id 1.
    const std::uint16_t tpSat[] = {1, 1, 2}, tpId[] = {1, 2, 1};
    for (int t = 0; t < 3; ++t) {
        tps[t].setSatelliteId(tpSat[t]);
        tps[t].setId(tpId[t]);
        // Frequencies come out 11000, 11001 and 11002, and the uniqueness test looks them up by
        // these values.
        tps[t].setFrequency(static_cast<std::uint16_t>(11000 + t));
        tps[t].setSymbolRate(27500);
        tps[t].setPolarisation(0);
    }
    tps.setCount(3);
    const auto chans = channelTable(images.chdata);
    int p = 0;
    for (const auto& row : rows) {
        const auto ch = chans[p++];
        ch.setSatelliteId(row.sat);
        ch.setTransponderId(row.tp);
        ch.setChannelId(row.id);
        ch.setServiceType(row.type);
        ch.setName(row.name);
    }
    // The count is set after the loop, so an empty list leaves zero channels while the channel
    // slots keep their 0xA5 filler.
    chans.setCount(p);
    return images;
}

// Each case writes the global transponder and channel counts and satellite 0's own transponder
// count, then expects a message only at a limit: 3000 transponders overall, 9999 channels, or 255
// transponders on one satellite.
TEST(RoomChecks, LimitsAndComposedMessages)
{
    const struct
    {
        int transponders, channels, satelliteTransponders;
        bool tpRoom, chRoom;
        const char* text;
    } cases[] = {
        {2999, 9998, 254, true, true, ""},
        {3000, 9998, 0, false, true, "Max. no. of transponders reached!\n\nLimit : 3000"},
        {4000, 9998, 0, false, true, "Max. no. of transponders reached!\n\nLimit : 3000"},
        {10, 9999, 0, true, false, "Max. no. of channels in a list reached!\n\nLimit : 9999"},
        {10, 0, 255, false, true, "Max. no. of transponders reached!\n\nLimit : 255"},
    };
    for (const auto& c : cases) {
        auto images = smallDatabase({});
        // Writing the counts as raw 32-bit values skips the table views, so counts far beyond the
        // rows actually present, such as 4000, can be tested.
        bytes::putI32(images.chdata.data() + layout::kTransponderCount, c.transponders);
        bytes::putI32(images.chdata.data() + layout::kChannelCount, c.channels);
        satelliteTable(images.chdata)[0].setTransponderCount(
            static_cast<std::uint8_t>(c.satelliteTransponders));
        const auto tpRoom = checkTransponderRoom(images.chdata, 0);
        const auto chRoom = checkChannelRoom(images.chdata);
        // A check returns an empty result when there is room, so !tpRoom is true exactly when the
        // case expects room.
        EXPECT_EQ(!tpRoom, c.tpRoom) << c.transponders;
        EXPECT_EQ(!chRoom, c.chRoom) << c.channels;
        // No case reaches both limits, so shown is a single message or empty; the transponder
        // message is read first.
        const auto shown = tpRoom ? tpRoom->text : chRoom ? chRoom->text : "";
        EXPECT_EQ(shown, c.text);
    }
}

TEST(Uniqueness, ExactNamesOverTheWholeTable)
{
    // The name and motor checks take, as their last argument, the id of the record being edited,
    // so that record does not clash with itself. A hit returns the table position of the clashing
    // row, and a channel's leading selector byte is not part of the compared name.
    const auto images = smallDatabase(
        {{1, 1, 2001, 0, "\x05News"}, {2, 1, 2002, 0, "Sport"}, {1, 2, 2003, 1, "Radio X"}});
    const auto& chdata = images.chdata;
    EXPECT_EQ(channelNameTaken(chdata, "News", 0), 0);     // display name, selector dropped
    EXPECT_EQ(channelNameTaken(chdata, "Sport", 2001), 1); // another satellite
    EXPECT_EQ(channelNameTaken(chdata, "Sport", 2002), std::nullopt); // itself
    EXPECT_EQ(channelNameTaken(chdata, "sport", 0), std::nullopt);    // case counts
    EXPECT_EQ(channelNameTaken(chdata, "Radio X", 0), 2);

    EXPECT_EQ(satelliteNameTaken(chdata, "Hotbird 13.0E", 1), 1);
    EXPECT_EQ(satelliteNameTaken(chdata, "Hotbird 13.0E", 2), std::nullopt);
    // Satellite 1 at position 0 has motor position 3, while satellite 2 has kNoMotorPosition, so
    // only one row can clash.
    EXPECT_EQ(motorPositionTaken(chdata, 3, 2), 0);
    EXPECT_EQ(motorPositionTaken(chdata, 3, 1), std::nullopt);

    // Rows among the satellite's transponders; FEC and pilot do not count.
    EXPECT_EQ(transponderTaken(chdata, 1, 11001, 27500, 0), 1);
    // The first argument is the satellite id, followed by frequency, symbol rate and polarisation.
    // Adding 1, the clashing row's own position, makes the lookup report nothing.
    EXPECT_EQ(transponderTaken(chdata, 1, 11001, 27500, 0, 1), std::nullopt);
    EXPECT_EQ(transponderTaken(chdata, 1, 11001, 27500, 1), std::nullopt);
    // Satellite id 2 has only row 2, at 11002, so 11001 is not found there.
    EXPECT_EQ(transponderTaken(chdata, 2, 11001, 27500, 0), std::nullopt);
}

TEST(SatelliteOperations, UpdateKeepsIdentifierAndTransponderCount)
{
    auto images = smallDatabase({});
    // The update takes a full set of values but leaves the stored id and transponder count alone:
    // the satellite at position 1 keeps id 2 and its one transponder.
    const SatelliteValues v{"Thor 0.8W", 3592, 1, 5150, 5150, 0, 4, 16, 3, 47};
    ASSERT_TRUE(updateSatellite(images.chdata, 1, v));
    const auto sat = satelliteTable(images.chdata)[1];
    EXPECT_EQ(sat.name(), "Thor 0.8W");
    EXPECT_EQ(sat.position(), 3592);
    EXPECT_EQ(sat.lof2(), 5150);
    EXPECT_EQ(sat.diseqc11(), 16);
    EXPECT_EQ(sat.motorPosition(), 47);
    EXPECT_EQ(sat.id(), 2);
    EXPECT_EQ(sat.transponderCount(), 1);
    // Position 2 equals the satellite count, so the update is refused.
    EXPECT_FALSE(updateSatellite(images.chdata, 2, v));
}

TEST(TransponderOperations, AddWritesOnlyItsFields)
{
    auto images = smallDatabase({});
    const auto before = images.chdata;
    // The first argument is the satellite's table position. Position 1 is satellite id 2, so the
    // row is appended at position 3 with satelliteId 2 and no id yet, and that satellite's count
    // grows from 1 to 2.
    const auto p = addTransponder(images.chdata, 1, {12000, 30000, 7, 1, 2});
    ASSERT_EQ(p, 3);
    const auto tps = transponderTable(images.chdata);
    EXPECT_EQ(tps.count(), 4);
    EXPECT_EQ(tps[3].id(), kUnnumberedTransponder);
    EXPECT_EQ(tps[3].satelliteId(), 2);
    EXPECT_EQ(tps[3].fec(), 7);
    EXPECT_EQ(satelliteTable(images.chdata)[1].transponderCount(), 2);
    // Byte offset of row 3. Bytes 4 to 27 and byte 35 of it are not written by addTransponder, so
    // they still hold the filler copied into before.
    const std::size_t slot = layout::kTransponderRecords + 3 * layout::tp::kSize;
    for (std::size_t i = 4; i < 28; ++i)
        EXPECT_EQ(images.chdata[slot + i], before[slot + i]) << "opaque byte " << i;
    EXPECT_EQ(images.chdata[slot + 35], before[slot + 35]);

    // Changing frequency and the other values does not assign the transponder an id.
    ASSERT_TRUE(updateTransponder(images.chdata, 3, {12100, 27500, 2, 0, 0}));
    EXPECT_EQ(tps[3].frequency(), 12100);
    EXPECT_EQ(tps[3].id(), kUnnumberedTransponder);
}

TEST(TransponderOperations, DeleteMovesLaterRecordsAndDeletesChannels)
{
    auto images = smallDatabase({{1, 1, 2001, 0, "A"}, {1, 2, 2002, 0, "B"}, {2, 1, 2003, 0, "C"}});
    // User list 4's TV part refers to channels by table position, here C, B, A.
    userList(images.chidx, 4).tv().assign({2, 1, 0});
    // Transponder 1 (satellite 1, id 2) carries channel B.
    EXPECT_EQ(deleteTransponder(images, 0, 1), 1);
    const auto tps = transponderTable(images.chdata);
    EXPECT_EQ(tps.count(), 2);
    // The old row 2 moved down to row 1 to close the gap.
    EXPECT_EQ(tps[1].satelliteId(), 2);
    EXPECT_EQ(tps[2].satelliteId(), 2) << "the slot after the last keeps its old bytes";
    EXPECT_EQ(satelliteTable(images.chdata)[0].transponderCount(), 1);
    EXPECT_EQ(channelTable(images.chdata).count(), 2);
    // B's entry is gone, and C's entry changes from 2 to 1 because C itself moved down one
    // position; A stays 0.
    EXPECT_EQ(userList(images.chidx, 4).tv().positions(), (std::vector<std::int32_t>{1, 0}));

    // A transponder without channels deletes none; invalid positions delete nothing.
    addTransponder(images.chdata, 0, {12000, 27500, 1, 0, 0});
    // The new transponder went to row 2 and carries no channel, so deleting it returns 0 and the
    // count drops back to 2.
    EXPECT_EQ(deleteTransponder(images, 0, 2), 0);
    EXPECT_EQ(tps.count(), 2);
    // Row 2 no longer exists, so the same call now returns nullopt. Satellite position 9 does too,
    // and neither call changes the count.
    EXPECT_EQ(deleteTransponder(images, 0, 2), std::nullopt);
    EXPECT_EQ(deleteTransponder(images, 9, 0), std::nullopt);
    EXPECT_EQ(tps.count(), 2);
}

TEST(ChannelOperations, TransponderNumberingFromF000)
{
    const struct
    {
        std::uint16_t otherOnSameSatellite, otherOnOtherSatellite, expected;
    } cases[] = {{1, 1, 61440}, {61440, 1, 61441}, {1, 61440, 61440}};
    for (const auto& c : cases) {
        auto images = smallDatabase({});
        const auto tps = transponderTable(images.chdata);
        tps[1].setId(c.otherOnSameSatellite);
        tps[2].setId(c.otherOnOtherSatellite);
        const auto p = addTransponder(images.chdata, 0, {12000, 27500, 1, 0, 0});
        // addChannel takes the transponder's table position, numbers the transponder, and writes
        // that id into the new channel, which lands at position 0 of the empty table.
        ASSERT_TRUE(addChannel(images.chdata, *p, {"New", 1, 2, 3, 4, 5, 0, 0}));
        EXPECT_EQ(tps[*p].id(), c.expected);
        EXPECT_EQ(channelTable(images.chdata)[0].transponderId(), c.expected);
    }
}

TEST(ChannelOperations, NewChannelIdentifiers)
{
    const struct
    {
        std::vector<std::uint16_t> ids;
        std::uint16_t expected;
    } cases[] = {{{}, 2001}, {{1500, 3}, 2001}, {{3000, 2500}, 3001}, {{2001, 65535, 2002}, 2003}};
    for (const auto& c : cases) {
        auto images = smallDatabase({});
        const auto chans = channelTable(images.chdata);
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            chans[static_cast<int>(i)].setChannelId(c.ids[i]);
        chans.setCount(static_cast<int>(c.ids.size()));
        EXPECT_EQ(nextChannelId(images.chdata), c.expected);
    }
}

TEST(ChannelOperations, AddCopiesSelectorOfChannelZeroAndWritesNewChannelFields)
{
    // A 23-byte name is kept whole when there is no selector; with one, the selector takes a byte
    // and the name loses its last character.
    const std::string name23(23, 'n');
    const struct
    {
        const char* first; // name of channel 0, or nullptr for an empty table
        std::string typed;
        std::string stored;
    } cases[] = {{nullptr, name23, name23},
                 {"Plain", name23, name23},
                 {"\x05News", "Info", "\x05Info"},
                 {"\x05News", name23, "\x05" + std::string(22, 'n')},
                 {"", "Info", "Info"}};
    for (const auto& c : cases) {
        // Case "" gives channel 0 an empty name, so there is no selector to copy and "Info" is
        // stored as typed.
        auto images = c.first ? smallDatabase({{1, 1, 2001, 0, c.first}}) : smallDatabase({});
        // The seventh value is the service type, here 1, and the eighth is the lock, as the update
        // test below confirms.
        const auto p = addChannel(images.chdata, 0, {c.typed, 10, 11, 12, 13, 14, 1, 1});
        ASSERT_TRUE(p);
        const auto ch = channelTable(images.chdata)[*p];
        EXPECT_EQ(ch.name(), c.stored);
        // With service type 1 the video PID is stored as 0xFFFF, whatever value was passed.
        EXPECT_EQ(ch.videoPid(), 0xFFFF) << "radio";
        EXPECT_EQ(ch.audioPid(), 13);
        EXPECT_EQ(ch.lock(), 1);
        EXPECT_EQ(ch.casMask(), 0u);
        EXPECT_EQ(ch.satelliteId(), 1);
        EXPECT_EQ(ch.transponderId(), 1);
        // Bytes 14 to 19, 25 to 31 and 34 to 37 replace the 0xA5 filler with the same fixed values
        // for each new channel.
        const std::uint8_t expected[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(ch.data()[14 + i], expected[i]);
        const std::uint8_t tail[] = {0, 1 /* lock */, 0, 0, 1, 0, 0};
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(ch.data()[25 + i], tail[i]) << i;
        for (std::size_t i = 34; i < 38; ++i)
            EXPECT_EQ(ch.data()[i], 0);
    }
}

TEST(ChannelOperations, StoredNamesAreCutBetweenWholeCharacters)
{
    // Each "\xD0\x96" is one two-byte character, so zh11 is 22 bytes long.
    std::string zh11; // eleven two-byte characters of UTF-8
    for (int i = 0; i < 11; ++i)
        zh11 += "\xD0\x96";
    // The stored name holds at most 23 bytes including any selector. The cut must not split a
    // character of the set chosen by the selector, or by the default when the selector is 0.
    const struct
    {
        std::uint8_t selector;
        std::string name;
        NameCharset defaultSet;
        std::string stored;
    } cases[] = {
        {0x15, "a" + zh11, NameCharset::Iso8859_1,
         "\x15"
         "a" +
             zh11.substr(0, 20)},
        {0, zh11 + "\xD0\x96", NameCharset::Utf8, zh11},
        {0, zh11 + "\xD0\x96", NameCharset::Iso8859_1, zh11 + "\xD0"},
        {0x13, std::string(22, '\xD6') + "\xD0", NameCharset::Iso8859_1,
         "\x13" + std::string(22, '\xD6')},
        {0x13, "a" + std::string(22, '\xD6'), NameCharset::Iso8859_1,
         "\x13"
         "a" +
             std::string(20, '\xD6')},
    };
    // Traces: with 0x15, "a" plus ten characters is 21 of the 22 bytes left after the selector,
    // and an eleventh would need 23. Under the UTF-8 default, twelve characters would need 24, so
    // eleven remain. The ISO 8859-1 default cuts at byte 23, leaving a lone 0xD0. With 0x13, each
    // 0xD6 starts a two-byte character while 'a' is one byte, so 22 bytes of 0xD6 fill the space
    // exactly, and "a" plus 20 is 21 bytes.
    for (const auto& c : cases)
        EXPECT_EQ(storedChannelName(c.selector, c.name, c.defaultSet), c.stored);
}

TEST(ChannelOperations, UpdateKeepsSelectorAndPosition)
{
    // Position 0 starts with selector 0x07; position 1 has no selector.
    auto images = smallDatabase({{1, 1, 2001, 0, "\x07Old"}, {1, 1, 2002, 0, "Other"}});
    // A 23-character name on a channel with a selector loses its last character to the kept
    // selector, as with adding.
    ASSERT_TRUE(updateChannel(images.chdata, 0, {std::string(23, 'x'), 1, 2, 3, 4, 5, 2, 0}));
    ASSERT_TRUE(updateChannel(images.chdata, 1, {"Renamed", 1, 2, 3, 4, 5, 0, 1}));
    const auto chans = channelTable(images.chdata);
    // The service type was replaced, but the channel id 2001 and the row position were kept.
    EXPECT_EQ(chans[0].name(), "\x07" + std::string(22, 'x'));
    EXPECT_EQ(chans[0].serviceType(), 2);
    EXPECT_EQ(chans[0].channelId(), 2001);
    EXPECT_EQ(chans[1].name(), "Renamed");
    EXPECT_EQ(chans[1].lock(), 1);
    // Position 2 equals the channel count, so even empty values are refused.
    EXPECT_FALSE(updateChannel(images.chdata, 2, {}));
}

} // namespace
} // namespace tt
