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

// What a merge may do to the table: add and change transponders, or only change them.
enum class ImportScope : std::uint8_t { Everything, ChangesOnly };

// What one file transponder did to one database satellite.
struct TransponderUpdate
{
    TransponderChange change = TransponderChange::Unchanged;
    int satellitePosition = -1; // in the satellite table
    // The transponder's position after the merge; -1 when skipped or not added.
    int transponderPosition = -1;
    TransponderValues before;   // changed and unchanged: the values it had
    TransponderValues after;    // added and changed: the values it has now
    std::string fileText;       // "10729000/22000000/V", as the file gives it
    SkipReasonWords skipReason; // skipped: why, in words
};

// The outcome of merging a satellites.xml into a database.
struct TransponderImport
{
    Image chdata;
    // The one satellite (table position) the merge was limited to, if any.
    std::optional<int> onlySatellite;
    int satellitesMatched = 0;
    // File satellites at no database satellite's position; not counted for onlySatellite.
    int satellitesNotInDatabase = 0;
    int added = 0;
    int changed = 0;
    int unchanged = 0;
    // Transponders of the matched database satellites that no file transponder took.
    int notInFile = 0;
    int skipped = 0;
    // The additions do not fit the table (3000) or a satellite (255): the room message with
    // the limit. A merge of everything then changes nothing (the counts and updates say what
    // it would do); a merge of changes only applies the changes.
    std::optional<Failure> noRoom;
    // Per file transponder and database satellite, in file order.
    std::vector<TransponderUpdate> updates;
    // Database transponders no file transponder matched, in table order.
    std::vector<int> notInFilePositions;
};

// Merges the file into the transponder table. A database satellite takes the transponders
// of every file satellite within kSamePositionTenths; file satellites matching none are
// counted and left out (no satellite is ever added). Each usable file transponder, in file
// order, is skipped when the satellite's LNB cannot receive it (receivableWithLnb), else it
// takes the nearest transponder of that satellite with its polarisation within
// kSameFrequencyMhz, of equally near ones the first not yet taken: none is added (as the
// transponder dialog adds one), an equal one is unchanged, another one gets frequency,
// symbol rate, FEC and (when the file gives it) pilot. A file transponder whose nearest
// match an earlier one took is skipped, unless that earlier one, more than kSameFrequencyMhz
// from it and not at an equal frequency, can move to a free transponder near its own. With
// onlySatellite, only that satellite (table position) is updated. Additions are all or nothing:
// when they do not fit, noRoom is set and, with ChangesOnly, each counts as skipped ("no room");
// with ChangesOnly and room enough they are skipped as left out.
TransponderImport importTransponders(const Image& chdata, const SatellitesFile& file,
                                     std::optional<int> onlySatellite = std::nullopt,
                                     ImportScope scope = ImportScope::Everything);

// What a review shows and Apply takes: the whole merge, or when its additions do not fit,
// the changes alone (with noRoom set).
TransponderImport mergeForReview(const Image& chdata, const SatellitesFile& file,
                                 std::optional<int> onlySatellite = std::nullopt);

// "10729/22000/V 8PSK 2/3 Ignore": transponder values for reports.
std::string transponderValuesText(const TransponderValues& values);

} // namespace tt
