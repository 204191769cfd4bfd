#pragma once

#include "channeldb/channel_images.h"
#include "sim_fault.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tt::sim {

inline constexpr unsigned short kReceiverPort = 7777;

// How a simulated receiver is set up. The database comes from dbDir when given, else
// from images, else a sample database.
struct SimOptions
{
    std::string address = "127.0.0.1";
    unsigned short port = kReceiverPort;
    std::string dbDir;
    std::optional<ChannelImages> images;
    unsigned sampleSeed = 1;
    bool sampleFull = false;
    bool saveToDb = true;      // write accepted uploads back to dbDir
    bool casListFirst = false; // ChannelData.dat lists conditional access before satellites
    std::string diskDir;       // one folder per partition (sda1, sda2, sdb); empty: no disk
    std::string logFile;       // every command, one per line; control bytes as \xHH, "\" as "\\"
    std::vector<Fault> faults;
    std::chrono::milliseconds splitPause{50};
};

struct SimState;

// A simulated receiver serving the receiver command set on address:port, one connection
// at a time, on a thread of its own.
class StbSim
{
public:
    explicit StbSim(SimOptions options);
    ~StbSim();
    StbSim(const StbSim&) = delete;
    StbSim& operator=(const StbSim&) = delete;

    // Loads the database, binds and starts serving; false with the reason in error.
    bool start(std::string* error = nullptr);
    // Ends the current connection and the server; returns once the thread has ended.
    void stop();

    ChannelImages images() const;
    std::vector<std::string> commandLog() const;
    // Waits until at least count commands were received; false when the time ran out.
    bool waitForCommands(std::size_t count, std::chrono::milliseconds limit) const;
    // Connections served to their end so far.
    std::size_t finishedConnections() const;
    bool waitForFinishedConnections(std::size_t count, std::chrono::milliseconds limit) const;
    // Waits until every connection accepted so far was served to its end: once a client
    // program has ended, all it sent was handled. False when the time ran out.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;
    // The position of the last accepted streaming request.
    std::optional<long long> lastStreamPosition() const;
    // The device mounted at /mnt/link_to_pc, empty when none.
    std::string mountedDevice() const;

private:
    std::unique_ptr<SimState> m;
};

} // namespace tt::sim
