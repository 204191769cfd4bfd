#include "command.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void printUsage()
{
    std::fprintf(stderr, "usage:\n");
    for (auto group : {tt::stbctl::databaseCommands(), tt::stbctl::receiverCommands(),
                       tt::stbctl::diskCommands()}) {
        for (const auto& command : group)
            std::fprintf(stderr, "  stbctl %s\n", command.usage);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage();
        return 1;
    }
    const std::string name = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (auto group : {tt::stbctl::databaseCommands(), tt::stbctl::receiverCommands(),
                       tt::stbctl::diskCommands()}) {
        for (const auto& command : group) {
            if (name == command.name)
                return command.run(args);
        }
    }
    printUsage();
    return 1;
}
