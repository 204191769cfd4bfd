#pragma once

#include "base/failure.h"
#include "channeldb/channel_images.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// The channel backup file (.ech): the three images end to end between two markers.
inline constexpr std::size_t kBackupSize = 1201184;
inline constexpr std::uint32_t kBackupOpenMarker = 0x55731211;
inline constexpr std::uint32_t kBackupCloseMarker = 0x55731221;
inline constexpr std::uint32_t kBackupVersion = 1;
inline constexpr std::size_t kBackupVersionOffset = 4;
inline constexpr std::size_t kBackupChdataOffset = 8;
inline constexpr std::size_t kBackupChidxOffset = 760564;
inline constexpr std::size_t kBackupMenudataOffset = 1200668;
inline constexpr std::size_t kBackupCloseOffset = 1201180;

using BackupBuffer = std::vector<std::uint8_t>;

// The 1201184 bytes of a backup of the images.
BackupBuffer buildBackup(const ChannelImages& images);

// The images of a backup buffer, or none when its size, a marker or the version is wrong.
std::optional<ChannelImages> parseBackup(const BackupBuffer& buffer);

// Writes a backup of the images to path. The bytes go to a temporary file beside it that
// replaces the target only once it is complete, so a failure leaves an older file intact.
// "File open error!" with the path when the file cannot be created, "File write error!"
// when it cannot be written whole.
MaybeFailure exportBackup(const std::string& path, const ChannelImages& images);

// What a successful export tells: "Data exported!", a blank line and the path.
std::string dataExportedText(const std::string& path);

// Checks and reads a backup file: wrong size "Version not matching!" (before opening),
// missing or not openable "File open error!" with the path, short read "File read error!",
// wrong marker or version "Version not matching!".
Result<ChannelImages> importBackup(const std::string& path);

} // namespace tt
