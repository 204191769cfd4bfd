#include "command.h"

namespace tt::stbctl {

std::span<const Command> databaseCommands()
{
    return {};
}

} // namespace tt::stbctl
