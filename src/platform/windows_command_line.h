#pragma once

#include <string>
#include <vector>

namespace tt {

// Windows only. One argument as the C runtime and CommandLineToArgvW split it again: left
// as it is when it holds no blank, tab, line feed or quote and is not empty, else in
// quotes, with each backslash run before a quote (and before the closing quote) doubled and
// each quote escaped.
std::wstring quoteWindowsArgument(const std::wstring& argument);

// The program and its arguments as one command line for CreateProcessW.
std::wstring windowsCommandLine(const std::wstring& program,
                                const std::vector<std::wstring>& arguments);

} // namespace tt
