#pragma once

#include "base/name_charset.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "channeldb/satellite.h"
#include "editors/form_check.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Entries of the LNB list; the first two are the universal LNBs.
inline constexpr int kLnbUniversal = 0;
inline constexpr int kLnbU975 = 1;
const std::vector<std::string>& lnbChoices();
// The 22 kHz list for an LNB list entry (-1: a typed oscillator): "Auto" alone for the
// universal LNBs, else "Off" and "On".
const std::vector<std::string>& toneChoices(int lnbChoice);
const std::vector<std::string>& diseqcChoices();
const std::vector<std::string>& diseqc11Choices();
const std::vector<std::string>& lnbPowerChoices();
// The LNB list entry whose text equals the typed text exactly, -1 for any other text.
int lnbChoiceOf(std::string_view text);

// What the satellite dialog shows and the user typed or chose. A list index of -1 means
// nothing is selected.
struct SatelliteForm
{
    std::string name;
    std::string position; // degrees, "%03.1f" when shown
    bool west = false;
    int lnbChoice = kLnbUniversal; // an entry of lnbChoices(), or -1 with lnbText typed
    std::string lnbText;
    int tone = 0; // index in toneChoices(lnbChoice)
    int diseqc = 0;
    int diseqc11 = 0;
    int lnbPower = 0;
    std::string motorPosition; // empty for none
};

// The form filled from a stored satellite, its name decoded in the default set.
SatelliteForm satelliteForm(ConstSatellite satellite,
                            NameCharset defaultSet = NameCharset::Iso8859_1);

// The save checks in their order; ownId is the edited satellite's identifier, for the
// name and motor position uniqueness rules. The typed name (UTF-8) is encoded into the
// default set (kept as `replaced` when typed back unchanged); the values carry its bytes.
FormCheck<SatelliteValues> checkSatelliteForm(const SatelliteForm& form, const Image& chdata,
                                              std::uint16_t ownId, std::string_view replaced,
                                              NameCharset defaultSet = NameCharset::Iso8859_1);

// Tenths of a degree from the typed text: the decimal number times ten, cut toward zero,
// computed from the digits so that "2.3" gives 23. No number gives 0.
long long positionTenths(std::string_view text);

} // namespace tt
