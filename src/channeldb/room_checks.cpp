#include "channeldb/room_checks.h"

#include "base/conversions.h"
#include "channeldb/record_table.h"

namespace tt {
namespace {

void showLimit(Prompter& prompter, Msg what, int limit)
{
    prompter.message(
        format("%s\n\n%s : %d", messageText(what).c_str(), messageText(Msg::Limit).c_str(), limit));
}

} // namespace

bool checkTransponderRoom(const Image& chdata, int satellitePosition, Prompter& prompter)
{
    const auto transponders = transponderTable(chdata);
    if (transponders.isFull()) {
        showLimit(prompter, Msg::MaxTranspondersReached, transponders.capacity());
        return false;
    }
    const auto satellites = satelliteTable(chdata);
    if (satellites.contains(satellitePosition) &&
        satellites[satellitePosition].transponderCount() >= kSatelliteTransponderLimit) {
        showLimit(prompter, Msg::MaxTranspondersReached, kSatelliteTransponderLimit);
        return false;
    }
    return true;
}

bool checkChannelRoom(const Image& chdata, Prompter& prompter)
{
    const auto channels = channelTable(chdata);
    if (channels.isFull()) {
        showLimit(prompter, Msg::MaxChannelsReached, channels.capacity());
        return false;
    }
    return true;
}

} // namespace tt
