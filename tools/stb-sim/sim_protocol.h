/*
 * Fixed protocol text of the simulated receiver: the handshake line and, for each channel file,
 * its size, fetch and store commands together with its size and file name. imageOf maps a file id
 * to the matching image in ChannelImages.
 */
#pragma once

#include "channeldb/channel_images.h"

#include <array>
#include <string_view>

namespace tt::sim {

inline constexpr std::string_view kHandshake = "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999";

enum class FileId { Chdata, Chidx, Menudata };

// The size, fetch and set commands of one channel file.
struct FileCommands
{
    std::string_view info;
    std::string_view get;
    std::string_view set;
    FileId id;
    std::size_t size;
    const char* name;
};

inline constexpr std::array<FileCommands, 3> kFiles = {{
    {"SIG_INFO_CHDATA", "SIG_GET_CHDATA", "SIG_SET_CHDATA", FileId::Chdata, kChdataSize,
     kChdataFile},
    {"SIG_INFO_CHINDEX", "SIG_GET_CHINDEX", "SIG_SET_CHINDEX", FileId::Chidx, kChidxSize,
     kChidxFile},
    {"SIG_INFO_MENUDATA", "SIG_GET_MENUDATA", "SIG_SET_MENUDATA", FileId::Menudata, kMenudataSize,
     kMenudataFile},
}};

inline Image& imageOf(ChannelImages& images, FileId id)
{
    switch (id) {
    case FileId::Chdata:
        return images.chdata;
    case FileId::Chidx:
        return images.chidx;
    case FileId::Menudata:
        // Menudata leaves the switch so that every path ends at the one return below.
        break;
    }
    return images.menudata;
}

} // namespace tt::sim
