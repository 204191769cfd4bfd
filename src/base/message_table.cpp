#include "base/message_table.h"

#include <array>

namespace tt {
namespace {

constexpr std::array<std::string_view, kMessageCount> kEnglish = {
    "torin-i",
    "pelo-i",
    "pelo-i-t",
    "pelo-i-d",
    "torin-combo",
    "pelo-combo",
    "torin-twin",
    "No channel name!",
    "Max. no. of characters",
    "Name already exists!",
    "Service ID range",
    "PMT PID range",
    "Video PID range",
    "Audio PID range",
    "PCR PID range",
    "Max. no. of transponders reached!",
    "Limit",
    "Add transponder.",
    "Delete transponder and channels?",
    "Max. no. of channels in a list reached!",
    "Add channel.",
    "Delete channel?",
    "No satellite name!",
    "Position range",
    "No LNB frequency!",
    "LNB range",
    "Invalid position no.",
    "Range",
    "Position already exists!",
    "Frequency range",
    "Symbol rate range",
    "Select FEC!",
    "Select Polarization!",
    "Select Pilot!",
    "Transponder already exists!",
    "Max.",
    "TV channels",
    "Radio channels",
    "Delete channels?",
    "Wrong PIN!",
    "Connection failed!",
    "Server disconnected!",
    "USB memory connect error!",
    "File write error!",
    "USB memory info error!",
    "Data error!",
    "USB memory free space error!",
    "Version not matching!",
    "Channel data do not exist!",
    "File read error!",
    "Update STB first!",
    "Error!",
    "Install VLC!",
    "Exit program?",
    "Update STB?",
    "Update error!",
    "Update STB",
    "File open error!",
    "Data exported!",
    "Channel number range",
    "Insert new name.",
    "No usb memory connected!",
    "Select file!",
    "Disk full!",
    "Cancel?",
    "Overwrite file?",
    "File not exist!",
    "File overwrite error!",
    "Send error!",
    "Recv error!",
    "Delete directory and files?",
    "Directory delete failed!",
    "File delete failed!",
    "Character not supported!",
    "XML error!",
    "No duplicates found.",
    "Name not supported!",
    "Names left out!",
    "Free space unknown!",
    "Files not copied!",
    "Player not started!",
    "History not saved!",
    "Receiver differs!",
};

// The second table keeps the English messages; only the first two model names are
// given in Korean transliteration.
constexpr std::array<std::string_view, 2> kKoreanModels = {"\xed\x86\xa0\xeb\xa6\xb0-i",
                                                           "\xed\x8e\x98\xeb\xa1\x9c-i"};

} // namespace

std::string messageText(Msg position, std::string_view languageTag)
{
    const auto index = static_cast<std::size_t>(position);
    if (index >= kEnglish.size())
        return {};
    if (languageTag == "LANG_ENG")
        return std::string(kEnglish[index]);
    if (languageTag == "LANG_KOR")
        return std::string(index < kKoreanModels.size() ? kKoreanModels[index] : kEnglish[index]);
    return {};
}

std::string modelName()
{
    return messageText(Msg::ModelTorinTwin);
}

} // namespace tt
