#pragma once

#include "channeldb/byte_access.h"
#include "channeldb/db_layout.h"

namespace tt {

// Identifier of a transponder added on the PC that has no channel yet.
inline constexpr std::uint16_t kUnnumberedTransponder = 0xFFFF;

// A `Transponder` record inside the chdata.dat image; B is const for a read-only view.
template <typename B> class BasicTransponder
{
public:
    explicit BasicTransponder(B* record) : m_p(record) {}
    operator BasicTransponder<const std::uint8_t>() const
    {
        return BasicTransponder<const std::uint8_t>(m_p);
    }

    B* data() const { return m_p; }

    std::uint16_t id() const { return bytes::getU16(m_p + layout::tp::kId); }
    std::uint16_t satelliteId() const { return bytes::getU16(m_p + layout::tp::kSatelliteId); }
    std::uint16_t frequency() const { return bytes::getU16(m_p + layout::tp::kFrequency); }
    std::uint16_t symbolRate() const { return bytes::getU16(m_p + layout::tp::kSymbolRate); }
    std::uint8_t fec() const { return m_p[layout::tp::kFec]; }
    std::uint8_t polarisation() const { return m_p[layout::tp::kPolarisation]; }
    std::uint8_t pilot() const { return m_p[layout::tp::kPilot]; }

    void setId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::tp::kId, v);
    }
    void setSatelliteId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::tp::kSatelliteId, v);
    }
    void setFrequency(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::tp::kFrequency, v);
    }
    void setSymbolRate(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::tp::kSymbolRate, v);
    }
    void setFec(std::uint8_t v) const requires bytes::MutableByte<B> { m_p[layout::tp::kFec] = v; }
    void setPolarisation(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::tp::kPolarisation] = v;
    }
    void setPilot(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::tp::kPilot] = v;
    }

private:
    B* m_p;
};

using Transponder = BasicTransponder<std::uint8_t>;
using ConstTransponder = BasicTransponder<const std::uint8_t>;

} // namespace tt
