#include "platform/console.h"

#include "base/file_io.h"

#include <csignal>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace tt {

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(pathText(std::filesystem::path(wide[i])));
    LocalFree(wide);
    return arguments;
}

bool isTerminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}

void catchInterrupt(void (*handler)(int))
{
    // The C runtime turns the console's Ctrl+C into SIGINT, on a thread of its own.
    std::signal(SIGINT, handler);
}

} // namespace tt
