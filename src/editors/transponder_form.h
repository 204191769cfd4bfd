#pragma once

#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "channeldb/transponder.h"
#include "editors/form_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

inline constexpr int kSystemDvbS = 0;
inline constexpr int kSystemDvbS2 = 1;
const std::vector<std::string>& deliverySystemChoices(); // "DVB-S", "DVB-S2"
// The FEC list of a delivery system; empty when none is chosen.
const std::vector<std::string>& fecChoices(int system);
const std::vector<std::string>& polarisationChoices(); // index = polarisation
const std::vector<std::string>& pilotChoices();        // index = pilot

// What the transponder dialog shows and the user typed or chose; -1 selects nothing,
// which is how add mode opens.
struct TransponderForm
{
    std::string frequency;
    std::string symbolRate;
    int system = -1;
    int fec = -1; // index in fecChoices(system)
    int polarisation = -1;
    int pilot = -1;
};

// The form filled from a stored transponder (edit mode).
TransponderForm transponderForm(ConstTransponder transponder);

// The save checks in their order. The duplicate rule looks among the transponders of the
// satellite, leaving out the one at ownPosition (none when adding).
FormCheck<TransponderValues> checkTransponderForm(const TransponderForm& form, const Image& chdata,
                                                  std::uint16_t satelliteId,
                                                  std::optional<int> ownPosition);

} // namespace tt
