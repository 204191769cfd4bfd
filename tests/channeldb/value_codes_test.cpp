/*
 * Checks the functions that turn coded channel and transponder values into display text. The tests
 * cover worked orbital positions, FEC and delivery-system codes split at the first DVB-S2 code,
 * the small code tables, and the slash-joined transponder row. The unknown codes tried give an
 * empty string, while polarisation shows code 7 as H.
 */
#include "channeldb/record_table.h"
#include "channeldb/value_codes.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ValueCodes, OrbitalPositionText)
{
    const struct
    {
        std::uint16_t value;
        const char* text;
    } cases[] = {{192, "19.2 East"}, {1800, "180.0 East"}, {1801, "179.9 West"}, {0, "0.0 East"},
                 {3600, "0.0 West"}, {3550, "5.0 West"},   {3592, "0.8 West"},   {5, "0.5 East"}};
    // Values are tenths of a degree: up to 1800 they read East as they stand, above that West as
    // 3600 minus the value. So 1801 gives 179.9 West and 3600 gives 0.0 West.
    for (const auto& c : cases)
        EXPECT_EQ(orbitalPositionText(c.value), c.text) << c.value;
}

TEST(ValueCodes, FecTextAndDeliverySystem)
{
    EXPECT_EQ(fecText(5), "7/8");
    EXPECT_EQ(deliverySystemText(5), "DVB-S");
    EXPECT_EQ(fecText(6), "QPSK 1/2");
    EXPECT_EQ(deliverySystemText(6), "DVB-S2");
    // The DVB-S2 table is indexed by the code minus kFirstDvbS2Fec, and its entry for code 6
    // matches fecText(6).
    EXPECT_EQ(dvbS2FecTexts().at(6 - kFirstDvbS2Fec), "QPSK 1/2");
    EXPECT_EQ(dvbS2FecTexts().back(), "8PSK 9/10");
    EXPECT_EQ(dvbSFecTexts().size(), 6u);
    EXPECT_EQ(dvbS2FecTexts().size(), 14u);
    EXPECT_EQ(fecText(0), "Auto");
    EXPECT_EQ(fecText(20), "");
    EXPECT_EQ(fecText(255), "");
}

TEST(ValueCodes, CodeTablesAndUnknownCodes)
{
    EXPECT_EQ(polarisationText(0), "V");
    EXPECT_EQ(polarisationText(1), "H");
    EXPECT_EQ(polarisationText(7), "H");
    EXPECT_EQ(pilotText(2), "Ignore");
    EXPECT_EQ(lnbPowerText(1), "Vertical(14v)");
    EXPECT_EQ(lnbPowerText(2), "Horizontal(18V)");
    EXPECT_EQ(diseqcText(0), "Off");
    EXPECT_EQ(diseqcText(6), "Mini B");
    EXPECT_EQ(diseqc11Text(0), "Off");
    EXPECT_EQ(diseqc11Text(16), "16");
    EXPECT_EQ(toneText(2), "Auto");
    EXPECT_EQ(serviceTypeText(0), "SDTV");
    EXPECT_EQ(serviceTypeText(1), "Radio");
    EXPECT_EQ(serviceTypeText(2), "HDTV");
    EXPECT_EQ(lockText(1), "Lock");
    // Type 0 with 9750 and 10600 is named Universal, other pairs show divided by 1000 after a u,
    // and type 1 shows its single frequency.
    EXPECT_EQ(lnbText(0, 9750, 10600), "Universal");
    EXPECT_EQ(lnbText(0, 9750, 10750), "u9.75/10.75");
    EXPECT_EQ(lnbText(1, 5150, 5150), "5150");
    for (std::uint8_t bad : {std::uint8_t{3}, std::uint8_t{200}}) {
        EXPECT_EQ(pilotText(bad), "");
        EXPECT_EQ(serviceTypeText(bad), "");
        EXPECT_EQ(lockText(bad), "");
    }
    EXPECT_EQ(diseqcText(7), "");
    EXPECT_EQ(diseqc11Text(17), "");
}

TEST(ValueCodes, TransponderRowText)
{
    Image chdata(kChdataSize, 0);
    const auto tp = transponderTable(chdata)[0];
    tp.setFrequency(11494);
    tp.setSymbolRate(22000);
    tp.setPolarisation(1);
    // The row text joins frequency, symbol rate and polarisation letter with slashes.
    EXPECT_EQ(transponderRowText(tp), "11494/22000/H");
    tp.setPolarisation(0);
    EXPECT_EQ(transponderRowText(tp), "11494/22000/V");
}

} // namespace
} // namespace tt
