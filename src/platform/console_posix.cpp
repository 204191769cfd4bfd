/*
 * Gives the command-line programs their arguments, a terminal test and a Ctrl+C hook on POSIX
 * systems, straight from argv and the C library.
 */
#include "platform/console.h"

#include <csignal>
#include <unistd.h>

namespace tt {

std::vector<std::string> programArguments(int argc, char** argv)
{
    // With argc 0 both ends are argv, so the list is empty rather than reading past it.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool isTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

void catchInterrupt(void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace tt
