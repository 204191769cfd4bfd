/*
 * Decides which LNB oscillator applies to a frequency and whether the resulting distance falls
 * within the tuner's input range.
 */
#include "channeldb/lnb_range.h"

#include <cstdlib>

namespace tt {

int oscillatorFor(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2, int frequencyMhz)
{
    if (lnbType == 0 && frequencyMhz >= kLnbBandSwitchMhz)
        return lof2;
    return lof1;
}

bool receivableWithLnb(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2,
                       int frequencyMhz)
{
    // With oscillator 9750 and 10729 MHz the distance is 979, which is receivable. std::abs also
    // covers an oscillator above the frequency.
    const int intermediate =
        std::abs(frequencyMhz - oscillatorFor(lnbType, lof1, lof2, frequencyMhz));
    return intermediate >= kTunerLowestMhz && intermediate <= kTunerHighestMhz;
}

} // namespace tt
