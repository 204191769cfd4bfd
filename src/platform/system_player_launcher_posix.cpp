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

    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::setsid();
        // The grandchild runs the player; the child ends at once so init adopts it.
        if (::fork() == 0) {
            if (keepClosed >= 0)
                ::close(keepClosed);
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(input >= 0 ? input : devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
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
