/*
 * Holds the fixed lists of message formats that the windows match shown lines against, and fills a
 * format's numbered markers with parts. Both lists live in static constexpr arrays, so the
 * returned spans stay valid for the whole run.
 */
#include "base/message_format.h"

#include <array>
#include <vector>

namespace tt {

std::span<const std::string_view> messageFormats()
{
    static constexpr std::array<std::string_view, 13> kFormats = {
        kMaxEntriesFormat,
        kSpaceNeededFormat,
        kMoreNotListedFormat,
        kUnsendableFormat,
        kTransferRateFormat,
        kDeleteHistoryEntryText,
        kHistoryEntryDownloadedFormat,
        kHistoryEntrySentFormat,
        kHistoryEntryUnsentFormat,
        kNewestDownloadedText,
        kNewestSentText,
        kNewestAmongThemText,
    };
    return kFormats;
}

std::span<const CountedFormat> countedFormats()
{
    // Each entry pairs the English forms for one and for many with the count's marker number and
    // the translatable text; the bytes-differ pair counts with %2, and the history question has no
    // form for one.
    static constexpr std::array<CountedFormat, 4> kCounted = {{
        {kOneFileNotCopiedFormat, kFilesNotCopiedFormat, 1,
         TT_TRANSLATE_N_NOOP("Message", "%n file(s) were not copied:")},
        {kOneNameLeftOutFormat, kNamesLeftOutFormat, 1,
         TT_TRANSLATE_N_NOOP("Message",
                             "%n name(s) of the listing cannot be files and were left out:")},
        //: After a checked update, per file of the receiver's database: %1 is the file's name.
        {kOneByteDiffersFormat, kBytesDifferFormat, 2,
         TT_TRANSLATE_N_NOOP("Message", "%1: %n byte(s) differ")},
        {{},
         kDeleteHistoryEntriesFormat,
         1,
         //: Asked before deleting several history entries (2 or more).
         TT_TRANSLATE_N_NOOP("Message", "Delete %n history entries?")},
    }};
    return kCounted;
}

std::string fillFormat(std::string_view format, std::initializer_list<std::string> parts)
{
    const std::vector<std::string> args(parts);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Only a single digit after % is a marker: with parts {"a", "b"}, "%1-%2%3" gives "a-b%3"
        // and "%10" gives "a0"; a % before anything else is copied as it is.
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
