/*
 * Builds an in-memory channel database for editor tests. It first fills both images with a byte
 * pattern, then writes the satellite, transponder and channel tables row by row through their
 * record accessors, setting each table's count after its rows, and finally sets the user lists.
 * Fields missing from the row tables are either the same for every row or derived from the row's
 * position.
 */
#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tt::test {

// A small database for the editors. Satellites (position: id, name, motor position,
// transponders): 0: 10 "Astra 19.2E" 3 {0, 1}; 1: 20 "Hotbird 13.0E" none {2};
// 2: 30 "Thor 0.8W" none, no transponders. Transponders (position: satellite, id,
// frequency/symbol rate/polarisation): 0: 10, 1, 11493/22000/H; 1: 10, 2, 12603/22000/V;
// 2: 20, 1, 10971/29700/H. Channels: 0 "\x05Das Erste" (sat 10 tp 1, id 2001, SD),
// 1 "ZDF HD" (10/1, 2002, HD, scrambled), 2 "Radio Eins" (10/1, 2003, radio, locked),
// 3 "Arte" (10/2, 2004), 4 "Rai 1" (20/1, 2005). User list 1 holds TV positions 3, 0, 1
// and radio position 2. Unused bytes hold a pattern, so stray writes show.
inline ChannelImages editorDatabase()
{
    ChannelImages images;
    // The two patterns differ, so a stray byte also shows which image it landed in.
    std::fill(images.chdata.begin(), images.chdata.end(), 0xA5);
    std::fill(images.chidx.begin(), images.chidx.end(), 0x5A);
    const auto sats = satelliteTable(images.chdata);
    const struct
    {
        std::uint16_t id;
        const char* name;
        std::uint16_t position;
        std::uint8_t lnbType;
        std::uint16_t lof1, lof2;
        std::uint8_t tone, motor, transponders;
    } satRows[] = {{10, "Astra 19.2E", 192, 0, 9750, 10600, 2, 3, 2},
                   {20, "Hotbird 13.0E", 130, 2, 10750, 10750, 1, 255, 1},
                   {30, "Thor 0.8W", 3592, 1, 5150, 5150, 0, 255, 0}};
    // s counts the rows written and becomes the table's count, here 3.
    int s = 0;
    for (const auto& r : satRows) {
        const auto sat = sats[s++];
        sat.setId(r.id);
        sat.setName(r.name);
        sat.setPosition(r.position);
        sat.setLnbType(r.lnbType);
        sat.setLof1(r.lof1);
        sat.setLof2(r.lof2);
        sat.setTone(r.tone);
        // DiSEqC, DiSEqC 1.1 and LNB power are alike for all satellites; a motor value of 255 is
        // how the rows give "none".
        sat.setDiseqc(1);
        sat.setDiseqc11(0);
        sat.setLnbPower(3);
        sat.setMotorPosition(r.motor);
        sat.setTransponderCount(r.transponders);
    }
    sats.setCount(s);

    const auto tps = transponderTable(images.chdata);
    const struct
    {
        std::uint16_t sat, id, frequency, symbolRate;
        std::uint8_t fec, polarisation, pilot;
    } tpRows[] = {{10, 1, 11493, 22000, 3, 1, 0},
                  {10, 2, 12603, 22000, 9, 0, 2},
                  {20, 1, 10971, 29700, 2, 1, 1}};
    int t = 0;
    for (const auto& r : tpRows) {
        const auto tp = tps[t++];
        tp.setSatelliteId(r.sat);
        tp.setId(r.id);
        tp.setFrequency(r.frequency);
        tp.setSymbolRate(r.symbolRate);
        tp.setFec(r.fec);
        tp.setPolarisation(r.polarisation);
        tp.setPilot(r.pilot);
    }
    tps.setCount(t);

    const auto chans = channelTable(images.chdata);
    const struct
    {
        std::uint16_t sat, tp, id;
        std::uint8_t type, lock;
        std::uint32_t cas;
        const char* name;
    } chRows[] = {{10, 1, 2001, 0, 0, 0,
                   "\x05"
                   "Das Erste"},
                  {10, 1, 2002, 2, 0, 0x10, "ZDF HD"},
                  {10, 1, 2003, 1, 1, 0, "Radio Eins"},
                  {10, 2, 2004, 0, 0, 0, "Arte"},
                  {20, 1, 2005, 0, 0, 0, "Rai 1"}};
    int c = 0;
    for (const auto& r : chRows) {
        const auto ch = chans[c++];
        ch.setSatelliteId(r.sat);
        ch.setTransponderId(r.tp);
        ch.setChannelId(r.id);
        ch.setServiceType(r.type);
        ch.setLock(r.lock);
        ch.setCasMask(r.cas);
        ch.setName(r.name);
        // c has already been incremented, so position 0 gets service id 101, PMT 201, audio 401
        // and PCR 501, while position 4 gets 105, 205, 405 and 505.
        ch.setServiceId(static_cast<std::uint16_t>(100 + c));
        ch.setPmtPid(static_cast<std::uint16_t>(200 + c));
        // The type 1 row, Radio Eins, gets video pid 0xFFFF; the others get 300 + c, for example
        // 304 for Arte at position 3.
        ch.setVideoPid(r.type == 1 ? 0xFFFF : static_cast<std::uint16_t>(300 + c));
        ch.setAudioPid(static_cast<std::uint16_t>(400 + c));
        ch.setPcrPid(static_cast<std::uint16_t>(500 + c));
    }
    chans.setCount(c);

    // Every user list is emptied first, so pattern bytes in chidx are not read as entries; only
    // list 1 is filled afterwards.
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        userList(images.chidx, k).tv().assign({});
        userList(images.chidx, k).radio().assign({});
    }
    // Entries are channel table positions: Arte, Das Erste, ZDF HD.
    userList(images.chidx, 1).tv().assign({3, 0, 1});
    userList(images.chidx, 1).radio().assign({2});
    return images;
}

} // namespace tt::test
