#pragma once

#include "channeldb/sat_cas_lists.h"

namespace tt {

// The 30 conditional-access systems an import puts in place of the receiver's list,
// parsed from their fixed "name:0xmask" lines.
CasList fixedCasList();

} // namespace tt
