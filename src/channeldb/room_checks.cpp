/*
 * Checks whether one more transponder or channel fits before one is added. It returns a Failure
 * with the limit in its detail text, or nothing.
 */
#include "channeldb/room_checks.h"

#include "base/conversions.h"
#include "channeldb/record_table.h"

namespace tt {

Failure limitReached(Msg what, int limit)
{
    return Failure::withDetail(what, format("%s : %d", messageText(Msg::Limit).c_str(), limit));
}

MaybeFailure checkTransponderRoom(const Image& chdata, int satellitePosition)
{
    const auto transponders = transponderTable(chdata);
    // The whole table's limit is tested first, so a full table reports 3000 even when the
    // satellite is also at 255.
    if (transponders.isFull())
        return limitReached(Msg::MaxTranspondersReached, transponders.capacity());
    const auto satellites = satelliteTable(chdata);
    // A negative or out-of-table position skips the per-satellite check rather than failing.
    if (satellites.contains(satellitePosition) &&
        satellites[satellitePosition].transponderCount() >= kSatelliteTransponderLimit)
        return limitReached(Msg::MaxTranspondersReached, kSatelliteTransponderLimit);
    return std::nullopt;
}

MaybeFailure checkChannelRoom(const Image& chdata)
{
    const auto channels = channelTable(chdata);
    if (channels.isFull())
        return limitReached(Msg::MaxChannelsReached, channels.capacity());
    return std::nullopt;
}

} // namespace tt
