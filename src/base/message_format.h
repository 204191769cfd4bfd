#pragma once

#include "base/translatable.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tt {

// Messages built of table texts and numbers, with %1, %2 ... where the parts go. The
// windows recognise a shown line by its format and put the parts into the translated one.
inline constexpr const char* kMaxEntriesFormat = TT_TRANSLATE_NOOP("Message", "Max. %1 %2!");
// After a checked update, per file of the receiver's database: %1 is the file's name.
inline constexpr const char* kOneByteDiffersFormat =
    TT_TRANSLATE_NOOP("Message", "%1: 1 byte differs");
// %1 is the file's name, %2 the number of bytes (2 or more).
inline constexpr const char* kBytesDifferFormat =
    TT_TRANSLATE_NOOP("Message", "%1: %2 bytes differ");

// Every format above, for the windows to match shown lines against.
std::span<const std::string_view> messageFormats();

// The format with %1..%9 replaced by the parts in order; a missing part leaves its marker.
std::string fillFormat(std::string_view format, std::initializer_list<std::string> parts);

} // namespace tt
