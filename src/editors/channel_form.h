#pragma once

#include "channeldb/channel.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "editors/form_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

inline constexpr int kTypeRadio = kServiceRadio;
inline constexpr std::uint16_t kRadioVideoPid = 0xFFFF;
const std::vector<std::string>& channelTypeChoices(); // "SDTV", "Radio", "HDTV"
const std::vector<std::string>& lockChoices();        // "Unlock", "Lock"

// What the channel dialog shows and the user typed or chose. The video PID field is
// empty (and disabled) while the type is radio.
struct ChannelForm
{
    std::string name;
    int type = kServiceSd;
    std::string serviceId;
    std::string pmtPid;
    std::string videoPid;
    std::string audioPid;
    std::string pcrPid;
    int lock = 0;
};

// The form filled from a stored channel (edit mode); add mode starts from ChannelForm{}.
ChannelForm channelForm(ConstChannel channel);

// The save checks in their order; ownChannelId is 0 when adding. Radio channels get the
// video PID 0xFFFF whatever the field holds.
FormCheck<ChannelValues> checkChannelForm(const ChannelForm& form, const Image& chdata,
                                          std::uint16_t ownChannelId);

// Unlocking a locked channel needs the receiver PIN; locking does not.
bool unlockNeedsPin(bool wasLocked, const ChannelValues& values);

} // namespace tt
