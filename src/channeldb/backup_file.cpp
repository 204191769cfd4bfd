/*
 * Converts the three channel images to and from the fixed backup layout, and moves that layout
 * between memory and a file. buildBackup and parseBackup are the byte-level pair. exportBackup
 * writes what buildBackup makes. importBackup checks the path's kind and size before opening it,
 * reads the bytes and hands them to parseBackup, mapping each failure to its message.
 */
#include "channeldb/backup_file.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "channeldb/byte_access.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tt {

BackupBuffer buildBackup(const ChannelImages& images)
{
    // The buffer is zero-filled, so an image shorter than its slot leaves the rest of the slot
    // zero; a longer one is cut to the slot.
    BackupBuffer buffer(kBackupSize, 0);
    bytes::putU32(buffer.data(), kBackupOpenMarker);
    bytes::putU32(buffer.data() + kBackupVersionOffset, kBackupVersion);
    std::memcpy(buffer.data() + kBackupChdataOffset, images.chdata.data(),
                std::min(images.chdata.size(), kChdataSize));
    std::memcpy(buffer.data() + kBackupChidxOffset, images.chidx.data(),
                std::min(images.chidx.size(), kChidxSize));
    std::memcpy(buffer.data() + kBackupMenudataOffset, images.menudata.data(),
                std::min(images.menudata.size(), kMenudataSize));
    bytes::putU32(buffer.data() + kBackupCloseOffset, kBackupCloseMarker);
    return buffer;
}

std::optional<ChannelImages> parseBackup(const BackupBuffer& buffer)
{
    // Size is tested first, so the marker and version reads at fixed offsets stay inside the
    // buffer.
    if (buffer.size() != kBackupSize || bytes::getU32(buffer.data()) != kBackupOpenMarker ||
        bytes::getU32(buffer.data() + kBackupVersionOffset) != kBackupVersion ||
        bytes::getU32(buffer.data() + kBackupCloseOffset) != kBackupCloseMarker)
        return std::nullopt;
    const auto* b = buffer.data();
    // Each image is copied out at its full slot size.
    return ChannelImages{
        Image(b + kBackupChdataOffset, b + kBackupChdataOffset + kChdataSize),
        Image(b + kBackupChidxOffset, b + kBackupChidxOffset + kChidxSize),
        Image(b + kBackupMenudataOffset, b + kBackupMenudataOffset + kMenudataSize)};
}

MaybeFailure exportBackup(const std::string& path, const ChannelImages& images)
{
    const BackupBuffer buffer = buildBackup(images);
    return writeFileAtomically(path, buffer.data(), buffer.size());
}

std::string dataExportedText(const std::string& path)
{
    return format("%s\n\n%s", messageText(Msg::DataExported).c_str(), path.c_str());
}

Result<ChannelImages> importBackup(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto local = localPath(path);
    const auto status = fs::status(local, ec);
    // A missing path gives not_found without setting ec, so both cases report the open error with
    // the path.
    if (ec || !fs::exists(status))
        return Failure::withDetail(Msg::FileOpenError, path);
    // Anything but a regular file (a folder, a pipe) has not a backup's size.
    if (!fs::is_regular_file(status) || fs::file_size(local, ec) != kBackupSize || ec)
        return Msg::VersionNotMatching;
    FileHandle file = openFile(path, "rb");
    if (!file)
        return Failure::withDetail(Msg::FileOpenError, path);
    BackupBuffer buffer(kBackupSize, 0);
    // The size was checked beforehand, so fewer bytes here mean the read failed or the file
    // changed in between.
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (got != kBackupSize)
        return Msg::FileReadError;
    auto images = parseBackup(buffer);
    if (!images)
        return Msg::VersionNotMatching;
    return std::move(*images);
}

} // namespace tt
