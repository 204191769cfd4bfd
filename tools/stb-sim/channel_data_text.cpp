/*
 * Renders satellite and conditional-access lists as text. Each list is a count header followed by
 * one "name:value" line per entry, and the two blocks are joined in the chosen order. A final
 * SIG_CHN_END with no newline closes the text.
 */
#include "channel_data_text.h"

#include "base/conversions.h"

namespace tt::sim {

namespace {

// A name may not carry the line's own separators or line breaks.
std::string lineSafe(const std::string& name)
{
    std::string out = name;
    // Replaces ':', '|' and every byte below 0x20 with a blank and keeps the length, so "a:b"
    // becomes "a b".
    for (auto& c : out) {
        if (c == ':' || c == '|' || static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return out;
}

} // namespace

std::string channelDataText(const SatList& satellites, const CasList& cas, bool casFirst)
{
    std::string satText = format("SIG_SAT_LIST_START|%zu\n", satellites.size());
    for (const auto& sat : satellites)
        satText += format("%s:%x:%d\n", lineSafe(sat.name).c_str(), static_cast<unsigned>(sat.id),
                          static_cast<int>(sat.mode));
    std::string casText = format("SIG_CAS_LIST_START|%zu\n", cas.size());
    for (const auto& entry : cas)
        casText +=
            format("%s:0x%x\n", lineSafe(entry.name).c_str(), static_cast<unsigned>(entry.mask));
    return (casFirst ? casText + satText : satText + casText) + "SIG_CHN_END";
}

} // namespace tt::sim
