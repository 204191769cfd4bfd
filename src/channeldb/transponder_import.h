#pragma once

#include "base/failure.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "channeldb/satellites_xml.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

// A file satellite feeds every database satellite whose orbital position is at most this
// far away (tenths of a degree): files list some C-band satellites one tenth off.
inline constexpr int kSamePositionTenths = 1;

enum class TransponderChange : std::uint8_t { Added, Changed, Unchanged, Skipped };

// What one file transponder did to one database satellite.
struct TransponderUpdate
{
    TransponderChange change = TransponderChange::Unchanged;
    int satellitePosition = -1; // in the satellite table
    // The transponder's position after the merge; -1 when skipped.
    int transponderPosition = -1;
    TransponderValues before; // changed and unchanged: the values it had
    TransponderValues after;  // added and changed: the values it has now
    std::string fileText;     // "10729000/22000000/V", as the file gives it
    std::string skipReason;   // skipped: why
};

// The outcome of merging a satellites.xml into a database.
struct TransponderImport
{
    Image chdata;
    int satellitesMatched = 0;
    int satellitesNotInDatabase = 0;
    int added = 0;
    int changed = 0;
    int unchanged = 0;
    int notInFile = 0;
    int skipped = 0;
    // Per file transponder and database satellite, in file order.
    std::vector<TransponderUpdate> updates;
    // Database transponders no file transponder matched, in table order.
    std::vector<int> notInFilePositions;
};

// Merges the file into the transponder table. A database satellite takes the transponders
// of every file satellite within kSamePositionTenths; file satellites matching none are
// counted and left out (no satellite is ever added). Each usable file transponder, in file
// order, takes the nearest transponder of that satellite with its polarisation within
// kSameFrequencyMhz: none is added (as the transponder dialog adds one), an equal one is
// unchanged, another one gets frequency, symbol rate, FEC and (when the file gives it)
// pilot. A file transponder whose match was taken by an earlier one is skipped, as is one
// the table cannot hold. With onlySatellite, only that satellite (table position) is
// updated. When the additions do not fit the table (3000) or a satellite (255), nothing
// changes: "Max. no. of transponders reached!" with the limit.
Result<TransponderImport> importTransponders(const Image& chdata, const SatellitesFile& file,
                                             std::optional<int> onlySatellite = std::nullopt);

// "10729/22000/V 8PSK 2/3 Ignore": transponder values for reports.
std::string transponderValuesText(const TransponderValues& values);

} // namespace tt
