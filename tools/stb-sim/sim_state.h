#pragma once

#include "sim_disk.h"
#include "sim_socket.h"
#include "stb_sim.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tt::sim {

// Everything a running simulator holds. The serving thread alone uses the disk and the
// sockets; what the accessors read is guarded by mutex.
struct SimState
{
    explicit SimState(SimOptions o) : options(std::move(o)), disk(options.diskDir) {}

    void serve();
    void serveConnection(int fd);
    void record(const std::string& command);
    // Waits the given time; false when the simulator is stopping.
    bool pause(std::chrono::milliseconds time);

    SimOptions options;
    SimDisk disk;
    WakePipe wake;
    Fd listener;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::vector<int> faultCounts;
    // A gone-after fault fired: the listener closes once the connection ends.
    bool gone = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    ChannelImages images;
    std::vector<std::string> log;
    std::ofstream logFile;
    std::size_t accepted = 0;
    std::size_t finished = 0;
    std::optional<long long> streamPosition;
    std::string mounted;
};

} // namespace tt::sim
