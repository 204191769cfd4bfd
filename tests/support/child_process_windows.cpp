/*
 * Starts test programs with CreateProcessW, their standard input from NUL and their output in
 * files, and watches them through the process handle. ChildProcess stores that handle as an
 * integer in m_pid. The handle is closed exactly once: by waitForOutput when it sees the process
 * has ended, otherwise by the destructor after terminating it. runProgram waits up to the limit,
 * terminates the process on timeout, and reads both files as text so that line ends match the
 * POSIX results.
 */
#include "support/child_process.h"

#include "base/file_io.h"
#include "platform/windows_command_line.h"
#include "support/test_paths.h"

#include <filesystem>
#include <thread>
#include <windows.h>

namespace tt::test {
namespace {

// m_pid holds a HANDLE stored as an intptr_t; this converts it back.
HANDLE handleOf(std::intptr_t id)
{
    return reinterpret_cast<HANDLE>(id);
}

// A file the child writes to, inheritable; the NUL device for an empty name.
HANDLE openOutput(const std::string& path)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // An empty path opens the existing NUL device; any other path is created, or truncated with
    // CREATE_ALWAYS.
    const std::wstring name = path.empty() ? L"NUL" : localPath(path).wstring();
    // FILE_SHARE_READ lets the test read the file while the child is still writing it, as
    // waitForOutput does.
    return CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, path.empty() ? OPEN_EXISTING : CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with its input from NUL and its output in the files; only those
// handles are inherited (sockets are inheritable too on Windows). The process handle, or
// nullptr.
HANDLE spawn(const std::string& program, const std::vector<std::string>& args,
             const std::string& outFile, const std::string& errFile)
{
    std::vector<std::wstring> wideArguments;
    for (const auto& argument : args)
        wideArguments.push_back(localPath(argument).wstring());
    std::wstring line = windowsCommandLine(localPath(program).wstring(), wideArguments);

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // All three handles are inheritable, because the handle list below may only name inheritable
    // handles.
    HANDLE handles[3] = {CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inheritable, OPEN_EXISTING, 0, nullptr),
                         openOutput(outFile), openOutput(errFile)};
    PROCESS_INFORMATION process{};
    bool created = false;
    if (handles[0] != INVALID_HANDLE_VALUE && handles[1] != INVALID_HANDLE_VALUE &&
        handles[2] != INVALID_HANDLE_VALUE) {
        STARTUPINFOEXW startup{};
        startup.StartupInfo.cb = sizeof startup;
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = handles[0];
        startup.StartupInfo.hStdOutput = handles[1];
        startup.StartupInfo.hStdError = handles[2];
        SIZE_T size = 0;
        // This first call, with no list, only reports the size the list needs.
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::vector<unsigned char> buffer(size);
        startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer.data());
        if (InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size)) {
            // The handle list limits inheritance to these three handles; CreateProcessW still
            // needs bInheritHandles TRUE for any of them to pass.
            created = UpdateProcThreadAttribute(startup.lpAttributeList, 0,
                                                PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                                sizeof handles, nullptr, nullptr) &&
                      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                     CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                                     nullptr, &startup.StartupInfo, &process);
            DeleteProcThreadAttributeList(startup.lpAttributeList);
        }
    }
    // The parent's copies are closed whether or not the start succeeded; the child holds its own
    // copies, so the files close when it ends.
    for (HANDLE h : handles) {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    if (!created)
        return nullptr;
    // Only the process handle is kept; the thread handle is not needed.
    CloseHandle(process.hThread);
    return process.hProcess;
}

// The programs write their output in text mode, CR LF at each line end; read as text.
std::string textOf(const std::filesystem::path& file)
{
    std::string text = readFile(file);
    std::string::size_type at = 0;
    // Each CR before an LF is erased and the search resumes at that LF: "a\r\nb\r\n" becomes
    // "a\nb\n".
    while ((at = text.find("\r\n", at)) != std::string::npos)
        text.erase(at, 1);
    return text;
}

bool ended(HANDLE process)
{
    // A zero timeout checks the state without waiting.
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stderrFile)
    : m_stderrFile(stderrFile)
{
    // The empty output name sends standard output to NUL.
    const HANDLE process = spawn(program, args, {}, stderrFile);
    // A null handle is stored as -1, so started() is false and the destructor does nothing.
    m_pid = process ? reinterpret_cast<std::intptr_t>(process) : -1;
}

ChildProcess::~ChildProcess()
{
    if (m_pid <= 0)
        return;
    TerminateProcess(handleOf(m_pid), 1);
    // Waiting makes sure the process is gone before its handle is closed.
    WaitForSingleObject(handleOf(m_pid), INFINITE);
    CloseHandle(handleOf(m_pid));
}

bool ChildProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (readFile(localPath(m_stderrFile)).find(text) != std::string::npos)
            return true;
        if (m_pid <= 0 || ended(handleOf(m_pid))) {
            // The handle of an ended process is closed here, and m_pid becomes -1 so the
            // destructor does not close it again.
            if (m_pid > 0)
                CloseHandle(handleOf(m_pid));
            m_pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      std::chrono::milliseconds limit)
{
    TempDir dir;
    ProgramRun run;
    const HANDLE process = spawn(program, args, dir.file("out"), dir.file("err"));
    if (!process)
        return run;
    // The limit is passed as DWORD milliseconds; WAIT_OBJECT_0 means the process ended within it.
    if (WaitForSingleObject(process, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0) {
        DWORD code = 0;
        // exitCode stays -1 on timeout or when the code cannot be read.
        if (GetExitCodeProcess(process, &code))
            run.exitCode = static_cast<int>(code);
    } else {
        TerminateProcess(process, 1);
        // Termination is waited for, so the files are complete and released before they are read.
        WaitForSingleObject(process, INFINITE);
    }
    CloseHandle(process);
    run.out = textOf(dir.path() / "out");
    run.err = textOf(dir.path() / "err");
    return run;
}

} // namespace tt::test
