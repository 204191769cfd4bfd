/*
 * Builds a repeatable sample receiver database. One seeded generator first fills all three images
 * with non-zero noise. Satellites, transponders, channels and user lists are then written in that
 * order, each step reading the tables the step before it filled. makeTransponders reads satellite
 * ids and raises their transponder counts, makeChannels copies its satellite and transponder ids
 * from the transponder table, and makeUserLists indexes the finished channel table. Every draw
 * comes from the same generator, so adding, removing or reordering any draw changes every byte
 * produced after it.
 */
#include "sample_db/sample_database.h"

#include "base/conversions.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace tt {
namespace {

// splitmix64: small, fast and the same on every platform.
class SampleRng
{
public:
    // Seed 0 starts from state 1, and equal seeds always give equal sequences.
    explicit SampleRng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t next()
    {
        // The state only ever advances by a fixed odd step, which modulo 2^64 visits every value
        // before repeating; the output is a scrambled copy of it made with xor-shifts and
        // multiplies.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in lo..hi, both included.
    int between(int lo, int hi)
    {
        // The width hi - lo + 1 is taken modulo and then shifted: between(1, 3) maps next() % 3,
        // which is 0..2, onto 1..3. Requires hi >= lo.
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // True for p of the 100 values 0..99, so percent(0) is never true and percent(100) is always
    // true.
    bool percent(int p) { return between(0, 99) < p; }
    template <typename T> const T& pick(const std::vector<T>& items)
    {
        // Precondition: items is not empty. The result is a reference into items, not a copy.
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::uint64_t m_state;
};

// Every byte gets a value from 1 to 255 and never 0, so any slot that a later step does not
// overwrite holds a visible non-zero pattern.
void fillPattern(Image& image, SampleRng& rng)
{
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(rng.between(1, 255));
}

struct SatelliteSpec
{
    const char* name;
    // Tenths of a degree east, as makeSatellites reads it: 192 is 19.2 degrees, and 3550 is 355.0,
    // which lies past 180 and so stands for 5.0 degrees west.
    std::uint16_t position;
};

// The normal plan takes its satellite count from the size of this list and reads its entries by
// satellite index.
const std::vector<SatelliteSpec> kSatellites = {
    {"Astra 19.2E", 192}, {"Hotbird 13.0E", 130}, {"Astra 28.2E", 282},     {"Eutelsat 5.0W", 3550},
    {"Thor 0.8W", 3592},  {"Turksat 42.0E", 420}, {"Hispasat 30.0W", 3300}, {"Eutelsat 9.0E", 90},
};

// Name prefixes for the full plan, used round-robin by satellite index, so satellite 15 reuses the
// first prefix.
const std::vector<std::string> kFamilies = {
    "Astra", "Hotbird", "Eutelsat", "Thor",  "Turksat", "Intelsat", "Hispasat", "Express",
    "Amos",  "Badr",    "Nilesat",  "Yamal", "ABS",     "Apstar",   "Telstar"};

// TV base names. uniqueName adds suffixes when a base comes up again, so 1500 channels can draw
// from a much shorter list. Some bases differ only in letter case; the used set compares exactly,
// so both spellings count as distinct.
const std::vector<std::string> kTvNames = {"Das Erste",
                                           "ZDF",
                                           "arte",
                                           "3sat",
                                           "n-tv",
                                           "BBC One",
                                           "BBC Two",
                                           "ITV",
                                           "Channel 4",
                                           "Sky News",
                                           "Euronews",
                                           "CNN Int.",
                                           "RTL",
                                           "SAT.1",
                                           "ProSieben",
                                           "kabel eins",
                                           "sixx",
                                           "Sport1",
                                           "SPORT1",
                                           "Eurosport",
                                           "KiKA",
                                           "Phoenix",
                                           "tagesschau24",
                                           "ARTE",
                                           "TV5Monde",
                                           "Rai 1",
                                           "Rai 2",
                                           "Canale 5",
                                           "La 1",
                                           "TVE Int.",
                                           "France 24",
                                           "DW",
                                           "Al Jazeera",
                                           "NHK World",
                                           "CGTN",
                                           "TRT World",
                                           "1-2-3.tv",
                                           "9Live",
                                           "QVC",
                                           "HSE",
                                           "Bibel TV",
                                           "Nick",
                                           "Comedy Central",
                                           "MTV",
                                           "VIVA",
                                           "Deluxe Music",
                                           "ServusTV",
                                           "ORF 1",
                                           "ORF 2",
                                           "SRF 1",
                                           "mdr",
                                           "hr-fernsehen",
                                           "WDR",
                                           "NDR",
                                           "BR",
                                           "SWR",
                                           "rbb",
                                           "one",
                                           "neo",
                                           "ZDFinfo",
                                           "T\xe9l\xe9 Monte Carlo",
                                           "Rock, Pop & Co"};

// Base names for the channels that makeChannels marks as radio.
const std::vector<std::string> kRadioNames = {
    "Bayern 1",   "Bayern 3",      "WDR 2",           "1LIVE",      "NDR 2",       "SWR3",
    "hr3",        "radioeins",     "Deutschlandfunk", "DLF Kultur", "BBC Radio 4", "BBC Radio 2",
    "Classic FM", "Radio 538",     "Antenne 1",       "bigFM",      "egoFM",       "FFH",
    "Jazz Radio", "Klassik Radio", "Radio Swiss Pop", "Oe1",        "Oe3",         "FM4"};

// Suffixes that uniqueName appends after a blank.
const std::vector<std::string> kRegions = {"Nord",
                                           "S\xfc"
                                           "d",
                                           "West",
                                           "Ost",
                                           "Berlin",
                                           "Bayern",
                                           "Mitte",
                                           "Int.",
                                           "Plus",
                                           "Extra",
                                           "Live",
                                           "Kids"};

// Single-bit conditional-access masks. A channel gets one of them or the OR of two; if the same
// bit is drawn twice, it ends up with one.
const std::vector<std::uint32_t> kCasBits = {0x2, 0x8, 0x10, 0x40, 0x80, 0x100, 0x800, 0x2000};

// A channel name unique by display name, at most 22 characters.
std::string uniqueName(SampleRng& rng, const std::vector<std::string>& bases, bool hd,
                       std::set<std::string>& used)
{
    // Attempt 0 adds a region suffix in 30% of cases, attempts 1 to 3 always add one, and from
    // attempt 4 on a number from 2 to 9999 is added instead. The loop only returns once a name is
    // new.
    for (int attempt = 0;; ++attempt) {
        std::string name = rng.pick(bases);
        if (hd)
            name += " HD";
        if (attempt > 3)
            name += format(" %d", rng.between(2, 9999));
        else if (attempt > 0 || rng.percent(30))
            name += " " + rng.pick(kRegions);
        // Truncation happens after the suffixes, so two names can collide only after cutting:
        // "Rock, Pop & Co" plus " HD" plus " Berlin" is 24 characters and becomes "Rock, Pop & Co
        // HD Berl". The insert check below catches such collisions and tries again.
        if (name.size() > 22)
            name.resize(22);
        // insert reports second == false for a name already in the set, which sends the loop to
        // the next attempt.
        if (used.insert(name).second)
            return name;
    }
}

// The sizes of one database: how many satellites, transponders per satellite, channels, and how
// many of those channels are radio.
struct Plan
{
    int satellites;
    int transpondersPerSatellite;
    int channels;
    int radioChannels;
};

// Writes rows 0 to plan.satellites - 1, with ids 10, 13, 16 and so on. In the full plan, position
// is 12 * s tenths: s = 20 gives 24.0E, and s = 200 gives 240.0, which becomes 120.0W.
void makeSatellites(Image& chdata, SampleRng& rng, const Plan& plan, bool full)
{
    const auto table = satelliteTable(chdata);
    for (int s = 0; s < plan.satellites; ++s) {
        const auto sat = table[s];
        sat.setId(static_cast<std::uint16_t>(10 + 3 * s));
        if (full) {
            const std::uint16_t position = static_cast<std::uint16_t>(12 * s);
            const double x = position * 0.1;
            const std::string where = x > 180 ? format("%.1fW", 360 - x) : format("%.1fE", x);
            sat.setName(kFamilies[static_cast<std::size_t>(s) % kFamilies.size()] + " " + where);
            sat.setPosition(position);
        } else {
            sat.setName(kSatellites[static_cast<std::size_t>(s)].name);
            sat.setPosition(kSatellites[static_cast<std::size_t>(s)].position);
        }
        // LNB settings repeat every four satellites. Indices 0 and 1 get two oscillators at 9750
        // plus 10600 or 10750 with tone 2. Index 2 gets one oscillator at 5150, index 3 one at
        // 10600.
        switch (s % 4) {
        case 2: // a C-band dish: single oscillator below 7001 MHz
            sat.setLnbType(1);
            sat.setLof1(5150);
            sat.setLof2(5150);
            sat.setTone(0);
            break;
        case 3: // single oscillator of 7001 MHz or more
            sat.setLnbType(2);
            sat.setLof1(10600);
            sat.setLof2(10600);
            sat.setTone(1);
            break;
        default:
            sat.setLnbType(0);
            sat.setLof1(9750);
            sat.setLof2(s % 4 == 1 ? 10750 : 10600);
            sat.setTone(2);
        }
        // DiSEqC cycles 0 to 6 by index. Every fifth satellite gets DiSEqC 1.1 value 0 without a
        // draw; the rest draw 1 to 16, so the number of draws depends on s.
        sat.setDiseqc(static_cast<std::uint8_t>(s % 7));
        sat.setDiseqc11(static_cast<std::uint8_t>(s % 5 == 0 ? 0 : rng.between(1, 16)));
        sat.setLnbPower(static_cast<std::uint8_t>(s % 4));
        // Even indices below 47 get motor positions 1, 3, ..., 47; every other satellite gets
        // kNoMotorPosition.
        sat.setMotorPosition(s < 47 && s % 2 == 0 ? static_cast<std::uint8_t>(s + 1)
                                                  : kNoMotorPosition);
        // Starts at zero because makeTransponders counts each transponder onto this field, so this
        // step must run before it.
        sat.setTransponderCount(0);
    }
    table.setCount(plan.satellites);
}

void makeTransponders(Image& chdata, SampleRng& rng, const Plan& plan)
{
    const auto sats = satelliteTable(chdata);
    const auto table = transponderTable(chdata);
    // p runs across all satellites, so each satellite's transponders sit in one block while their
    // ids restart at 1 for every satellite.
    int p = 0;
    for (int s = 0; s < plan.satellites; ++s) {
        const auto sat = sats[s];
        for (int t = 0; t < plan.transpondersPerSatellite; ++t, ++p) {
            const auto tp = table[p];
            tp.setSatelliteId(sat.id());
            tp.setId(static_cast<std::uint16_t>(t + 1));
            // Spreads frequencies evenly over 2050 steps above 10700, plus 0 to 40 of jitter. With
            // 12 per satellite, t = 11 gives 10700 + 1879, so 12579 to 12619.
            tp.setFrequency(static_cast<std::uint16_t>(
                10700 + (t * 2050 / plan.transpondersPerSatellite) + rng.between(0, 40)));
            tp.setSymbolRate(
                static_cast<std::uint16_t>(std::array{22000, 27500, 29900, 30000}[t % 4]));
            tp.setPolarisation(static_cast<std::uint8_t>(t % 2));
            // Every third transponder (t % 3 == 0) draws FEC 6 to 19; the others draw 1 to 5.
            tp.setFec(
                static_cast<std::uint8_t>(t % 3 == 0 ? rng.between(6, 19) : rng.between(1, 5)));
            tp.setPilot(static_cast<std::uint8_t>(rng.between(0, 2)));
            // The count lives in the satellite row and is stored as 8 bits; 10 or 12 per satellite
            // fits.
            sat.setTransponderCount(static_cast<std::uint8_t>(sat.transponderCount() + 1));
        }
    }
    table.setCount(p);
}

struct Slot
{
    std::uint16_t satelliteId;
    std::uint16_t transponderId;
};

void makeChannels(Image& chdata, SampleRng& rng, const Plan& plan)
{
    // The last satellite keeps its transponders but has no channels; its last
    // transponder was added on the PC and has no number yet.
    const auto tps = transponderTable(chdata);
    std::vector<Slot> slots;
    // Normal plan: 7 * 12 = 84 usable transponders; full plan: 299 * 10 = 2990.
    const int usable = (plan.satellites - 1) * plan.transpondersPerSatellite;
    for (int p = 0; p < usable; ++p)
        slots.push_back({tps[p].satelliteId(), tps[p].id()});
    // This runs after the slots have copied their ids, so no channel can point at the renumbered
    // transponder.
    tps[tps.count() - 1].setId(kUnnumberedTransponder);

    // Radio lives on the first two satellites, so one satellite has TV and radio and
    // another TV only (with more than two satellites).
    const int radioSlots = std::max(1, std::min(usable, 2 * plan.transpondersPerSatellite));
    const auto table = channelTable(chdata);
    std::set<std::string> used;
    std::uint16_t channelId = 1;
    for (int c = 0; c < plan.channels; ++c) {
        const auto ch = table[c];
        // Every (channels / radioChannels)-th channel is radio, up to radioChannels of them.
        // Normal plan: step 6 gives c = 0, 6, ..., 1434, which is 240 radio channels.
        const bool radio =
            c % (plan.channels / std::max(1, plan.radioChannels)) == 0 &&
            c / (plan.channels / std::max(1, plan.radioChannels)) < plan.radioChannels;
        // Channels come in transponder order, as a scan stores them.
        int slot = static_cast<int>(static_cast<long long>(c) * usable / plan.channels);
        if (radio)
            slot = slot % radioSlots;
        // Because of short-circuiting, only TV channels draw here, so radio and TV channels use
        // different numbers of draws.
        const bool hd = !radio && rng.percent(25);
        ch.setSatelliteId(slots[static_cast<std::size_t>(slot)].satelliteId);
        ch.setTransponderId(slots[static_cast<std::size_t>(slot)].transponderId);
        ch.setServiceId(static_cast<std::uint16_t>(rng.between(1, 65535)));
        ch.setPmtPid(static_cast<std::uint16_t>(rng.between(32, 8190)));
        // A video PID is drawn for radio channels too. Radio stores 0xFFFF as its video PID and
        // draws a separate PCR PID; TV reuses the video PID as its PCR.
        const auto video = static_cast<std::uint16_t>(rng.between(32, 8190));
        ch.setVideoPid(radio ? 0xFFFF : video);
        ch.setAudioPid(static_cast<std::uint16_t>(rng.between(32, 8190)));
        ch.setPcrPid(radio ? static_cast<std::uint16_t>(rng.between(32, 8190)) : video);
        std::uint32_t cas = 0;
        // 35% of channels are scrambled, and 40% of those get a second mask bit ORed in.
        if (rng.percent(35)) {
            cas = rng.pick(kCasBits);
            if (rng.percent(40))
                cas |= rng.pick(kCasBits);
        }
        ch.setCasMask(cas);
        ch.setServiceType(radio ? kServiceRadio : hd ? kServiceHd : kServiceSd);
        ch.setLock(rng.percent(4) ? 1 : 0);
        // Ids climb by 1 to 3 per channel, so the first id is 2 to 4 and gaps of up to two occur.
        channelId = static_cast<std::uint16_t>(channelId + rng.between(1, 3));
        ch.setChannelId(channelId);
        std::string name = uniqueName(rng, radio ? kRadioNames : kTvNames, hd, used);
        // The prefix is added after uniqueName, so the used set holds names without it; 6% of
        // channels get it.
        if (rng.percent(6))
            name.insert(name.begin(), '\x05');
        ch.setName(name);
    }
    table.setCount(plan.channels);
}

std::vector<std::int32_t> choose(SampleRng& rng, std::vector<std::int32_t> pool, int n)
{
    // n is clamped to the pool size, so asking for more channels than exist yields all of them in
    // random order.
    n = std::min<int>(n, static_cast<int>(pool.size()));
    // Partial Fisher-Yates shuffle: position i swaps with a random position from i to the end, so
    // the first n entries are a random choice without repeats. pool is taken by value, so the
    // caller's vector is left unchanged.
    for (int i = 0; i < n; ++i)
        std::swap(
            pool[static_cast<std::size_t>(i)],
            pool[static_cast<std::size_t>(rng.between(i, static_cast<int>(pool.size()) - 1))]);
    pool.resize(static_cast<std::size_t>(n));
    return pool;
}

void makeUserLists(ChannelImages& images, SampleRng& rng, bool full)
{
    const auto channels = channelTable(images.chdata);
    std::vector<std::int32_t> tv, radio;
    for (int p = 0; p < channels.count(); ++p)
        (channels[p].isRadio() ? radio : tv).push_back(p);
    // Ten entries indexed by k - 1. An empty string marks a list without a name.
    const std::array<const char*, 10> names = {"Favourites", "News", "",      "Sports", "",
                                               "Kids",       "",     "Music", "",       ""};
    for (int k = 1; k <= layout::kUserListCount; ++k) {
        const auto list = userList(images.chidx, k);
        // In the normal variant, list 10 is always empty. The full variant asks for each list's
        // capacity, which choose clamps to the available channels.
        const bool empty = !full && k == 10;
        const int tvCount = full ? layout::ul::kTvCapacity : empty ? 0 : rng.between(5, 150);
        const int radioCount = full ? layout::ul::kRadioCapacity : empty ? 0 : rng.between(0, 30);
        list.tv().assign(choose(rng, tv, tvCount));
        list.radio().assign(choose(rng, radio, radioCount));
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // Only the first byte is tested, so "" means unnamed.
        if (names[i][0] != 0) {
            setUserListName(images.menudata, k, names[i]);
        } else {
            // Unnamed: the flag is zero even where old name bytes remain.
            if (k == 3)
                setUserListName(images.menudata, k, "Old name");
            // The flag is cleared after any name has been written, so list 3 ends with name bytes
            // present but its flag zero.
            images.menudata[layout::kUserListFlags + i] = 0;
        }
    }
}

} // namespace

ChannelImages makeSampleDatabase(std::uint32_t seed, bool full)
{
    SampleRng rng(seed);
    ChannelImages images;
    // Noise goes in first, so every byte that the table steps leave untouched stays non-zero.
    fillPattern(images.chdata, rng);
    fillPattern(images.chidx, rng);
    fillPattern(images.menudata, rng);

    // Full plan: 300 satellites of 10 transponders, with channel and radio counts at their layout
    // capacities. Normal plan: 8 satellites of 12 transponders, 1500 channels, 240 of them radio.
    const Plan plan = full ? Plan{300, 10, layout::kChannelCapacity, layout::ul::kRadioCapacity}
                           : Plan{static_cast<int>(kSatellites.size()), 12, 1500, 240};
    makeSatellites(images.chdata, rng, plan, full);
    makeTransponders(images.chdata, rng, plan);
    makeChannels(images.chdata, rng, plan);
    makeUserLists(images, rng, full);
    // The last draw, so the PIN depends on every draw before it; the range is 1 to 999.
    setReceiverPin(images.menudata, static_cast<std::uint16_t>(rng.between(1, 999)));
    return images;
}

} // namespace tt
