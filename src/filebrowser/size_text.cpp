/*
 * Formats byte counts by dividing by 1024 until the value is below 1024 or the unit is TB, so 1536
 * is 1.5 KB and 2048 TB stays 2048.0 TB.
 */
#include "filebrowser/size_text.h"

#include <array>
#include <cstdio>

namespace tt {
namespace {

std::string sizeText(double bytes, const char* format)
{
    static constexpr std::array<const char*, 5> kUnits = {"Byte", "KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    double value = bytes;
    // unit < 4 stops at the last entry of kUnits, so kUnits[unit] stays in range.
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, format, value, kUnits[unit]);
    return text;
}

} // namespace

std::string sizeTextWhole(double bytes)
{
    return sizeText(bytes, "%.0f %s");
}

std::string sizeTextOneDecimal(double bytes)
{
    return sizeText(bytes, "%.1f %s");
}

} // namespace tt
