/*
 * Turns the raw code bytes of satellite, transponder and channel records into the texts the
 * program shows. Most codes index a fixed table through pick, which yields an empty string for a
 * code past the table's end. The FEC table also backs the two dialog lists, split at
 * kFirstDvbS2Fec, and its size is kFecCodeCount, so the entries and that constant have to stay in
 * step.
 */
#include "channeldb/value_codes.h"

#include "base/conversions.h"
#include "base/translatable.h"

#include <array>
#include <string_view>

namespace tt {
namespace {

template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& table, std::uint8_t code)
{
    // The bounds check against N means code 3 in the three-entry pilot table gives "" instead of
    // reading past the array.
    return code < N ? std::string(table[code]) : std::string();
}

// The FEC choice of the transponder dialog, shown in the user's language.
constexpr std::string_view kFecAuto = TT_TRANSLATE_NOOP("Choice", "Auto");
constexpr std::array<std::string_view, kFecCodeCount> kFec = {
    kFecAuto,   "1/2",      "2/3",      "3/4",      "5/6",      "7/8",      "QPSK 1/2",
    "QPSK 3/5", "QPSK 2/3", "QPSK 3/4", "QPSK 4/5", "QPSK 5/6", "QPSK 8/9", "QPSK 9/10",
    "8PSK 3/5", "8PSK 2/3", "8PSK 3/4", "8PSK 5/6", "8PSK 8/9", "8PSK 9/10"};
constexpr std::array<std::string_view, 3> kPilot = {"On", "Off", "Ignore"};
constexpr std::array<std::string_view, 4> kLnbPower = {"Off", "Vertical(14v)", "Horizontal(18V)",
                                                       "Auto"};
constexpr std::array<std::string_view, 7> kDiseqc = {"Off",      "DiSEqC A", "DiSEqC B", "DiSEqC C",
                                                     "DiSEqC D", "Mini A",   "Mini B"};
constexpr std::array<std::string_view, 3> kTone = {"Off", "On", "Auto"};
constexpr std::array<std::string_view, 3> kServiceType = {"SDTV", "Radio", "HDTV"};
constexpr std::array<std::string_view, 2> kLock = {"Unlock", "Lock"};

} // namespace

bool isDvbS2(std::uint8_t fec)
{
    return fec >= kFirstDvbS2Fec;
}

std::string deliverySystemText(std::uint8_t fec)
{
    return isDvbS2(fec) ? "DVB-S2" : "DVB-S";
}

std::string fecText(std::uint8_t fec)
{
    return pick(kFec, fec);
}

const std::vector<std::string>& dvbSFecTexts()
{
    // Built once, on the first call, from codes 0 to 5, so an index equals its code; the S2 list
    // starts at code 6, so code 8 ("QPSK 2/3") sits at index 2.
    static const std::vector<std::string> texts(kFec.begin(), kFec.begin() + kFirstDvbS2Fec);
    return texts;
}

const std::vector<std::string>& dvbS2FecTexts()
{
    static const std::vector<std::string> texts(kFec.begin() + kFirstDvbS2Fec, kFec.end());
    return texts;
}

std::string polarisationText(std::uint8_t polarisation)
{
    return polarisation != 0 ? "H" : "V";
}

std::string pilotText(std::uint8_t pilot)
{
    return pick(kPilot, pilot);
}

std::string lnbPowerText(std::uint8_t power)
{
    return pick(kLnbPower, power);
}

std::string diseqcText(std::uint8_t diseqc)
{
    return pick(kDiseqc, diseqc);
}

std::string diseqc11Text(std::uint8_t input)
{
    if (input == 0)
        return "Off";
    // Inputs 1 to 16 show as their number, so 5 gives "5"; 17 and up give an empty string.
    return input <= 16 ? format("%d", input) : std::string();
}

std::string toneText(std::uint8_t tone)
{
    return pick(kTone, tone);
}

std::string serviceTypeText(std::uint8_t serviceType)
{
    return pick(kServiceType, serviceType);
}

std::string lockText(std::uint8_t lock)
{
    return pick(kLock, lock);
}

std::string lnbText(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2)
{
    // Type 0 is a universal LNB: only the 9750/10600 pair reads "Universal" and any other pair
    // gets the fixed "u9.75/10.75"; other types show lof1 alone, so 10750 gives "10750".
    if (lnbType == 0)
        return lof1 == 9750 && lof2 == 10600 ? "Universal" : "u9.75/10.75";
    return format("%d", lof1);
}

std::string orbitalPositionText(std::uint16_t position)
{
    // Position counts tenths of a degree: 130 gives "13.0 East", 1920 gives 192.0 and so "168.0
    // West", and exactly 1800 still reads "180.0 East".
    const double x = position * 0.1;
    if (x > 180)
        return format("%03.1f West", 360 - x);
    return format("%03.1f East", x);
}

std::string transponderRowText(ConstTransponder transponder)
{
    return format("%d/%d/%s", transponder.frequency(), transponder.symbolRate(),
                  polarisationText(transponder.polarisation()).c_str());
}

} // namespace tt
