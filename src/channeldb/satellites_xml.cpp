/*
 * Converts between satellites.xml and the database's satellite and transponder tables. Reading
 * goes from parseFrom through readNumber into TransponderAttributes, which keep the file's raw
 * numbers; convertTransponder later maps them to table codes or returns a SkipReason, and
 * skipReasonWords turns that reason and the same attributes into a translatable format with its
 * fill. Writing walks the satellite table and, for each satellite, the transponders that
 * transpondersOfSatellite lists, turning stored codes back into file codes with the same lookup
 * arrays the import uses. File codes and table codes are separate numberings and must not be
 * mixed.
 */
#include "channeldb/satellites_xml.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/message_format.h"
#include "base/translatable.h"
#include "channeldb/database_views.h"
#include "channeldb/record_table.h"
#include "channeldb/value_codes.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace tt {

namespace {

// satellites.xml codes.
constexpr std::int64_t kPolarisationH = 0;
constexpr std::int64_t kPolarisationV = 1;
constexpr std::int64_t kCircularLeft = 2;
constexpr std::int64_t kCircularRight = 3;
constexpr std::int64_t kSystemDvbS = 0;
constexpr std::int64_t kSystemDvbS2 = 1;
constexpr std::int64_t kModulationAuto = 0;
constexpr std::int64_t kModulationQpsk = 1;
constexpr std::int64_t kModulation8psk = 2;
constexpr std::int64_t kPilotOff = 0;
constexpr std::int64_t kPilotOn = 1;
constexpr std::int64_t kPilotUnknown = 2;

// The table's polarisation and pilot codes.
constexpr std::uint8_t kStoredV = 0;
// The stored polarisation is the reverse of the file's (file H 0 and V 1, table V 0 and H 1), and
// pilot on/off is reversed in the same way.
constexpr std::uint8_t kStoredH = 1;
constexpr std::uint8_t kStoredPilotOn = 0;
constexpr std::uint8_t kStoredPilotOff = 1;
constexpr std::uint8_t kStoredPilotIgnore = 2;

// fec_inner 0..9 (auto, 1/2, 2/3, 3/4, 5/6, 7/8, 8/9, 3/5, 4/5, 9/10) to the table's FEC
// codes; -1 where the table has no such code.
constexpr int kFecInnerCount = 10;
// Indexed by fec_inner. For example, DVB-S2 8PSK with fec_inner 3 (3/4) gives k8pskCodes[3] = 16,
// and export finds 16 at index 3 to get fec_inner 3 back. DVB-S codes equal their fec_inner, so
// export writes them unchanged.
constexpr std::array<int, kFecInnerCount> kDvbSCodes = {0, 1, 2, 3, 4, 5, -1, -1, -1, -1};
constexpr std::array<int, kFecInnerCount> kQpskCodes = {-1, 6, 8, 9, 11, -1, 12, 7, 10, 13};
constexpr std::array<int, kFecInnerCount> k8pskCodes = {-1, -1, 15, 16, 17, -1, 18, 14, -1, 19};
// modulation 0..5 as receivers name them.
constexpr std::array<const char*, 6> kModulationTexts = {"auto",  "QPSK",   "8PSK",
                                                         "QAM16", "16APSK", "32APSK"};
constexpr std::array<const char*, kFecInnerCount> kFecInnerTexts = {
    "auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};

// The smallest MHz or kS/s value the table takes; kHighestValue is the largest uint16_t, so the
// casts in convertTransponder cannot wrap.
constexpr int kLowestValue = 1000;
// "16APSK", "DVB-S2 8PSK 9/10": a modulation or rate the receiver has no code for.
//: %1 is a modulation or a delivery system with its code rate, such as "DVB-S2 8PSK 9/10".
constexpr const char* kUnsupportedFormat =
    TT_TRANSLATE_NOOP("TransponderImport", "%1: not supported by this receiver");
constexpr int kHighestValue = 65535;

// Rounds a value in units of 1/1000 to the nearest whole unit.
std::int64_t roundThousandths(std::int64_t v)
{
    // Rounds half away from zero: 10729499 gives 10729, 10729500 gives 10730 and -1500 gives -2.
    return v >= 0 ? (v + 500) / 1000 : -((-v + 500) / 1000);
}

// An absent attribute gives nullopt and leaves notANumber alone. Text that is present but, after
// trimming spaces and tabs, is not wholly an integer sets the flag. The flag is only ever set,
// never cleared, so one bad attribute marks the whole transponder.
std::optional<std::int64_t> readNumber(const pugi::xml_attribute& attribute, bool& notANumber)
{
    if (!attribute)
        return std::nullopt;
    std::string_view text = attribute.value();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::int64_t value = 0;
    // from_chars takes a leading minus but no plus sign or decimals, so "+5" and "10.5" are not
    // numbers.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        notANumber = true;
        return std::nullopt;
    }
    return value;
}

// The line of a byte offset in the text, counted from 1.
int lineAt(std::string_view text, std::ptrdiff_t offset)
{
    const auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}

// "XML error!", then the file's path (when read from one) and what is wrong where.
Failure xmlError(const std::string& source, int line, const std::string& what)
{
    const std::string where = format("Line %d: %s", line, what.c_str());
    return Failure::withDetail(Msg::XmlError, source.empty() ? where : source + "\n" + where);
}

} // namespace

std::optional<ConvertedTransponder> convertTransponder(const TransponderAttributes& a,
                                                       SkipReason* reason)
{
    // Every failure goes through skip, so the caller's reason, when one is asked for, names the
    // check that failed.
    auto skip = [reason](SkipReason why) -> std::optional<ConvertedTransponder> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // A bad number is checked before a missing value because readNumber also gives nullopt for bad
    // text; in the other order, a malformed frequency would be reported as "no frequency".
    if (a.notANumber)
        return skip(SkipReason::NotANumber);
    if (!a.frequency || !a.symbolRate || !a.polarization)
        return skip(SkipReason::MissingValue);

    ConvertedTransponder out;
    // Any polarization number outside 0..3 skips with Polarisation.
    switch (*a.polarization) {
    case kPolarisationH:
    case kCircularLeft:
        out.values.polarisation = kStoredH;
        break;
    case kPolarisationV:
    case kCircularRight:
        out.values.polarisation = kStoredV;
        break;
    default:
        return skip(SkipReason::Polarisation);
    }

    const std::int64_t system = a.system.value_or(kSystemDvbS);
    const std::int64_t modulation = a.modulation.value_or(kModulationAuto);
    // FEC 0 is auto, so a DVB-S2 transponder without fec_inner is skipped as DvbS2FecAuto rather
    // than as Rate.
    const std::int64_t fec = a.fecInner.value_or(0);
    const std::array<int, kFecInnerCount>* codes = nullptr;
    if (system == kSystemDvbS) {
        if (modulation != kModulationAuto && modulation != kModulationQpsk)
            return skip(SkipReason::Modulation);
        codes = &kDvbSCodes;
    } else if (system == kSystemDvbS2) {
        if (modulation == kModulationAuto || modulation == kModulationQpsk)
            codes = &kQpskCodes;
        else if (modulation == kModulation8psk)
            codes = &k8pskCodes;
        else
            return skip(SkipReason::Modulation);
        if (fec == 0)
            return skip(SkipReason::DvbS2FecAuto);
    } else {
        return skip(SkipReason::System);
    }
    // The range is checked before indexing. A -1 entry means there is no code, so DVB-S with
    // fec_inner 6 (8/9) skips as Rate; no nearby rate is ever substituted.
    if (fec < 0 || fec >= kFecInnerCount || (*codes)[static_cast<std::size_t>(fec)] < 0)
        return skip(SkipReason::Rate);
    out.values.fec = static_cast<std::uint8_t>((*codes)[static_cast<std::size_t>(fec)]);

    // Example: frequency 10729000 kHz gives 10729 MHz, and symbol_rate 22000000 gives 22000 kS/s;
    // 999499 kHz rounds to 999 and is skipped as FrequencyRange.
    const std::int64_t mhz = roundThousandths(*a.frequency);
    if (mhz < kLowestValue || mhz > kHighestValue)
        return skip(SkipReason::FrequencyRange);
    const std::int64_t ks = roundThousandths(*a.symbolRate);
    if (ks < kLowestValue || ks > kHighestValue)
        return skip(SkipReason::SymbolRateRange);
    out.values.frequency = static_cast<std::uint16_t>(mhz);
    out.values.symbolRate = static_cast<std::uint16_t>(ks);

    // A pilot that is absent or outside 0..2 leaves the stored code at ignore and pilotGiven
    // false, so applying the result keeps the table's own pilot.
    out.values.pilot = kStoredPilotIgnore;
    if (a.pilot && (*a.pilot == kPilotOff || *a.pilot == kPilotOn || *a.pilot == kPilotUnknown)) {
        out.pilotGiven = true;
        out.values.pilot = *a.pilot == kPilotOn    ? kStoredPilotOn
                           : *a.pilot == kPilotOff ? kStoredPilotOff
                                                   : kStoredPilotIgnore;
    }
    return out;
}

std::string SkipReasonWords::text() const
{
    return fillFormat(format, {part});
}

SkipReasonWords skipReasonWords(SkipReason reason, const TransponderAttributes& a)
{
    const auto value = [](const std::optional<std::int64_t>& v) {
        return v ? std::to_string(*v) : std::string("none");
    };
    // A rounded value against the range the table holds.
    const auto range = [](std::int64_t v, const char* below, const char* above) {
        return SkipReasonWords{v < kLowestValue ? below : above, std::to_string(v)};
    };
    // A missing system counts as DVB-S here, as in convertTransponder, so the words name the
    // system that the check used.
    const bool s2 = a.system.value_or(kSystemDvbS) == kSystemDvbS2;
    switch (reason) {
    case SkipReason::MissingValue:
        // Names the first absent value, in the order frequency, symbol rate, polarization.
        return {!a.frequency    ? TT_TRANSLATE_NOOP("TransponderImport", "no frequency")
                : !a.symbolRate ? TT_TRANSLATE_NOOP("TransponderImport", "no symbol rate")
                                : TT_TRANSLATE_NOOP("TransponderImport", "no polarization"),
                {}};
    case SkipReason::NotANumber:
        return {TT_TRANSLATE_NOOP("TransponderImport", "a value that is not a number"), {}};
    case SkipReason::Polarisation:
        return {TT_TRANSLATE_NOOP("TransponderImport", "polarization %1: not a known polarization"),
                value(a.polarization)};
    case SkipReason::System:
        return {TT_TRANSLATE_NOOP("TransponderImport", "system %1: not supported by this receiver"),
                value(a.system)};
    case SkipReason::Modulation: {
        const std::int64_t m = a.modulation.value_or(kModulationAuto);
        // A known modulation names itself: DVB-S2 16APSK gives "16APSK", while DVB-S 8PSK gives
        // "DVB-S 8PSK", which shows that the system was the problem.
        if (m >= 0 && m < static_cast<std::int64_t>(kModulationTexts.size()))
            return {kUnsupportedFormat, std::string(s2 ? "" : "DVB-S ") +
                                            kModulationTexts[static_cast<std::size_t>(m)]};
        return {TT_TRANSLATE_NOOP("TransponderImport", "modulation %1: not a known modulation"),
                value(a.modulation)};
    }
    case SkipReason::DvbS2FecAuto:
        return {TT_TRANSLATE_NOOP("TransponderImport",
                                  "DVB-S2 with FEC auto: not supported by this receiver"),
                {}};
    case SkipReason::Rate: {
        const std::int64_t fec = a.fecInner.value_or(0);
        // A fec_inner outside the table has no text, so its number is shown instead.
        if (fec < 0 || fec >= kFecInnerCount)
            return {TT_TRANSLATE_NOOP("TransponderImport", "fec_inner %1: not a known FEC"),
                    std::to_string(fec)};
        // kind follows the table choice in convertTransponder: any DVB-S2 modulation other than
        // 8PSK used the QPSK table, so DVB-S2 with fec_inner 5 reads "DVB-S2 QPSK 7/8".
        const std::string kind = !s2 ? "DVB-S"
                                 : a.modulation.value_or(kModulationAuto) == kModulation8psk
                                     ? "DVB-S2 8PSK"
                                     : "DVB-S2 QPSK";
        return {kUnsupportedFormat, kind + " " + kFecInnerTexts[static_cast<std::size_t>(fec)]};
    }
    case SkipReason::FrequencyRange:
        return range(roundThousandths(a.frequency.value_or(0)),
                     TT_TRANSLATE_NOOP("TransponderImport", "frequency %1 MHz: below 1000"),
                     TT_TRANSLATE_NOOP("TransponderImport", "frequency %1 MHz: above 65535"));
    case SkipReason::SymbolRateRange:
        // The value reported is the rounded one the check saw: symbol_rate 185000 gives "symbol
        // rate 185 kS/s: below 1000".
        return range(roundThousandths(a.symbolRate.value_or(0)),
                     TT_TRANSLATE_NOOP("TransponderImport", "symbol rate %1 kS/s: below 1000"),
                     TT_TRANSLATE_NOOP("TransponderImport", "symbol rate %1 kS/s: above 65535"));
    }
    // Reached only for a reason value outside the enumerators; the empty format then gives empty
    // text.
    return {};
}

std::string skipReasonText(SkipReason reason, const TransponderAttributes& attributes)
{
    return skipReasonWords(reason, attributes).text();
}

std::string fileTransponderText(const TransponderAttributes& a)
{
    // Numbers stay in file units (kHz, symbols per second), unlike transponderValuesText; missing
    // values and polarizations outside 0..3 show as "?".
    const auto value = [](const std::optional<std::int64_t>& v) {
        return v ? std::to_string(*v) : std::string("?");
    };
    std::string polarisation = "?";
    if (a.polarization && *a.polarization >= 0 && *a.polarization <= 3)
        polarisation = std::string(1, "HVLR"[*a.polarization]);
    return value(a.frequency) + "/" + value(a.symbolRate) + "/" + polarisation;
}

namespace {

Result<SatellitesFile> parseFrom(std::string_view xml, const std::string& source)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // A parse error reports the line that holds pugixml's byte offset, counted in the same text
    // buffer.
    if (!parsed)
        return xmlError(source, lineAt(xml, parsed.offset), parsed.description());
    // Only a top-level <satellites> is looked for; without one, the error points at the document's
    // first top-level node.
    const pugi::xml_node root = document.child("satellites");
    if (!root)
        return xmlError(source, lineAt(xml, document.first_child().offset_debug()),
                        "no <satellites> element");

    SatellitesFile file;
    // Other children of <satellites> and of <sat> are ignored; only sat and transponder elements
    // are read, in file order.
    for (const pugi::xml_node sat : root.children("sat")) {
        FileSatellite satellite;
        satellite.name = sat.attribute("name").value();
        bool badPosition = false;
        const auto position = readNumber(sat.attribute("position"), badPosition);
        // A position that is unreadable or outside -3600..3600 leaves position empty instead of
        // failing the file; -50 becomes 3550 and 192 stays 192.
        if (position && *position >= -3600 && *position <= 3600) {
            const int v = static_cast<int>(*position);
            satellite.position = v >= 0 ? v : 3600 + v;
        }
        for (const pugi::xml_node tp : sat.children("transponder")) {
            FileTransponder transponder;
            TransponderAttributes& a = transponder.attributes;
            // All seven attributes share one notANumber flag, so any bad one marks the
            // transponder; checking the values is left to convertTransponder.
            a.frequency = readNumber(tp.attribute("frequency"), a.notANumber);
            a.symbolRate = readNumber(tp.attribute("symbol_rate"), a.notANumber);
            a.polarization = readNumber(tp.attribute("polarization"), a.notANumber);
            a.fecInner = readNumber(tp.attribute("fec_inner"), a.notANumber);
            a.system = readNumber(tp.attribute("system"), a.notANumber);
            a.modulation = readNumber(tp.attribute("modulation"), a.notANumber);
            a.pilot = readNumber(tp.attribute("pilot"), a.notANumber);
            satellite.transponders.push_back(std::move(transponder));
        }
        file.push_back(std::move(satellite));
    }
    return file;
}

} // namespace

Result<SatellitesFile> parseSatellitesXml(std::string_view xml)
{
    return parseFrom(xml, {});
}

Result<SatellitesFile> readSatellitesXml(const std::string& path)
{
    const auto text = readWholeFile(path);
    if (!text)
        return Failure::withDetail(Msg::FileOpenError, path);
    // Passing the path as source puts it on the line above the location in XML errors.
    return parseFrom(*text, path);
}

std::string satellitesXmlText(const Image& chdata, NameCharset defaultSet)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("satellites");

    const auto sats = satelliteTable(chdata);
    const auto tps = transponderTable(chdata);
    for (int s = 0; s < sats.count(); ++s) {
        const auto sat = sats[s];
        pugi::xml_node node = root.append_child("sat");
        // Stored names are decoded with defaultSet; flags is written as 0 for every satellite.
        node.append_attribute("name") = decodeText(sat.name(), defaultSet).c_str();
        node.append_attribute("flags") = 0;
        // Database positions above 1800 are written as negative: 3550 becomes -50, the inverse of
        // the mapping used on reading.
        const int position = sat.position() > 1800 ? sat.position() - 3600 : sat.position();
        node.append_attribute("position") = position;
        for (const int t : transpondersOfSatellite(chdata, sat.id())) {
            const auto tp = tps[t];
            const int code = tp.fec();
            // A code outside the FEC code table cannot be described, so the transponder is left
            // out of the file.
            if (code >= kFecCodeCount)
                continue;
            int system = kSystemDvbS;
            int modulation = kModulationQpsk;
            int fecInner = code;
            // For DVB-S2, the modulation is whichever of the QPSK and 8PSK tables holds the code,
            // and fec_inner is its index there; for example, code 12 is QPSK at index 6 (8/9).
            if (isDvbS2(tp.fec())) {
                system = kSystemDvbS2;
                const auto& codes =
                    std::find(kQpskCodes.begin(), kQpskCodes.end(), code) != kQpskCodes.end()
                        ? kQpskCodes
                        : k8pskCodes;
                modulation = &codes == &kQpskCodes ? kModulationQpsk : kModulation8psk;
                fecInner =
                    static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
            }
            pugi::xml_node x = node.append_child("transponder");
            // MHz and kS/s go back to kHz and symbols per second; widening to long long keeps
            // 65535 * 1000 exact.
            x.append_attribute("frequency") = static_cast<long long>(tp.frequency()) * 1000;
            x.append_attribute("symbol_rate") = static_cast<long long>(tp.symbolRate()) * 1000;
            x.append_attribute("polarization") =
                tp.polarisation() != kStoredV ? kPolarisationH : kPolarisationV;
            x.append_attribute("fec_inner") = fecInner;
            x.append_attribute("system") = system;
            x.append_attribute("modulation") = modulation;
            // The pilot is left out for stored values above 2, which have no file code.
            if (tp.pilot() <= kStoredPilotIgnore) {
                x.append_attribute("pilot") = tp.pilot() == kStoredPilotOn    ? kPilotOn
                                              : tp.pilot() == kStoredPilotOff ? kPilotOff
                                                                              : kPilotUnknown;
            }
        }
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

MaybeFailure exportSatellitesXml(const std::string& path, const Image& chdata,
                                 NameCharset defaultSet)
{
    return writeFileAtomically(path, satellitesXmlText(chdata, defaultSet));
}

} // namespace tt
