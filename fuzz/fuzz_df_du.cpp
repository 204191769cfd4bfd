// df and du output as a receiver might send it. Free space is never negative; every
// folder du gives is the folder asked for or below it, through plain names only.
#include "filebrowser/df_parser.h"
#include "filebrowser/du_parser.h"
#include "filebrowser/listing_parser.h"
#include "spooled_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tt::DfReader df("/dev/sda1");
    const std::string folder = "/mnt/link_to_pc/a b";
    tt::DuReader du(folder);
    tt::fuzz::forEachSpooledInputLine(data, size, [&](std::string_view line) {
        df.addLine(line);
        du.addLine(line);
        return true;
    });
    if (df.freeBytes() < 0)
        std::abort();
    for (const auto& path : du.folders()) {
        if (path == folder)
            continue;
        if (path.rfind(folder + "/", 0) != 0)
            std::abort();
        std::string_view rest(path);
        rest.remove_prefix(folder.size() + 1);
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            if (!tt::isSafeListedName(rest.substr(0, slash)))
                std::abort();
            if (slash == std::string_view::npos)
                break;
            rest.remove_prefix(slash + 1);
        }
    }
    return 0;
}
