#pragma once

#include "base/diff_report.h"
#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/diff_lines.h"

#include <string>
#include <vector>

namespace tt {

// What changed from database A to database B. Channels match as apply-order matches them
// (by service, then by name); transponders by their satellite's orbital position,
// polarisation and a frequency within kSameFrequencyMhz, inclusive (an equal one first,
// else the nearest, as many pairs as possible); satellites by orbital position.
struct DatabaseDiff
{
    int channelsAdded = 0;
    int channelsRemoved = 0;
    // The fewest matched channels that must move to turn A's TV and radio orders into B's:
    // per kind, the matched channels less the longest run that keeps its order.
    int channelsMoved = 0;
    int channelsRenamed = 0;
    // Another field of the record differs: service id, PIDs, CA mask, type, lock, or it points
    // at another transponder or satellite ("~ Name: transponder 19.2E 10729/V -> 13.0E …").
    int channelsChanged = 0;
    int transpondersAdded = 0;
    int transpondersRemoved = 0;
    // Frequency (a retune within the matching distance), symbol rate, FEC or pilot differ.
    int transpondersChanged = 0;
    // Name, LNB, 22 kHz, DiSEqC, motor position differ.
    int satellitesChanged = 0;
    // Lists 1..10 whose label, TV part or radio part (as matched channels, in order) differ.
    int userListsChanged = 0;
    // Satellites only one database has; no count of their own, but a difference.
    int satellitesAddedOrRemoved = 0;
    // One entry per change, its kind and values (diff_report.h), in this order: channels
    // removed, added, moved, renamed and changed, user lists, transponders, satellites.
    // Made only when asked for: they cost more than the counts.
    std::vector<DiffChange> changes;
    // The same as stbctl's English lines (diffChangeLine), made from changes: "+ Name (19.2E
    // 10729/V sid 61)", "> Name: TV 12 -> 40", "~ 19.2E 11051/V: frequency 11051 -> 11052".
    std::vector<std::string> lines;
    bool keepLines = true;

    bool empty() const;
};

DatabaseDiff diffDatabases(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet,
                           bool withLines = true);

// The counts and changes as the windows and stbctl report them.
DiffReport diffReport(const DatabaseDiff& diff);
// The changes from a to b, every change listed.
DiffReport diffReport(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet);

// "channels added: N" … "user lists changed: N", one line each in that order.
std::vector<std::string> diffCountLines(const DatabaseDiff& diff);

// The report of the changes from a to b in English: the count lines, a blank line and the
// change lines, or "No changes." when the databases hold the same.
std::string changesText(const ChannelImages& a, const ChannelImages& b, NameCharset defaultSet);

// The length of the longest strictly increasing subsequence, in O(n log n).
std::size_t longestIncreasingRun(const std::vector<int>& values);

} // namespace tt
