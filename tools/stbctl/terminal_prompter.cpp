#include "terminal_prompter.h"

#include <cstdio>

namespace tt {

void TerminalPrompter::message(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

void TerminalPrompter::information(const std::string& text)
{
    // Standard output carries data only, so a script can read it whole.
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool TerminalPrompter::question(const std::string& text)
{
    std::fprintf(stderr, "%s Yes\n", text.c_str());
    return true;
}

std::optional<std::string> TerminalPrompter::connectAddress(const std::string& prefilled)
{
    return prefilled;
}

bool TerminalPrompter::enterPin(const std::string&)
{
    return true;
}

} // namespace tt
