// ChannelData.dat as a receiver might send it: any bytes, any counts, any line lengths.
// Names must stay inside their fields and no list may outgrow the text's own lines.
#include "base/conversions.h"
#include "link/channel_data_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lists = tt::parseChannelData(text);

    // Every entry comes from a line of its own; a line longer than 1022 bytes goes on as
    // the next one.
    const auto lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + size / 1022 + 1;
    if (lists.satellites.size() + lists.casSystems.size() > lines)
        std::abort();
    for (const auto& sat : lists.satellites) {
        if (sat.name.size() > tt::kSatListNameMax)
            std::abort();
    }
    for (const auto& cas : lists.casSystems) {
        if (cas.name.size() > tt::kCasListNameMax)
            std::abort();
    }

    // The field conversions the parser relies on, on the same bytes.
    const auto pieces = tt::splitText(text, ':');
    if (pieces.size() != static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) + 1)
        std::abort();
    const long long number = tt::leadingDecimal(text);
    if (number > 0x7fffffffLL || number < -0x7fffffffLL)
        std::abort();
    (void)tt::hexField(text);
    return 0;
}
