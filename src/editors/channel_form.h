#pragma once

#include "base/name_charset.h"
#include "channeldb/channel.h"
#include "channeldb/channel_images.h"
#include "channeldb/record_values.h"
#include "editors/form_check.h"

#include <cstdint>
#include <string>
#include <string_view>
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

// The form filled from a stored channel (edit mode), its name decoded from its character
// set (defaultSet without a selector); add mode starts from ChannelForm{}.
ChannelForm channelForm(ConstChannel channel, NameCharset defaultSet = NameCharset::Iso8859_1);

// The save checks in their order; ownChannelId is 0 when adding. The typed name (UTF-8) is
// encoded into the set of `replaced`, the stored name it replaces (for a new channel the
// selector it will get, see newChannelSelector), and the values carry its bytes without the
// selector. Radio channels get the video PID 0xFFFF whatever the field holds.
FormCheck<ChannelValues> checkChannelForm(const ChannelForm& form, const Image& chdata,
                                          std::uint16_t ownChannelId, std::string_view replaced,
                                          NameCharset defaultSet = NameCharset::Iso8859_1);

// What a new channel's typed name replaces: the selector byte it will get, or nothing.
std::string newChannelName(const Image& chdata);

// Unlocking a locked channel needs the receiver PIN; locking does not.
bool unlockNeedsPin(bool wasLocked, const ChannelValues& values);

} // namespace tt
