/*
 * Entry point of stbctl: handles --help and --version, otherwise finds argv[1] by name in the
 * database, receiver and disk command tables and runs it with the remaining arguments. It also
 * defines usageError, which every command uses to reject its arguments. An empty or unknown
 * command name prints the full usage to stderr and returns kUsageStatus.
 */
#include "command.h"

#include "platform/console.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tt::stbctl {

int usageError(const char* usage)
{
    // Written to stderr so that usage errors stay out of a command's normal output.
    std::fprintf(stderr, "usage: stbctl %s\n", usage);
    return kUsageStatus;
}

} // namespace tt::stbctl

namespace {

void printUsage(std::FILE* to)
{
    std::fprintf(to, "usage:\n");
    for (auto group : {tt::stbctl::databaseCommands(), tt::stbctl::receiverCommands(),
                       tt::stbctl::diskCommands()}) {
        for (const auto& command : group)
            std::fprintf(to, "  stbctl %s\n", command.usage);
    }
    std::fprintf(to, "  stbctl --help | --version\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage(stderr);
        return tt::stbctl::kUsageStatus;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        printUsage(stdout);
        // The exit status also reports whether stdout could be flushed, for example when it writes
        // to a closed pipe.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (name == "--version") {
        std::printf("stbctl %s\n", TT_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Names of files come as UTF-8 on every system.
    const auto all = tt::programArguments(argc, argv);
    const std::vector<std::string> args(all.begin() + 1, all.end());
    // A -h or --help anywhere among the arguments prints only that command's usage instead of
    // running it.
    const bool help = std::any_of(args.begin(), args.end(),
                                  [](const std::string& a) { return a == "--help" || a == "-h"; });
    for (auto group : {tt::stbctl::databaseCommands(), tt::stbctl::receiverCommands(),
                       tt::stbctl::diskCommands()}) {
        for (const auto& command : group) {
            if (name != command.name)
                continue;
            if (help) {
                std::printf("usage: stbctl %s\n", command.usage);
                return std::fflush(stdout) == 0 ? 0 : 1;
            }
            return command.run(args);
        }
    }
    // Reached only when no table holds the given name.
    printUsage(stderr);
    return tt::stbctl::kUsageStatus;
}
