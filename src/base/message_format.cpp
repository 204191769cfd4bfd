#include "base/message_format.h"

#include <array>
#include <vector>

namespace tt {

std::span<const std::string_view> messageFormats()
{
    static constexpr std::array<std::string_view, 19> kFormats = {
        kMaxEntriesFormat,           kSpaceNeededFormat,
        kOneFileNotCopiedFormat,     kFilesNotCopiedFormat,
        kMoreNotListedFormat,        kOneNameLeftOutFormat,
        kNamesLeftOutFormat,         kUnsendableFormat,
        kTransferRateFormat,         kOneByteDiffersFormat,
        kBytesDifferFormat,          kDeleteHistoryEntryText,
        kDeleteHistoryEntriesFormat, kHistoryEntryDownloadedFormat,
        kHistoryEntrySentFormat,     kHistoryEntryUnsentFormat,
        kNewestDownloadedText,       kNewestSentText,
        kNewestAmongThemText,
    };
    return kFormats;
}

std::string fillFormat(std::string_view format, std::initializer_list<std::string> parts)
{
    const std::vector<std::string> args(parts);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(format[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace tt
