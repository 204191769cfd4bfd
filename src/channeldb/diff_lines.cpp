/*
 * Turns a DiffReport into the text lines of a change report. Each change kind and reason kind
 * picks a template with %1 to %5 placeholders, and filled puts the values into it. diffChangeLine
 * appends the reasons to the change's line, and changesText joins the count lines and the change
 * lines into one text.
 */
#include "channeldb/diff_lines.h"

#include "base/conversions.h"
#include "base/message_format.h"

#include <string_view>

namespace tt {

namespace {

// Written with fillFormat: %1.. are the change's values in order.
std::string_view changeFormat(DiffChangeKind kind)
{
    // The numbers refer to positions in change.values, so whoever builds a change must push its
    // values in the order the template expects.
    switch (kind) {
    case DiffChangeKind::ChannelAdded:
        return "+ %1 (%2 %3 sid %4)";
    case DiffChangeKind::ChannelRemoved:
        return "- %1 (%2 %3 sid %4)";
    case DiffChangeKind::TvChannelMoved:
        return "> %1: TV %2 -> %3";
    case DiffChangeKind::RadioChannelMoved:
        return "> %1: radio %2 -> %3";
    case DiffChangeKind::ChannelRenamed:
        return "~ %2: name \"%1\" -> \"%2\"";
    case DiffChangeKind::ChannelServiceId:
        return "~ %1: service_id %2 -> %3";
    case DiffChangeKind::ChannelPmtPid:
        return "~ %1: pmt_pid %2 -> %3";
    case DiffChangeKind::ChannelVideoPid:
        return "~ %1: video_pid %2 -> %3";
    case DiffChangeKind::ChannelAudioPid:
        return "~ %1: audio_pid %2 -> %3";
    case DiffChangeKind::ChannelPcrPid:
        return "~ %1: pcr_pid %2 -> %3";
    case DiffChangeKind::ChannelCasMask:
        return "~ %1: cas_mask %2 -> %3";
    case DiffChangeKind::ChannelServiceType:
        return "~ %1: service_type %2 -> %3";
    case DiffChangeKind::ChannelLock:
        return "~ %1: lock %2 -> %3";
    case DiffChangeKind::ChannelTransponder:
        return "~ %1: transponder %2 %3 -> %4 %5";
    case DiffChangeKind::UserListChanged:
        return "= list %1:";
    case DiffChangeKind::TransponderAdded:
        return "+ transponder %1 %2";
    case DiffChangeKind::TransponderRemoved:
        return "- transponder %1 %2";
    case DiffChangeKind::TransponderFrequency:
        return "~ %1 %2: frequency %3 -> %4";
    case DiffChangeKind::TransponderSymbolRate:
        return "~ %1 %2: symbol_rate %3 -> %4";
    case DiffChangeKind::TransponderFec:
        return "~ %1 %2: fec %3 -> %4";
    case DiffChangeKind::TransponderPilot:
        return "~ %1 %2: pilot %3 -> %4";
    case DiffChangeKind::SatelliteAdded:
        return "+ satellite %1 (%2)";
    case DiffChangeKind::SatelliteRemoved:
        return "- satellite %1 (%2)";
    case DiffChangeKind::SatelliteChanged:
        return "~ satellite %1 (%2):";
    }
    // A kind outside the switch yields an empty template.
    return {};
}

std::string_view reasonFormat(DiffReasonKind kind)
{
    switch (kind) {
    case DiffReasonKind::Name:
        return "name \"%1\" -> \"%2\"";
    case DiffReasonKind::TvPart:
        return "TV part %1 -> %2 entries";
    case DiffReasonKind::RadioPart:
        return "radio part %1 -> %2 entries";
    case DiffReasonKind::Lnb:
        return "LNB %1 %2 -> %3 %4";
    case DiffReasonKind::Tone:
        return "22kHz %1 -> %2";
    case DiffReasonKind::Diseqc:
        return "DiSEqC %1 %2 -> %3 %4";
    case DiffReasonKind::Motor:
        return "motor %1 -> %2";
    }
    return {};
}

// fillFormat takes its parts as a list; a change has at most five values.
std::string filled(std::string_view format, const std::vector<std::string>& v)
{
    // A missing value is replaced by its own placeholder text, so with two values "%3" stays
    // visible as "%3". Values past the fifth are never used.
    const auto at = [&](std::size_t i) {
        return i < v.size() ? v[i] : std::string("%") + char('1' + i);
    };
    return fillFormat(format, {at(0), at(1), at(2), at(3), at(4)});
}

} // namespace

std::string diffChangeLine(const DiffChange& change)
{
    std::string line = filled(changeFormat(change.kind), change.values);
    // The first reason follows the change text after a space and later ones after ", ". A
    // satellite change therefore ends like "(%2): 22kHz 0 -> 1, motor 3 -> 4" once filled.
    for (std::size_t n = 0; n < change.reasons.size(); ++n)
        line += (n ? ", " : " ") +
                filled(reasonFormat(change.reasons[n].kind), change.reasons[n].values);
    return line;
}

std::vector<std::string> diffCountLines(const DiffReport& report)
{
    std::vector<std::string> lines;
    // One line per count kind, in the order of kDiffCountNames, with the count printed through %d.
    for (std::size_t i = 0; i < kDiffCountKinds; ++i)
        lines.push_back(format("%s: %d", kDiffCountNames[i], report.counts[i]));
    return lines;
}

std::string changesText(const DiffReport& report)
{
    // Only the empty flag decides this; counts and changes are not looked at in that case.
    if (report.empty)
        return "No changes.";
    std::string text;
    for (const auto& line : diffCountLines(report))
        text += line + "\n";
    // A blank line separates the count block from the change block, and every line, the last
    // included, ends with a newline.
    text += "\n";
    for (const auto& change : report.changes)
        text += diffChangeLine(change) + "\n";
    return text;
}

} // namespace tt
