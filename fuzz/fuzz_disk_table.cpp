// A partition table as a receiver might send it: any bytes, any line lengths. Every entry
// must come from a line of its own, carry a label of the two forms and a size >= 0.
#include "filebrowser/disk_table.h"
#include "spooled_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tt::DiskTableReader reader;
    std::size_t lines = 0;
    tt::fuzz::forEachSpooledInputLine(data, size, [&](std::string_view line) {
        ++lines;
        return reader.addLine(line);
    });
    // rule W may add one entry more than the lines that were partitions
    if (reader.entries().size() > lines + 1)
        std::abort();
    for (const auto& entry : reader.entries()) {
        if (entry.label.rfind("Disk ", 0) != 0 || entry.bytes() < 0)
            std::abort();
        if (entry.device.find('\n') != std::string::npos)
            std::abort();
    }
    return 0;
}
