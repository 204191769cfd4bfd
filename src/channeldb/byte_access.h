#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Little-endian fields and fixed-size zero-terminated names inside a byte image.
namespace tt::bytes {

template <typename B>
concept MutableByte = std::is_same_v<B, std::uint8_t>;

inline std::uint8_t getU8(const std::uint8_t* p)
{
    return p[0];
}

inline std::uint16_t getU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t getU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t getI32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(getU32(p));
}

inline void putU8(std::uint8_t* p, std::uint8_t v)
{
    p[0] = v;
}

inline void putU16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void putU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void putI32(std::uint8_t* p, std::int32_t v)
{
    putU32(p, static_cast<std::uint32_t>(v));
}

// The bytes up to the first zero, or the whole field when it holds none.
inline std::string getName(const std::uint8_t* p, std::size_t fieldSize)
{
    const void* zero = std::memchr(p, 0, fieldSize);
    const std::size_t n =
        zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p) : fieldSize;
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Writes at most fieldSize - 1 bytes of the name and a terminating zero; the bytes
// after the zero keep their old values.
inline void putName(std::uint8_t* p, std::size_t fieldSize, std::string_view name)
{
    const std::size_t n = std::min(name.size(), fieldSize - 1);
    std::memcpy(p, name.data(), n);
    p[n] = 0;
}

} // namespace tt::bytes
