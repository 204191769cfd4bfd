#include "channeldb/backup_file.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "channeldb/byte_access.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tt {
namespace {

std::size_t readAll(int fd, std::uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace

BackupBuffer buildBackup(const ChannelImages& images)
{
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
    if (buffer.size() != kBackupSize || bytes::getU32(buffer.data()) != kBackupOpenMarker ||
        bytes::getU32(buffer.data() + kBackupVersionOffset) != kBackupVersion ||
        bytes::getU32(buffer.data() + kBackupCloseOffset) != kBackupCloseMarker)
        return std::nullopt;
    const auto* b = buffer.data();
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
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return Msg::FileOpenError;
    if (static_cast<std::uint64_t>(status.st_size) != kBackupSize)
        return Msg::VersionNotMatching;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Msg::FileOpenError;
    BackupBuffer buffer(kBackupSize, 0);
    const std::size_t got = readAll(fd, buffer.data(), buffer.size());
    ::close(fd);
    if (got != kBackupSize)
        return Msg::FileReadError;
    auto images = parseBackup(buffer);
    if (!images)
        return Msg::VersionNotMatching;
    return std::move(*images);
}

} // namespace tt
