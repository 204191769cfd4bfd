/*
 * Connects the simulator to the channel database code: the sample database, the generated
 * ChannelData text, and the check of a channel position.
 */
#include "sim_database.h"

#include "channel_data_text.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/record_table.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"

namespace tt::sim {

ChannelImages sampleImages(unsigned seed, bool full)
{
    return makeSampleDatabase(seed, full);
}

std::string channelDataFor(const ChannelImages& images, bool casFirst)
{
    return channelDataText(rebuildSatList(images), fixedCasList(), casFirst);
}

bool isChannelPosition(const ChannelImages& images, long long position)
{
    // Only positions 0 to 9998 are accepted. The range is tested first, so the int cast never
    // truncates.
    return position >= 0 && position < 9999 &&
           channelTable(images.chdata).contains(static_cast<int>(position));
}

} // namespace tt::sim
