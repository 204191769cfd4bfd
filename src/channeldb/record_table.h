/*
 * Gives typed access to the three tables of the chdata.dat image. BasicRecordTable holds a pointer
 * to the image bytes and turns a position into its record view by fixed offsets. The aliases bind
 * it to the satellite, transponder and channel layouts in const and mutable forms. The factory
 * functions check the image size before building a table, which is what keeps every offset inside
 * the buffer.
 */
#pragma once

#include "channeldb/byte_access.h"
#include "channeldb/channel.h"
#include "channeldb/channel_images.h"
#include "channeldb/db_layout.h"
#include "channeldb/satellite.h"
#include "channeldb/transponder.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace tt {

// A table inside the chdata.dat image: a signed 32-bit count and fixed records. The
// count is clamped to 0..capacity wherever it is used, so a damaged file never makes a
// read or write leave the table.
template <typename B, template <typename> class Record, std::size_t CountOffset,
          std::size_t RecordsOffset, std::size_t RecordSize, int Capacity>
class BasicRecordTable
{
public:
    using Byte = B;
    using View = Record<B>;

    // Stores the pointer only: the table owns nothing and stays valid only while the image's
    // buffer stays in place. Copies share the same bytes, so a table passed by value still writes
    // into the image.
    explicit BasicRecordTable(B* chdata) : m_image(chdata) {}

    static constexpr int capacity() { return Capacity; }

    // The count as stored, unchecked.
    std::int32_t rawCount() const { return bytes::getI32(m_image + CountOffset); }
    // A stored count of -3 reads as 0, and one of 12000 in the channel table reads as 9999.
    int count() const { return std::clamp<std::int32_t>(rawCount(), 0, Capacity); }
    bool isFull() const { return count() >= Capacity; }
    bool contains(int position) const { return position >= 0 && position < count(); }

    // Only available when B is a mutable byte type; a value outside 0..Capacity is clamped before
    // it is stored.
    void setCount(int n) const requires bytes::MutableByte<B>
    {
        bytes::putI32(m_image + CountOffset, std::clamp(n, 0, Capacity));
    }

    // Any slot of the table, valid or not; position must lie in 0..capacity-1.
    View operator[](int position) const
    {
        // Checks against capacity, not count, so slots past the count are reachable, and the check
        // exists only in builds with assertions. As an example, channel slot 2 starts at 120616 +
        // 2 * 64 = 120744.
        assert(position >= 0 && position < Capacity);
        return View(m_image + RecordsOffset + static_cast<std::size_t>(position) * RecordSize);
    }

private:
    B* m_image;
};

template <typename B>
using BasicSatelliteTable =
    BasicRecordTable<B, BasicSatellite, layout::kSatelliteCount, layout::kSatelliteRecords,
                     layout::sat::kSize, layout::kSatelliteCapacity>;
template <typename B>
using BasicTransponderTable =
    BasicRecordTable<B, BasicTransponder, layout::kTransponderCount, layout::kTransponderRecords,
                     layout::tp::kSize, layout::kTransponderCapacity>;
template <typename B>
using BasicChannelTable =
    BasicRecordTable<B, BasicChannel, layout::kChannelCount, layout::kChannelRecords,
                     layout::ch::kSize, layout::kChannelCapacity>;

using SatelliteTable = BasicSatelliteTable<std::uint8_t>;
using ConstSatelliteTable = BasicSatelliteTable<const std::uint8_t>;
using TransponderTable = BasicTransponderTable<std::uint8_t>;
using ConstTransponderTable = BasicTransponderTable<const std::uint8_t>;
using ChannelTable = BasicChannelTable<std::uint8_t>;
using ConstChannelTable = BasicChannelTable<const std::uint8_t>;

namespace detail {
inline void requireSize(const Image& image, std::size_t size)
{
    if (image.size() != size)
        throw std::length_error("channel image of the wrong size");
}
} // namespace detail

inline SatelliteTable satelliteTable(Image& chdata)
{
    // Each factory checks the size on every call, so no table is built over an image of another
    // length.
    detail::requireSize(chdata, kChdataSize);
    return SatelliteTable(chdata.data());
}
inline ConstSatelliteTable satelliteTable(const Image& chdata)
{
    detail::requireSize(chdata, kChdataSize);
    return ConstSatelliteTable(chdata.data());
}
inline TransponderTable transponderTable(Image& chdata)
{
    detail::requireSize(chdata, kChdataSize);
    return TransponderTable(chdata.data());
}
inline ConstTransponderTable transponderTable(const Image& chdata)
{
    detail::requireSize(chdata, kChdataSize);
    return ConstTransponderTable(chdata.data());
}
inline ChannelTable channelTable(Image& chdata)
{
    detail::requireSize(chdata, kChdataSize);
    return ChannelTable(chdata.data());
}
inline ConstChannelTable channelTable(const Image& chdata)
{
    detail::requireSize(chdata, kChdataSize);
    return ConstChannelTable(chdata.data());
}

} // namespace tt
