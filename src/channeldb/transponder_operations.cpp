/*
 * Adds, edits and deletes transponder records in the chdata image. An addition appends at the
 * table end and raises the owning satellite's transponder count. An edit rewrites only the fields
 * the dialog edits. A deletion first removes the transponder's channels through deleteChannels,
 * then closes the gap by shifting later records down and lowers the satellite's count.
 */
#include "channeldb/transponder_operations.h"

#include "channeldb/database_views.h"
#include "channeldb/delete_channels.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"

#include <cstring>

namespace tt {
namespace {

// The fields the transponder dialog edits; both identifiers are left alone.
void writeTransponderValues(const Transponder& tp, const TransponderValues& values)
{
    tp.setFrequency(values.frequency);
    tp.setSymbolRate(values.symbolRate);
    tp.setFec(values.fec);
    tp.setPolarisation(values.polarisation);
    tp.setPilot(values.pilot);
}

} // namespace

std::optional<int> addTransponder(Image& chdata, int satellitePosition,
                                  const TransponderValues& values)
{
    const auto satellites = satelliteTable(chdata);
    const auto table = transponderTable(chdata);
    if (!satellites.contains(satellitePosition) || table.isFull())
        return std::nullopt;
    const auto sat = satellites[satellitePosition];
    // The per-satellite limit is checked apart from the table's room, so a satellite already at
    // its limit refuses an addition even when the table has free slots.
    if (sat.transponderCount() >= kSatelliteTransponderLimit)
        return std::nullopt;
    // The new record goes into the first unused slot, p = count; e.g. a table of 120 transponders
    // writes slot 120 and becomes 121 long. The count is raised only after the fields are written.
    const int p = table.count();
    const auto tp = table[p];
    tp.setSatelliteId(sat.id());
    tp.setId(kUnnumberedTransponder);
    writeTransponderValues(tp, values);
    table.setCount(p + 1);
    sat.setTransponderCount(static_cast<std::uint8_t>(sat.transponderCount() + 1));
    return p;
}

bool updateTransponder(Image& chdata, int position, const TransponderValues& values)
{
    const auto table = transponderTable(chdata);
    if (!table.contains(position))
        return false;
    const auto tp = table[position];
    writeTransponderValues(tp, values);
    return true;
}

std::optional<int> deleteTransponder(ChannelImages& images, int satellitePosition, int position)
{
    const auto satellites = satelliteTable(images.chdata);
    const auto table = transponderTable(images.chdata);
    if (!satellites.contains(satellitePosition) || !table.contains(position))
        return std::nullopt;
    const auto tp = table[position];
    // The channels are looked up by the satellite and transponder identifiers before any record
    // moves, because after the shift table[position] holds the next transponder.
    const auto channels = channelsOfTransponder(images.chdata, tp.satelliteId(), tp.id());
    const int deleted = channels.empty() ? 0 : deleteChannels(images, channels);

    const int count = table.count();
    // Deleting the last record needs no move. Otherwise every later record moves down one slot;
    // e.g. with count 10 and position 3, records 4..9 move into 3..8. memmove is used because the
    // ranges overlap.
    if (position + 1 < count) {
        std::memmove(table[position].data(), table[position + 1].data(),
                     static_cast<std::size_t>(count - position - 1) * layout::tp::kSize);
    }
    table.setCount(count - 1);
    const auto sat = satellites[satellitePosition];
    // The guard keeps a satellite count that is already 0 from wrapping to 255 in its one-byte
    // field.
    if (sat.transponderCount() > 0)
        sat.setTransponderCount(static_cast<std::uint8_t>(sat.transponderCount() - 1));
    return deleted;
}

} // namespace tt
