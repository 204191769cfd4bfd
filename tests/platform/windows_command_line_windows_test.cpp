/*
 * Checks that the quoting of arguments for a Windows command line is undone exactly by
 * CommandLineToArgvW. It tries each awkward argument alone, then all of them together after a
 * program path containing a blank. Each case also gives the expected quoted form, so a change in
 * quoting is caught even if the split still comes out right.
 */
#include "base/file_io.h"
#include "platform/windows_command_line.h"

#include <gtest/gtest.h>

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace tt {
namespace {

// The arguments CommandLineToArgvW (the rule every C runtime follows) makes of a line.
std::vector<std::wstring> split(const std::wstring& line)
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(line.c_str(), &count);
    // The words are copied out before the single block that CommandLineToArgvW allocated is
    // released with LocalFree.
    std::vector<std::wstring> out(words, words + count);
    LocalFree(words);
    return out;
}

TEST(WindowsCommandLine, AwkwardArgumentsSurviveTheSplit)
{
    struct Case
    {
        std::wstring argument;
        std::wstring quoted;
    };
    // Plain words stay bare, while blanks, tabs, newlines, quotes and empty text force quotes.
    // Backslashes are doubled only before a quote, including the closing one: "C:\Program Files\"
    // ends in two backslashes before the quote, while a bare path ending in a backslash is left
    // alone. In a\"b, the one backslash becomes two, plus one more to escape the quote.
    const Case cases[] = {
        {L"-", L"-"},
        {L"--width=400", L"--width=400"},
        {L"udp://@224.0.0.1", L"udp://@224.0.0.1"},
        {L"", L"\"\""},
        {L"two words", L"\"two words\""},
        {L"tab\there", L"\"tab\there\""},
        {L"line\nfeed", L"\"line\nfeed\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"\"", L"\"\\\"\""},
        {L"C:\\Program Files\\", L"\"C:\\Program Files\\\\\""},
        {L"C:\\plain\\path\\", L"C:\\plain\\path\\"},
        {L"\\\\server\\share name\\", L"\"\\\\server\\share name\\\\\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"a\\\\ b", L"\"a\\\\ b\""},
        {L"Tatort \u2013 M\u00fcnster.ts", L"\"Tatort \u2013 M\u00fcnster.ts\""},
        {L"%PATH% & | < > ^", L"\"%PATH% & | < > ^\""},
    };
    for (const auto& c : cases) {
        // pathText shows the wide argument as UTF-8 in failure messages.
        EXPECT_EQ(quoteWindowsArgument(c.argument), c.quoted) << pathText(c.argument);
        const auto words = split(L"player.exe " + c.quoted);
        // The program name fills the first word, so exactly one more word means the argument
        // stayed whole.
        ASSERT_EQ(words.size(), 2u) << pathText(c.argument);
        EXPECT_EQ(words[1], c.argument) << pathText(c.argument);
    }

    // All of them in one line, after a program path with a blank in it.
    std::vector<std::wstring> arguments;
    for (const auto& c : cases)
        arguments.push_back(c.argument);
    const std::wstring program = L"C:\\Program Files\\VideoLAN\\VLC\\vlc.exe";
    const auto words = split(windowsCommandLine(program, arguments));
    ASSERT_EQ(words.size(), arguments.size() + 1);
    EXPECT_EQ(words[0], program);
    EXPECT_EQ(std::vector<std::wstring>(words.begin() + 1, words.end()), arguments);
}

} // namespace
} // namespace tt
