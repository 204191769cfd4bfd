/*
 * Gives typed read and write access to one channel record inside the chdata.dat byte image, plus
 * the rule for splitting a leading character-set selector byte off a stored name. Each getter
 * reads one field at its layout::ch offset, multi-byte fields through the bytes helpers. Each
 * setter writes one field and exists only when the byte type is mutable, so a ConstChannel can
 * only read. A Channel converts implicitly to a ConstChannel over the same bytes, so code that
 * only reads can take either. The view owns nothing and holds only a pointer, so the image must
 * outlive it.
 */
#pragma once

#include "channeldb/byte_access.h"
#include "channeldb/db_layout.h"

namespace tt {

// Service types; bit 0 set means radio.
inline constexpr std::uint8_t kServiceSd = 0;
// Only bit 0 decides radio in isRadio, so kServiceHd (2) counts as TV like kServiceSd (0).
inline constexpr std::uint8_t kServiceRadio = 1;
inline constexpr std::uint8_t kServiceHd = 2;

// A first name byte below this value is a character-set selector, not part of the name.
inline constexpr unsigned char kSelectorLimit = 0x20;

// The name without a leading selector byte.
inline std::string displayNameOf(const std::string& storedName)
{
    // The cast matters where char is signed: without it a byte of 0x80 or above would compare as
    // negative and be dropped as a selector. For example "\x05ARD" gives "ARD", "ARD" stays as it
    // is, and an empty name stays empty.
    if (!storedName.empty() && static_cast<unsigned char>(storedName[0]) < kSelectorLimit)
        return storedName.substr(1);
    return storedName;
}

// A `Channel` record inside the chdata.dat image; B is const for a read-only view.
template <typename B> class BasicChannel
{
public:
    // The pointer is not checked; it must point at a whole record laid out as layout::ch
    // describes, for as long as the view is used.
    explicit BasicChannel(B* record) : m_p(record) {}
    // The const view shares the same bytes, so later writes through this Channel show through it.
    operator BasicChannel<const std::uint8_t>() const
    {
        return BasicChannel<const std::uint8_t>(m_p);
    }

    B* data() const { return m_p; }

    // Multi-byte fields go through the bytes helpers at their layout offsets; the single-byte
    // fields below are indexed directly.
    std::uint16_t satelliteId() const { return bytes::getU16(m_p + layout::ch::kSatelliteId); }
    std::uint16_t transponderId() const { return bytes::getU16(m_p + layout::ch::kTransponderId); }
    std::uint16_t serviceId() const { return bytes::getU16(m_p + layout::ch::kServiceId); }
    std::uint16_t pmtPid() const { return bytes::getU16(m_p + layout::ch::kPmtPid); }
    std::uint16_t videoPid() const { return bytes::getU16(m_p + layout::ch::kVideoPid); }
    std::uint16_t audioPid() const { return bytes::getU16(m_p + layout::ch::kAudioPid); }
    std::uint16_t pcrPid() const { return bytes::getU16(m_p + layout::ch::kPcrPid); }
    std::uint32_t casMask() const { return bytes::getU32(m_p + layout::ch::kCasMask); }
    std::uint8_t serviceType() const { return m_p[layout::ch::kServiceType]; }
    std::uint8_t lock() const { return m_p[layout::ch::kLock]; }
    std::uint16_t channelId() const { return bytes::getU16(m_p + layout::ch::kChannelId); }
    // The stored name, selector byte included.
    std::string name() const
    {
        // At most layout::ch::kNameSize bytes are read, and the result still carries any selector
        // byte; use displayName for the visible text.
        return bytes::getName(m_p + layout::ch::kName, layout::ch::kNameSize);
    }
    std::string displayName() const { return displayNameOf(name()); }
    // The selector byte in front of the name, or 0 when there is none.
    std::uint8_t selector() const
    {
        // A uint8_t byte has no sign issue here. A first byte of 0x15 gives 0x15 and 'A' (0x41)
        // gives 0, so a selector byte of 0 and "no selector" both return 0.
        const std::uint8_t first = m_p[layout::ch::kName];
        return first < kSelectorLimit ? first : 0;
    }
    // Odd service types are radio: kServiceRadio (1) is, while kServiceSd (0) and kServiceHd (2)
    // are not.
    bool isRadio() const { return (serviceType() & 1) != 0; }

    // The setters are const because they change the record, not the view; the requires clause
    // removes them from ConstChannel.
    void setSatelliteId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kSatelliteId, v);
    }
    void setTransponderId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kTransponderId, v);
    }
    void setServiceId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kServiceId, v);
    }
    void setPmtPid(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kPmtPid, v);
    }
    void setVideoPid(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kVideoPid, v);
    }
    void setAudioPid(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kAudioPid, v);
    }
    void setPcrPid(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kPcrPid, v);
    }
    void setCasMask(std::uint32_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU32(m_p + layout::ch::kCasMask, v);
    }
    void setServiceType(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::ch::kServiceType] = v;
    }
    void setLock(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::ch::kLock] = v;
    }
    void setChannelId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kChannelId, v);
    }
    // Stores the name as given (selector byte included), cut to 25 bytes.
    void setName(std::string_view v) const requires bytes::MutableByte<B>
    {
        bytes::putName(m_p + layout::ch::kName, layout::ch::kNameSize, v);
    }
    // The receiver fields with the values a channel created on the PC gets.
    void setNewChannelReceiverFields() const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::ch::kReceiver14, 0xFFFF);
        bytes::putU16(m_p + layout::ch::kReceiver16, 0xFFFF);
        bytes::putU16(m_p + layout::ch::kReceiver18, 0);
        m_p[layout::ch::kReceiver25] = 0;
        const std::uint8_t tail[5] = {0, 0, 1, 0, 0};
        for (std::size_t i = 0; i < 5; ++i)
            m_p[layout::ch::kReceiver27 + i] = tail[i];
        for (std::size_t i = 0; i < 4; ++i)
            m_p[layout::ch::kReceiver34 + i] = 0;
    }

private:
    // The only state. Copying a view copies just this pointer, so both copies write the same
    // record.
    B* m_p;
};

using Channel = BasicChannel<std::uint8_t>;
using ConstChannel = BasicChannel<const std::uint8_t>;

} // namespace tt
