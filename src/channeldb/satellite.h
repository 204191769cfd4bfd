/*
 * Gives typed access to one satellite record in the chdata.dat byte image. Each getter reads and
 * each setter writes a fixed layout::sat offset, 16-bit fields through the bytes helpers and
 * single bytes directly, with nothing cached, so every read sees the bytes as they are at that
 * moment. The view holds only a pointer, so the record and its buffer must outlive it. Every
 * setter requires B to be a mutable byte type, and a mutable view converts to a read-only one.
 */
#pragma once

#include "channeldb/byte_access.h"
#include "channeldb/db_layout.h"

namespace tt {

// A `Satellite` record inside the chdata.dat image; B is const for a read-only view.
template <typename B> class BasicSatellite
{
public:
    // Takes no ownership and checks nothing: record must point at a whole satellite record,
    // because every accessor indexes from it by layout offsets.
    explicit BasicSatellite(B* record) : m_p(record) {}
    // Implicit, so a Satellite can be passed wherever a ConstSatellite is taken; both views then
    // address the same bytes.
    operator BasicSatellite<const std::uint8_t>() const
    {
        return BasicSatellite<const std::uint8_t>(m_p);
    }

    B* data() const { return m_p; }

    std::uint16_t id() const { return bytes::getU16(m_p + layout::sat::kId); }
    // Reads the fixed kNameSize-byte name field at kName through getName.
    std::string name() const
    {
        return bytes::getName(m_p + layout::sat::kName, layout::sat::kNameSize);
    }
    std::uint16_t position() const { return bytes::getU16(m_p + layout::sat::kPosition); }
    std::uint8_t lnbType() const { return m_p[layout::sat::kLnbType]; }
    std::uint16_t lof1() const { return bytes::getU16(m_p + layout::sat::kLof1); }
    std::uint16_t lof2() const { return bytes::getU16(m_p + layout::sat::kLof2); }
    std::uint8_t tone() const { return m_p[layout::sat::kTone]; }
    std::uint8_t diseqc() const { return m_p[layout::sat::kDiseqc]; }
    std::uint8_t diseqc11() const { return m_p[layout::sat::kDiseqc11]; }
    std::uint8_t lnbPower() const { return m_p[layout::sat::kLnbPower]; }
    std::uint8_t transponderCount() const { return m_p[layout::sat::kTransponderCount]; }
    std::uint8_t motorPosition() const { return m_p[layout::sat::kMotorPosition]; }

    // The setters are const because they change the record, not the view; the requires clause
    // removes them from ConstSatellite.
    void setId(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::sat::kId, v);
    }
    void setName(std::string_view v) const requires bytes::MutableByte<B>
    {
        bytes::putName(m_p + layout::sat::kName, layout::sat::kNameSize, v);
    }
    void setPosition(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::sat::kPosition, v);
    }
    void setLnbType(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kLnbType] = v;
    }
    void setLof1(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::sat::kLof1, v);
    }
    void setLof2(std::uint16_t v) const requires bytes::MutableByte<B>
    {
        bytes::putU16(m_p + layout::sat::kLof2, v);
    }
    void setTone(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kTone] = v;
    }
    void setDiseqc(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kDiseqc] = v;
    }
    void setDiseqc11(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kDiseqc11] = v;
    }
    void setLnbPower(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kLnbPower] = v;
    }
    void setTransponderCount(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kTransponderCount] = v;
    }
    void setMotorPosition(std::uint8_t v) const requires bytes::MutableByte<B>
    {
        m_p[layout::sat::kMotorPosition] = v;
    }

private:
    // A non-owning pointer to the record's first byte; copying the view copies only this pointer.
    B* m_p;
};

using Satellite = BasicSatellite<std::uint8_t>;
using ConstSatellite = BasicSatellite<const std::uint8_t>;

inline constexpr std::uint8_t kNoMotorPosition = 255;

} // namespace tt
