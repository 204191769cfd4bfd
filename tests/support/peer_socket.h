#pragma once

#include <string>
#include <string_view>

namespace tt::test {

// The system calls the scripted peer needs beyond the simulator's (sim_socket.h), one file
// per system. Sockets are ints as there.

// A blocking connection from a listening socket that has one waiting; -1 when it went.
int acceptPeer(int listener);
void closePeerSocket(int fd);
void setNoDelay(int fd);
// One send call; false unless every byte went.
bool sendOnce(int fd, std::string_view bytes);
// The client's end of an accepted connection: the socket of this process whose local and
// remote addresses are the accepted one's remote and local ones; -1 when there is none.
int clientEnd(int accepted);
// Everything sent on accepted was read by the client at client. False until then, and
// failed set when that cannot be told.
bool clientReadAll(int accepted, int client, bool& failed);
void shutSends(int fd);

// A blocking connection to address:port; -1 when none could be made.
int connectPeer(const std::string& address, unsigned short port);
// Receiving one byte fails as it does on a connection the other end reset.
bool receiveFailsWithReset(int fd);
// The tests run under Wine, whose sockets differ from Windows' in places.
bool underWine();

} // namespace tt::test
