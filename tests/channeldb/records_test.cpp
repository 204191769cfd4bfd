/*
 * Checks the fixed-layout record views over the three receiver images. Setters must write
 * little-endian fields at the file's offsets. Getters must cut names at the field end, and display
 * names must drop a leading selector byte. Stored counts must be clamped to each table's capacity,
 * and the user-list labels, receiver PIN, identifier lookups and size checks must behave as the
 * views promise. Each test builds its own images, so no state passes between tests.
 */
#include "channeldb/database_views.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tt {
namespace {

// Writes a 32-bit value straight into an image, past the table setters, so the count getters can
// be fed values no setter would store, such as negatives or INT32_MAX.
void putRaw(Image& image, std::size_t offset, std::int32_t value)
{
    bytes::putI32(image.data() + offset, value);
}

TEST(Records, FieldsSitAtTheirOffsetsLittleEndian)
{
    ChannelImages images;
    // Record views write through to images.chdata. Index 1 is used so that the record stride, not
    // only the table start, is checked.
    const auto sat = satelliteTable(images.chdata)[1];
    sat.setId(0x1234);
    sat.setPosition(192);
    sat.setMotorPosition(47);
    // Offsets from the file layout, not from the code's constants.
    const std::size_t s = 8 + 42; // satellite 1: records from offset 8, 42 bytes each
    // Satellite 1 starts at 8 + 42 = 50. The identifier 0x1234 goes low byte first: 0x34 at 50 and
    // 0x12 at 51.
    EXPECT_EQ(images.chdata[s], 0x34);
    EXPECT_EQ(images.chdata[s + 1], 0x12);
    EXPECT_EQ(images.chdata[s + 26], 192);
    EXPECT_EQ(images.chdata[s + 40], 47);

    const auto ch = channelTable(images.chdata)[2];
    ch.setCasMask(0x01020304);
    ch.setChannelId(2001);
    const std::size_t c = 120616 + 2 * 64; // channel 2: records from 120616, 64 bytes each
    // Channel 2 starts at 120616 + 128 = 120744. The CAS mask is four bytes at offset 20, so 0x04
    // comes first and 0x01 is at offset 23.
    EXPECT_EQ(images.chdata[c + 20], 0x04);
    EXPECT_EQ(images.chdata[c + 23], 0x01);
    // Only the low byte of 2001 (209) is checked at offset 32 of the record.
    EXPECT_EQ(images.chdata[c + 32], 2001 & 0xFF);

    const auto tp = transponderTable(images.chdata)[0];
    tp.setFrequency(12345);
    // Transponder records start at 12612, and the frequency is a 16-bit field at offset 28 of
    // record 0.
    EXPECT_EQ(bytes::getU16(images.chdata.data() + 12612 + 28), 12345);

    userList(images.chidx, 2).radio().set(0, 77);
    // List k starts at 40064 + (k - 1) * 40004. Its radio positions begin 24008 bytes in, after
    // the TV count, 6000 TV entries and the radio count.
    EXPECT_EQ(bytes::getI32(images.chidx.data() + 40064 + 40004 + 24008), 77);
    setReceiverPin(images.menudata, 0x0102);
    // The PIN is stored little endian at byte 86, so 0x0102 puts 0x02 there.
    EXPECT_EQ(images.menudata[86], 0x02);
}

TEST(Records, DisplayNameDropsSelectorByte)
{
    ChannelImages images;
    const auto ch = channelTable(images.chdata)[0];
    // name() keeps the leading 0x05 byte, while displayName() drops it and selector() reports it.
    ch.setName("\x05News");
    EXPECT_EQ(ch.name(), "\x05News");
    EXPECT_EQ(ch.displayName(), "News");
    EXPECT_EQ(ch.selector(), 0x05);
    // When the first character is printable there is no selector: selector() is 0 and the name
    // shows in full.
    ch.setName("News 24");
    EXPECT_EQ(ch.displayName(), "News 24");
    EXPECT_EQ(ch.selector(), 0);
    // A name made of the selector byte alone displays as empty.
    ch.setName("\x1f");
    EXPECT_EQ(ch.displayName(), "");
}

TEST(Records, NamesWithoutZeroAreCutAtTheFieldEnd)
{
    ChannelImages images;
    // With every byte a letter there is no zero terminator anywhere, so the getters must stop at
    // the field width.
    std::memset(images.chdata.data(), 'A', images.chdata.size());
    std::memset(images.menudata.data(), 'B', images.menudata.size());
    // The name fields hold 24, 26 and 16 bytes. Channel 9998 is the last slot, so its name read
    // ends near the image end without running past it.
    EXPECT_EQ(satelliteTable(images.chdata)[0].name(), std::string(24, 'A'));
    EXPECT_EQ(channelTable(images.chdata)[9998].name(), std::string(26, 'A'));
    EXPECT_EQ(userListLabel(images.menudata, 10), std::string(16, 'B'));

    // Setters cut to the field and terminate; the bytes after the zero stay.
    const auto sat = satelliteTable(images.chdata)[0];
    // The 40 characters go into the 24-byte field as 23 characters plus a zero.
    sat.setName(std::string(40, 'x'));
    EXPECT_EQ(sat.name(), std::string(23, 'x'));
    sat.setName("Thor");
    EXPECT_EQ(sat.name(), "Thor");
    // The name starts at 8 + 2. "Thor" takes bytes 0 to 3 and its zero byte 4, so byte 5 still
    // holds an 'x' from the longer name, which name() no longer reaches.
    EXPECT_EQ(images.chdata[8 + 2 + 5], 'x');
}

TEST(Records, CountsAreClampedToCapacity)
{
    ChannelImages images;
    // Capacities are 300 satellites, 3000 transponders, 9999 channels, 6000 TV entries and 3999
    // radio entries. Negative counts read as 0.
    const struct
    {
        std::int32_t stored;
        int sats, tps, chans, tv, radio;
    } cases[] = {{-5, 0, 0, 0, 0, 0},
                 {INT32_MIN, 0, 0, 0, 0, 0},
                 {100, 100, 100, 100, 100, 100},
                 {301, 300, 301, 301, 301, 301},
                 {3999, 300, 3000, 3999, 3999, 3999},
                 {4000, 300, 3000, 4000, 4000, 3999},
                 {6001, 300, 3000, 6001, 6000, 3999},
                 {10000, 300, 3000, 9999, 6000, 3999},
                 {INT32_MAX, 300, 3000, 9999, 6000, 3999}};
    for (const auto& c : cases) {
        // Each count sits in the 4 bytes before its table's records: at 4, 12608 and 120612.
        putRaw(images.chdata, 4, c.stored);
        putRaw(images.chdata, 12608, c.stored);
        putRaw(images.chdata, 120612, c.stored);
        // The view is taken before the counts are written and still reports the new values, so
        // counts are read on each call.
        const auto list = userList(images.chidx, 10);
        // List 10 starts at 40064 + 9 * 40004. Its TV count is at the list start and its radio
        // count 24004 bytes in.
        putRaw(images.chidx, 40064 + 9 * 40004, c.stored);
        putRaw(images.chidx, 40064 + 9 * 40004 + 24004, c.stored);
        EXPECT_EQ(satelliteTable(images.chdata).count(), c.sats) << c.stored;
        EXPECT_EQ(transponderTable(images.chdata).count(), c.tps) << c.stored;
        EXPECT_EQ(channelTable(images.chdata).count(), c.chans) << c.stored;
        EXPECT_EQ(list.tv().count(), c.tv) << c.stored;
        EXPECT_EQ(list.radio().count(), c.radio) << c.stored;
        EXPECT_EQ(static_cast<int>(list.tv().positions().size()), c.tv);
        // rawCount() returns the stored value unclamped, extremes included.
        EXPECT_EQ(channelTable(images.chdata).rawCount(), c.stored);
    }
    // setCount clamps before storing, so 12000 is written as 9999.
    channelTable(images.chdata).setCount(12000);
    EXPECT_EQ(channelTable(images.chdata).rawCount(), 9999);
}

TEST(Records, UserListLabels)
{
    Image menudata(kMenudataSize, 0);
    setUserListName(menudata, 1, "Favourites");
    setUserListName(menudata, 3, "Stale");
    // Name flags for lists 1 to 10 sit at 193 + k - 1. Clearing list 3's flag makes it fall back
    // to the default label even though its name bytes remain.
    menudata[193 + 2] = 0; // list 3: name bytes but no flag
    menudata[193 + 9] = 7; // any non-zero flag names the list
    const auto labels = userListLabels(menudata);
    EXPECT_EQ(labels[0], "Favourites");
    EXPECT_EQ(labels[1], "User 2");
    EXPECT_EQ(labels[2], "User 3");
    // List 10 is flagged but has no name, so its label is the empty stored name rather than "User
    // 10".
    EXPECT_EQ(labels[9], "");
    setUserListName(menudata, 2, "A very long name indeed");
    // The 16-byte field keeps 15 characters and a terminator.
    EXPECT_EQ(userListLabel(menudata, 2), "A very long nam");
    // Setting a name also sets that list's flag to 1.
    EXPECT_EQ(menudata[193 + 1], 1);
}

TEST(Records, ReceiverPinHasFourDigits)
{
    Image menudata(kMenudataSize, 0);
    const struct
    {
        std::uint16_t value;
        const char* text;
    } cases[] = {{0, "0000"}, {7, "0007"}, {999, "0999"}, {1234, "1234"}, {65535, "65535"}};
    for (const auto& c : cases) {
        setReceiverPin(menudata, c.value);
        // The PIN is padded with leading zeros to four digits and is never cut, so 65535 shows
        // five digits.
        EXPECT_EQ(receiverPin(menudata), c.text);
    }
}

TEST(Records, ViewsFollowIdentifiersInTableOrder)
{
    // The 0xEE fill gives every slot past the counts junk fields, so a lookup that ignores count()
    // would pick them up.
    Image chdata(kChdataSize, 0xEE);
    const auto sats = satelliteTable(chdata);
    sats[0].setId(7);
    sats[1].setId(9);
    // Satellite 2 also has id 9 but lies past the count of 2, so satelliteById(9) must answer
    // index 1.
    sats[2].setId(9);
    sats.setCount(2);
    const auto tps = transponderTable(chdata);
    const std::uint16_t tpSats[] = {9, 7, 9, 9};
    const std::uint16_t tpIds[] = {1, 1, 2, 3};
    for (int p = 0; p < 4; ++p) {
        tps[p].setSatelliteId(tpSats[p]);
        tps[p].setId(tpIds[p]);
    }
    tps.setCount(3); // the fourth is beyond the count
    const auto chans = channelTable(chdata);
    const std::uint16_t chSats[] = {9, 7, 9, 9, 9};
    const std::uint16_t chTps[] = {2, 1, 1, 2, 2};
    for (int p = 0; p < 5; ++p) {
        chans[p].setSatelliteId(chSats[p]);
        chans[p].setTransponderId(chTps[p]);
    }
    chans.setCount(4);

    // Transponders 0 and 2 are on satellite 9. Index 3 is too, but it lies past the count of 3.
    EXPECT_EQ(transpondersOfSatellite(chdata, 9), (std::vector<int>{0, 2}));
    EXPECT_EQ(transpondersOfSatellite(chdata, 8), (std::vector<int>{}));
    // Channels match on the satellite and transponder pair. Index 2 has transponder 1 and index 4
    // lies past the count, which leaves 0 and 3.
    EXPECT_EQ(channelsOfTransponder(chdata, 9, 2), (std::vector<int>{0, 3}));
    EXPECT_EQ(channelsOfTransponder(chdata, 7, 1), (std::vector<int>{1}));
    EXPECT_EQ(satelliteById(chdata, 9), 1);
    EXPECT_EQ(satelliteById(chdata, 7), 0);
    EXPECT_EQ(satelliteById(chdata, 3), std::nullopt);
}

TEST(Records, WrongImageSizeIsRefused)
{
    Image small(100, 0);
    // An image of the wrong size raises length_error, even when the list number is valid. A list
    // number outside 1 to 10 raises out_of_range.
    EXPECT_THROW(channelTable(small), std::length_error);
    EXPECT_THROW(userList(small, 1), std::length_error);
    Image chidx(kChidxSize, 0);
    EXPECT_THROW(userList(chidx, 0), std::out_of_range);
    EXPECT_THROW(userList(chidx, 11), std::out_of_range);
}

} // namespace
} // namespace tt
