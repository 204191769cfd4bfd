/*
 * Fixes the byte layout of chdata.dat, chidx.dat and menudata.dat as the offsets and record sizes
 * that the table, user-list and menu accessors index with. In chdata.dat each table's records
 * start four bytes after its count, and the next table starts right after the last record slot.
 * The static asserts check this chain against the image sizes at compile time, so changing one
 * offset or capacity without its neighbours stops the build.
 */
#pragma once

#include "channeldb/channel_images.h"

#include <cstddef>

// Every offset, size and capacity of the three receiver images, in one place.
namespace tt::layout {

// chdata.dat: three tables, each a signed 32-bit count followed by fixed records.
inline constexpr std::size_t kSatelliteCount = 4;
// Records begin right after the 4-byte count, so satellite slot n starts at 8 + n * 42.
inline constexpr std::size_t kSatelliteRecords = 8;
inline constexpr int kSatelliteCapacity = 300;
inline constexpr std::size_t kTransponderCount = 12608;
inline constexpr std::size_t kTransponderRecords = 12612;
inline constexpr int kTransponderCapacity = 3000;
inline constexpr std::size_t kChannelCount = 120612;
inline constexpr std::size_t kChannelRecords = 120616;
inline constexpr int kChannelCapacity = 9999;

namespace sat {
// Offsets relative to the start of one 42-byte satellite record; the name spans bytes 2 to 25.
inline constexpr std::size_t kSize = 42;
inline constexpr std::size_t kId = 0;
inline constexpr std::size_t kName = 2;
inline constexpr std::size_t kNameSize = 24;
inline constexpr std::size_t kPosition = 26;
inline constexpr std::size_t kLnbType = 28;
inline constexpr std::size_t kLof1 = 30;
inline constexpr std::size_t kLof2 = 32;
inline constexpr std::size_t kTone = 34;
inline constexpr std::size_t kDiseqc = 36;
inline constexpr std::size_t kDiseqc11 = 37;
inline constexpr std::size_t kLnbPower = 38;
inline constexpr std::size_t kTransponderCount = 39;
inline constexpr std::size_t kMotorPosition = 40;
} // namespace sat

namespace tp {
// Bytes 4 to 27 of a transponder record have no named offset here.
inline constexpr std::size_t kSize = 36;
inline constexpr std::size_t kId = 0;
inline constexpr std::size_t kSatelliteId = 2;
inline constexpr std::size_t kFrequency = 28;
inline constexpr std::size_t kSymbolRate = 30;
inline constexpr std::size_t kFec = 32;
inline constexpr std::size_t kPolarisation = 33;
inline constexpr std::size_t kPilot = 34;
} // namespace tp

namespace ch {
// Offsets within one 64-byte channel record; the name runs from byte 38 to the record's end, as 38
// + 26 = 64.
inline constexpr std::size_t kSize = 64;
inline constexpr std::size_t kSatelliteId = 0;
inline constexpr std::size_t kTransponderId = 2;
inline constexpr std::size_t kServiceId = 4;
inline constexpr std::size_t kPmtPid = 6;
inline constexpr std::size_t kVideoPid = 8;
inline constexpr std::size_t kAudioPid = 10;
inline constexpr std::size_t kPcrPid = 12;
inline constexpr std::size_t kReceiver14 = 14; // 2 bytes
inline constexpr std::size_t kReceiver16 = 16; // 2 bytes
inline constexpr std::size_t kReceiver18 = 18; // 2 bytes
inline constexpr std::size_t kCasMask = 20;
inline constexpr std::size_t kServiceType = 24;
inline constexpr std::size_t kReceiver25 = 25;
inline constexpr std::size_t kLock = 26;
inline constexpr std::size_t kReceiver27 = 27; // bytes 27 to 31, one each
inline constexpr std::size_t kChannelId = 32;
inline constexpr std::size_t kReceiver34 = 34; // 4 bytes
inline constexpr std::size_t kName = 38;
inline constexpr std::size_t kNameSize = 26;
} // namespace ch

// chidx.dat: ten user lists after an opaque head.
inline constexpr std::size_t kUserListBase = 40064;
// User list k (1 to 10) starts at 40064 + (k - 1) * 40004, and the ul offsets below are relative
// to that start.
inline constexpr std::size_t kUserListSize = 40004;
inline constexpr int kUserListCount = 10;

namespace ul {
// Each part is a 4-byte count followed by 4-byte entries. The TV part fills 4 + 6000 * 4 = 24004
// bytes, which is exactly where the radio count begins.
inline constexpr std::size_t kTvCount = 0;
inline constexpr std::size_t kTvEntries = 4;
inline constexpr int kTvCapacity = 6000;
inline constexpr std::size_t kRadioCount = 24004;
inline constexpr std::size_t kRadioEntries = 24008;
inline constexpr int kRadioCapacity = 3999;
} // namespace ul

// menudata.dat
inline constexpr std::size_t kPin = 86;
// One flag byte per user list, at bytes 193 to 202, directly followed by ten 16-byte names
// starting at 203.
inline constexpr std::size_t kUserListFlags = 193;
inline constexpr std::size_t kUserListNames = 203;
inline constexpr std::size_t kUserListNameSize = 16;

// Worked through for chdata.dat: 8 + 300 * 42 = 12608, 12612 + 3000 * 36 = 120612, and 120616 +
// 9999 * 64 + 4 = 760556. For chidx.dat: 24008 + 3999 * 4 = 40004, and 40064 + 10 * 40004 =
// 440104.
static_assert(kSatelliteRecords + kSatelliteCapacity * sat::kSize == kTransponderCount);
static_assert(kTransponderRecords + kTransponderCapacity * tp::kSize == kChannelCount);
static_assert(kChannelRecords + kChannelCapacity * ch::kSize + 4 == kChdataSize);
static_assert(ul::kRadioEntries + ul::kRadioCapacity * 4 == kUserListSize);
static_assert(kUserListBase + kUserListCount * kUserListSize == kChidxSize);
static_assert(kUserListNames + kUserListCount * kUserListNameSize == 363);

} // namespace tt::layout
