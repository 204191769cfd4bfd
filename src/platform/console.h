#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tt {

// What the command-line programs need from the system.

// The program's arguments as UTF-8, without the program name. On Windows they are taken
// from the wide command line: main's argv is in the ANSI code page there.
std::vector<std::string> programArguments(int argc, char** argv);

// True when the stream is an interactive terminal (a console on Windows).
bool isTerminal(std::FILE* stream);

// Calls handler (async-signal-safe code only) on Ctrl+C; the handler may reset it.
void catchInterrupt(void (*handler)(int));

} // namespace tt
