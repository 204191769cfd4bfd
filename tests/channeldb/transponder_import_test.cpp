/*
 * Tests reading satellites.xml data and merging its transponders into the channel database.
 * convertTransponder maps a file transponder's attributes to receiver codes, or gives a SkipReason
 * with readable text. The parsers report malformed XML with its line. importTransponders matches
 * file satellites to database satellites by position within a tenth. It pairs each file line with
 * the nearest unclaimed stored transponder and adds, changes, keeps or skips it. It honours the
 * 255-per-satellite and 3000-per-table limits, the LNB's receivable range, and an optional single
 * satellite or changes-only scope. The helpers build small databases and XML files, and
 * expectCountsAgree holds a merge's counts against its updates and its tables.
 */
#include "channeldb/lnb_range.h"
#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>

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
    // One conversion case with its expected outcome. fec is -1 exactly when reason is set.
    struct Row
    {
        A attributes;
        int fec; // expected code, or -1 when skipped
        int polarisation;
        int pilot; // -1: not given (stored as Ignore for an addition)
        std::optional<SkipReason> reason;
    };
    // File polarisation codes 0 (H) and 1 (V) become receiver codes 1 and 0, and the circular
    // codes 2 and 3 follow them.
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
    // Under system 1, the QPSK row serves modulations 0 and 1 and the 8PSK row serves modulation
    // 2. Neither row has a code for fec 0 or 5/6 under QPSK, or for several rates under 8PSK.
    const int qpsk[] = {-1, 6, 8, 9, 11, -1, 12, 7, 10, 13};
    const int psk8[] = {-1, -1, 15, 16, 17, -1, 18, 14, -1, 19};
    for (int fec = 0; fec < 10; ++fec) {
        // A missing code is skipped as DvbS2FecAuto only under DVB-S2 with fec 0. Every other gap,
        // DVB-S rates 6 to 9 included, is a Rate skip.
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
    // A missing symbol rate refuses the whole transponder as MissingValue.
    missing.symbolRate.reset();
    rows.push_back({missing, -1, 0, -1, SkipReason::MissingValue});
    A notNumber = attrs(1, 2, 0, 1);
    notNumber.notANumber = true;
    rows.push_back({notNumber, -1, 0, -1, SkipReason::NotANumber});
    // Values are rounded to MHz and kS/s before the 1000 to 65535 check. 999499 rounds to 999 and
    // is refused, while 999500 becomes 1000 and passes. 65535499 stays in range, while 65535500
    // rounds to 65536 and is refused.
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
        // reason is only read when conversion fails.
        SkipReason reason{};
        const auto converted = convertTransponder(row.attributes, &reason);
        ASSERT_EQ(converted.has_value(), !row.reason.has_value());
        if (!converted) {
            EXPECT_EQ(reason, *row.reason);
            // Every skip has a non-empty explanation.
            EXPECT_FALSE(skipReasonText(reason, row.attributes).empty());
            continue;
        }
        EXPECT_EQ(converted->values.fec, row.fec);
        EXPECT_EQ(converted->values.polarisation, row.polarisation);
        // An unknown pilot code such as 7 counts as not given, like a missing one, and
        // values.pilot is then 2.
        EXPECT_EQ(converted->pilotGiven, row.pilot >= 0);
        EXPECT_EQ(converted->values.pilot, row.pilot >= 0 ? row.pilot : 2);
    }
    // Rounding to the nearest MHz and kS/s.
    A rounded = attrs(1, 2, 0, 1);
    // 10728500 rounds half up to 10729. 27499499 rounds down to 27499.
    rounded.frequency = 10728500;
    rounded.symbolRate = 27499499;
    EXPECT_EQ(convertTransponder(rounded)->values.frequency, 10729);
    EXPECT_EQ(convertTransponder(rounded)->values.symbolRate, 27499);
}

TEST(SatellitesXml, SkipReasonsAreWords)
{
    const auto attrs = [](std::int64_t frequency, std::int64_t symbolRate, std::int64_t pol,
                          std::optional<std::int64_t> fec, std::optional<std::int64_t> system,
                          std::optional<std::int64_t> modulation) {
        A a;
        a.frequency = frequency;
        a.symbolRate = symbolRate;
        a.polarization = pol;
        a.fecInner = fec;
        a.system = system;
        a.modulation = modulation;
        return a;
    };
    const struct
    {
        A attributes;
        const char* reason;
    } cases[] = {
        {attrs(10729000, 22000000, 1, 2, 1, 4), "16APSK: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 2, 1, 5), "32APSK: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 2, 1, 3), "QAM16: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 2, 0, 2), "DVB-S 8PSK: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 2, 1, 9), "modulation 9: not a known modulation"},
        {attrs(10729000, 185000, 1, 2, 0, 1), "symbol rate 185 kS/s: below 1000"},
        {attrs(10729000, 70000000, 1, 2, 0, 1), "symbol rate 70000 kS/s: above 65535"},
        {attrs(900000, 22000000, 1, 2, 0, 1), "frequency 900 MHz: below 1000"},
        {attrs(10729000, 22000000, 1, 0, 1, 2),
         "DVB-S2 with FEC auto: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 6, 0, 1), "DVB-S 8/9: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 5, 1, 2), "DVB-S2 8PSK 7/8: not supported by this receiver"},
        {attrs(10729000, 22000000, 1, 12, 0, 1), "fec_inner 12: not a known FEC"},
        {attrs(10729000, 22000000, 1, 2, 2, 1), "system 2: not supported by this receiver"},
        {attrs(10729000, 22000000, 7, 2, 0, 1), "polarization 7: not a known polarization"},
    };
    // The text shows the offending value in the receiver's unit, so 185000 S/s reads as 185 kS/s,
    // and the bound it broke.
    for (const auto& c : cases) {
        SkipReason reason{};
        ASSERT_FALSE(convertTransponder(c.attributes, &reason)) << c.reason;
        EXPECT_EQ(skipReasonText(reason, c.attributes), c.reason);
    }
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
        // rfind at position 0 tests whether the text starts with the expected prefix.
        EXPECT_EQ(parsed.failure().text.rfind(std::string("XML error!\n\n") + c.detail, 0), 0u)
            << parsed.failure().text;
    }
    // Read from a file, the path comes first in the detail; a missing file names it too.
    test::TempDir dir;
    const std::string path = dir.file("bad.xml");
    std::ofstream(path) << cases[0].xml;
    const auto read = readSatellitesXml(path);
    ASSERT_FALSE(read);
    // For a file, the detail starts with the path, then the line and the parser's message.
    EXPECT_EQ(read.failure().text, "XML error!\n\n" + path + "\nLine 3: Start-end tags mismatch");
    const auto missing = readSatellitesXml(dir.file("none.xml"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure().text, "File open error!\n\n" + dir.file("none.xml"));

    // Content that is odd but well formed still parses. Position -8 becomes 3600 - 8 = 3592. A
    // non-numeric symbol rate only marks notANumber. A satellite without a position is kept with
    // none set, and the unknown <other/> element is ignored.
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

// Satellites at the given positions with ids 1.., each with a Universal LNB unless the
// satellite's entry in lnbs says otherwise, and transponders {satellite index, frequency,
// polarisation, symbol rate, fec, pilot}.
struct Tp
{
    // Index into the positions vector, not an id; database() gives that satellite id index + 1.
    int satellite;
    std::uint16_t frequency;
    // Receiver polarisation code as stored in the table, where 0 is what file V converts to.
    std::uint8_t polarisation;
    std::uint16_t symbolRate = 27500;
    std::uint8_t fec = 3;
    std::uint8_t pilot = 2;
};

// Per-satellite LNB settings. The defaults are a Universal LNB with oscillators at 9750 and 10600.
struct Lnb
{
    std::uint8_t type = 0;
    std::uint16_t lof1 = 9750;
    std::uint16_t lof2 = 10600;
};
// Type 1 with both oscillators at 5150 MHz, which is above the C-band frequencies it receives.
constexpr Lnb kCBand{1, 5150, 5150};

// Only chdata is returned; the user lists and menu data are left at their defaults.
Image database(const std::vector<std::uint16_t>& positions, const std::vector<Tp>& transponders,
               const std::vector<Lnb>& lnbs = {})
{
    ChannelImages images;
    const auto sats = satelliteTable(images.chdata);
    for (std::size_t s = 0; s < positions.size(); ++s) {
        // Satellites beyond the lnbs vector get the default Universal LNB.
        const Lnb lnb = s < lnbs.size() ? lnbs[s] : Lnb{};
        const auto sat = sats[static_cast<int>(s)];
        sat.setId(static_cast<std::uint16_t>(s + 1));
        sat.setPosition(positions[s]);
        sat.setLnbType(lnb.type);
        sat.setLof1(lnb.lof1);
        sat.setLof2(lnb.lof2);
    }
    sats.setCount(static_cast<int>(positions.size()));
    const auto tps = transponderTable(images.chdata);
    for (std::size_t t = 0; t < transponders.size(); ++t) {
        const Tp& tp = transponders[t];
        const auto r = tps[static_cast<int>(t)];
        // Transponder ids are 100 plus the table index, so they are unique across satellites.
        r.setId(static_cast<std::uint16_t>(100 + t));
        r.setSatelliteId(static_cast<std::uint16_t>(tp.satellite + 1));
        r.setFrequency(tp.frequency);
        r.setPolarisation(tp.polarisation);
        r.setSymbolRate(tp.symbolRate);
        r.setFec(tp.fec);
        r.setPilot(tp.pilot);
        const auto sat = sats[tp.satellite];
        // The count is raised per transponder so each satellite's stored count matches its
        // records, as the merge and the consistency rules expect.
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
        // Satellites are named "S" plus the position, and the position is written as given, so
        // negative for west.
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
    // File units are Hz and S/s, hence the factor 1000. System 0 and modulation 1 make each line a
    // plain DVB-S transponder, and no pilot attribute is written.
    return "frequency=\"" + std::to_string(mhz * 1000) + "\" symbol_rate=\"" +
           std::to_string(sr * 1000) + "\" polarization=\"" + std::to_string(pol) +
           "\" fec_inner=\"" + std::to_string(fec) + "\" system=\"0\" modulation=\"1\"";
}

SatellitesFile fileOf(const std::vector<std::pair<int, std::vector<std::string>>>& sats)
{
    // A parse failure is recorded as a test failure, and an empty file is returned so the test
    // carries on.
    auto file = parseSatellitesXml(xmlOf(sats));
    EXPECT_TRUE(file);
    return file ? *file : SatellitesFile{};
}

std::vector<std::uint16_t> frequencies(const Image& chdata)
{
    std::vector<std::uint16_t> out;
    const auto tps = transponderTable(chdata);
    // Frequencies in table order, up to the count.
    for (int t = 0; t < tps.count(); ++t)
        out.push_back(tps[t].frequency());
    return out;
}

// The skip reasons of a merge, in file order.
std::vector<std::string> skipReasons(const TransponderImport& merged)
{
    std::vector<std::string> out;
    for (const auto& u : merged.updates) {
        if (u.change == TransponderChange::Skipped)
            out.push_back(u.skipReason.text());
    }
    return out;
}

// The counts as the updates and the two tables tell them, to hold a merge's counts against.
void expectCountsAgree(const Image& before, const TransponderImport& merged)
{
    int added = 0, changed = 0, unchanged = 0, skipped = 0;
    for (const auto& u : merged.updates) {
        added += u.change == TransponderChange::Added;
        changed += u.change == TransponderChange::Changed;
        unchanged += u.change == TransponderChange::Unchanged;
        skipped += u.change == TransponderChange::Skipped;
    }
    EXPECT_EQ(merged.added, added);
    EXPECT_EQ(merged.changed, changed);
    EXPECT_EQ(merged.unchanged, unchanged);
    EXPECT_EQ(merged.skipped, skipped);
    // notInFile must equal the number of stored positions reported as missing from the file.
    EXPECT_EQ(merged.notInFile, static_cast<int>(merged.notInFilePositions.size()));
    const auto old = transponderTable(before);
    const auto now = transponderTable(merged.chdata);
    // When additions did not fit and are still counted, nothing may be written, not even the
    // changes.
    if (merged.noRoom && merged.added > 0) {
        EXPECT_EQ(merged.chdata, before);
        return;
    }
    // Otherwise additions are appended after the old records, and changes rewrite records in
    // place.
    EXPECT_EQ(now.count(), old.count() + added);
    int differing = 0;
    for (int t = 0; t < old.count(); ++t)
        differing += std::memcmp(old[t].data(), now[t].data(), layout::tp::kSize) != 0;
    EXPECT_EQ(differing, changed);
}

TEST(TransponderImport, MergeRules)
{
    // Three satellites, the last a C-band dish at 3590. Satellite 0 holds 10729 V and 11000 H and
    // 11004 H. Satellite 1 holds 12000 V, and satellite 2 holds 4000 H.
    const Image db =
        database({192, 130, 3590},
                 {{0, 10729, 0}, {0, 11000, 1}, {0, 11004, 1}, {1, 12000, 0}, {2, 4000, 1}},
                 {{}, {}, kCBand});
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
    EXPECT_FALSE(merged.noRoom);
    EXPECT_FALSE(merged.onlySatellite);
    // The satellites at 192, 130 and 3589 match, the last by being one tenth off 3590. Only 235
    // has no counterpart.
    EXPECT_EQ(merged.satellitesMatched, 3);
    EXPECT_EQ(merged.satellitesNotInDatabase, 1);
    EXPECT_EQ(merged.added, 1);
    // The four changes are 10729 to 10731, 11004 to 11003, the new symbol rate on 11000, and 4000
    // to 4001.
    EXPECT_EQ(merged.changed, 4);
    EXPECT_EQ(merged.unchanged, 1);
    EXPECT_EQ(merged.skipped, 1);
    EXPECT_EQ(merged.notInFile, 0);
    expectCountsAgree(db, merged);
    // Changed records keep their places, and the added 10726 is appended at index 5.
    EXPECT_EQ(frequencies(merged.chdata),
              (std::vector<std::uint16_t>{10731, 11000, 11003, 12000, 4001, 10726}));
    const auto tps = transponderTable(merged.chdata);
    EXPECT_EQ(tps[1].symbolRate(), 22000);
    // A new transponder gets id 0xFFFF, its satellite's id, code 0 for file V, and pilot 2 because
    // the file gave none.
    EXPECT_EQ(tps[5].id(), 0xFFFF);
    EXPECT_EQ(tps[5].satelliteId(), 1);
    EXPECT_EQ(tps[5].polarisation(), 0);
    EXPECT_EQ(tps[5].pilot(), 2);
    // Satellite 0 had three transponders and gained one.
    EXPECT_EQ(satelliteTable(merged.chdata)[0].transponderCount(), 4);
    // Updates follow file order, so index 2 is the repeated 11003 line.
    EXPECT_EQ(merged.updates[2].change, TransponderChange::Skipped);
    EXPECT_EQ(merged.updates[2].skipReason.text(), "repeats an earlier transponder of the file");

    // One satellite only: the others stay as they are, and the file's other satellites are
    // not counted as missing from the database.
    const auto one = importTransponders(db, *file, 1);
    EXPECT_EQ(one.onlySatellite, 1);
    EXPECT_EQ(frequencies(one.chdata), frequencies(db));
    EXPECT_EQ(one.satellitesMatched, 1);
    EXPECT_EQ(one.satellitesNotInDatabase, 0);
    EXPECT_EQ(one.unchanged, 1);
    EXPECT_EQ(one.added + one.changed + one.skipped + one.notInFile, 0);
}

TEST(TransponderImport, ASingleSatelliteReviewSpeaksOfThatSatelliteAlone)
{
    // Three satellites; the file covers 19.2E (one transponder of two) and lists 215 others.
    const Image db =
        database({192, 130, 282},
                 {{0, 10729, 0}, {0, 10744, 1}, {1, 11000, 0}, {1, 11100, 0}, {2, 11200, 1}});
    std::vector<std::pair<int, std::vector<std::string>>> sats = {{192, {tp(10729, 1)}}};
    // The 215 satellites lie at positions no database satellite is near, so none of them matches.
    for (int i = 0; i < 215; ++i)
        sats.push_back({-1000 - i, {tp(11500, 0)}});
    const SatellitesFile file = fileOf(sats);

    // The whole file: "not in the file" counts only 19.2E's transponders.
    const auto all = importTransponders(db, file);
    EXPECT_EQ(all.satellitesMatched, 1);
    EXPECT_EQ(all.satellitesNotInDatabase, 215);
    // Only 10744 V of 19.2E is missing. The uncovered satellites 130 and 282 add nothing to
    // notInFile.
    EXPECT_EQ(all.notInFile, 1);
    EXPECT_EQ(all.notInFilePositions, std::vector<int>{1});

    // From 19.2E, and from 13.0E, which the file does not cover.
    const auto astra = importTransponders(db, file, 0);
    EXPECT_EQ(astra.satellitesMatched, 1);
    EXPECT_EQ(astra.satellitesNotInDatabase, 0);
    EXPECT_EQ(astra.unchanged, 1);
    EXPECT_EQ(astra.notInFilePositions, std::vector<int>{1});
    const auto hotbird = importTransponders(db, file, 1);
    // Choosing a satellite the file does not cover gives no updates, and the file's other
    // satellites are not counted against it.
    EXPECT_EQ(hotbird.satellitesMatched, 0);
    EXPECT_EQ(hotbird.satellitesNotInDatabase, 0);
    EXPECT_EQ(hotbird.notInFile, 0);
    EXPECT_TRUE(hotbird.updates.empty());
}

TEST(TransponderImport, NotInTheFileCountsTheMatchedSatellitesOnly)
{
    // The sample's satellites, a file of its own export with every third satellite dropped
    // and every fifth transponder of the rest left out.
    const ChannelImages images = makeSampleDatabase(4, true);
    // The sample's own export is parsed back, so each kept line matches its record exactly.
    SatellitesFile file =
        *parseSatellitesXml(satellitesXmlText(images.chdata, NameCharset::Iso8859_1));
    SatellitesFile partial;
    for (std::size_t s = 0; s < file.size(); ++s) {
        if (s % 3 == 0)
            continue;
        FileSatellite sat = file[s];
        sat.transponders.clear();
        for (std::size_t t = 0; t < file[s].transponders.size(); ++t) {
            if (t % 5 != 0)
                sat.transponders.push_back(file[s].transponders[t]);
        }
        partial.push_back(std::move(sat));
    }
    const auto merged = importTransponders(images.chdata, partial);

    // Independently: the transponders of the kept satellites whose own line was left out,
    // or skipped as the sample's C-band dishes cannot receive them.
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    std::set<int> kept;
    // File index s is taken as table index s, on the premise that the export lists satellites in
    // table order.
    for (std::size_t s = 0; s < file.size(); ++s) {
        if (s % 3 != 0)
            kept.insert(static_cast<int>(s));
    }
    int expected = 0;
    for (const int s : kept) {
        int index = 0;
        for (int t = 0; t < tps.count(); ++t) {
            if (tps[t].satelliteId() != sats[s].id())
                continue;
            const int f = tps[t].frequency();
            const int lof = sats[s].lnbType() == 0 && f >= 11700 ? sats[s].lof2() : sats[s].lof1();
            const bool receivable = std::abs(f - lof) >= 950 && std::abs(f - lof) <= 2150;
            // index counts the satellite's transponders in table order, matching its export lines.
            // A dropped line, or one the LNB cannot receive (skipped on import, so left
            // unmatched), counts as not in the file.
            expected += index++ % 5 == 0 || !receivable;
        }
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(merged.notInFile, expected);
    EXPECT_EQ(merged.satellitesMatched, static_cast<int>(kept.size()));
    // The kept lines are the export's own values, so nothing can change or be added.
    EXPECT_EQ(merged.added + merged.changed, 0);
    expectCountsAgree(images.chdata, merged);
}

TEST(TransponderImport, TwoEquallyNearTranspondersTakeOneFileTransponderEach)
{
    // 10729 V is 1 MHz from both; the second 10729 V (another symbol rate) takes the other.
    const Image db = database({192}, {{0, 10728, 0}, {0, 10730, 0}});
    // Matching is one to one. The first 10729 line takes 10728, the earlier of two equally near
    // records, and the second line takes 10730 instead of counting as a repeat.
    const auto merged =
        importTransponders(db, fileOf({{192, {tp(10729, 1), tp(10729, 1, 3, 22000)}}}));
    EXPECT_EQ(merged.changed, 2);
    EXPECT_EQ(merged.skipped, 0);
    EXPECT_EQ(merged.added, 0);
    expectCountsAgree(db, merged);
    const auto tps = transponderTable(merged.chdata);
    EXPECT_EQ(frequencies(merged.chdata), (std::vector<std::uint16_t>{10729, 10729}));
    EXPECT_EQ(tps[0].symbolRate(), 27500);
    EXPECT_EQ(tps[1].symbolRate(), 22000);
}

TEST(TransponderImport, AnEarlierFileTransponderGivesWayToALaterOne)
{
    const struct
    {
        const char* what;
        std::vector<std::string> file;
        int changed, skipped;
        std::vector<std::uint16_t> after;
    } cases[] = {
        // 10730 takes the nearer 10731 first, then moves to 10728 so 10733 takes 10731.
        {"two neighbours both retuned by 2 MHz",
         {tp(10730, 1), tp(10733, 1)},
         2,
         0,
         {10730, 10733}},
        {"a repeat of a frequency", {tp(10730, 1), tp(10730, 1, 3, 22000)}, 1, 1, {10728, 10730}},
        {"a repeat 1 MHz off", {tp(10730, 1), tp(10731, 1, 3, 22000)}, 1, 1, {10728, 10730}},
    };
    // In the last two cases the second line lies within reach of the first and is skipped as a
    // repeat, even with another symbol rate or 1 MHz off. The first line keeps 10731, and 10728
    // stays unmatched.
    const Image db = database({192}, {{0, 10728, 0}, {0, 10731, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto merged = importTransponders(db, fileOf({{192, c.file}}));
        EXPECT_EQ(merged.changed, c.changed);
        EXPECT_EQ(merged.skipped, c.skipped);
        EXPECT_EQ(merged.added, 0);
        // Each stored transponder left unmatched counts as not in the file: two minus those
        // changed.
        EXPECT_EQ(merged.notInFile, 2 - c.changed);
        expectCountsAgree(db, merged);
        EXPECT_EQ(frequencies(merged.chdata), c.after);
        EXPECT_EQ(skipReasons(merged),
                  std::vector<std::string>(static_cast<std::size_t>(c.skipped),
                                           "repeats an earlier transponder of the file"));
    }
}

TEST(TransponderImport, ASatelliteTakesTranspondersUpTo255)
{
    std::vector<Tp> many;
    // The 254 frequencies run from 10700 to 11965 in steps of 5, all V.
    for (int i = 0; i < 254; ++i)
        many.push_back({0, static_cast<std::uint16_t>(10700 + 5 * i), 0});
    const Image db = database({192}, many);

    // The 255th fits.
    auto merged = importTransponders(db, fileOf({{192, {tp(12600, 1)}}}));
    EXPECT_FALSE(merged.noRoom);
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(satelliteTable(merged.chdata)[0].transponderCount(), 255);
    expectCountsAgree(db, merged);

    // The 256th does not: nothing changes, the review says why.
    const SatellitesFile two = fileOf({{192, {tp(10705, 1, 2), tp(12600, 1), tp(12610, 1)}}});
    merged = importTransponders(db, two);
    ASSERT_TRUE(merged.noRoom);
    EXPECT_EQ(merged.noRoom->text, "Max. no. of transponders reached!\n\nLimit : 255");
    // The refused whole still reports its two additions and one change, but chdata is left as it
    // was.
    EXPECT_EQ(merged.added, 2);
    EXPECT_EQ(merged.changed, 1);
    EXPECT_EQ(merged.chdata, db);
    expectCountsAgree(db, merged);

    // Changes only: the FEC change is made, both additions are skipped for want of room.
    merged = importTransponders(db, two, std::nullopt, ImportScope::ChangesOnly);
    ASSERT_TRUE(merged.noRoom);
    EXPECT_EQ(merged.added, 0);
    EXPECT_EQ(merged.changed, 1);
    EXPECT_EQ(merged.skipped, 2);
    EXPECT_EQ(skipReasons(merged), (std::vector<std::string>{"no room", "no room"}));
    // Record 1 is 10705, now with FEC 2, while the satellite stays at 254 transponders.
    EXPECT_EQ(transponderTable(merged.chdata)[1].fec(), 2);
    EXPECT_EQ(satelliteTable(merged.chdata)[0].transponderCount(), 254);
    expectCountsAgree(db, merged);
    // The review takes the changes alone when the whole does not fit.
    EXPECT_EQ(mergeForReview(db, two).chdata, merged.chdata);

    // With room, changes only leaves the additions out by choice.
    merged = importTransponders(db, fileOf({{192, {tp(12600, 1)}}}), std::nullopt,
                                ImportScope::ChangesOnly);
    EXPECT_FALSE(merged.noRoom);
    // With room to spare, ChangesOnly still skips additions, under its own reason, and noRoom
    // stays empty.
    EXPECT_EQ(skipReasons(merged), std::vector<std::string>{"left out: changes only"});
    EXPECT_EQ(merged.chdata, db);
}

TEST(TransponderImport, AFullTableStillTakesTheChanges)
{
    // 3000 transponders over 12 satellites, 250 each.
    std::vector<std::uint16_t> positions;
    std::vector<Tp> full;
    for (int s = 0; s < 12; ++s) {
        positions.push_back(static_cast<std::uint16_t>(100 + 10 * s));
        for (int i = 0; i < 250; ++i)
            full.push_back({s, static_cast<std::uint16_t>(10700 + 5 * i), 0});
    }
    // Positions run from 100 to 210. Each satellite is below 255, so only the table limit of 3000
    // can refuse additions.
    const Image db = database(positions, full);
    // The changes are a symbol rate on record 0 (10700 at 100) and FEC 1 on record 251 (10705 at
    // 110), and each satellite also gets a new 12600.
    const SatellitesFile file = fileOf(
        {{100, {tp(10700, 1, 3, 22000), tp(12600, 1)}}, {110, {tp(12600, 1), tp(10705, 1, 1)}}});
    auto merged = importTransponders(db, file);
    ASSERT_TRUE(merged.noRoom);
    EXPECT_EQ(merged.noRoom->text, "Max. no. of transponders reached!\n\nLimit : 3000");
    EXPECT_EQ(merged.chdata, db);
    expectCountsAgree(db, merged);

    merged = importTransponders(db, file, std::nullopt, ImportScope::ChangesOnly);
    EXPECT_EQ(merged.changed, 2);
    EXPECT_EQ(merged.added, 0);
    EXPECT_EQ(merged.skipped, 2);
    EXPECT_EQ(skipReasons(merged), (std::vector<std::string>{"no room", "no room"}));
    expectCountsAgree(db, merged);
    const auto tps = transponderTable(merged.chdata);
    EXPECT_EQ(tps.count(), 3000);
    EXPECT_EQ(tps[0].symbolRate(), 22000);
    // Record 251 is the second transponder of the satellite at 110.
    EXPECT_EQ(tps[251].fec(), 1);
}

TEST(LnbRange, TheOscillatorThatAppliesBringsTheFrequencyIntoTheTunersRange)
{
    const struct
    {
        Lnb lnb;
        int frequency;
        bool receivable;
    } cases[] = {
        {{}, 10700, true},
        {{}, 10699, false},
        {{}, 11699, true},
        {{}, 11700, true},
        {{}, 12750, true},
        {{}, 12751, false},
        {{}, 3977, false},
        {{0, 9750, 10750}, 12750, true},
        {{0, 9750, 10750}, 12900, true},
        {kCBand, 3400, true},
        {kCBand, 4200, true},
        {kCBand, 3000, true},
        {kCBand, 2999, false},
        {kCBand, 11000, false},
        {{2, 10600, 10600}, 11550, true},
        {{2, 10600, 10600}, 11549, false},
        {{2, 10600, 10600}, 12750, true},
        {{2, 10600, 10600}, 12751, false},
        // 11700 is on the high band: out of reach of 9500, 1100 above 10600.
        {{0, 9500, 10600}, 11700, true},
        {{0, 9500, 10600}, 11699, false},
    };
    for (const auto& c : cases) {
        // Independently: the band switch, then the distance.
        const int lof = c.lnb.type == 0 && c.frequency >= 11700 ? c.lnb.lof2 : c.lnb.lof1;
        // The distance is taken either way, so an oscillator above the frequency works: 5150 -
        // 3400 = 1750.
        const int distance = c.frequency > lof ? c.frequency - lof : lof - c.frequency;
        // Receivable means a distance from 950 to 2150 MHz. So 10700 - 9750 = 950 passes and 10699
        // fails, while 5150 - 3000 = 2150 passes and 2999 fails.
        EXPECT_EQ(distance >= 950 && distance <= 2150, c.receivable) << c.frequency;
        EXPECT_EQ(receivableWithLnb(c.lnb.type, c.lnb.lof1, c.lnb.lof2, c.frequency), c.receivable)
            << c.frequency << " with " << c.lnb.lof1 << "/" << c.lnb.lof2;
    }
}

TEST(LnbRange, AUniversalLnbSwitchesBandsAt11700)
{
    // The switch is at 11700 itself, so 11699 still uses lof1.
    EXPECT_EQ(oscillatorFor(0, 9750, 10600, 11699), 9750);
    EXPECT_EQ(oscillatorFor(0, 9750, 10600, 11700), 10600);
    EXPECT_EQ(oscillatorFor(0, 9750, 10600, 12750), 10600);
    // Type 2 does not switch, so lof1 applies even at 11700.
    EXPECT_EQ(oscillatorFor(2, 10600, 10600, 11700), 10600);
    EXPECT_EQ(oscillatorFor(1, 5150, 5150, 3700), 5150);
}

// A new transponder that the file lists twice is added once; the repeat is skipped.
TEST(TransponderImport, ANewTransponderListedTwiceIsAddedOnce)
{
    const Image db = database({192}, {{0, 10729, 0}}, {{}});
    const auto file = parseSatellitesXml(xmlOf({{192, {tp(11500, 0), tp(11500, 0)}}}));
    ASSERT_TRUE(file);
    const auto merged = importTransponders(db, *file);
    // The first 11500 H is added, and the second matches it and is skipped as a repeat.
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(merged.skipped, 1);
    expectCountsAgree(db, merged);
    EXPECT_EQ(frequencies(merged.chdata), (std::vector<std::uint16_t>{10729, 11500}));
    ASSERT_EQ(merged.updates.size(), 2u);
    EXPECT_EQ(merged.updates[1].change, TransponderChange::Skipped);
    EXPECT_EQ(merged.updates[1].skipReason.text(), "repeats an earlier transponder of the file");
}

TEST(TransponderImport, ACBandTransponderDoesNotGoIntoAKuBandSatellite)
{
    // Thor 0.8W with a Universal LNB and a C-band dish a tenth away: the file's 0.8W gives
    // 3977 H beside 10778 V, its 1.0W a Ku-band transponder.
    const Image db = database({3592, 3591}, {{0, 10778, 0}, {1, 3976, 1}}, {{}, kCBand});
    const auto merged = importTransponders(
        db, fileOf({{-8, {tp(10778, 1), tp(3977, 0, 3, 17777)}}, {-10, {tp(12000, 0)}}}));
    // The file's 0.8W (3592) matches both database satellites, Thor at 3592 and the dish at 3591,
    // and its 1.0W (3590) matches the dish. The LNB range decides which record takes each line:
    // 3977 is 5773 MHz from Thor's 9750, so only the dish, one tenth away, changes 3976 to 3977.
    EXPECT_EQ(merged.added, 0);
    EXPECT_EQ(merged.unchanged, 1);
    EXPECT_EQ(merged.changed, 1);
    // 10778 V to the dish, 3977 H to Thor, 12000 H to the dish.
    EXPECT_EQ(merged.skipped, 3);
    EXPECT_EQ(skipReasons(merged), std::vector<std::string>(3, "not receivable with this LNB"));
    expectCountsAgree(db, merged);
    EXPECT_EQ(frequencies(merged.chdata), (std::vector<std::uint16_t>{10778, 3977}));
    EXPECT_EQ(transponderTable(merged.chdata)[1].symbolRate(), 17777);
}

TEST(TransponderImport, ExportThenImportChangesNothing)
{
    for (const bool full : {false, true}) {
        const ChannelImages images = makeSampleDatabase(9, full);
        // Exporting and importing must leave every byte of chdata as it was.
        const std::string xml = satellitesXmlText(images.chdata, NameCharset::Iso8859_1);
        const auto file = parseSatellitesXml(xml);
        ASSERT_TRUE(file) << file.failure().text;
        const auto merged = importTransponders(images.chdata, *file);
        EXPECT_FALSE(merged.noRoom);
        EXPECT_EQ(merged.added, 0);
        EXPECT_EQ(merged.changed, 0);
        EXPECT_EQ(merged.chdata, images.chdata);
        // The sample puts Ku-band transponders behind C-band dishes: those come back
        // skipped, every other one unchanged.
        const auto sats = satelliteTable(images.chdata);
        const auto tps = transponderTable(images.chdata);
        int unreceivable = 0;
        for (int t = 0; t < tps.count(); ++t) {
            // Each transponder is checked against its own satellite's LNB, with the same band
            // switch and range as receivableWithLnb.
            for (int s = 0; s < sats.count(); ++s) {
                if (sats[s].id() != tps[t].satelliteId())
                    continue;
                const int f = tps[t].frequency();
                const int lof =
                    sats[s].lnbType() == 0 && f >= 11700 ? sats[s].lof2() : sats[s].lof1();
                unreceivable += std::abs(f - lof) < 950 || std::abs(f - lof) > 2150;
            }
        }
        EXPECT_EQ(merged.skipped, unreceivable);
        EXPECT_EQ(merged.unchanged, tps.count() - unreceivable);
        for (const auto& reason : skipReasons(merged))
            EXPECT_EQ(reason, "not receivable with this LNB");
    }
}

} // namespace
} // namespace tt
