#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tt {

inline constexpr std::size_t kChdataSize = 760556;
inline constexpr std::size_t kChidxSize = 440104;
inline constexpr std::size_t kMenudataSize = 512;

inline constexpr const char* kChdataFile = "chdata.dat";
inline constexpr const char* kChidxFile = "chidx.dat";
inline constexpr const char* kMenudataFile = "menudata.dat";

using Image = std::vector<std::uint8_t>;

// The three receiver files held whole in memory, always at their exact sizes.
struct ChannelImages
{
    Image chdata = Image(kChdataSize, 0);
    Image chidx = Image(kChidxSize, 0);
    Image menudata = Image(kMenudataSize, 0);

    bool operator==(const ChannelImages&) const = default;
};

// Reads up to image.size() bytes of a file into the image after filling it with zeros,
// so a short file leaves the rest zero. False when the file cannot be opened or read
// (a folder, an I/O error); the image is then all zero.
bool readImage(const std::string& path, Image& image);

// Creates or truncates the file and writes the whole image; false when that fails.
bool writeImage(const std::string& path, const Image& image);

// Removes a file; a missing file is not an error.
void deleteFile(const std::string& path);

} // namespace tt
