#pragma once

#include "base/failure.h"
#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// The attributes of one <transponder> of a satellites.xml, as numbers; nullopt when absent.
// A value that is no number makes the transponder unusable (notANumber).
struct TransponderAttributes
{
    std::optional<std::int64_t> frequency;  // kHz
    std::optional<std::int64_t> symbolRate; // symbols per second
    std::optional<std::int64_t> polarization;
    std::optional<std::int64_t> fecInner;
    std::optional<std::int64_t> system;
    std::optional<std::int64_t> modulation;
    std::optional<std::int64_t> pilot;
    bool notANumber = false;
};

// Why a file transponder cannot be held by the transponder table.
enum class SkipReason : std::uint8_t {
    MissingValue,
    NotANumber,
    Polarisation,
    System,
    Modulation,
    DvbS2FecAuto,
    Rate,
    FrequencyRange,
    SymbolRateRange,
};

// A file transponder in the table's terms: frequency in MHz, symbol rate in kS/s, the FEC
// code, polarisation 0 V / 1 H, and the pilot code when the file gives one.
struct ConvertedTransponder
{
    TransponderValues values;
    bool pilotGiven = false;
};

// Converts the attributes, or says why they cannot be stored. Frequency and symbol rate
// are rounded to the nearest MHz and kS/s and must lie in 1000..65535; circular
// polarisations are stored as H (left) and V (right); DVB-S takes FEC auto and 1/2 .. 7/8,
// DVB-S2 QPSK (or modulation auto) and 8PSK the rates the FEC table has; no near value is
// ever taken. A missing system is DVB-S, a missing modulation auto, a missing FEC auto.
std::optional<ConvertedTransponder> convertTransponder(const TransponderAttributes& attributes,
                                                       SkipReason* reason = nullptr);

// A skip reason in words: a format marked under "TransponderImport" and the part that fills
// its %1 (a value, a modulation and rate, or nothing), so a window can show it translated.
struct SkipReasonWords
{
    const char* format = "";
    std::string part;
    // The English words, as a report shows them.
    std::string text() const;
};
SkipReasonWords skipReasonWords(SkipReason reason, const TransponderAttributes& attributes);

// "16APSK: not supported by this receiver", "symbol rate 185 kS/s: below 1000", ...: a
// reason in words, as a report shows it.
std::string skipReasonText(SkipReason reason, const TransponderAttributes& attributes);

struct FileTransponder
{
    TransponderAttributes attributes;
};

struct FileSatellite
{
    std::string name; // UTF-8, as in the file
    // The position in the database's terms (v >= 0 is v, v < 0 is 3600 + v); nullopt when
    // the file gives none that can be read.
    std::optional<int> position;
    std::vector<FileTransponder> transponders;
};

using SatellitesFile = std::vector<FileSatellite>;

// Reads satellites.xml text. Malformed XML, or a document without a <satellites>
// element, gives "XML error!" with the line and what is wrong.
Result<SatellitesFile> parseSatellitesXml(std::string_view xml);

// The same from a file: "File open error!" with the path when it cannot be read; "XML
// error!" with the path on a line above the line and what is wrong.
Result<SatellitesFile> readSatellitesXml(const std::string& path);

// "10729000/22000000/V": a file transponder as the file gives it, for reports.
std::string fileTransponderText(const TransponderAttributes& attributes);

// Every satellite of the database in table order with its transponders in table order, as
// satellites.xml text: flags="0", the name decoded to UTF-8 in defaultSet, and every
// transponder attribute (modulation from the FEC code). A transponder whose FEC code or
// pilot is outside their tables is written without that which cannot be said: the pilot
// left out, or the whole transponder when its FEC code is none.
std::string satellitesXmlText(const Image& chdata, NameCharset defaultSet);

// Writes satellitesXmlText to path through a temporary file ("File write error!").
MaybeFailure exportSatellitesXml(const std::string& path, const Image& chdata,
                                 NameCharset defaultSet);

} // namespace tt
