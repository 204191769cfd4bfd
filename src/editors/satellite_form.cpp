/*
 * Converts between a stored satellite record and the text and list indices of the satellite
 * dialog, and checks that dialog's input before it is saved. satelliteForm turns a record into a
 * SatelliteForm for display, and checkSatelliteForm runs its checks in a fixed order. It returns
 * either the first refusal, with the field to focus, or SatelliteValues ready to store. The choice
 * lists are built once as function-local statics and returned by reference, so the indices held in
 * a form keep meaning the same entries. positionTenths parses the typed orbital position digit by
 * digit rather than through floating point.
 */
#include "editors/satellite_form.h"

#include "base/conversions.h"
#include "base/message_table.h"
#include "base/translatable.h"
#include "channeldb/uniqueness_checks.h"
#include "editors/typed_name.h"

#include <cctype>
#include <limits>

namespace tt {
namespace {

constexpr int kPositionMax = 1800; // tenths of a degree
constexpr int kFullCircle = 3600;
// These are the oscillator pair stored for the two universal LNB entries: both use kUniversalLow
// as lof1, with kUniversalHigh or kU975High as lof2.
constexpr std::uint16_t kUniversalLow = 9750;
constexpr std::uint16_t kUniversalHigh = 10600;
constexpr std::uint16_t kU975High = 10750;
// This is the tone value stored for universal LNBs, outside the 0 and 1 Off/On indices used for a
// typed oscillator.
constexpr std::uint8_t kToneAuto = 2;
// This is the accepted range of a typed oscillator, whose upper end also fits the uint16_t lof
// fields.
constexpr long long kLnbMin = 1000;
constexpr long long kLnbMax = 65535;
// Oscillators up to this value are C-band (LNB type 1), above it Ku-band (type 2).
constexpr long long kCBandTop = 7000;
constexpr long long kMotorMax = 47;
constexpr const char* kUniversalText = TT_TRANSLATE_NOOP("Choice", "Universal");

// Matches the characters std::isspace treats as blank in the C locale, without depending on the
// current locale.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

FormRefusal refuse(std::string text, FormField focus)
{
    return FormRefusal{std::move(text), focus};
}

} // namespace

const std::vector<std::string>& lnbChoices()
{
    // Indices 0 and 1 must stay kLnbUniversal and kLnbU975; the remaining entries are plain
    // oscillator texts that are parsed like typed ones.
    static const std::vector<std::string> choices = {
        kUniversalText, "u9.75/10.75", "5150",  "5750",  "9750",  "10000", "10600",
        "10678",        "10750",       "11200", "11300", "11475", "11500"};
    return choices;
}

const std::vector<std::string>& toneChoices(int lnbChoice)
{
    static const std::vector<std::string> automatic = {TT_TRANSLATE_NOOP("Choice", "Auto")};
    static const std::vector<std::string> offOn = {TT_TRANSLATE_NOOP("Choice", "Off"),
                                                   TT_TRANSLATE_NOOP("Choice", "On")};
    // Universal LNBs get a single-entry list, which is why satelliteForm sets tone index 0 for
    // them.
    return lnbChoice == kLnbUniversal || lnbChoice == kLnbU975 ? automatic : offOn;
}

const std::vector<std::string>& diseqcChoices()
{
    static const std::vector<std::string> choices = {
        TT_TRANSLATE_NOOP("Choice", "Off"),      TT_TRANSLATE_NOOP("Choice", "DiSEqC A"),
        TT_TRANSLATE_NOOP("Choice", "DiSEqC B"), TT_TRANSLATE_NOOP("Choice", "DiSEqC C"),
        TT_TRANSLATE_NOOP("Choice", "DiSEqC D"), TT_TRANSLATE_NOOP("Choice", "Mini A"),
        TT_TRANSLATE_NOOP("Choice", "Mini B")};
    return choices;
}

const std::vector<std::string>& diseqc11Choices()
{
    static const std::vector<std::string> choices = [] {
        // The list is "Off" followed by "1" to "16", so each index equals the number it shows.
        std::vector<std::string> c = {TT_TRANSLATE_NOOP("Choice", "Off")};
        for (int i = 1; i <= 16; ++i)
            c.push_back(std::to_string(i));
        return c;
    }();
    return choices;
}

const std::vector<std::string>& lnbPowerChoices()
{
    static const std::vector<std::string> choices = {
        TT_TRANSLATE_NOOP("Choice", "Off"), TT_TRANSLATE_NOOP("Choice", "Vertical(14v)"),
        TT_TRANSLATE_NOOP("Choice", "Horizontal(18V)"), TT_TRANSLATE_NOOP("Choice", "Auto")};
    return choices;
}

int lnbChoiceOf(std::string_view text)
{
    const auto& choices = lnbChoices();
    // The comparison is exact and case-sensitive, so " 9750" with a leading space gives -1 and is
    // handled as a typed oscillator.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

SatelliteForm satelliteForm(ConstSatellite satellite, NameCharset defaultSet)
{
    SatelliteForm form;
    form.name = decodeText(satellite.name(), defaultSet);
    // Stored positions are tenths of a degree over the full circle, and anything above 180 degrees
    // is shown as west. For example, 3300 gives x = 330, which is west and shown as "30.0".
    const double x = satellite.position() * 0.1;
    form.west = x > 180;
    form.position = format("%03.1f", form.west ? 360 - x : x);
    // lnbType 0 marks a universal LNB; any lof pair other than the universal one is shown as the
    // second universal entry.
    if (satellite.lnbType() == 0) {
        form.lnbChoice = satellite.lof1() == kUniversalLow && satellite.lof2() == kUniversalHigh
                             ? kLnbUniversal
                             : kLnbU975;
        form.lnbText = lnbChoices()[static_cast<std::size_t>(form.lnbChoice)];
        form.tone = 0;
    } else {
        form.lnbChoice = -1;
        // A typed oscillator has no list entry, so lof1 is shown as text, and stored tone values
        // other than 0 and 1 show as Off.
        form.lnbText = format("%d", satellite.lof1());
        form.tone = satellite.tone() < 2 ? satellite.tone() : 0;
    }
    form.diseqc = satellite.diseqc();
    form.diseqc11 = satellite.diseqc11();
    form.lnbPower = satellite.lnbPower();
    // Without a stored motor position the text stays empty.
    if (satellite.motorPosition() != kNoMotorPosition)
        form.motorPosition = format("%d", satellite.motorPosition());
    return form;
}

long long positionTenths(std::string_view text)
{
    // Optional blanks, a sign, integer digits and fraction digits are read into one digit string,
    // while pointAt counts the digits before the point; any text after the number is ignored.
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    long long pointAt = 0; // digits before the decimal point
    bool seenDigit = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++pointAt) {
        digits += text[i];
        seenDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            digits += text[i];
            seenDigit = true;
        }
    }
    // Text with no digit, such as "." or "-", gives 0.
    if (!seenDigit)
        return 0;
    // An exponent moves the point as strtod would read it.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (text[j] == '+' || text[j] == '-')
            expNegative = text[j++] == '-';
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            long long exponent = 0;
            for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j)
                exponent = std::min<long long>(exponent * 10 + (text[j] - '0'), 100000);
            pointAt += expNegative ? -exponent : exponent;
        }
    }
    // Times ten moves the point one digit right; what lies behind it is cut off.
    const long long whole = pointAt + 1;
    constexpr long long limit = std::numeric_limits<int>::max();
    long long value = 0;
    for (long long d = 0; d < whole; ++d) {
        const int digit = d < static_cast<long long>(digits.size())
                              ? digits[static_cast<std::size_t>(d)] - '0'
                              : 0;
        // The value saturates at the int maximum and stops, so a huge input still lands outside
        // the accepted range instead of wrapping.
        value = std::min(value * 10 + digit, limit);
        if (value == limit)
            break;
    }
    return negative ? -value : value;
}

FormCheck<SatelliteValues> checkSatelliteForm(const SatelliteForm& form, const Image& chdata,
                                              std::uint16_t ownId, std::string_view replaced,
                                              NameCharset defaultSet)
{
    SatelliteValues values;
    // The checks run in this order and the first failure is returned, together with the field the
    // dialog should focus.
    if (form.name.empty())
        return refuse(messageText(Msg::NoSatelliteName), FormField::Name);
    Result<std::string> stored =
        typedPlainName(form.name, replaced, defaultSet, kSatelliteNameBytes);
    if (!stored)
        return refuse(stored.failure().text, FormField::Name);
    // Uniqueness is tested on the encoded bytes, with ownId passed so the edited satellite can be
    // told apart.
    if (satelliteNameTaken(chdata, *stored, ownId, defaultSet))
        return refuse(messageText(Msg::NameAlreadyExists), FormField::Name);
    values.name = std::move(*stored);

    const long long v = positionTenths(form.position);
    // Negative input is refused here, so only the west flag sets the direction.
    if (v < 0 || v > kPositionMax) {
        return refuse(format("%s : 0 ~ 180", messageText(Msg::PositionRange).c_str()),
                      FormField::Position);
    }
    // West positions count back from the full circle: 30.0 west gives v = 300 and stores 3300.
    values.position = static_cast<std::uint16_t>(form.west ? kFullCircle - v : v);

    // The two universal entries store fixed values and ignore both lnbText and the tone index.
    if (form.lnbChoice == kLnbUniversal || form.lnbChoice == kLnbU975) {
        values.lnbType = 0;
        values.lof1 = kUniversalLow;
        values.lof2 = form.lnbChoice == kLnbUniversal ? kUniversalHigh : kU975High;
        values.tone = kToneAuto;
    } else {
        const long long f = leadingDecimal(form.lnbText);
        // A result of 0 is taken as no frequency typed and is refused before the range check.
        if (f == 0)
            return refuse(messageText(Msg::NoLnbFrequency), FormField::Lnb);
        if (f < kLnbMin || f > kLnbMax) {
            return refuse(format("%s : 1000 ~ 65535", messageText(Msg::LnbRange).c_str()),
                          FormField::Lnb);
        }
        // For example, 5150 gives type 1 and 9750 gives type 2, and both lof fields hold the same
        // value.
        values.lnbType = f <= kCBandTop ? 1 : 2;
        values.lof1 = static_cast<std::uint16_t>(f);
        values.lof2 = static_cast<std::uint16_t>(f);
        // Only the "On" index gives 1; -1 and any other index store Off.
        values.tone = form.tone == 1 ? 1 : 0;
    }

    // An index of -1 (nothing selected) is stored as 0, the first entry.
    values.diseqc = static_cast<std::uint8_t>(std::max(form.diseqc, 0));
    values.diseqc11 = static_cast<std::uint8_t>(std::max(form.diseqc11, 0));
    values.lnbPower = static_cast<std::uint8_t>(std::max(form.lnbPower, 0));

    const long long n = leadingDecimal(form.motorPosition);
    // 0 means no motor position. Values from 1 to 47 must pass motorPositionTaken for this ownId,
    // and anything else, including negatives, is refused.
    if (n == 0) {
        values.motorPosition = kNoMotorPosition;
    } else if (n >= 1 && n <= kMotorMax) {
        if (motorPositionTaken(chdata, static_cast<std::uint8_t>(n), ownId))
            return refuse(messageText(Msg::PositionAlreadyExists), FormField::MotorPosition);
        values.motorPosition = static_cast<std::uint8_t>(n);
    } else {
        return refuse(format("%s\n\n%s : 1 ~ 47", messageText(Msg::InvalidPositionNo).c_str(),
                             messageText(Msg::Range).c_str()),
                      FormField::MotorPosition);
    }
    return values;
}

} // namespace tt
