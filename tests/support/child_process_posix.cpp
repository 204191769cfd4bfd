/*
 * Starts test programs with posix_spawn, their standard input from /dev/null and their standard
 * output and error in files, and watches them by polling. ChildProcess keeps the child's pid.
 * waitForOutput rereads the error file every 10 ms, and once the child has ended it reaps it and
 * sets the pid to -1, so the destructor neither signals nor waits on it again. runProgram polls
 * every 5 ms until the child exits or the limit passes, then reads both files from a temporary
 * directory.
 */
#include "support/child_process.h"

#include "support/test_paths.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tt::test {
namespace {

// The whole file as bytes; a file that cannot be opened yields "".
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t spawn(const std::string& program, const std::vector<std::string>& args,
            const std::string& outFile, const std::string& errFile)
{
    // argv[0] is the program path, followed by args and a null terminator; argv points into owned,
    // so owned must outlive the posix_spawn call.
    std::vector<std::string> owned{program};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    // posix_spawn reports failure by its return value; pid is then forced to -1, so callers need
    // only test pid <= 0.
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stderrFile)
    : m_stderrFile(stderrFile)
{
    m_pid = spawn(program, args, "/dev/null", stderrFile);
}

ChildProcess::~ChildProcess()
{
    // A failed start leaves no child to stop or reap.
    if (m_pid <= 0)
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    // After SIGTERM, waitpid blocks until the child has ended and reaps it.
    int status = 0;
    ::waitpid(static_cast<pid_t>(m_pid), &status, 0);
}

bool ChildProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (readAll(m_stderrFile).find(text) != std::string::npos)
            return true;
        int status = 0;
        // With WNOHANG, waitpid returns the pid only once the child has ended, and that call reaps
        // it.
        if (m_pid <= 0 || ::waitpid(static_cast<pid_t>(m_pid), &status, WNOHANG) == m_pid) {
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
    const pid_t pid = spawn(program, args, dir.file("out"), dir.file("err"));
    if (pid <= 0)
        return run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // A child ended by a signal is not WIFEXITED, so exitCode stays -1, as after a
            // timeout; a child calling exit(3) gives 3.
            if (WIFEXITED(status))
                run.exitCode = WEXITSTATUS(status);
            break;
        }
        // A child killed at the deadline is reaped before its files are read.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The files are read only after the child has ended, so they hold everything it wrote.
    run.out = readAll(dir.file("out"));
    run.err = readAll(dir.file("err"));
    return run;
}

} // namespace tt::test
