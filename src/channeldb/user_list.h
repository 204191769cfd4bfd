#pragma once

#include "channeldb/byte_access.h"
#include "channeldb/channel_images.h"
#include "channeldb/db_layout.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <vector>

namespace tt {

enum class ListPart { Tv, Radio };

// One part of a user list: a signed 32-bit count and channel positions. The count is
// clamped to the part's capacity wherever it is used.
template <typename B> class BasicUserListPart
{
public:
    BasicUserListPart(B* countField, int capacity) : m_p(countField), m_capacity(capacity) {}

    int capacity() const { return m_capacity; }
    std::int32_t rawCount() const { return bytes::getI32(m_p); }
    int count() const { return std::clamp<std::int32_t>(rawCount(), 0, m_capacity); }
    bool isFull() const { return count() >= m_capacity; }

    // Entry i of the part (valid or not); i must lie in 0..capacity-1.
    std::int32_t at(int i) const
    {
        assert(i >= 0 && i < m_capacity);
        return bytes::getI32(entry(i));
    }
    // The first count entries.
    std::vector<std::int32_t> positions() const
    {
        std::vector<std::int32_t> result(static_cast<std::size_t>(count()));
        for (int i = 0; i < count(); ++i)
            result[static_cast<std::size_t>(i)] = at(i);
        return result;
    }

    void setCount(int n) const requires bytes::MutableByte<B>
    {
        bytes::putI32(m_p, std::clamp(n, 0, m_capacity));
    }
    void set(int i, std::int32_t position) const requires bytes::MutableByte<B>
    {
        assert(i >= 0 && i < m_capacity);
        bytes::putI32(entry(i), position);
    }
    // Writes the entries from the start (at most capacity of them) and sets the count;
    // slots after them keep their bytes.
    void assign(const std::vector<std::int32_t>& entries) const requires bytes::MutableByte<B>
    {
        const int n = static_cast<int>(
            std::min<std::size_t>(entries.size(), static_cast<std::size_t>(m_capacity)));
        for (int i = 0; i < n; ++i)
            set(i, entries[static_cast<std::size_t>(i)]);
        setCount(n);
    }

private:
    B* entry(int i) const { return m_p + 4 + static_cast<std::size_t>(i) * 4; }

    B* m_p;
    int m_capacity;
};

using UserListPart = BasicUserListPart<std::uint8_t>;
using ConstUserListPart = BasicUserListPart<const std::uint8_t>;

// User list k (1 to 10) inside the chidx.dat image: a TV part and a radio part.
template <typename B> class BasicUserList
{
public:
    explicit BasicUserList(B* block) : m_p(block) {}

    BasicUserListPart<B> tv() const
    {
        return BasicUserListPart<B>(m_p + layout::ul::kTvCount, layout::ul::kTvCapacity);
    }
    BasicUserListPart<B> radio() const
    {
        return BasicUserListPart<B>(m_p + layout::ul::kRadioCount, layout::ul::kRadioCapacity);
    }
    BasicUserListPart<B> part(ListPart which) const
    {
        return which == ListPart::Tv ? tv() : radio();
    }

private:
    B* m_p;
};

using UserList = BasicUserList<std::uint8_t>;
using ConstUserList = BasicUserList<const std::uint8_t>;

namespace detail {
inline std::size_t userListOffset(const Image& chidx, int k)
{
    if (chidx.size() != kChidxSize)
        throw std::length_error("chidx image of the wrong size");
    if (k < 1 || k > layout::kUserListCount)
        throw std::out_of_range("user list number");
    return layout::kUserListBase + static_cast<std::size_t>(k - 1) * layout::kUserListSize;
}
} // namespace detail

// User list k, counted from 1 to 10.
inline UserList userList(Image& chidx, int k)
{
    return UserList(chidx.data() + detail::userListOffset(chidx, k));
}
inline ConstUserList userList(const Image& chidx, int k)
{
    return ConstUserList(chidx.data() + detail::userListOffset(chidx, k));
}

} // namespace tt
