#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tt {

inline constexpr std::string_view kMountPoint = "/mnt/link_to_pc";

// The receiver path of a pane folder ("/" or "/a/b"): "/mnt/link_to_pc/", ".../a/b".
std::string receiverFolderPath(std::string_view receiverDir);
// The receiver path of a name inside a pane folder, never with a doubled "/".
std::string receiverChildPath(std::string_view receiverDir, std::string_view name);

// A text that may stand as an argument of a "|"-separated command: no '|', no line feed
// or other control byte.
bool isCommandSafe(std::string_view text);
// A text that may go inside a quoted receiver shell command: command-safe and without
// '"', '`', '$' or '\'. A name that is not is refused and nothing is sent for it.
bool isShellSafe(std::string_view text);

// The characters that keep a text out of a quoted receiver command, each once, in the
// order found: '"', '`', '$', '\', '|' as they are, control bytes as "0x0A".
std::string unsendableCharacters(std::string_view text);

// "Name not supported!", the name (control bytes shown as '?') and the characters of it
// that cannot be sent.
std::string nameNotSupportedText(std::string_view name);

// The receiver's listing shows a control byte of a name (a line feed, a tab) as '?', so a
// listed name with '?' that the receiver does not know may be such a name: it cannot be
// asked for. "Name not supported!", the name as listed, and why.
bool mayHideControlBytes(std::string_view listedName);
std::string unnamableText(std::string_view listedName);

} // namespace tt
