#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tt {

// The media player program: the path in TORIN_TWIN_PLAYER when that is set and not empty,
// otherwise the first executable `vlc` on PATH; nullopt when there is none.
std::optional<std::string> findPlayer();

// Starts the program with the arguments in a session of its own and does not wait for it;
// nothing is left to reap. False only when the process could not be created.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace tt
