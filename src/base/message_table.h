#pragma once

#include <string>
#include <string_view>

namespace tt {

// Positions in the message table; a position is also the error value of an operation.
enum class Msg : int {
    ModelTorinI = 0,
    ModelPeloI = 1,
    ModelPeloIT = 2,
    ModelPeloID = 3,
    ModelTorinCombo = 4,
    ModelPeloCombo = 5,
    ModelTorinTwin = 6,
    NoChannelName = 7,
    MaxCharacters = 8,
    NameAlreadyExists = 9,
    ServiceIdRange = 10,
    PmtPidRange = 11,
    VideoPidRange = 12,
    AudioPidRange = 13,
    PcrPidRange = 14,
    MaxTranspondersReached = 15,
    Limit = 16,
    AddTransponder = 17,
    DeleteTransponderAndChannels = 18,
    MaxChannelsReached = 19,
    AddChannel = 20,
    DeleteChannel = 21,
    NoSatelliteName = 22,
    PositionRange = 23,
    NoLnbFrequency = 24,
    LnbRange = 25,
    InvalidPositionNo = 26,
    Range = 27,
    PositionAlreadyExists = 28,
    FrequencyRange = 29,
    SymbolRateRange = 30,
    SelectFec = 31,
    SelectPolarization = 32,
    SelectPilot = 33,
    TransponderAlreadyExists = 34,
    Max = 35,
    TvChannels = 36,
    RadioChannels = 37,
    DeleteChannels = 38,
    WrongPin = 39,
    ConnectionFailed = 40,
    ServerDisconnected = 41,
    UsbMemoryConnectError = 42,
    FileWriteError = 43,
    UsbMemoryInfoError = 44,
    DataError = 45,
    UsbMemoryFreeSpaceError = 46,
    VersionNotMatching = 47,
    ChannelDataDoNotExist = 48,
    FileReadError = 49,
    UpdateStbFirst = 50,
    Error = 51,
    InstallVlc = 52,
    ExitProgram = 53,
    UpdateStbQuestion = 54,
    UpdateError = 55,
    UpdateStb = 56,
    FileOpenError = 57,
    DataExported = 58,
    ChannelNumberRange = 59,
    InsertNewName = 60,
    NoUsbMemoryConnected = 61,
    SelectFile = 62,
    DiskFull = 63,
    CancelQuestion = 64,
    OverwriteFile = 65,
    FileNotExist = 66,
    FileOverwriteError = 67,
    SendError = 68,
    RecvError = 69,
    DeleteDirectoryAndFiles = 70,
    DirectoryDeleteFailed = 71,
    FileDeleteFailed = 72,
    CharacterNotSupported = 73,
    XmlError = 74,
    NoDuplicatesFound = 75,
    NameNotSupported = 76,
    NamesLeftOut = 77,
    FreeSpaceUnknown = 78,
    FilesNotCopied = 79,
    PlayerNotStarted = 80,
    HistoryNotSaved = 81,
    ReceiverDiffers = 82,
    MaxSatellitesReached = 83,
    HistoryEntryChanged = 84,
};

inline constexpr int kMessageCount = 85;

// The language tag fixed at build time; it selects the table.
inline constexpr std::string_view kLanguageTag = "LANG_ENG";

// The text at a position of the table the tag selects; an unknown tag gives "".
std::string messageText(Msg position, std::string_view languageTag = kLanguageTag);

// The caption of every message box, the main window title and the settings key name.
std::string modelName();

} // namespace tt
