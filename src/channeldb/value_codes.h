#pragma once

#include "channeldb/transponder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// Texts of the value codes the program shows. A code outside its table gives "".

// FEC codes 0 to 5 are DVB-S, 6 to 19 DVB-S2.
inline constexpr int kFirstDvbS2Fec = 6;
inline constexpr int kFecCodeCount = 20;
bool isDvbS2(std::uint8_t fec);
std::string deliverySystemText(std::uint8_t fec); // "DVB-S" or "DVB-S2"
std::string fecText(std::uint8_t fec);
// The FEC lists of the transponder dialog: a code's index is code (DVB-S) or code - 6.
const std::vector<std::string>& dvbSFecTexts();
const std::vector<std::string>& dvbS2FecTexts();

std::string polarisationText(std::uint8_t polarisation); // "H" when non-zero, else "V"
std::string pilotText(std::uint8_t pilot);
std::string lnbPowerText(std::uint8_t power);
std::string diseqcText(std::uint8_t diseqc);
std::string diseqc11Text(std::uint8_t input);
std::string toneText(std::uint8_t tone);
std::string serviceTypeText(std::uint8_t serviceType);
std::string lockText(std::uint8_t lock);
// "Universal" (9750/10600), "u9.75/10.75" (other universal) or the oscillator "%d".
std::string lnbText(std::uint8_t lnbType, std::uint16_t lof1, std::uint16_t lof2);

// "%03.1f East" up to 1800, "%03.1f West" of 360 - x above.
std::string orbitalPositionText(std::uint16_t position);

// "%d/%d/%s": frequency, symbol rate, polarisation.
std::string transponderRowText(ConstTransponder transponder);

} // namespace tt
