#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tt::sim {

// The shell commands the receiver runs for the file browser, parsed without a shell.
struct ShellCommand
{
    enum class Kind { Df, Du, Mkdir, RemoveFile, RemoveTree, Move };
    Kind kind = Kind::Df;
    std::string argument;
    std::string target; // Move: where the argument goes
};

// Accepts `df DEVICE`, `du PATH`, `mkdir PATH`, `rm -f PATH`, `rm -rf PATH` and
// `mv [-f] FROM TO`, each path
// either in double quotes or bare. du also takes the rest of the line as one path, blanks
// included. Anything a shell would expand or chain (quotes left open, $, `, \, ;, |, &,
// redirections, globs, control bytes) makes the line unparsable.
std::optional<ShellCommand> parseShellCommand(std::string_view line);

} // namespace tt::sim
