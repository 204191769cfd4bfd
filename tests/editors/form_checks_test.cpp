/*
 * Tests the checks behind the satellite, transponder and channel dialogs. Each check*Form returns
 * either accepted values ready to store or a FormRefusal: the text shown and the field to focus.
 * Fields are checked in a fixed order, so the first failing field decides the refusal.
 * satelliteForm, transponderForm and channelForm turn stored records into form text, and checking
 * that form unchanged gives back the stored values. The helpers below look up the stored name a
 * typed name replaces, which the checks need for selectors and for the edited record's own name.
 */
#include "channeldb/record_table.h"
#include "editors/channel_form.h"
#include "editors/satellite_form.h"
#include "editors/transponder_form.h"
#include "support/editor_database.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::editorDatabase;

// The stored name a dialog's typed name replaces: the satellite's with that identifier.
std::string satelliteName(const Image& chdata, std::uint16_t id)
{
    const auto sats = satelliteTable(chdata);
    for (int p = 0; p < sats.count(); ++p) {
        if (sats[p].id() == id)
            return sats[p].name();
    }
    // An empty string comes back when no satellite has the identifier.
    return {};
}

// The channel's with that identifier, or for a new channel (0) the selector it will get.
std::string channelName(const Image& chdata, std::uint16_t id)
{
    const auto chans = channelTable(chdata);
    // When id is 0 the loop never runs, so a new channel always gets newChannelName's selector.
    for (int p = 0; p < chans.count() && id != 0; ++p) {
        if (chans[p].channelId() == id)
            return chans[p].name();
    }
    return newChannelName(chdata);
}

// A valid satellite form for Hotbird (identifier 20); each case changes what it tests.
SatelliteForm hotbirdForm()
{
    // Each test overwrites only the fields it checks, so every other field stays valid and cannot
    // cause the refusal.
    SatelliteForm form;
    form.name = "Hotbird 13.0E";
    form.position = "13.0";
    form.lnbChoice = kLnbUniversal;
    form.lnbText = "Universal";
    return form;
}

// Positions are stored in tenths of a degree. East is kept as it is and west becomes 3600 minus
// the tenths: "0.7" west gives 3600 − 7 = 3593, and "180" west gives 1800. Digits past the tenths
// are dropped ("180.05" gives 1800). "1.5e1" parses to 15.0, leading spaces and trailing letters
// are ignored, and text that does not parse counts as 0.
TEST(SatelliteForm, PositionConversions)
{
    const struct
    {
        const char* typed;
        bool west;
        int stored; // -1: refused
    } cases[] = {
        {"19.25", false, 192},      {"180", true, 1800},    {"0", true, 3600},
        {"180.05", false, 1800},    {"181", false, -1},     {"2.3", false, 23},
        {"0.7", true, 3593},        {" 13.0E", false, 130}, {"-5", false, -1},
        {"abc", false, 0},          {"", true, 3600},       {"1.5e1", false, 150},
        {"99999999999", false, -1},
    };
    const auto images = editorDatabase();
    for (const auto& c : cases) {
        SatelliteForm form = hotbirdForm();
        form.position = c.typed;
        form.west = c.west;
        // Identifier 20 with its own stored name keeps the name check from refusing Hotbird as a
        // duplicate.
        const auto check =
            checkSatelliteForm(form, images.chdata, 20, satelliteName(images.chdata, 20));
        if (c.stored < 0) {
            ASSERT_FALSE(check.accepted()) << c.typed;
            EXPECT_EQ(check.refusal(),
                      (FormRefusal{"Position range : 0 ~ 180", FormField::Position}));
        } else {
            ASSERT_TRUE(check.accepted()) << c.typed;
            EXPECT_EQ(check.values().position, c.stored) << c.typed;
        }
    }
}

TEST(SatelliteForm, OpeningShowsStoredValues)
{
    auto images = editorDatabase();
    const auto sats = satelliteTable(images.chdata);
    // Set so the table covers 180.0 east and a motor position at the 47 limit.
    sats[1].setPosition(1800);
    sats[1].setMotorPosition(47);
    const struct
    {
        int position;
        const char* shown;
        bool west;
        int lnbChoice;
        const char* lnbText;
        int tone;
        const char* motor;
    } cases[] = {
        {0, "19.2", false, kLnbUniversal, "Universal", 0, "3"},
        {1, "180.0", false, -1, "10750", 1, "47"},
        {2, "0.8", true, -1, "5150", 0, ""},
    };
    for (const auto& c : cases) {
        // c.position here is a row of sats, not a position value.
        const SatelliteForm form = satelliteForm(sats[c.position]);
        EXPECT_EQ(form.position, c.shown);
        EXPECT_EQ(form.west, c.west);
        EXPECT_EQ(form.lnbChoice, c.lnbChoice);
        EXPECT_EQ(form.lnbText, c.lnbText);
        EXPECT_EQ(form.tone, c.tone);
        EXPECT_EQ(form.motorPosition, c.motor);
        // LNB power shows as 3 for all three satellites.
        EXPECT_EQ(form.lnbPower, 3);
    }
    // Opened and saved unchanged, every stored value comes back.
    for (int p = 0; p < 3; ++p) {
        const auto sat = sats[p];
        const auto again =
            checkSatelliteForm(satelliteForm(sat), images.chdata, sat.id(), sat.name());
        ASSERT_TRUE(again.accepted()) << p;
        const SatelliteValues& v = again.values();
        EXPECT_EQ(v.name, sat.name());
        EXPECT_EQ(v.position, sat.position());
        EXPECT_EQ(v.lnbType, sat.lnbType());
        EXPECT_EQ(v.lof1, sat.lof1());
        EXPECT_EQ(v.lof2, sat.lof2());
        EXPECT_EQ(v.tone, sat.tone());
        EXPECT_EQ(v.motorPosition, sat.motorPosition());
    }

    // Other universal oscillators show as u9.75/10.75 and save as 9750/10750.
    sats[0].setLof2(10700);
    const SatelliteForm u975 = satelliteForm(sats[0]);
    EXPECT_EQ(u975.lnbChoice, kLnbU975);
    const auto check =
        checkSatelliteForm(u975, images.chdata, 10, satelliteName(images.chdata, 10));
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.values().lof2, 10750);
    EXPECT_EQ(check.values().tone, 2);
}

// For a typed frequency, lof1 and lof2 are both that frequency. Up to 7000 gives type 1 and 7001
// and above give type 2, so 7000 → 1 and 7001 → 2. Both universal choices store type 0 and tone 2
// whatever the tone field held. A value of 0, text that does not parse, or an empty field means no
// frequency; outside 1000…65535 is out of range.
TEST(SatelliteForm, LnbRules)
{
    const struct
    {
        int choice;
        const char* text;
        int tone;
        const char* refusal; // nullptr: accepted
        int type, lof1, lof2, storedTone;
    } cases[] = {
        {kLnbUniversal, "Universal", 0, nullptr, 0, 9750, 10600, 2},
        {kLnbU975, "u9.75/10.75", 0, nullptr, 0, 9750, 10750, 2},
        {-1, "5150", 1, nullptr, 1, 5150, 5150, 1},
        {-1, "7000", 0, nullptr, 1, 7000, 7000, 0},
        {-1, "7001", 0, nullptr, 2, 7001, 7001, 0},
        {lnbChoiceOf("10600"), "10600", 1, nullptr, 2, 10600, 10600, 1},
        {-1, "1000", 0, nullptr, 1, 1000, 1000, 0},
        {-1, "65535", 0, nullptr, 2, 65535, 65535, 0},
        {-1, "0", 0, "No LNB frequency!", 0, 0, 0, 0},
        {-1, "letters", 0, "No LNB frequency!", 0, 0, 0, 0},
        {-1, "", 0, "No LNB frequency!", 0, 0, 0, 0},
        {-1, "999", 0, "LNB range : 1000 ~ 65535", 0, 0, 0, 0},
        {-1, "65536", 0, "LNB range : 1000 ~ 65535", 0, 0, 0, 0},
    };
    const auto images = editorDatabase();
    for (const auto& c : cases) {
        SatelliteForm form = hotbirdForm();
        form.lnbChoice = c.choice;
        form.lnbText = c.text;
        form.tone = c.tone;
        const auto check =
            checkSatelliteForm(form, images.chdata, 20, satelliteName(images.chdata, 20));
        // Every LNB refusal focuses the Lnb field.
        if (c.refusal) {
            ASSERT_FALSE(check.accepted()) << c.text;
            EXPECT_EQ(check.refusal(), (FormRefusal{c.refusal, FormField::Lnb})) << c.text;
            continue;
        }
        ASSERT_TRUE(check.accepted()) << c.text;
        EXPECT_EQ(check.values().lnbType, c.type) << c.text;
        EXPECT_EQ(check.values().lof1, c.lof1) << c.text;
        EXPECT_EQ(check.values().lof2, c.lof2) << c.text;
        EXPECT_EQ(check.values().tone, c.storedTone) << c.text;
    }
    // Universal choices only offer Auto; typed or listed single frequencies offer Off and On.
    EXPECT_EQ(toneChoices(kLnbUniversal), std::vector<std::string>{"Auto"});
    EXPECT_EQ(toneChoices(kLnbU975), std::vector<std::string>{"Auto"});
    EXPECT_EQ(toneChoices(-1), (std::vector<std::string>{"Off", "On"}));
    EXPECT_EQ(toneChoices(lnbChoiceOf("5150")), (std::vector<std::string>{"Off", "On"}));
    // Matching is case-sensitive: "universal" is not a listed choice.
    EXPECT_EQ(lnbChoiceOf("universal"), -1);
}

// The name comes first: emptiness, then the 23-byte limit, then duplicates. The name
// case-sensitively, so "astra 19.2E" passes. Position comes next, and then the motor position. A
// motor position in 1…47 is stored as typed. "0", an empty field or text that does not parse
// stores 255, and "3", held by another satellite, is a duplicate.
TEST(SatelliteForm, NameAndMotorPositionInTheirOrder)
{
    const struct
    {
        const char* name;
        const char* position;
        const char* motor;
        const char* refusal;
        FormField focus;
        int storedMotor;
    } cases[] = {
        {"", "999", "99", "No satellite name!", FormField::Name, 0},
        {"123456789012345678901234", "13", "", "Max. no. of characters : 23", FormField::Name, 0},
        {"12345678901234567890123", "13", "", nullptr, FormField::Name, 255},
        {"Astra 19.2E", "999", "", "Name already exists!", FormField::Name, 0},
        {"astra 19.2E", "13", "", nullptr, FormField::Name, 255},
        {"Hotbird 13.0E", "190", "3", "Position range : 0 ~ 180", FormField::Position, 0},
        {"Hotbird 13.0E", "13", "3", "Position already exists!", FormField::MotorPosition, 0},
        {"Hotbird 13.0E", "13", "47", nullptr, FormField::Name, 47},
        {"Hotbird 13.0E", "13", "1", nullptr, FormField::Name, 1},
        {"Hotbird 13.0E", "13", "0", nullptr, FormField::Name, 255},
        {"Hotbird 13.0E", "13", "x", nullptr, FormField::Name, 255},
        {"Hotbird 13.0E", "13", "48", "Invalid position no.\n\nRange : 1 ~ 47",
         FormField::MotorPosition, 0},
        {"Hotbird 13.0E", "13", "-1", "Invalid position no.\n\nRange : 1 ~ 47",
         FormField::MotorPosition, 0},
    };
    const auto images = editorDatabase();
    for (const auto& c : cases) {
        SatelliteForm form = hotbirdForm();
        form.name = c.name;
        form.position = c.position;
        form.motorPosition = c.motor;
        const auto check =
            checkSatelliteForm(form, images.chdata, 20, satelliteName(images.chdata, 20));
        if (c.refusal) {
            // The first failing check wins, so a bad name hides a bad position in the same form.
            ASSERT_FALSE(check.accepted()) << c.name << "/" << c.motor;
            EXPECT_EQ(check.refusal(), (FormRefusal{c.refusal, c.focus}));
        } else {
            ASSERT_TRUE(check.accepted()) << c.name << "/" << c.motor;
            EXPECT_EQ(check.values().motorPosition, c.storedMotor);
            // These ASCII names come back byte for byte.
            EXPECT_EQ(check.values().name, c.name);
        }
    }
    // The satellite's own motor position is not a duplicate.
    SatelliteForm astra = satelliteForm(satelliteTable(images.chdata)[0]);
    EXPECT_TRUE(
        checkSatelliteForm(astra, images.chdata, 10, satelliteName(images.chdata, 10)).accepted());
}

TransponderForm validTransponder()
{
    // The fields are frequency, symbol rate, system, FEC, polarisation and pilot; -1 in the last
    // four means nothing is selected.
    return TransponderForm{"12000", "27500", kSystemDvbS, 3, 0, 1};
}

// The order is frequency, symbol rate, FEC (a system must be picked and the code must exist for
// it, so code 6 is refused under DVB-S), polarisation, pilot, and then the duplicate check on the
// same satellite. own is the row being edited. Row 1 is not the 11493 transponder, so it still
// clashes.
TEST(TransponderForm, ChecksInOrder)
{
    const auto images = editorDatabase();
    const struct
    {
        TransponderForm form;
        std::optional<int> own;
        const char* refusal;
        FormField focus;
    } cases[] = {
        {{"999", "0", -1, -1, -1, -1}, {}, "Frequency range : 1000 ~ 65535", FormField::Frequency},
        {{"65536", "27500", 0, 0, 0, 0},
         {},
         "Frequency range : 1000 ~ 65535",
         FormField::Frequency},
        {{"12000", "", -1, -1, -1, -1},
         {},
         "Symbol rate range : 1000 ~ 65535",
         FormField::SymbolRate},
        {{"12000", "27500", -1, -1, -1, -1}, {}, "Select FEC!", FormField::Fec},
        {{"12000", "27500", kSystemDvbS2, -1, 0, 0}, {}, "Select FEC!", FormField::Fec},
        {{"12000", "27500", kSystemDvbS, 6, 0, 0}, {}, "Select FEC!", FormField::Fec},
        {{"12000", "27500", kSystemDvbS, 0, -1, 0},
         {},
         "Select Polarization!",
         FormField::Polarisation},
        {{"12000", "27500", kSystemDvbS, 0, 0, -1}, {}, "Select Pilot!", FormField::Pilot},
        {{"11493", "22000", kSystemDvbS2, 0, 1, 0},
         {},
         "Transponder already exists!",
         FormField::Frequency},
        {{"11493", "22000", kSystemDvbS2, 0, 1, 0},
         1,
         "Transponder already exists!",
         FormField::Frequency},
    };
    for (const auto& c : cases) {
        // The third argument is the satellite the transponder belongs to; duplicates are only
        // looked for there.
        const auto check = checkTransponderForm(c.form, images.chdata, 10, c.own);
        ASSERT_FALSE(check.accepted()) << c.refusal;
        EXPECT_EQ(check.refusal(), (FormRefusal{c.refusal, c.focus}));
    }
    // The other polarisation, the transponder itself, or another satellite pass.
    for (const auto& [form, satellite, own] :
         {std::tuple{TransponderForm{"11493", "22000", 0, 0, 0, 0}, 10, std::optional<int>{}},
          std::tuple{TransponderForm{"11493", "22000", 0, 0, 1, 0}, 10, std::optional<int>{0}},
          std::tuple{TransponderForm{"11493", "22000", 0, 0, 1, 0}, 20, std::optional<int>{}}}) {
        // A different polarisation, the edited row 0 itself, or satellite 20 each escape the
        // duplicate check.
        EXPECT_TRUE(
            checkTransponderForm(form, images.chdata, static_cast<std::uint16_t>(satellite), own)
                .accepted());
    }
}

TEST(TransponderForm, AcceptsTheBoundsThemselves)
{
    const auto images = editorDatabase();
    // Both limits are inclusive for frequency and symbol rate, in every combination.
    for (const auto& [frequency, symbolRate] :
         {std::pair{"1000", "1000"}, std::pair{"65535", "65535"}, std::pair{"1000", "65535"},
          std::pair{"65535", "1000"}}) {
        TransponderForm form = validTransponder();
        form.frequency = frequency;
        form.symbolRate = symbolRate;
        const auto check = checkTransponderForm(form, images.chdata, 10, {});
        ASSERT_TRUE(check.accepted()) << frequency << "/" << symbolRate;
        EXPECT_EQ(check.values().frequency, std::stoi(frequency));
        EXPECT_EQ(check.values().symbolRate, std::stoi(symbolRate));
    }
}

// The stored FEC spans both systems. Codes 0–5 are DVB-S codes 0–5, and codes 6–19 are DVB-S2
// codes 0–13. Code 9, for example, opens as DVB-S2 choice 3 and saves back as 9.
TEST(TransponderForm, FecCodesAcrossBothSystems)
{
    const auto images = editorDatabase();
    EXPECT_EQ(fecChoices(kSystemDvbS).size(), 6u);
    EXPECT_EQ(fecChoices(kSystemDvbS2).size(), 14u);
    EXPECT_TRUE(fecChoices(-1).empty());
    EXPECT_EQ(fecChoices(kSystemDvbS2).front(), "QPSK 1/2");
    EXPECT_EQ(fecChoices(kSystemDvbS2).back(), "8PSK 9/10");
    for (int code = 0; code < 20; ++code) {
        // Each code works on a fresh copy, so an earlier setFec cannot leak into the next round.
        auto copy = images;
        const auto stored = transponderTable(copy.chdata)[2];
        stored.setFec(static_cast<std::uint8_t>(code));
        const TransponderForm form = transponderForm(stored);
        EXPECT_EQ(form.system, code >= 6 ? kSystemDvbS2 : kSystemDvbS) << code;
        EXPECT_EQ(form.fec, code >= 6 ? code - 6 : code) << code;
        EXPECT_EQ(form.frequency, "10971");
        // Passing row 2 as own keeps the transponder from clashing with itself on satellite 20.
        const auto check = checkTransponderForm(form, copy.chdata, 20, 2);
        ASSERT_TRUE(check.accepted()) << code;
        EXPECT_EQ(check.values().fec, code);
        EXPECT_EQ(check.values().pilot, 1);
        EXPECT_EQ(check.values().polarisation, 1);
    }
    const auto check = checkTransponderForm(validTransponder(), images.chdata, 10, {});
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.values().frequency, 12000);
    EXPECT_EQ(check.values().symbolRate, 27500);
}

ChannelForm validChannel()
{
    return ChannelForm{"New One", kServiceSd, "1", "2", "3", "4", "5", 0};
}

// The order is name (empty, too long, duplicate), then service ID, then the PMT, video, audio and
// PCR PIDs. A new channel (own 0) gets a selector, leaving 22 bytes, while channel 2004's stored
// name leaves 23. With type 1 the empty video PID gets past its check and the refusal falls to the
// PCR PID.
TEST(ChannelForm, ChecksInOrder)
{
    const auto images = editorDatabase();
    const struct
    {
        ChannelForm form;
        std::uint16_t own;
        const char* refusal;
        FormField focus;
    } cases[] = {
        {{"", 0, "0", "0", "0", "0", "0", 0}, 0, "No channel name!", FormField::Name},
        // A new channel gets channel 0's selector, which leaves 22 bytes for the name.
        {{"12345678901234567890123", 0, "", "", "", "", "", 0},
         0,
         "Max. no. of characters : 22",
         FormField::Name},
        {{"123456789012345678901234", 0, "", "", "", "", "", 0},
         2004,
         "Max. no. of characters : 23",
         FormField::Name},
        {{"Das Erste", 0, "", "", "", "", "", 0}, 0, "Name already exists!", FormField::Name},
        {{"Rai 1", 0, "", "", "", "", "", 0}, 2001, "Name already exists!", FormField::Name},
        {{"New", 0, "0", "", "", "", "", 0},
         0,
         "Service ID range : 1 ~ 65535",
         FormField::ServiceId},
        {{"New", 0, "65536", "", "", "", "", 0},
         0,
         "Service ID range : 1 ~ 65535",
         FormField::ServiceId},
        {{"New", 0, "1", "x", "", "", "", 0}, 0, "PMT PID range : 1 ~ 65535", FormField::PmtPid},
        {{"New", 2, "1", "1", "", "", "", 0},
         0,
         "Video PID range : 1 ~ 65535",
         FormField::VideoPid},
        {{"New", 0, "1", "1", "1", "-4", "", 0},
         0,
         "Audio PID range : 1 ~ 65535",
         FormField::AudioPid},
        {{"New", 1, "1", "1", "", "1", "99999", 0},
         0,
         "PCR PID range : 1 ~ 65535",
         FormField::PcrPid},
    };
    for (const auto& c : cases) {
        const auto check =
            checkChannelForm(c.form, images.chdata, c.own, channelName(images.chdata, c.own));
        ASSERT_FALSE(check.accepted()) << c.refusal;
        EXPECT_EQ(check.refusal(), (FormRefusal{c.refusal, c.focus}));
    }
}

TEST(ChannelForm, AcceptsTheBoundsOfEveryNumber)
{
    const auto images = editorDatabase();
    for (const char* bound : {"1", "65535"}) {
        for (int field = 0; field < 5; ++field) {
            ChannelForm form = validChannel();
            // Pointers into this form follow the same order as the stored array below, so the same
            // index tests one field.
            std::string* fields[] = {&form.serviceId, &form.pmtPid, &form.videoPid, &form.audioPid,
                                     &form.pcrPid};
            *fields[field] = bound;
            const auto check =
                checkChannelForm(form, images.chdata, 0, channelName(images.chdata, 0));
            ASSERT_TRUE(check.accepted()) << field << ": " << bound;
            const auto& v = check.values();
            const std::uint16_t stored[] = {v.serviceId, v.pmtPid, v.videoPid, v.audioPid,
                                            v.pcrPid};
            EXPECT_EQ(stored[field], std::stoi(bound)) << field;
        }
    }
}

// The radio cases show the video PID being overridden. For kServiceHd, 65535 is simply the typed
// value at its upper bound.
TEST(ChannelForm, RadioVideoPidLockAndOwnName)
{
    const auto images = editorDatabase();
    const auto table = channelTable(images.chdata);

    // A radio channel gets 0xFFFF whatever the field held; TV keeps the typed PID.
    for (const auto& [type, typed, stored] :
         {std::tuple{kServiceRadio, "", 0xFFFF}, std::tuple{kServiceRadio, "77", 0xFFFF},
          std::tuple{kServiceSd, "77", 77}, std::tuple{kServiceHd, "65535", 0xFFFF}}) {
        ChannelForm form = validChannel();
        form.type = type;
        form.videoPid = typed;
        const auto check = checkChannelForm(form, images.chdata, 0, channelName(images.chdata, 0));
        ASSERT_TRUE(check.accepted()) << type << typed;
        EXPECT_EQ(check.values().videoPid, stored);
        EXPECT_EQ(check.values().serviceType, type);
    }

    // Edit mode: the display name (selector dropped) is its own, not a duplicate.
    const ChannelForm erste = channelForm(table[0]);
    // The stored name has a selector in front, and the form shows it without one.
    EXPECT_EQ(erste.name, "Das Erste");
    EXPECT_EQ(erste.videoPid, "301");
    const auto check =
        checkChannelForm(erste, images.chdata, table[0].channelId(), table[0].name());
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.values().serviceId, 101);
    EXPECT_EQ(check.values().pcrPid, 501);

    const ChannelForm radio = channelForm(table[2]);
    EXPECT_EQ(radio.type, kServiceRadio);
    // A radio channel opens with an empty video PID field, whatever is stored.
    EXPECT_EQ(radio.videoPid, "");
    EXPECT_EQ(radio.lock, 1);

    // Unlocking a locked channel asks for the PIN; locking or keeping does not.
    ChannelValues values;
    values.lock = 0;
    // The first argument is whether the channel is locked now; only locked → unlocked asks for the
    // PIN.
    EXPECT_TRUE(unlockNeedsPin(true, values));
    EXPECT_FALSE(unlockNeedsPin(false, values));
    values.lock = 1;
    EXPECT_FALSE(unlockNeedsPin(true, values));
    EXPECT_FALSE(unlockNeedsPin(false, values));
}

} // namespace
} // namespace tt
