#include "support/every_change.h"

#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"
#include "sample_db/sample_database.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tt::test {

namespace {

// The channel records at p and q swapped, their user list entries following them.
void swapChannels(ChannelImages& images, int p, int q)
{
    const auto chans = channelTable(images.chdata);
    std::swap_ranges(chans[p].data(), chans[p].data() + 64, chans[q].data());
    for (int k = 1; k <= 10; ++k) {
        for (const auto part : {ListPart::Tv, ListPart::Radio}) {
            auto entries = userList(images.chidx, k).part(part).positions();
            for (auto& e : entries)
                e = e == p ? q : e == q ? p : e;
            userList(images.chidx, k).part(part).assign(entries);
        }
    }
}

// A satellite record of its own, without transponders.
void addSatellite(ChannelImages& images, std::uint16_t id, std::uint16_t position, const char* name)
{
    const auto sats = satelliteTable(images.chdata);
    const int n = sats.count();
    std::copy_n(sats[0].data(), layout::sat::kSize, sats[n].data());
    sats[n].setId(id);
    sats[n].setPosition(position);
    sats[n].setName(name);
    sats[n].setTransponderCount(0);
    sats.setCount(n + 1);
}

} // namespace

std::pair<ChannelImages, ChannelImages> databasesWithEveryChange()
{
    ChannelImages a = makeSampleDatabase(2);
    {
        const auto chans = channelTable(a.chdata);
        // A service id of its own for every channel: each has one partner whatever the order.
        for (int p = 0; p < chans.count(); ++p)
            chans[p].setServiceId(static_cast<std::uint16_t>(p + 1));
    }
    addSatellite(a, 901, 1300, "Gone Sat");
    ChannelImages b = a;
    const auto chans = channelTable(b.chdata);
    // The channels changed one by one are on neither transponder retuned below, so that they
    // keep their partners.
    const auto tps = transponderTable(b.chdata);
    std::vector<int> tv, radio;
    for (int p = 0; p < chans.count(); ++p) {
        if (chans[p].transponderId() != tps[0].id() && chans[p].transponderId() != tps[1].id())
            (chans[p].isRadio() ? radio : tv).push_back(p);
    }
    if (tv.size() < 8 || radio.size() < 2)
        throw std::logic_error("the sample has too few channels");

    swapChannels(b, tv[0], tv[1]);
    swapChannels(b, radio[0], radio[1]);
    // Another service under another name: one removed, one added.
    chans[tv[2]].setServiceId(4000);
    chans[tv[2]].setName("Brand New");
    chans[tv[3]].setName("Renamed Channel");
    chans[tv[4]].setServiceId(static_cast<std::uint16_t>(chans[tv[4]].serviceId() + 3000));
    const auto ch = chans[tv[5]];
    ch.setPmtPid(static_cast<std::uint16_t>(ch.pmtPid() + 1));
    ch.setVideoPid(static_cast<std::uint16_t>(ch.videoPid() + 1));
    ch.setAudioPid(static_cast<std::uint16_t>(ch.audioPid() + 1));
    ch.setPcrPid(static_cast<std::uint16_t>(ch.pcrPid() + 1));
    ch.setCasMask(ch.casMask() ^ 1u);
    ch.setServiceType(static_cast<std::uint8_t>(ch.serviceType() ^ 2));
    ch.setLock(ch.lock() ? 0 : 1);
    // Another transponder of its satellite.
    const auto moved = chans[tv[6]];
    for (int t = 0; t < tps.count(); ++t) {
        if (tps[t].satelliteId() == moved.satelliteId() && tps[t].id() != moved.transponderId()) {
            moved.setTransponderId(tps[t].id());
            break;
        }
    }

    setUserListName(b.menudata, 2, "Sport");
    auto list1 = userList(b.chidx, 1).tv().positions();
    list1.push_back(tv[7]);
    userList(b.chidx, 1).tv().assign(list1);
    auto list3 = userList(b.chidx, 3).radio().positions();
    list3.push_back(radio[0]);
    userList(b.chidx, 3).radio().assign(list3);

    // Retuned by 5 MHz: one removed, one added; by 1 MHz: a change, as are the others.
    tps[0].setFrequency(static_cast<std::uint16_t>(tps[0].frequency() + 5));
    tps[1].setFrequency(static_cast<std::uint16_t>(tps[1].frequency() + 1));
    tps[1].setSymbolRate(static_cast<std::uint16_t>(tps[1].symbolRate() + 100));
    tps[1].setFec(static_cast<std::uint8_t>(tps[1].fec() == 3 ? 4 : 3));
    tps[1].setPilot(static_cast<std::uint8_t>(tps[1].pilot() == 0 ? 1 : 0));

    const auto sats = satelliteTable(b.chdata);
    sats[0].setName("Renamed Sat");
    sats[0].setLof2(static_cast<std::uint16_t>(sats[0].lof2() == 10750 ? 10600 : 10750));
    sats[0].setLnbPower(static_cast<std::uint8_t>(sats[0].lnbPower() == 0 ? 3 : 0));
    sats[0].setTone(static_cast<std::uint8_t>(sats[0].tone() == 0 ? 1 : 0));
    sats[0].setDiseqc(static_cast<std::uint8_t>(sats[0].diseqc() == 0 ? 2 : 0));
    sats[0].setDiseqc11(static_cast<std::uint8_t>(sats[0].diseqc11() == 0 ? 3 : 0));
    sats[0].setMotorPosition(static_cast<std::uint8_t>(sats[0].motorPosition() + 3));
    // The satellite only a has becomes one only b has.
    const int gone = sats.count() - 1;
    sats[gone].setPosition(3450);
    sats[gone].setName("New Sat");
    return {std::move(a), std::move(b)};
}

} // namespace tt::test
