#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "sample_db/sample_database.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using A = TransponderAttributes;

TEST(SatellitesXml, ConvertsEveryCodeOrSaysWhyNot)
{
    // Frequency 10729 MHz, 22000 kS/s, V unless the row says otherwise.
    const auto attrs = [](std::int64_t pol, std::optional<std::int64_t> fec,
                          std::optional<std::int64_t> system,
                          std::optional<std::int64_t> modulation,
                          std::optional<std::int64_t> pilot = std::nullopt) {
        A a;
        a.frequency = 10729000;
        a.symbolRate = 22000000;
        a.polarization = pol;
        a.fecInner = fec;
        a.system = system;
        a.modulation = modulation;
        a.pilot = pilot;
        return a;
    };
    struct Row
    {
        A attributes;
        int fec; // expected code, or -1 when skipped
        int polarisation;
        int pilot; // -1: not given (stored as Ignore for an addition)
        std::optional<SkipReason> reason;
    };
    std::vector<Row> rows = {
        // Polarisations: H, V, circular left as H, circular right as V, and none else.
        {attrs(0, 3, 0, 1), 3, 1, -1, {}},
        {attrs(1, 3, 0, 1), 3, 0, -1, {}},
        {attrs(2, 3, 0, 1), 3, 1, -1, {}},
        {attrs(3, 3, 0, 1), 3, 0, -1, {}},
        {attrs(4, 3, 0, 1), -1, 0, -1, SkipReason::Polarisation},
        // Pilot: on, off, unknown; anything else is taken as not given.
        {attrs(1, 2, 1, 2, 1), 15, 0, 0, {}},
        {attrs(1, 2, 1, 2, 0), 15, 0, 1, {}},
        {attrs(1, 2, 1, 2, 2), 15, 0, 2, {}},
        {attrs(1, 2, 1, 2, 7), 15, 0, -1, {}},
        // Systems and modulations: missing system is DVB-S, missing modulation auto.
        {attrs(1, 1, std::nullopt, std::nullopt), 1, 0, -1, {}},
        {attrs(1, 1, 2, 1), -1, 0, -1, SkipReason::System},
        {attrs(1, 1, 0, 2), -1, 0, -1, SkipReason::Modulation},
        {attrs(1, 1, 1, 3), -1, 0, -1, SkipReason::Modulation},
        {attrs(1, 1, 1, 4), -1, 0, -1, SkipReason::Modulation},
        {attrs(1, 1, 1, 5), -1, 0, -1, SkipReason::Modulation},
        {attrs(1, 0, 1, 1), -1, 0, -1, SkipReason::DvbS2FecAuto},
        {attrs(1, std::nullopt, 1, 2), -1, 0, -1, SkipReason::DvbS2FecAuto},
        {attrs(1, 10, 0, 1), -1, 0, -1, SkipReason::Rate},
    };
    // Every fec_inner (auto, 1/2, 2/3, 3/4, 5/6, 7/8, 8/9, 3/5, 4/5, 9/10) per system and
    // modulation, -1 where the table lacks the rate.
    const int dvbS[] = {0, 1, 2, 3, 4, 5, -1, -1, -1, -1};
    const int qpsk[] = {-1, 6, 8, 9, 11, -1, 12, 7, 10, 13};
    const int psk8[] = {-1, -1, 15, 16, 17, -1, 18, 14, -1, 19};
    for (int fec = 0; fec < 10; ++fec) {
        const auto reason = [](int code, int fecInner, bool s2) -> std::optional<SkipReason> {
            if (code >= 0)
                return std::nullopt;
            return s2 && fecInner == 0 ? SkipReason::DvbS2FecAuto : SkipReason::Rate;
        };
        rows.push_back({attrs(1, fec, 0, 0), dvbS[fec], 0, -1, reason(dvbS[fec], fec, false)});
        rows.push_back({attrs(1, fec, 1, 0), qpsk[fec], 0, -1, reason(qpsk[fec], fec, true)});
        rows.push_back({attrs(1, fec, 1, 1), qpsk[fec], 0, -1, reason(qpsk[fec], fec, true)});
        rows.push_back({attrs(1, fec, 1, 2), psk8[fec], 0, -1, reason(psk8[fec], fec, true)});
    }
    // Missing values, numbers that are none, and the ranges after rounding.
    A missing = attrs(1, 2, 0, 1);
    missing.symbolRate.reset();
    rows.push_back({missing, -1, 0, -1, SkipReason::MissingValue});
    A notNumber = attrs(1, 2, 0, 1);
    notNumber.notANumber = true;
    rows.push_back({notNumber, -1, 0, -1, SkipReason::NotANumber});
    for (const auto& [frequency, symbolRate, reason] :
         std::vector<std::tuple<std::int64_t, std::int64_t, std::optional<SkipReason>>>{
             {999499, 22000000, SkipReason::FrequencyRange},
             {999500, 22000000, std::nullopt},
             {65535499, 22000000, std::nullopt},
             {65535500, 22000000, SkipReason::FrequencyRange},
             {10729000, 999499, SkipReason::SymbolRateRange},
             {10729000, 65535500, SkipReason::SymbolRateRange}}) {
        A a = attrs(1, 2, 0, 1);
        a.frequency = frequency;
        a.symbolRate = symbolRate;
        rows.push_back({a, reason ? -1 : 2, 0, -1, reason});
    }

    for (const Row& row : rows) {
        SCOPED_TRACE(fileTransponderText(row.attributes) + " fec " +
                     std::to_string(row.attributes.fecInner.value_or(-1)) + " system " +
                     std::to_string(row.attributes.system.value_or(-1)) + " modulation " +
                     std::to_string(row.attributes.modulation.value_or(-1)));
        SkipReason reason{};
        const auto converted = convertTransponder(row.attributes, &reason);
        ASSERT_EQ(converted.has_value(), !row.reason.has_value());
        if (!converted) {
            EXPECT_EQ(reason, *row.reason);
            EXPECT_FALSE(skipReasonText(reason, row.attributes).empty());
            continue;
        }
        EXPECT_EQ(converted->values.fec, row.fec);
        EXPECT_EQ(converted->values.polarisation, row.polarisation);
        EXPECT_EQ(converted->pilotGiven, row.pilot >= 0);
        EXPECT_EQ(converted->values.pilot, row.pilot >= 0 ? row.pilot : 2);
    }
    // Rounding to the nearest MHz and kS/s.
    A rounded = attrs(1, 2, 0, 1);
    rounded.frequency = 10728500;
    rounded.symbolRate = 27499499;
    EXPECT_EQ(convertTransponder(rounded)->values.frequency, 10729);
    EXPECT_EQ(convertTransponder(rounded)->values.symbolRate, 27499);
}

TEST(SatellitesXml, MalformedXmlNamesTheLine)
{
    const struct
    {
        const char* xml;
        const char* detail;
    } cases[] = {
        {"<satellites>\n  <sat name=\"A\" position=\"192\">\n  </sta>\n</satellites>\n",
         "Line 3: "},
        {"<satellites>\n<sat name=\"A\" position=\"192\"\n", "Line 2: "},
        {"\n\n<channels/>\n", "Line 3: no <satellites> element"},
        {"", "Line 1: "},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSatellitesXml(c.xml);
        ASSERT_FALSE(parsed) << c.xml;
        EXPECT_EQ(parsed.failure().message, Msg::XmlError);
        EXPECT_EQ(parsed.failure().text.rfind(std::string("XML error!\n\n") + c.detail, 0), 0u)
            << parsed.failure().text;
    }
    const auto parsed = parseSatellitesXml(
        "<?xml version=\"1.0\"?>\n<satellites><sat name=\"Thor (0.8W)\" position=\"-8\">"
        "<transponder frequency=\"10778000\" symbol_rate=\"x\" polarization=\"0\"/></sat>"
        "<sat name=\"No position\"/><other/></satellites>");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].position, 3592);
    EXPECT_TRUE((*parsed)[0].transponders[0].attributes.notANumber);
    EXPECT_FALSE((*parsed)[1].position);
}

// Satellites at the given positions with ids 1.., and transponders {satellite index,
// frequency, polarisation, symbol rate, fec, pilot}.
struct Tp
{
    int satellite;
    std::uint16_t frequency;
    std::uint8_t polarisation;
    std::uint16_t symbolRate = 27500;
    std::uint8_t fec = 3;
    std::uint8_t pilot = 2;
};

Image database(const std::vector<std::uint16_t>& positions, const std::vector<Tp>& transponders)
{
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    for (std::size_t s = 0; s < positions.size(); ++s) {
        sats[static_cast<int>(s)].setId(static_cast<std::uint16_t>(s + 1));
        sats[static_cast<int>(s)].setPosition(positions[s]);
    }
    sats.setCount(static_cast<int>(positions.size()));
    const auto tps = transponderTable(images.chdata);
    for (std::size_t t = 0; t < transponders.size(); ++t) {
        const Tp& tp = transponders[t];
        const auto r = tps[static_cast<int>(t)];
        r.setId(static_cast<std::uint16_t>(100 + t));
        r.setSatelliteId(static_cast<std::uint16_t>(tp.satellite + 1));
        r.setFrequency(tp.frequency);
        r.setPolarisation(tp.polarisation);
        r.setSymbolRate(tp.symbolRate);
        r.setFec(tp.fec);
        r.setPilot(tp.pilot);
        const auto sat = sats[tp.satellite];
        sat.setTransponderCount(static_cast<std::uint8_t>(sat.transponderCount() + 1));
    }
    tps.setCount(static_cast<int>(transponders.size()));
    return images.chdata;
}

// One <sat> per position with the transponder lines given (DVB-S 3/4 27500 unless said).
std::string xmlOf(const std::vector<std::pair<int, std::vector<std::string>>>& sats)
{
    std::string xml = "<satellites>\n";
    for (const auto& [position, transponders] : sats) {
        xml += "<sat name=\"S" + std::to_string(position) + "\" flags=\"0\" position=\"" +
               std::to_string(position) + "\">\n";
        for (const auto& t : transponders)
            xml += "<transponder " + t + "/>\n";
        xml += "</sat>\n";
    }
    return xml + "</satellites>\n";
}

std::string tp(int mhz, int pol, int fec = 3, int sr = 27500)
{
    return "frequency=\"" + std::to_string(mhz * 1000) + "\" symbol_rate=\"" +
           std::to_string(sr * 1000) + "\" polarization=\"" + std::to_string(pol) +
           "\" fec_inner=\"" + std::to_string(fec) + "\" system=\"0\" modulation=\"1\"";
}

std::vector<std::uint16_t> frequencies(const Image& chdata)
{
    std::vector<std::uint16_t> out;
    const auto tps = transponderTable(chdata);
    for (int t = 0; t < tps.count(); ++t)
        out.push_back(tps[t].frequency());
    return out;
}

TEST(TransponderImport, MergeRules)
{
    const Image db =
        database({192, 130, 3590},
                 {{0, 10729, 0}, {0, 11000, 1}, {0, 11004, 1}, {1, 12000, 0}, {2, 4000, 1}});
    const std::string xml =
        xmlOf({{192,
                {tp(10731, 1),             // V, 2 MHz off: the same transponder, frequency changed
                 tp(11003, 0),             // H: 11004 is nearer than 11000
                 tp(11003, 0),             // the same again in the file: skipped
                 tp(10726, 1),             // 3 MHz off: a new one
                 tp(11000, 0, 3, 22000)}}, // 11000 H, another symbol rate: changed
               {-11, {tp(4001, 0, 3)}},    // C band at 3589, one tenth off 3590
               {235, {tp(11500, 0)}},      // no such satellite: left out
               {130, {tp(12000, 1)}}});    // unchanged
    const auto file = parseSatellitesXml(xml);
    ASSERT_TRUE(file);
    const auto merged = importTransponders(db, *file);
    ASSERT_TRUE(merged) << merged.failure().text;
    EXPECT_EQ(merged->satellitesMatched, 3);
    EXPECT_EQ(merged->satellitesNotInDatabase, 1);
    EXPECT_EQ(merged->added, 1);
    EXPECT_EQ(merged->changed, 4);
    EXPECT_EQ(merged->unchanged, 1);
    EXPECT_EQ(merged->skipped, 1);
    EXPECT_EQ(merged->notInFile, 0);
    EXPECT_EQ(frequencies(merged->chdata),
              (std::vector<std::uint16_t>{10731, 11000, 11003, 12000, 4001, 10726}));
    const auto tps = transponderTable(merged->chdata);
    EXPECT_EQ(tps[1].symbolRate(), 22000);
    EXPECT_EQ(tps[5].id(), 0xFFFF);
    EXPECT_EQ(tps[5].satelliteId(), 1);
    EXPECT_EQ(tps[5].polarisation(), 0);
    EXPECT_EQ(tps[5].pilot(), 2);
    EXPECT_EQ(satelliteTable(merged->chdata)[0].transponderCount(), 4);
    EXPECT_EQ(merged->updates[2].change, TransponderChange::Skipped);

    // One satellite only: the others stay as they are.
    const auto one = importTransponders(db, *file, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(frequencies(one->chdata), frequencies(db));
    EXPECT_EQ(one->unchanged, 1);
    EXPECT_EQ(one->added + one->changed + one->skipped, 0);
}

TEST(TransponderImport, AdditionsThatDoNotFitChangeNothing)
{
    std::vector<Tp> many;
    for (int i = 0; i < 254; ++i)
        many.push_back({0, static_cast<std::uint16_t>(10000 + 5 * i), 0});
    const Image db = database({192}, many);
    auto file = parseSatellitesXml(xmlOf({{192, {tp(3000, 1), tp(3100, 1)}}}));
    ASSERT_TRUE(file);
    auto merged = importTransponders(db, *file);
    ASSERT_FALSE(merged);
    EXPECT_EQ(merged.failure().text, "Max. no. of transponders reached!\n\nLimit : 255");

    // The table's own limit over several satellites.
    std::vector<std::uint16_t> positions;
    std::vector<Tp> full;
    for (int s = 0; s < 12; ++s) {
        positions.push_back(static_cast<std::uint16_t>(100 + 10 * s));
        for (int i = 0; i < 250 && full.size() < 2999; ++i)
            full.push_back({s, static_cast<std::uint16_t>(10000 + 5 * i), 0});
    }
    file = parseSatellitesXml(xmlOf({{100, {tp(3000, 1)}}, {110, {tp(3000, 1)}}}));
    ASSERT_TRUE(file);
    merged = importTransponders(database(positions, full), *file);
    ASSERT_FALSE(merged);
    EXPECT_EQ(merged.failure().text, "Max. no. of transponders reached!\n\nLimit : 3000");
}

TEST(TransponderImport, ExportThenImportChangesNothing)
{
    for (const bool full : {false, true}) {
        const ChannelImages images = makeSampleDatabase(9, full);
        const std::string xml = satellitesXmlText(images.chdata, NameCharset::Iso8859_1);
        const auto file = parseSatellitesXml(xml);
        ASSERT_TRUE(file) << file.failure().text;
        const auto merged = importTransponders(images.chdata, *file);
        ASSERT_TRUE(merged) << merged.failure().text;
        EXPECT_EQ(merged->added, 0);
        EXPECT_EQ(merged->changed, 0);
        EXPECT_EQ(merged->unchanged, transponderTable(images.chdata).count());
        EXPECT_EQ(merged->chdata, images.chdata);
    }
}

} // namespace
} // namespace tt
