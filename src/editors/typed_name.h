#pragma once

#include "base/failure.h"
#include "base/name_charset.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tt {

// Stored bytes of the names the dialogs edit: a channel name has room for 23 with its
// selector, a satellite name 23 (user list names: kListNameMax).
inline constexpr std::size_t kChannelNameBytes = kStoredNameMax;
inline constexpr std::size_t kSatelliteNameBytes = 23;

// What a dialog's typed name replaces: the stored name (selector included) and the set of
// names without a selector.
struct NameTarget
{
    std::string replaced;
    NameCharset defaultSet = NameCharset::Iso8859_1;
};

// A channel name typed into the channel dialog (UTF-8) as the bytes to store in place of
// `replaced` (the edited channel's stored name; for a new channel the selector it will get,
// or nothing): in the set of the replaced name, its selector kept in front, at most 23 bytes
// with the selector. A name typed back as it was shown keeps its bytes, so one holding bytes
// that its set cannot show (shown as U+FFFD) is saved unchanged. Refused with "Character not
// supported!" or "Max. no. of characters : N" (see encodeName).
Result<std::string> typedChannelName(std::string_view typed, std::string_view replaced,
                                     NameCharset defaultSet);

// A satellite or user list name, which never has a selector: in the default set, at most
// `limit` bytes; typed back unchanged it keeps the replaced bytes.
Result<std::string> typedPlainName(std::string_view typed, std::string_view replaced,
                                   NameCharset defaultSet, std::size_t limit);

} // namespace tt
