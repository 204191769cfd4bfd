#pragma once

#include <cstdint>
#include <string>

namespace tt {

// Byte counts with "Byte", "KB", "MB", "GB" or "TB" (at most four divisions by 1024).
// Whole-number form "%.0f %s": 1536 gives "2 KB".
std::string sizeTextWhole(double bytes);
// One-decimal form "%.1f %s": 1536 gives "1.5 KB", 0 gives "0.0 Byte".
std::string sizeTextOneDecimal(double bytes);

} // namespace tt
