// A sequence of edits on a database, as the windows make them: user lists, transponders,
// channels and satellites, with values from the edit forms' own checks on typed text.
// A sound database must stay sound after every step; a damaged one (counts out of range,
// names without a zero, entries pointing anywhere) must never lead outside a table, which
// ASan reports.
#include "channeldb/backup_file.h"
#include "channeldb/channel_operations.h"
#include "channeldb/database_views.h"
#include "channeldb/delete_channels.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/room_checks.h"
#include "channeldb/sat_list_rebuild.h"
#include "channeldb/satellite_operations.h"
#include "channeldb/transponder_operations.h"
#include "channeldb/uniqueness_checks.h"
#include "channeldb/user_list_operations.h"
#include "channeldb/value_codes.h"
#include "editors/channel_form.h"
#include "editors/satellite_form.h"
#include "editors/transponder_form.h"
#include "fuzz_images.h"
#include "support/reference_delete.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace tt;

// Runs one fuzz input as a series of edits on a fresh copy of a small sample database. The entry
// point refills a static working copy and may damage it. It then calls step up to 64 times, and
// each step picks one edit from the input bytes. Edits pass the same form checks the dialogs use
// before calling the table operations, and FUZZ_CHECK asserts that accepted values lie in range
// and that each operation succeeds. Sound runs re-check the database's rules after every step.
// Damaged runs are checked only by ASan and a final full read. kSet is the one charset for every
// name check and decode.
constexpr NameCharset kSet = NameCharset::Iso8859_1;

// Returns 0 to 12 positions, each from -2 to count+1, so the list may be empty, repeat values or
// fall outside the table on either side. For example, count 80 gives values from -2 to 81.
std::vector<int> somePositions(FuzzedDataProvider& in, int count)
{
    std::vector<int> positions(in.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (auto& p : positions)
        p = in.ConsumeIntegralInRange(-2, count + 1);
    return positions;
}

// What a user may type into a number field: digits mostly, sometimes anything.
std::string typedNumber(FuzzedDataProvider& in)
{
    // One input in four gives raw text of up to 8 characters. Otherwise it gives a decimal from -2
    // to 70000, which covers negatives, zero and values above 65535.
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        return in.ConsumeRandomLengthString(8);
    return std::to_string(in.ConsumeIntegralInRange<long long>(-2, 70000));
}

// Calls every text and lookup a view would show and discards the results. On a damaged database,
// reading stays inside the tables only if each count() keeps its loop within bounds.
void readEverything(const ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    for (int s = 0; s < sats.count(); ++s) {
        const auto sat = sats[s];
        (void)orbitalPositionText(sat.position());
        (void)lnbText(sat.lnbType(), sat.lof1(), sat.lof2());
        (void)diseqcText(sat.diseqc());
        (void)diseqc11Text(sat.diseqc11());
        (void)lnbPowerText(sat.lnbPower());
        (void)toneText(sat.tone());
        (void)transpondersOfSatellite(images.chdata, sat.id());
        (void)sat.name();
    }
    const auto tps = transponderTable(images.chdata);
    for (int t = 0; t < tps.count(); ++t) {
        (void)transponderRowText(tps[t]);
        (void)fecText(tps[t].fec());
        (void)pilotText(tps[t].pilot());
    }
    const auto chans = channelTable(images.chdata);
    for (int p = 0; p < chans.count(); ++p) {
        (void)chans[p].displayName();
        (void)serviceTypeText(chans[p].serviceType());
        (void)lockText(chans[p].lock());
    }
    // User lists are addressed as 1 to 10, each with a TV part and a radio part.
    for (int k = 1; k <= 10; ++k) {
        (void)userList(images.chidx, k).tv().positions();
        (void)userList(images.chidx, k).radio().positions();
    }
    (void)userListLabels(images.menudata);
    (void)receiverPin(images.menudata);
    (void)rebuildSatList(images);
}

void deleteSomeChannels(FuzzedDataProvider& in, ChannelImages& images)
{
    // The fast rewrite must agree with the procedure step by step (which is quadratic, so
    // only on small tables).
    const int count = channelTable(images.chdata).count();
    // Positions are drawn before the size test, so both branches consume the same input bytes.
    const auto positions = somePositions(in, count);
    if (count > 400) {
        deleteChannels(images, positions);
        return;
    }
    // Static and refilled in place, like the working copy, so no new image is allocated for each
    // input.
    static ChannelImages reference;
    fuzz::refill(reference, images);
    const int deleted = deleteChannels(images, positions);
    // Both deletes must report the same number of deleted channels and leave equal images.
    FUZZ_CHECK(test::referenceDeleteChannels(reference, positions) == deleted);
    FUZZ_CHECK(reference == images);
}

TransponderForm someTransponderForm(FuzzedDataProvider& in)
{
    TransponderForm form;
    form.frequency = typedNumber(in);
    form.symbolRate = typedNumber(in);
    // Each choice starts at -1, one below the first list index, so the form check also sees an
    // unselected choice.
    form.system = in.ConsumeIntegralInRange(-1, 1);
    form.fec = in.ConsumeIntegralInRange(-1, 12);
    form.polarisation = in.ConsumeIntegralInRange(-1, 1);
    form.pilot = in.ConsumeIntegralInRange(-1, 2);
    return form;
}

void checkTransponderValues(const TransponderValues& v)
{
    // An accepted form yields a frequency and a symbol rate of at least 1000, a fec that has a
    // text, and a polarisation and pilot within their choices.
    FUZZ_CHECK(v.frequency >= 1000 && v.symbolRate >= 1000);
    FUZZ_CHECK(!fecText(v.fec).empty() && v.polarisation <= 1 && v.pilot <= 2);
}

// The transponder dialog: a new transponder on a satellite, or an edit of one.
void editTransponder(FuzzedDataProvider& in, ChannelImages& images, bool add)
{
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    if (sats.count() == 0)
        return;
    const int satellite = in.ConsumeIntegralInRange(0, sats.count() - 1);
    const auto form = someTransponderForm(in);
    if (add) {
        // The empty last argument means a new transponder. An edit passes its own position there.
        const auto check = checkTransponderForm(form, images.chdata, sats[satellite].id(), {});
        if (!check.accepted())
            return;
        checkTransponderValues(check.values());
        // A false result from checkTransponderRoom means there is room, and then the add must
        // succeed. Otherwise nothing is added.
        if (!checkTransponderRoom(images.chdata, satellite))
            FUZZ_CHECK(addTransponder(images.chdata, satellite, check.values()).has_value());
        return;
    }
    if (tps.count() == 0)
        return;
    const int position = in.ConsumeIntegralInRange(0, tps.count() - 1);
    // The form is checked against the transponder's own satellite and position.
    const auto check =
        checkTransponderForm(form, images.chdata, tps[position].satelliteId(), position);
    if (!check.accepted())
        return;
    checkTransponderValues(check.values());
    FUZZ_CHECK(updateTransponder(images.chdata, position, check.values()));
}

void deleteSomeTransponder(FuzzedDataProvider& in, ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    const auto tps = transponderTable(images.chdata);
    if (sats.count() == 0 || tps.count() == 0)
        return;
    const int position = in.ConsumeIntegralInRange(0, tps.count() - 1);
    int satellite = 0;
    // Searches for the satellite whose id the transponder names. On a damaged database none may
    // match, and then nothing is deleted.
    while (satellite < sats.count() && sats[satellite].id() != tps[position].satelliteId())
        ++satellite;
    if (satellite < sats.count())
        (void)deleteTransponder(images, satellite, position);
}

ChannelForm someChannelForm(FuzzedDataProvider& in)
{
    ChannelForm form;
    // Up to 30 characters, more than the 23 bytes an accepted name may hold, so over-long names
    // reach the check.
    form.name = in.ConsumeRandomLengthString(30);
    form.type = in.ConsumeIntegralInRange(-1, 2);
    form.serviceId = typedNumber(in);
    form.pmtPid = typedNumber(in);
    form.videoPid = typedNumber(in);
    form.audioPid = typedNumber(in);
    form.pcrPid = typedNumber(in);
    form.lock = in.ConsumeIntegralInRange(0, 1);
    return form;
}

void checkChannelValues(const ChannelValues& v, const ChannelForm& form, std::string_view replaced)
{
    // An accepted channel has a name of 1 to 23 bytes and every id and PID at least 1. A radio
    // channel carries kRadioVideoPid as its video PID.
    FUZZ_CHECK(!v.name.empty() && v.name.size() < 24);
    FUZZ_CHECK(v.serviceId >= 1 && v.pmtPid >= 1 && v.audioPid >= 1 && v.pcrPid >= 1);
    FUZZ_CHECK(v.videoPid >= 1 && (v.serviceType != kTypeRadio || v.videoPid == kRadioVideoPid));
    FUZZ_CHECK(v.serviceType <= 2 && v.lock <= 1);
    // What is stored shows again as typed.
    const bool selector =
        !replaced.empty() && static_cast<unsigned char>(replaced[0]) < kSelectorLimit;
    const std::string stored = (selector ? std::string(replaced.substr(0, 1)) : "") + v.name;
    FUZZ_CHECK(decodeName(stored, kSet) == form.name);
}

// The channel dialog: a new channel on a transponder, or an edit of one.
void editChannel(FuzzedDataProvider& in, ChannelImages& images, bool add)
{
    const auto tps = transponderTable(images.chdata);
    const auto chans = channelTable(images.chdata);
    const auto form = someChannelForm(in);
    if (add) {
        // Adding needs at least one transponder. A true result from checkChannelRoom ends the add.
        if (tps.count() == 0 || checkChannelRoom(images.chdata))
            return;
        // The name a new channel replaces, passed to the check as an edit passes the current name.
        const std::string replaced = newChannelName(images.chdata);
        const auto check = checkChannelForm(form, images.chdata, 0, replaced, kSet);
        if (!check.accepted())
            return;
        checkChannelValues(check.values(), form, replaced);
        const int transponder = in.ConsumeIntegralInRange(0, tps.count() - 1);
        FUZZ_CHECK(addChannel(images.chdata, transponder, check.values()).has_value());
        return;
    }
    if (chans.count() == 0)
        return;
    const int position = in.ConsumeIntegralInRange(0, chans.count() - 1);
    // An edit passes its own channel id and current name, so a kept selector byte comes from that
    // name.
    const std::string replaced = chans[position].name();
    const auto check =
        checkChannelForm(form, images.chdata, chans[position].channelId(), replaced, kSet);
    if (!check.accepted())
        return;
    checkChannelValues(check.values(), form, replaced);
    FUZZ_CHECK(updateChannel(images.chdata, position, check.values()));
}

// The satellite dialog on one satellite.
void editSatellite(FuzzedDataProvider& in, ChannelImages& images)
{
    const auto sats = satelliteTable(images.chdata);
    if (sats.count() == 0)
        return;
    const int position = in.ConsumeIntegralInRange(0, sats.count() - 1);
    SatelliteForm form;
    form.name = in.ConsumeRandomLengthString(30);
    // Either raw text or a decimal from 0.0 to 190.0 through to_string (for example "12.300000"),
    // so values above 180 also reach the check.
    form.position = in.ConsumeBool() ? in.ConsumeRandomLengthString(8)
                                     : std::to_string(in.ConsumeIntegralInRange(0, 1900) / 10.0);
    form.west = in.ConsumeBool();
    // Only lnbChoice may start at -1. The other selectors always stay inside their lists.
    form.lnbChoice = in.ConsumeIntegralInRange(-1, static_cast<int>(lnbChoices().size()) - 1);
    form.lnbText = typedNumber(in);
    form.tone = in.ConsumeIntegralInRange(0, 1);
    form.diseqc = in.ConsumeIntegralInRange(0, static_cast<int>(diseqcChoices().size()) - 1);
    form.diseqc11 = in.ConsumeIntegralInRange(0, static_cast<int>(diseqc11Choices().size()) - 1);
    form.lnbPower = in.ConsumeIntegralInRange(0, static_cast<int>(lnbPowerChoices().size()) - 1);
    // Half the time the motor position field is left empty.
    form.motorPosition = in.ConsumeBool() ? "" : typedNumber(in);
    const std::string replaced = sats[position].name();
    const auto check = checkSatelliteForm(form, images.chdata, sats[position].id(), replaced, kSet);
    if (!check.accepted())
        return;
    const auto& v = check.values();
    // The stored satellite name is at most 23 bytes and decodes back exactly to the typed name.
    FUZZ_CHECK(!v.name.empty() && v.name.size() <= 23 && decodeText(v.name, kSet) == form.name);
    FUZZ_CHECK(v.position <= 1800 || (v.position >= 1800 && v.position <= 3600));
    FUZZ_CHECK(v.lof1 >= 1000 && v.lof2 >= 1000);
    FUZZ_CHECK(v.motorPosition == 255 || (v.motorPosition >= 1 && v.motorPosition <= 47));
    FUZZ_CHECK(updateSatellite(images.chdata, position, v));
}

void step(FuzzedDataProvider& in, ChannelImages& images, bool sound)
{
    // Read before the switch, so every step consumes these bytes, even when its case does not use
    // them.
    const int count = channelTable(images.chdata).count();
    const int k = in.ConsumeIntegralInRange(1, 10);
    const ListPart part = in.ConsumeBool() ? ListPart::Tv : ListPart::Radio;
    // Eighteen outcomes. Cases 7–8 and 10–11 give transponder and channel edits double weight, and
    // 17 goes to the reads.
    switch (in.ConsumeIntegralInRange(0, 17)) {
    case 0:
        deleteSomeChannels(in, images);
        break;
    case 1:
        addUserListEntries(images, k, part, somePositions(in, count));
        break;
    case 2:
        insertUserListEntries(images, k, part, somePositions(in, count),
                              in.ConsumeIntegralInRange(-1, 100));
        break;
    case 3:
        // These positions are drawn against 100, not the channel count.
        removeUserListEntries(images.chidx, k, part, somePositions(in, 100));
        break;
    case 4:
        moveUserListEntries(images.chidx, k, part, somePositions(in, 100), in.ConsumeBool());
        break;
    case 5:
        moveUserListBlock(images.chidx, k, part, somePositions(in, 100),
                          in.ConsumeIntegralInRange(-1, 100));
        break;
    case 6:
        (void)renameUserList(images.menudata, k, in.ConsumeRandomLengthString(20), kSet);
        break;
    case 7:
    case 8:
        editTransponder(in, images, in.ConsumeBool());
        break;
    case 9:
        deleteSomeTransponder(in, images);
        break;
    case 10:
    case 11:
        editChannel(in, images, in.ConsumeBool());
        break;
    case 12:
        editSatellite(in, images);
        break;
    case 13: {
        // A backup built from the images must parse, and parse back to equal images.
        const auto parsed = parseBackup(buildBackup(images));
        FUZZ_CHECK(parsed && *parsed == images);
        break;
    }
    case 14: {
        // Up to 4 bytes are written at the start or at kBackupCloseOffset. The buffer may then be
        // cut or grown to between 0 and kBackupSize+1 bytes, and the parse is checked only by not
        // crashing.
        auto buffer = buildBackup(images);
        const auto bytes = in.ConsumeBytes<std::uint8_t>(4);
        const std::size_t at = in.ConsumeBool() ? 0 : kBackupCloseOffset;
        if (!bytes.empty())
            std::memcpy(buffer.data() + at, bytes.data(), bytes.size());
        if (in.ConsumeBool())
            buffer.resize(in.ConsumeIntegralInRange<std::size_t>(0, kBackupSize + 1));
        (void)parseBackup(buffer);
        break;
    }
    case 15: {
        // Values lie partly outside plausible ranges and wrap in the casts: -1 becomes 65535 as
        // uint16, and a=300 becomes 44 as uint8.
        const int a = in.ConsumeIntegralInRange(-2, 10001);
        const int b = in.ConsumeIntegralInRange(-2, 3001);
        (void)channelNameTaken(images.chdata, in.ConsumeRandomLengthString(24),
                               static_cast<std::uint16_t>(a));
        (void)satelliteNameTaken(images.chdata, "Thor", static_cast<std::uint16_t>(b));
        (void)motorPositionTaken(images.chdata, static_cast<std::uint8_t>(a), 3);
        (void)transponderTaken(images.chdata, static_cast<std::uint16_t>(b), 11000, 27500, 1, a);
        break;
    }
    case 16:
        // Damaged runs may be damaged further here. Sound runs fall through to reads, so they stay
        // sound.
        if (!sound) {
            fuzz::damage(in, images);
            break;
        }
        [[fallthrough]];
    default:
        readEverything(images);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once per process: the sample with seed 1, cut to 80 channels.
    static const ChannelImages base = fuzz::smallSample(1, 80);
    static const CasList cas = fixedCasList();
    FUZZ_CHECK(cas.size() == 30);
    // One working copy, refilled in place for each input.
    static ChannelImages images;
    fuzz::refill(images, base);

    FuzzedDataProvider in(data, size);
    // One input in four works on a damaged database.
    const bool sound = in.ConsumeIntegralInRange(0, 3) != 0;
    if (!sound) {
        const int damages = in.ConsumeIntegralInRange(1, 12);
        for (int i = 0; i < damages; ++i)
            fuzz::damage(in, images);
    }
    // At most 64 steps, ending early once the input is used up.
    for (int steps = 0; in.remaining_bytes() > 0 && steps < 64; ++steps) {
        step(in, images, sound);
        // Only sound runs must keep the rules after every step.
        if (sound)
            fuzz::checkSound(images);
    }
    // Damaged runs end with one full read of whatever the steps left behind.
    if (!sound)
        readEverything(images);
    return 0;
}
