#pragma once

#include <cstddef>
#include <cstdint>

namespace tt {

// A fast 64-bit hash of a file's bytes (the XXH64 algorithm, seed 0): tells whether a file
// is still the one whose facts were noted, where its size and time prove nothing.
std::uint64_t contentHash(const void* data, std::size_t size);

} // namespace tt
