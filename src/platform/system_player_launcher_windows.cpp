#include "platform/system_player_launcher.h"

#include "base/file_io.h"
#include "platform/windows_command_line.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tt {
namespace {

std::wstring wide(const std::string& utf8)
{
    return localPath(utf8).native();
}

std::string utf8(const std::wstring& text)
{
    return pathText(std::filesystem::path(text));
}

std::optional<std::wstring> environment(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size <= 1)
        return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0 || length >= size)
        return std::nullopt;
    value.resize(length);
    return value;
}

// VLC's installer records its folder in the machine's part of the registry, in the 64-bit
// view for the 64-bit VLC and in the 32-bit one for the other.
std::optional<std::wstring> vlcInstallFolder()
{
    for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\VideoLAN\\VLC", 0, KEY_QUERY_VALUE | view,
                          &key) != ERROR_SUCCESS)
            continue;
        wchar_t folder[MAX_PATH * 2];
        DWORD size = sizeof folder;
        const LSTATUS status =
            RegGetValueW(key, nullptr, L"InstallDir", RRF_RT_REG_SZ, nullptr, folder, &size);
        RegCloseKey(key);
        if (status == ERROR_SUCCESS && folder[0] != L'\0')
            return std::wstring(folder);
    }
    return std::nullopt;
}

// Creates the process without a console window of its own, its standard input the given
// handle (or the NUL device), its output the NUL device, as the POSIX start does. Only
// those handles are inherited.
bool create(const std::string& program, const std::vector<std::string>& arguments, HANDLE input)
{
    std::vector<std::wstring> wideArguments;
    for (const auto& argument : arguments)
        wideArguments.push_back(wide(argument));
    std::wstring line = windowsCommandLine(wide(program), wideArguments);

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, nullptr);
    if (nul == INVALID_HANDLE_VALUE)
        return false;
    HANDLE inherited[2] = {nul, input};
    const std::size_t inheritedCount = input != nullptr ? 2 : 1;

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input != nullptr ? input : nul;
    startup.StartupInfo.hStdOutput = nul;
    startup.StartupInfo.hStdError = nul;
    SIZE_T attributeSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attributeSize);
    std::vector<unsigned char> attributeBuffer(attributeSize);
    startup.lpAttributeList =
        reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeBuffer.data());
    bool created = false;
    PROCESS_INFORMATION process{};
    if (InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &attributeSize)) {
        created = UpdateProcThreadAttribute(startup.lpAttributeList, 0,
                                            PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                            inheritedCount * sizeof(HANDLE), nullptr, nullptr) &&
                  CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                 CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW |
                                     CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT,
                                 nullptr, nullptr, &startup.StartupInfo, &process);
        DeleteProcThreadAttributeList(startup.lpAttributeList);
    }
    CloseHandle(nul);
    if (!created)
        return false;
    // Nothing waits for the player: both handles go at once.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

bool playerChosen()
{
    return environment(L"TORIN_TWIN_PLAYER").has_value();
}

std::optional<std::string> findPlayer()
{
    if (const auto chosen = environment(L"TORIN_TWIN_PLAYER"))
        return utf8(*chosen);
    const auto folder = vlcInstallFolder();
    if (!folder)
        return std::nullopt;
    const std::filesystem::path vlc = std::filesystem::path(*folder) / L"vlc.exe";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(vlc, ec))
        return std::nullopt;
    return pathText(vlc);
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    return create(program, arguments, nullptr);
}

int startWithInput(const std::string& program, const std::vector<std::string>& arguments)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return -1;
    // Only the player's end is inherited; this side's end stays with us.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
    const bool started = create(program, arguments, readEnd);
    CloseHandle(readEnd);
    if (!started) {
        CloseHandle(writeEnd);
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
    if (fd < 0)
        CloseHandle(writeEnd);
    return fd;
}

// A player that closed its input makes the write fail (broken pipe); Windows sends no signal.
bool writePlayerInput(int input, const char* data, std::size_t size)
{
    return writeAll(input, data, size);
}

void closePlayerInput(int input)
{
    closeFile(input);
}

} // namespace tt
