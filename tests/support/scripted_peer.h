#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tt::test {

// A stand-in receiver: listens on ADDRESS:7777, accepts one connection and plays its
// steps in order. After the last step it keeps the connection open without answering
// (a silent receiver) and records whatever else arrives until the client closes.
class ScriptedPeer
{
public:
    struct Step
    {
        enum class Kind {
            Expect,
            ExpectBytes,
            Send,
            Pause,
            WaitRead,
            ShutClientSends,
            Run,
            Close
        } kind;
        std::string bytes;
        std::size_t count = 0;
        std::chrono::milliseconds pause{0};
        std::function<void()> action = {};
    };

    // Reads exactly the command's length and records it; a different text ends the script.
    static Step expect(std::string command);
    // Reads and records exactly `count` raw bytes.
    static Step expectBytes(std::size_t count);
    // One send call with these bytes (glue two replies by putting them in one send).
    static Step send(std::string bytes);
    // Waits before the next step so that the client reads what was sent so far on its own:
    // a reply sent as send, pause, send arrives split.
    static Step pause(std::chrono::milliseconds time = std::chrono::milliseconds(100));
    // Waits until the client has read everything sent so far, so that what is sent next
    // arrives in a receive of its own: a reply sent as send, waitRead, send arrives split
    // however the machine schedules. Both ends live in this process, so the client's end
    // is found and its receive queue looked at.
    static Step waitRead();
    // Shuts the client's end for sending: its next send fails (a short send), while it
    // can still read what comes.
    static Step shutClientSends();
    // Runs the action on the peer's thread: a test changes the client's files between
    // two of its commands.
    static Step run(std::function<void()> action);
    // Closes the connection.
    static Step close();

    ScriptedPeer(const std::string& address, std::vector<Step> steps);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // Waits until the client closed or the script closed, at most `limit`.
    bool waitFinished(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // What the client sent, in order: one entry per expect/expectBytes step, and one last
    // entry with any bytes that arrived after the script (absent when none did).
    std::vector<std::string> received() const;
    // Every command expected by the script arrived as expected.
    bool scriptMatched() const;
    // Bytes that arrived after the script, or that did not match an expected command.
    std::string unexpected() const;

private:
    void run();
    bool readExactly(int fd, std::size_t count, std::string& out);

    int m_listen = -1;
    std::vector<Step> m_steps;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_received;
    std::string m_unexpected;
    bool m_matched = true;
};

} // namespace tt::test
