#include "platform/winsock_start.h"

#include <winsock2.h>

namespace tt {

void startWinsock()
{
    // A function-local static starts it exactly once, also when threads race to it.
    static const bool started = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}

} // namespace tt
