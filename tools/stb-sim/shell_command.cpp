/*
 * Recognises a few shell command lines (df, du, mkdir, rm -f, rm -rf or -fr, mv with or without
 * -f) and returns nullopt for anything else. Lines are split at blanks into bare or double-quoted
 * words. A character a shell would expand or interpret makes the whole line fail rather than being
 * escaped. du also accepts an unquoted path with blanks.
 */
#include "shell_command.h"

#include <vector>

namespace tt::sim {

namespace {

// Bytes below 0x20 and DEL.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// Characters that a shell would treat specially outside quotes.
bool isShellSpecial(char c)
{
    constexpr std::string_view special = "\"'`$\\;|&<>()*?[]{}#~!";
    return special.find(c) != std::string_view::npos;
}

// Characters that a shell would still treat specially inside double quotes.
bool isQuotedSpecial(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

// Splits at blanks into words, each bare or in double quotes; nothing on a bad line.
std::optional<std::vector<std::string>> words(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    // Only ' ' separates words, and runs of blanks are skipped.
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string word;
        // "" gives an empty word. A closing quote must be followed by a blank or the end of the
        // line, so "a"b is rejected.
        if (line[i] == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            word = std::string(line.substr(i + 1, close - i - 1));
            for (char c : word) {
                if (isQuotedSpecial(c) || isControl(c))
                    return std::nullopt;
            }
            i = close + 1;
            if (i < line.size() && line[i] != ' ')
                return std::nullopt;
        } else {
            // A bare word may not contain a quote, so a"b" fails here.
            while (i < line.size() && line[i] != ' ') {
                if (isShellSpecial(line[i]) || isControl(line[i]))
                    return std::nullopt;
                word += line[i++];
            }
        }
        out.push_back(std::move(word));
    }
    return out;
}

} // namespace

std::optional<ShellCommand> parseShellCommand(std::string_view line)
{
    using Kind = ShellCommand::Kind;
    // "du /a b" gives the path "/a b", trailing blanks kept. An empty or quoted rest falls through
    // to the word split, so "du " alone becomes ["du"] and is rejected.
    if (line.starts_with("du ")) {
        // du's path goes unquoted and may hold blanks; take the rest of the line whole.
        auto rest = line.substr(3);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (!rest.empty() && rest.front() != '"') {
            for (char c : rest) {
                if (isShellSpecial(c) || isControl(c))
                    return std::nullopt;
            }
            return ShellCommand{Kind::Du, std::string(rest), {}};
        }
    }
    const auto parts = words(line);
    if (!parts || parts->empty())
        return std::nullopt;
    const auto& w = *parts;
    // Word counts must match exactly, and the rm flags must be exactly -f, -rf or -fr.
    if (w.size() == 2 && w[0] == "df")
        return ShellCommand{Kind::Df, w[1], {}};
    if (w.size() == 2 && w[0] == "du")
        return ShellCommand{Kind::Du, w[1], {}};
    if (w.size() == 2 && w[0] == "mkdir")
        return ShellCommand{Kind::Mkdir, w[1], {}};
    if (w.size() == 3 && w[0] == "rm" && w[1] == "-f")
        return ShellCommand{Kind::RemoveFile, w[2], {}};
    if (w.size() == 3 && w[0] == "rm" && (w[1] == "-rf" || w[1] == "-fr"))
        return ShellCommand{Kind::RemoveTree, w[2], {}};
    if (w.size() == 4 && w[0] == "mv" && w[1] == "-f")
        return ShellCommand{Kind::Move, w[2], w[3]};
    // Without -f, a source that starts with '-' is refused, so "mv -f a", having only three words,
    // is rejected.
    if (w.size() == 3 && w[0] == "mv" && !w[1].starts_with("-"))
        return ShellCommand{Kind::Move, w[1], w[2]};
    return std::nullopt;
}

} // namespace tt::sim
