// A player stand-in for the Windows tests: writes its arguments, one per line, then its
// standard input, to the file TT_RECORD_TO names (complete once that file exists). With the
// first argument "--exit", or with TT_RECORD_ARGUMENTS_ONLY set, it writes the arguments
// only and ends without reading its input. With TT_RECORD_INPUT_ONLY set it copies its input
// alone into that file as it reads it, as "cat > file" does.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

} // namespace

int main()
{
    const wchar_t* target = _wgetenv(L"TT_RECORD_TO");
    if (!target)
        return 2;
    if (_wgetenv(L"TT_RECORD_INPUT_ONLY")) {
        std::FILE* out = _wfopen(target, L"wb");
        if (!out)
            return 3;
        HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        char buffer[4096];
        DWORD got = 0;
        while (input && input != INVALID_HANDLE_VALUE &&
               ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            std::fwrite(buffer, 1, got, out);
            std::fflush(out);
        }
        std::fclose(out);
        return 0;
    }
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string text;
    for (int i = 1; i < count; ++i)
        text += utf8(words[i]) + "\n";
    const bool exitAtOnce = (count > 1 && std::wstring(words[1]) == L"--exit") ||
                            _wgetenv(L"TT_RECORD_ARGUMENTS_ONLY") != nullptr;
    if (!exitAtOnce) {
        text += "--input--\n";
        HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        char buffer[4096];
        DWORD got = 0;
        while (input && input != INVALID_HANDLE_VALUE &&
               ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0)
            text.append(buffer, got);
    }
    const std::wstring part = std::wstring(target) + L".part";
    std::FILE* out = _wfopen(part.c_str(), L"wb");
    if (!out)
        return 3;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return MoveFileW(part.c_str(), target) ? 0 : 4;
}
