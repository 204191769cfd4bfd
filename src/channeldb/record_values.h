#pragma once

#include <cstdint>
#include <string>

namespace tt {

// The values the satellite dialog hands to "update satellite".
struct SatelliteValues
{
    std::string name;
    std::uint16_t position = 0;
    std::uint8_t lnbType = 0;
    std::uint16_t lof1 = 9750;
    std::uint16_t lof2 = 10600;
    std::uint8_t tone = 2;
    std::uint8_t diseqc = 0;
    std::uint8_t diseqc11 = 0;
    std::uint8_t lnbPower = 0;
    std::uint8_t motorPosition = 255;
};

// The values of the transponder dialog.
struct TransponderValues
{
    std::uint16_t frequency = 0;
    std::uint16_t symbolRate = 0;
    std::uint8_t fec = 0;
    std::uint8_t polarisation = 0;
    std::uint8_t pilot = 0;
};

// The values of the channel dialog; the name is a display name as the user typed it.
struct ChannelValues
{
    std::string name;
    std::uint16_t serviceId = 0;
    std::uint16_t pmtPid = 0;
    std::uint16_t videoPid = 0;
    std::uint16_t audioPid = 0;
    std::uint16_t pcrPid = 0;
    std::uint8_t serviceType = 0;
    std::uint8_t lock = 0;
};

} // namespace tt
