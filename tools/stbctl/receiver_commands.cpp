#include "command.h"

namespace tt::stbctl {

std::span<const Command> receiverCommands()
{
    return {};
}

} // namespace tt::stbctl
