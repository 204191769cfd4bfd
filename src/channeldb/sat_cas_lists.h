#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

inline constexpr std::size_t kSatListNameMax = 25;
inline constexpr std::size_t kCasListNameMax = 15;

// One satellite as the receiver lists it per mode (0 TV, 1 radio); a satellite with
// both kinds of channels has two entries. The name is at most 25 bytes.
struct SatListEntry
{
    std::string name;
    std::uint16_t id = 0;
    std::int32_t mode = 0;

    bool operator==(const SatListEntry&) const = default;
};

// One conditional-access system and its bit in a channel's mask; name at most 15 bytes.
struct CasListEntry
{
    std::string name;
    std::uint32_t mask = 0;

    bool operator==(const CasListEntry&) const = default;
};

using SatList = std::vector<SatListEntry>;
using CasList = std::vector<CasListEntry>;

} // namespace tt
