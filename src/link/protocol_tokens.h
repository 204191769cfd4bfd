/*
 * Holds the command and reply texts of the receiver protocol, and the four numbers sent in the
 * handshake. Commands are sent as these texts, some followed by "|" and an argument. Replies are
 * compared with them exactly, with no terminator.
 */
#pragma once

namespace tt::token {

// The handshake: sent with the four values below, answered with exactly kBackupDataOk, otherwise
// reported as a version mismatch.
inline constexpr const char* kBackupDataCheck = "SIG_BACKUP_DATA_CHECK";
inline constexpr const char* kBackupDataOk = "SIG_BACKUP_DATA_OK";
// Each size query is answered with a decimal byte count. The matching GET then returns exactly
// that many raw bytes.
inline constexpr const char* kInfoChdata = "SIG_INFO_CHDATA";
inline constexpr const char* kInfoChindex = "SIG_INFO_CHINDEX";
inline constexpr const char* kInfoMenudata = "SIG_INFO_MENUDATA";
inline constexpr const char* kGetChdata = "SIG_GET_CHDATA";
inline constexpr const char* kGetChindex = "SIG_GET_CHINDEX";
inline constexpr const char* kGetMenudata = "SIG_GET_MENUDATA";
// Starts the ChannelData.dat text stream, which ends with the chunk that contains kChnEnd, even
// when the token is split over two receives.
inline constexpr const char* kChnStart = "SIG_CHN_START";
inline constexpr const char* kChnEnd = "SIG_CHN_END";
inline constexpr const char* kSatListStart = "SIG_SAT_LIST_START";
inline constexpr const char* kCasListStart = "SIG_CAS_LIST_START";
// Each SET carries the file size after "|" and is answered with kUpdateOk twice: after the
// announcement and after the raw bytes.
inline constexpr const char* kSetChdata = "SIG_SET_CHDATA";
inline constexpr const char* kSetChindex = "SIG_SET_CHINDEX";
inline constexpr const char* kSetMenudata = "SIG_SET_MENUDATA";
// Also answered with kUpdateOk.
inline constexpr const char* kUpdateChannel = "SIG_UPDATE_CHANNEL";
inline constexpr const char* kUpdateOk = "SIG_UPDATE_OK";
inline constexpr const char* kStrStart = "SIG_STR_START";
inline constexpr const char* kStrSuccess = "SIG_STR_SUCCESS";
inline constexpr const char* kMountStart = "SIG_MOUNT_START";
inline constexpr const char* kMountSuccess = "SIG_MOUNT_SUCCESS";
inline constexpr const char* kMountEnd = "SIG_MOUNT_END";
inline constexpr const char* kGetDiskInfo = "SIG_GET_DISK_INFO";
inline constexpr const char* kDiskInfoEnd = "SIG_DISK_INFO_END";
inline constexpr const char* kDiskInfoError = "SIG_DISK_INFO_ERROR";
inline constexpr const char* kGetDiskFileInfo = "SIG_GET_DISK_FILE_INFO";
inline constexpr const char* kDiskFileInfoEnd = "SIG_DISK_FILE_INFO_END";
inline constexpr const char* kDiskFileInfoError = "SIG_DISK_FILE_INFO_ERROR";
inline constexpr const char* kCommandStart = "SIG_COMMAND_START";
inline constexpr const char* kCommandSuccess = "SIG_COMMAND_SUCCESS";
inline constexpr const char* kCommandError = "SIG_COMMAND_ERROR";
inline constexpr const char* kGetFileInfo = "SIG_GET_FILE_INFO";
inline constexpr const char* kGetFileStart = "SIG_GET_FILE_START";
inline constexpr const char* kSetFileStart = "SIG_SET_FILE_START";
inline constexpr const char* kSetFileOk = "SIG_SET_FILE_OK";

// The four handshake values: the two backup markers, the backup version, the channel limit.
inline constexpr unsigned kHandshakeMarkerOpen = 0x55731211;
// The handshake sends both markers in hex and the version and limit in decimal, separated by
// colons.
inline constexpr unsigned kHandshakeMarkerClose = 0x55731221;
inline constexpr int kHandshakeVersion = 1;
inline constexpr int kHandshakeChannelLimit = 9999;

} // namespace tt::token
