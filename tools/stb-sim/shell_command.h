#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tt::sim {

// The shell commands the receiver runs for the file browser, parsed without a shell.
struct ShellCommand
{
    enum class Kind { Df, Du, Mkdir, RemoveFile, RemoveTree };
    Kind kind = Kind::Df;
    std::string argument;
};

// Accepts `df DEVICE`, `du PATH`, `mkdir PATH`, `rm -f PATH` and `rm -rf PATH`, each path
// either in double quotes or bare. du also takes the rest of the line as one path, blanks
// included. Anything a shell would expand or chain (quotes left open, $, `, \, ;, |, &,
// redirections, globs, control bytes) makes the line unparsable.
std::optional<ShellCommand> parseShellCommand(std::string_view line);

} // namespace tt::sim
