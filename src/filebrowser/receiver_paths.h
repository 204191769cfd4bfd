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

// Why a text may not go inside a receiver shell command: it holds '"', '`', '$', '\',
// '|', a line feed or another control byte. Such a name is refused and nothing is sent.
bool isShellSafe(std::string_view text);

} // namespace tt
