#include "platform/system_player_launcher.h"

#include "base/conversions.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tt {

bool playerChosen()
{
    const char* chosen = std::getenv("TORIN_TWIN_PLAYER");
    return chosen && *chosen;
}

std::optional<std::string> findPlayer()
{
    if (const char* chosen = std::getenv("TORIN_TWIN_PLAYER"); chosen && *chosen)
        return std::string(chosen);
    const char* path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    for (const auto& folder : splitText(path, ':')) {
        const auto candidate = std::filesystem::path(folder.empty() ? "." : folder) / "vlc";
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

namespace {

// Starts program with the arguments in a session of its own, its standard input `input`
// (or /dev/null for -1); the child in between ends at once, so nothing is left to reap.
// False when the process could not be created or the program could not be run: the
// grandchild reports a failed exec through a pipe that a successful one closes.
bool spawn(const std::string& program, const std::vector<std::string>& arguments, int input,
           int keepClosed)
{
    // Everything the child needs is prepared before fork: only exec-safe calls follow.
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe(report) != 0)
        return false;
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(report[1], F_SETFD, FD_CLOEXEC);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::setsid();
        ::close(report[0]);
        // The grandchild runs the player; the child ends at once so init adopts it.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            if (keepClosed >= 0)
                ::close(keepClosed);
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(input >= 0 ? input : devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            ::execvp(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const auto written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            [[maybe_unused]] const auto written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Nothing to read: the exec closed the pipe.
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got <= 0;
}

} // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    return spawn(program, arguments, -1, -1);
}

int startWithInput(const std::string& program, const std::vector<std::string>& arguments)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    // The player only reads; this side only writes.
    ::shutdown(ends[0], SHUT_RD);
    ::shutdown(ends[1], SHUT_WR);
    const bool started = spawn(program, arguments, ends[1], ends[0]);
    ::close(ends[1]);
    if (!started) {
        ::close(ends[0]);
        return -1;
    }
    return ends[0];
}

bool writePlayerInput(int input, const char* data, std::size_t size)
{
    while (size > 0) {
        const auto n = ::send(input, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void closePlayerInput(int input)
{
    ::close(input);
}

} // namespace tt
