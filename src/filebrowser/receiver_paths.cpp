/*
 * Builds receiver paths under the mount point and screens names before they go into receiver
 * commands. isCommandSafe refuses control bytes and '|', which would split a '|'-separated
 * command. isShellSafe adds the characters that act inside a double-quoted shell string.
 * unsendableCharacters and the two message builders turn a refused or unfindable name into the
 * text shown to the user.
 */
#include "filebrowser/receiver_paths.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/message_table.h"
#include "base/translatable.h"

namespace tt {

std::string receiverFolderPath(std::string_view receiverDir)
{
    return std::string(kMountPoint) + std::string(receiverDir);
}

std::string receiverChildPath(std::string_view receiverDir, std::string_view name)
{
    std::string path = receiverFolderPath(receiverDir);
    // Without this check receiverDir "/" would give "/mnt/link_to_pc//name", while "/a/b" still
    // needs its separator added.
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool isCommandSafe(std::string_view text)
{
    for (char c : text) {
        // Bytes are read as unsigned, so bytes from 0x80 up, as in UTF-8 names, pass.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '|')
            return false;
    }
    return true;
}

bool isShellSafe(std::string_view text)
{
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            return false;
    }
    return isCommandSafe(text);
}

std::string unsendableCharacters(std::string_view text)
{
    std::string shown;
    std::string seen;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool control = u < 0x20 || u == 0x7f;
        const bool special = c == '"' || c == '`' || c == '$' || c == '\\' || c == '|';
        // seen keeps each character listed once: "a|b|\n" gives "| 0x0A".
        if ((!control && !special) || seen.find(c) != std::string::npos)
            continue;
        seen += c;
        if (!shown.empty())
            shown += ' ';
        shown += control ? format("0x%02X", u) : std::string(1, c);
    }
    return shown;
}

std::string nameNotSupportedText(std::string_view name)
{
    // Control bytes become '?' only in this shown copy; unsendableCharacters still gets the raw
    // name so it can list them in hex.
    std::string printable(name);
    for (char& c : printable) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return messageText(Msg::NameNotSupported) + "\n\n" + printable + "\n\n" +
           fillFormat(kUnsendableFormat, {unsendableCharacters(name)});
}

bool mayHideControlBytes(std::string_view listedName)
{
    return listedName.find('?') != std::string_view::npos;
}

std::string unnamableText(std::string_view listedName)
{
    return messageText(Msg::NameNotSupported) + "\n\n" + std::string(listedName) + "\n\n" +
           TT_TRANSLATE_NOOP("Message",
                             "The receiver shows a line feed, tab or other control character of "
                             "this name as \"?\", so the file cannot be asked for by its name.");
}

} // namespace tt
