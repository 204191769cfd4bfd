#include "platform/windows_command_line.h"

namespace tt {

std::wstring quoteWindowsArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
            quoted.push_back(L'"');
        } else {
            quoted.append(backslashes, L'\\');
            quoted.push_back(c);
        }
        backslashes = 0;
    }
    // Backslashes before the closing quote would escape it.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring windowsCommandLine(const std::wstring& program,
                                const std::vector<std::wstring>& arguments)
{
    // The program name is split by simpler rules (up to the next quote or blank); a path
    // holds no quotes, so quoting it whole is enough.
    std::wstring line = program.find_first_of(L" \t") == std::wstring::npos && !program.empty()
                            ? program
                            : L"\"" + program + L"\"";
    for (const auto& argument : arguments) {
        line.push_back(L' ');
        line += quoteWindowsArgument(argument);
    }
    return line;
}

} // namespace tt
