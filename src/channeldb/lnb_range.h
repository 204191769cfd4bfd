#pragma once

#include <cstdint>

namespace tt {

// A two-oscillator LNB takes its second oscillator from this frequency (MHz) up.
inline constexpr int kLnbBandSwitchMhz = 11700;
// What the tuner takes after the LNB, in MHz.
inline constexpr int kTunerLowestMhz = 950;
inline constexpr int kTunerHighestMhz = 2150;

// The oscillator that applies to a frequency: a universal LNB (type 0) switches from
// oscillator 1 to 2 at kLnbBandSwitchMhz, any other type has oscillator 1 alone.
int oscillatorFor(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2, int frequencyMhz);

// Whether the LNB brings the frequency into the tuner's range: the distance to the
// oscillator that applies lies within kTunerLowestMhz..kTunerHighestMhz.
bool receivableWithLnb(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2,
                       int frequencyMhz);

} // namespace tt
