/*
 * Creates and edits channel records in place inside a chdata image. addChannel checks the
 * transponder position and table room before writing anything, numbers an unnumbered transponder,
 * then fills the slot past the last channel. The name comes from storedChannelName, the selector
 * from newChannelSelector and the identifier from nextChannelId, and only then is the table count
 * raised. updateChannel rewrites the editable fields of an existing record and leaves its
 * satellite, transponder, identifier and CAS mask as they were.
 */
#include "channeldb/channel_operations.h"

#include "channeldb/record_table.h"

#include <algorithm>
#include <vector>

namespace tt {
namespace {

// The smallest number from 0xF000 that no transponder of the satellite carries.
std::uint16_t freeTransponderNumber(const Image& chdata, std::uint16_t satelliteId)
{
    const auto table = transponderTable(chdata);
    // One flag per number from 0xF000 to 0xFFFF, 4096 in all; transponder ids below 0xF000 are
    // ignored.
    std::vector<bool> taken(0x10000 - kFirstPcTransponderId, false);
    for (int p = 0; p < table.count(); ++p) {
        const auto tp = table[p];
        if (tp.satelliteId() == satelliteId && tp.id() >= kFirstPcTransponderId)
            taken[tp.id() - kFirstPcTransponderId] = true;
    }
    std::uint16_t id = kFirstPcTransponderId;
    // Stops at kUnnumberedTransponder, which it returns when every number below it is taken.
    while (id < kUnnumberedTransponder && taken[id - kFirstPcTransponderId])
        ++id;
    return id;
}

} // namespace

std::uint16_t nextChannelId(const Image& chdata)
{
    const auto table = channelTable(chdata);
    // Starting at 0 makes an empty table give 2001; ids 5 and 2500 give 2501.
    int largest = 0;
    for (int p = 0; p < table.count(); ++p)
        largest = std::max<int>(largest, table[p].channelId());
    if (largest < 0xFFFF)
        return static_cast<std::uint16_t>(std::max<int>(largest + 1, kFirstChannelId));
    // Reached only when some channel already holds 65535, so largest + 1 would not fit in 16 bits.
    std::vector<bool> taken(0x10000, false);
    for (int p = 0; p < table.count(); ++p)
        taken[table[p].channelId()] = true;
    int id = kFirstChannelId;
    // When every id from 2001 to 65534 is taken, the loop ends on 65535.
    while (id < 0xFFFF && taken[static_cast<std::size_t>(id)])
        ++id;
    return static_cast<std::uint16_t>(id);
}

std::string storedChannelName(std::uint8_t selector, const std::string& typedName,
                              NameCharset defaultSet)
{
    std::string name = typedName;
    // Selector 0 and values at or past kSelectorLimit put no byte in front.
    if (selector != 0 && selector < kSelectorLimit)
        name.insert(name.begin(), static_cast<char>(selector));
    // cutName bounds the result to kStoredNameMax bytes, the selector byte included.
    return std::string(cutName(name, defaultSet, kStoredNameMax));
}

std::uint8_t newChannelSelector(const Image& chdata)
{
    const auto table = channelTable(chdata);
    return table.count() > 0 ? table[0].selector() : 0;
}

std::optional<int> addChannel(Image& chdata, int transponderPosition, const ChannelValues& values,
                              NameCharset defaultSet)
{
    const auto transponders = transponderTable(chdata);
    const auto table = channelTable(chdata);
    // Both checks run before any write, so a refused add leaves the image untouched.
    if (!transponders.contains(transponderPosition) || table.isFull())
        return std::nullopt;
    const auto tp = transponders[transponderPosition];
    // The transponder is numbered first so the channel written below copies its new id.
    if (tp.id() == kUnnumberedTransponder)
        tp.setId(freeTransponderNumber(chdata, tp.satelliteId()));

    // The new record goes into the slot just past the last channel.
    const int p = table.count();
    const std::uint8_t selector = newChannelSelector(chdata);
    // Computed while the count still excludes the new slot, so that slot's old bytes play no part.
    const std::uint16_t id = nextChannelId(chdata);
    // Bit 0 of the service type marks radio; a radio channel gets video PID 0xFFFF whatever was
    // entered.
    const bool radio = (values.serviceType & 1) != 0;
    const auto ch = table[p];
    ch.setName(storedChannelName(selector, values.name, defaultSet));
    ch.setSatelliteId(tp.satelliteId());
    ch.setTransponderId(tp.id());
    ch.setServiceId(values.serviceId);
    ch.setPmtPid(values.pmtPid);
    ch.setVideoPid(radio ? 0xFFFF : values.videoPid);
    ch.setAudioPid(values.audioPid);
    ch.setPcrPid(values.pcrPid);
    ch.setServiceType(values.serviceType);
    ch.setLock(values.lock);
    ch.setNewChannelReceiverFields();
    ch.setCasMask(0);
    ch.setChannelId(id);
    // The count is raised last, after every field of the record is written.
    table.setCount(p + 1);
    return p;
}

bool updateChannel(Image& chdata, int position, const ChannelValues& values, NameCharset defaultSet)
{
    const auto table = channelTable(chdata);
    if (!table.contains(position))
        return false;
    const auto ch = table[position];
    // Reuses the stored selector byte, so an edit keeps the name's character set.
    ch.setName(storedChannelName(ch.selector(), values.name, defaultSet));
    ch.setServiceId(values.serviceId);
    ch.setPmtPid(values.pmtPid);
    ch.setVideoPid(values.videoPid);
    ch.setAudioPid(values.audioPid);
    ch.setPcrPid(values.pcrPid);
    ch.setServiceType(values.serviceType);
    ch.setLock(values.lock);
    return true;
}

} // namespace tt
