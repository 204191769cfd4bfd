/*
 * Holds the message table in English and answers lookups by position and language tag. A Msg value
 * is the index into kEnglish; LANG_KOR reuses that table and swaps in its own text only for the
 * first two positions, and any other tag gives an empty string. modelName reads one fixed entry
 * under the build's tag.
 */
#include "base/message_table.h"

#include "base/translatable.h"

#include <array>

namespace tt {
namespace {

// The order must follow Msg position for position: the first seven entries are model names left
// untranslated, then the messages. Inserting or dropping an entry shifts every later message, so
// the enum, kMessageCount and this list change together.
constexpr std::array<std::string_view, kMessageCount> kEnglish = {
    "torin-i",
    "pelo-i",
    "pelo-i-t",
    "pelo-i-d",
    "torin-combo",
    "pelo-combo",
    "torin-twin",
    TT_TRANSLATE_NOOP("Message", "No channel name!"),
    TT_TRANSLATE_NOOP("Message", "Max. no. of characters"),
    TT_TRANSLATE_NOOP("Message", "Name already exists!"),
    TT_TRANSLATE_NOOP("Message", "Service ID range"),
    TT_TRANSLATE_NOOP("Message", "PMT PID range"),
    TT_TRANSLATE_NOOP("Message", "Video PID range"),
    TT_TRANSLATE_NOOP("Message", "Audio PID range"),
    TT_TRANSLATE_NOOP("Message", "PCR PID range"),
    TT_TRANSLATE_NOOP("Message", "Max. no. of transponders reached!"),
    TT_TRANSLATE_NOOP("Message", "Limit"),
    //: Shown after a transponder was added: a result ("Transponder added."), not an instruction.
    TT_TRANSLATE_NOOP("Message", "Add transponder."),
    TT_TRANSLATE_NOOP("Message", "Delete transponder and channels?"),
    TT_TRANSLATE_NOOP("Message", "Max. no. of channels in a list reached!"),
    //: Shown after a channel was added: a result ("Channel added."), not an instruction.
    TT_TRANSLATE_NOOP("Message", "Add channel."),
    TT_TRANSLATE_NOOP("Message", "Delete channel?"),
    TT_TRANSLATE_NOOP("Message", "No satellite name!"),
    TT_TRANSLATE_NOOP("Message", "Position range"),
    TT_TRANSLATE_NOOP("Message", "No LNB frequency!"),
    TT_TRANSLATE_NOOP("Message", "LNB range"),
    TT_TRANSLATE_NOOP("Message", "Invalid position no."),
    TT_TRANSLATE_NOOP("Message", "Range"),
    TT_TRANSLATE_NOOP("Message", "Position already exists!"),
    TT_TRANSLATE_NOOP("Message", "Frequency range"),
    TT_TRANSLATE_NOOP("Message", "Symbol rate range"),
    TT_TRANSLATE_NOOP("Message", "Select FEC!"),
    TT_TRANSLATE_NOOP("Message", "Select Polarization!"),
    TT_TRANSLATE_NOOP("Message", "Select Pilot!"),
    TT_TRANSLATE_NOOP("Message", "Transponder already exists!"),
    TT_TRANSLATE_NOOP("Message", "Max."),
    TT_TRANSLATE_NOOP("Message", "TV channels"),
    TT_TRANSLATE_NOOP("Message", "Radio channels"),
    TT_TRANSLATE_NOOP("Message", "Delete channels?"),
    TT_TRANSLATE_NOOP("Message", "Wrong PIN!"),
    TT_TRANSLATE_NOOP("Message", "Connection failed!"),
    TT_TRANSLATE_NOOP("Message", "Server disconnected!"),
    TT_TRANSLATE_NOOP("Message", "USB memory connect error!"),
    TT_TRANSLATE_NOOP("Message", "File write error!"),
    TT_TRANSLATE_NOOP("Message", "USB memory info error!"),
    TT_TRANSLATE_NOOP("Message", "Data error!"),
    TT_TRANSLATE_NOOP("Message", "USB memory free space error!"),
    TT_TRANSLATE_NOOP("Message", "Version not matching!"),
    TT_TRANSLATE_NOOP("Message", "Channel data do not exist!"),
    TT_TRANSLATE_NOOP("Message", "File read error!"),
    TT_TRANSLATE_NOOP("Message", "Update STB first!"),
    TT_TRANSLATE_NOOP("Message", "Error!"),
    TT_TRANSLATE_NOOP("Message", "Install VLC!"),
    TT_TRANSLATE_NOOP("Message", "Exit program?"),
    TT_TRANSLATE_NOOP("Message", "Update STB?"),
    TT_TRANSLATE_NOOP("Message", "Update error!"),
    //: Shown after a successful update: a result ("STB updated"), not the menu command.
    TT_TRANSLATE_NOOP("Message", "Update STB"),
    TT_TRANSLATE_NOOP("Message", "File open error!"),
    TT_TRANSLATE_NOOP("Message", "Data exported!"),
    TT_TRANSLATE_NOOP("Message", "Channel number range"),
    TT_TRANSLATE_NOOP("Message", "Insert new name."),
    TT_TRANSLATE_NOOP("Message", "No usb memory connected!"),
    TT_TRANSLATE_NOOP("Message", "Select file!"),
    TT_TRANSLATE_NOOP("Message", "Disk full!"),
    TT_TRANSLATE_NOOP("Message", "Cancel?"),
    TT_TRANSLATE_NOOP("Message", "Overwrite file?"),
    TT_TRANSLATE_NOOP("Message", "File not exist!"),
    TT_TRANSLATE_NOOP("Message", "File overwrite error!"),
    TT_TRANSLATE_NOOP("Message", "Send error!"),
    TT_TRANSLATE_NOOP("Message", "Recv error!"),
    TT_TRANSLATE_NOOP("Message", "Delete directory and files?"),
    TT_TRANSLATE_NOOP("Message", "Directory delete failed!"),
    TT_TRANSLATE_NOOP("Message", "File delete failed!"),
    TT_TRANSLATE_NOOP("Message", "Character not supported!"),
    TT_TRANSLATE_NOOP("Message", "XML error!"),
    TT_TRANSLATE_NOOP("Message", "No duplicates found."),
    TT_TRANSLATE_NOOP("Message", "Name not supported!"),
    TT_TRANSLATE_NOOP("Message", "Names left out!"),
    TT_TRANSLATE_NOOP("Message", "Free space unknown!"),
    TT_TRANSLATE_NOOP("Message", "Files not copied!"),
    TT_TRANSLATE_NOOP("Message", "Player not started!"),
    TT_TRANSLATE_NOOP("Message", "History not saved!"),
    //: After an update the receiver was read back: the data it holds differ from what was sent.
    TT_TRANSLATE_NOOP("Message", "Receiver differs!"),
    TT_TRANSLATE_NOOP("Message", "Max. no. of satellites reached!"),
    TT_TRANSLATE_NOOP("Message", "History entry changed!"),
};

// The second table keeps the English messages; only the first two model names are
// given in Korean transliteration.
constexpr std::array<std::string_view, 2> kKoreanModels = {"\xed\x86\xa0\xeb\xa6\xb0-i",
                                                           "\xed\x8e\x98\xeb\xa1\x9c-i"};

} // namespace

std::string messageText(Msg position, std::string_view languageTag)
{
    // The Msg value is cast to an index; a value past the table, or a negative one, which wraps to
    // a huge size_t, gives an empty string.
    const auto index = static_cast<std::size_t>(position);
    if (index >= kEnglish.size())
        return {};
    // Tags are matched exactly, so any other spelling, lowercase included, falls through to the
    // empty result.
    if (languageTag == "LANG_ENG")
        return std::string(kEnglish[index]);
    // Positions 0 and 1 come from kKoreanModels; every later position, even the other model names,
    // falls back to English: Msg::ModelPeloIT, index 2, fails 2 < 2 and yields its English entry.
    if (languageTag == "LANG_KOR")
        return std::string(index < kKoreanModels.size() ? kKoreanModels[index] : kEnglish[index]);
    // Any other tag yields an empty string for every position, in-range ones included.
    return {};
}

std::string modelName()
{
    // Reads the ModelTorinTwin entry, position 6, under kLanguageTag; under LANG_KOR it would
    // still be the English text, since only positions 0 and 1 differ.
    return messageText(Msg::ModelTorinTwin);
}

} // namespace tt
