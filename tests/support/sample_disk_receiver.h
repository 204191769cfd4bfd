#pragma once

#include "sample_disk.h"
#include "stb_sim.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tt::test {

// A simulated receiver with the sample disk on its own address, and a PC folder.
struct SampleDiskReceiver
{
    explicit SampleDiskReceiver(const std::string& address, std::vector<sim::Fault> faults = {})
    {
        std::string error;
        EXPECT_TRUE(sim::makeSampleDisk(disk.str(), error)) << error;
        options.address = address;
        options.diskDir = disk.str();
        options.faults = std::move(faults);
        simulator = std::make_unique<sim::StbSim>(options);
        EXPECT_TRUE(simulator->start());
    }

    // The commands the receiver got since the last call.
    std::vector<std::string> newCommands()
    {
        const auto all = simulator->commandLog();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    TempDir disk;
    TempDir pc;
    sim::SimOptions options;
    std::unique_ptr<sim::StbSim> simulator;
    std::size_t seen = 0;
};

} // namespace tt::test
