#pragma once

namespace tt {

// Windows only: starts Windows Sockets 2 for this process the first time it is called
// (later calls do nothing). Every function that makes a socket or resolves a name calls it
// first. Winsock stays started until the process ends.
void startWinsock();

} // namespace tt
