// A directory listing as a receiver might send it. No name that could leave the listed
// folder may come out, and every entry comes from a line of its own.
#include "filebrowser/listing_parser.h"
#include "spooled_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tt::ListingReader reader;
    std::size_t lines = 0;
    tt::fuzz::forEachSpooledInputLine(data, size, [&](std::string_view line) {
        ++lines;
        return reader.addLine(line);
    });
    if (reader.folders().size() + reader.files().size() + reader.refusedNames().size() > lines)
        std::abort();
    for (const auto* list : {&reader.folders(), &reader.files()}) {
        for (const auto& entry : *list) {
            if (!tt::isSafeListedName(entry.name) || entry.size < 0 ||
                entry.name.find('\n') != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
