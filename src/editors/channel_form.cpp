/*
 * Bridges the channel dialog and a channel record. channelForm fills the dialog's text fields from
 * a stored channel, and checkChannelForm turns what was typed back into record values or into the
 * first refusal together with the field to focus. The checks run in a fixed order and stop at the
 * first failure, so the user sees one message at a time. form.type carries a service type code
 * that is stored as it is, unless it is negative.
 */
#include "editors/channel_form.h"

#include "base/conversions.h"
#include "base/message_table.h"
#include "base/translatable.h"
#include "channeldb/channel_operations.h"
#include "channeldb/uniqueness_checks.h"
#include "editors/typed_name.h"

namespace tt {
namespace {

// A PID or service identifier field: 1 to 65535, else "%s : 1 ~ 65535" with its message.
std::optional<FormRefusal> checkId(const std::string& text, Msg range, FormField field,
                                   std::uint16_t& out)
{
    // v reaches out only after the range check, so a refused field leaves the value untouched;
    // both "0" and "65536" are refused.
    const long long v = leadingDecimal(text);
    if (v < 1 || v > 0xFFFF)
        return FormRefusal{format("%s : 1 ~ 65535", messageText(range).c_str()), field};
    out = static_cast<std::uint16_t>(v);
    return std::nullopt;
}

} // namespace

const std::vector<std::string>& channelTypeChoices()
{
    static const std::vector<std::string> choices = {"SDTV", TT_TRANSLATE_NOOP("Choice", "Radio"),
                                                     "HDTV"};
    return choices;
}

const std::vector<std::string>& lockChoices()
{
    //: Whether the channel needs the PIN: not locked, locked.
    static const std::vector<std::string> choices = {TT_TRANSLATE_NOOP("Choice", "Unlock"),
                                                     TT_TRANSLATE_NOOP("Choice", "Lock")};
    return choices;
}

ChannelForm channelForm(ConstChannel channel, NameCharset defaultSet)
{
    ChannelForm form;
    form.name = decodeName(channel.name(), defaultSet);
    form.type = channel.serviceType();
    form.serviceId = format("%u", channel.serviceId());
    form.pmtPid = format("%u", channel.pmtPid());
    // Radio channels leave the video PID text empty, which matches the disabled field.
    if (form.type != kTypeRadio)
        form.videoPid = format("%u", channel.videoPid());
    form.audioPid = format("%u", channel.audioPid());
    form.pcrPid = format("%u", channel.pcrPid());
    // Any stored lock value other than 1 shows as Unlock.
    form.lock = channel.lock() == 1 ? 1 : 0;
    return form;
}

FormCheck<ChannelValues> checkChannelForm(const ChannelForm& form, const Image& chdata,
                                          std::uint16_t ownChannelId, std::string_view replaced,
                                          NameCharset defaultSet)
{
    ChannelValues values;
    if (form.name.empty())
        return FormRefusal{messageText(Msg::NoChannelName), FormField::Name};
    const Result<std::string> stored = typedChannelName(form.name, replaced, defaultSet);
    if (!stored)
        return FormRefusal{stored.failure().text, FormField::Name};
    // Uniqueness is checked on the encoded name including its selector byte, with the channel's
    // own identifier passed so that it can be skipped.
    if (channelNameTaken(chdata, *stored, ownChannelId, defaultSet))
        return FormRefusal{messageText(Msg::NameAlreadyExists), FormField::Name};
    // A leading byte below kSelectorLimit is the character-set selector; it is stripped so
    // values.name holds only the name bytes.
    const bool selector =
        !stored->empty() && static_cast<unsigned char>(stored->front()) < kSelectorLimit;
    values.name = stored->substr(selector ? 1 : 0);
    // A negative type, meaning no choice was made, falls back to SD.
    values.serviceType = static_cast<std::uint8_t>(form.type < 0 ? kServiceSd : form.type);

    if (auto r =
            checkId(form.serviceId, Msg::ServiceIdRange, FormField::ServiceId, values.serviceId))
        return *r;
    if (auto r = checkId(form.pmtPid, Msg::PmtPidRange, FormField::PmtPid, values.pmtPid))
        return *r;
    // The video PID field is not checked for radio: whatever it holds, 0xFFFF is stored.
    if (values.serviceType == kTypeRadio) {
        values.videoPid = kRadioVideoPid;
    } else if (auto r = checkId(form.videoPid, Msg::VideoPidRange, FormField::VideoPid,
                                values.videoPid)) {
        return *r;
    }
    if (auto r = checkId(form.audioPid, Msg::AudioPidRange, FormField::AudioPid, values.audioPid))
        return *r;
    if (auto r = checkId(form.pcrPid, Msg::PcrPidRange, FormField::PcrPid, values.pcrPid))
        return *r;
    values.lock = static_cast<std::uint8_t>(form.lock == 1 ? 1 : 0);
    return values;
}

std::string newChannelName(const Image& chdata)
{
    const std::uint8_t selector = newChannelSelector(chdata);
    // A selector of 0 means none, so the new name then starts from an empty string.
    return selector != 0 ? std::string(1, static_cast<char>(selector)) : std::string();
}

bool unlockNeedsPin(bool wasLocked, const ChannelValues& values)
{
    return wasLocked && values.lock == 0;
}

} // namespace tt
