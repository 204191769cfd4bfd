#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tt {

// One difference between two databases as facts: its kind and its values in order. stbctl
// writes them as English lines and the windows as translated ones, so that both always
// report the same changes. The comment on each kind gives its values and stbctl's line.
enum class DiffChangeKind {
    // name, position or "?", "10729/V" or "?", service id: "+ Name (19.2E 10729/V sid 61)"
    ChannelAdded,
    ChannelRemoved, // as ChannelAdded: "- Name (…)"
    // name, number before, number after: "> Name: TV 12 -> 40", "> Name: radio 3 -> 4"
    TvChannelMoved,
    RadioChannelMoved,
    // name before, name after: "~ Name: name \"Old\" -> \"Name\""
    ChannelRenamed,
    // name, before, after: "~ Name: service_id 61 -> 62" and the other fields
    ChannelServiceId,
    ChannelPmtPid,
    ChannelVideoPid,
    ChannelAudioPid,
    ChannelPcrPid,
    ChannelCasMask,
    ChannelServiceType,
    ChannelLock,
    // name, position before, "10729/V" before, position after, "10729/V" after (each may be
    // "?"): "~ Name: transponder 19.2E 10729/V -> 13.0E 11034/V"
    ChannelTransponder,
    // list number, and reasons: "= list 3: name \"A\" -> \"B\", TV part 4 -> 5 entries"
    UserListChanged,
    // position or "?", "10729/22000/V": "+ transponder 19.2E 10729/22000/V"
    TransponderAdded,
    TransponderRemoved,
    // position or "?", "11051/V" (as in the first database), before, after:
    // "~ 19.2E 11051/V: frequency 11051 -> 11052"; symbol_rate, fec, pilot the same
    TransponderFrequency,
    TransponderSymbolRate,
    TransponderFec,
    TransponderPilot,
    // name, position: "+ satellite Hot Bird (13.0E)"
    SatelliteAdded,
    SatelliteRemoved,
    // name, position, and reasons: "~ satellite Astra (19.2E): motor 0 -> 3"
    SatelliteChanged,
};

// Why a user list or a satellite changed; several join with ", ".
enum class DiffReasonKind {
    Name,      // before, after: "name \"A\" -> \"B\""
    TvPart,    // entries before, after: "TV part 4 -> 5 entries"
    RadioPart, // "radio part 4 -> 5 entries"
    Lnb,       // LNB before, power before, LNB after, power after: "LNB Universal Off -> …"
    Tone,      // before, after: "22kHz Off -> On"
    Diseqc,    // DiSEqC before, 1.1 input before, after, after: "DiSEqC Off Off -> …"
    Motor,     // before, after: "motor 0 -> 3"
};

struct DiffReason
{
    DiffReasonKind kind;
    std::vector<std::string> values;

    bool operator==(const DiffReason&) const = default;
};

struct DiffChange
{
    DiffChangeKind kind;
    std::vector<std::string> values;
    std::vector<DiffReason> reasons;

    bool operator==(const DiffChange&) const = default;
};

// The counts a report shows, in this order: "channels added: N" … "user lists changed: N".
enum class DiffCount {
    ChannelsAdded,
    ChannelsRemoved,
    ChannelsMoved,
    ChannelsRenamed,
    ChannelsChanged,
    TranspondersAdded,
    TranspondersRemoved,
    TranspondersChanged,
    SatellitesChanged,
    UserListsChanged,
};
inline constexpr std::size_t kDiffCountKinds = 10;
// Their names in stbctl's lines, "channels added: 3".
inline constexpr std::array<const char*, kDiffCountKinds> kDiffCountNames = {
    "channels added",     "channels removed",   "channels moved",       "channels renamed",
    "channels changed",   "transponders added", "transponders removed", "transponders changed",
    "satellites changed", "user lists changed"};

// What a report of the changes from one database to another shows: the counts, then one
// change each. empty: nothing differs ("No changes."), satellites added or removed included,
// which have no count of their own.
struct DiffReport
{
    std::array<int, kDiffCountKinds> counts{};
    std::vector<DiffChange> changes;
    bool empty = true;

    int count(DiffCount c) const { return counts[static_cast<std::size_t>(c)]; }
    bool operator==(const DiffReport&) const = default;
};

} // namespace tt
