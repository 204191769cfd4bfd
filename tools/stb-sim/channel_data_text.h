#pragma once

#include "channeldb/sat_cas_lists.h"

#include <string>

namespace tt::sim {

// The receiver's ChannelData.dat stream: the satellite list ("name:id:mode", identifier
// in lower-case hexadecimal without prefix), the conditional-access list ("name:0xmask"),
// each behind its header (satellites first unless casFirst), then the closing
// "SIG_CHN_END" line.
std::string channelDataText(const SatList& satellites, const CasList& cas, bool casFirst = false);

} // namespace tt::sim
