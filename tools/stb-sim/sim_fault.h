#pragma once

#include <string>
#include <string_view>

namespace tt::sim {

enum class FaultKind {
    Reply,  // send text instead of the chosen reply; the command then has no further effect
    Close,  // close the connection once the command was answered
    Silent, // once the command was answered, keep the connection open and never answer again
    Extra,  // append text to the last chunk of the command's reply (raw file data)
    Split,  // send the command's reply in two parts with a pause between
    Cut,    // send only the first offset bytes of the reply, then close the connection
    Reset,  // once the command was answered, abort the connection (the client's receive fails)
    Slow,   // send the reply and receive the command's data at most offset KiB a second
    Stall,  // send only the first offset bytes of the reply, then never answer again
    Flip,   // store the file a set command sent with the byte at offset inverted
    Gone,   // once the command was answered, take no connection again (switched off)
};

// A misbehaviour of the simulated receiver, applied to received commands that begin
// with match (a bare token matches that command with any arguments). Faults combine: an
// empty replacement with closeAfter closes without answering, with silentAfter it leaves
// the command unanswered on an open connection.
struct Fault
{
    FaultKind kind = FaultKind::Reply;
    std::string match;
    std::string text;
    int reply = 1; // Reply, Stall: 1 the first reply, 2 the final acknowledgement of a set
    // Split: 0 the middle, > 0 from the start, < 0 from the end; Cut, Stall: bytes; Slow: KiB/s
    long long offset = 0;
    int occurrence = 0; // 0 every matching command, n only the n-th since start

    static Fault replaceReply(std::string match, std::string text, int reply = 1);
    static Fault closeAfter(std::string match);
    static Fault silentAfter(std::string match);
    static Fault resetAfter(std::string match);
    static Fault extraBytes(std::string match, std::string bytes);
    static Fault splitReply(std::string match, long long offset = 0);
    static Fault cutReply(std::string match, long long keep);
    static Fault slow(std::string match, long long kibPerSecond);
    static Fault stallReply(std::string match, long long keep, int reply = 1);
    // offset as for Split: the byte inverted in the file stored.
    static Fault flipStored(std::string match, long long offset = 0);
    static Fault goneAfter(std::string match);

    Fault& onOccurrence(int n)
    {
        occurrence = n;
        return *this;
    }
};

// Reads a command-line fault "MATCH[@N][=VALUE]"; VALUE takes \n, \r, \t, \\ and \xHH.
bool parseFault(FaultKind kind, std::string_view text, Fault& fault, std::string& error);

// Turns the escapes above into bytes; false on a malformed escape.
bool unescape(std::string_view text, std::string& out);

} // namespace tt::sim
