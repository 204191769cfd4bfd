#include "channeldb/channel_images.h"

#include "base/file_io.h"

#include <algorithm>

namespace tt {

bool readImage(const std::string& path, Image& image)
{
    std::fill(image.begin(), image.end(), 0);
    FileHandle file = openFile(path, "rb");
    if (!file)
        return false;
    // A short file is fine; a failing read (a folder, an I/O error) is not.
    std::fread(image.data(), 1, image.size(), file.get());
    if (std::ferror(file.get())) {
        std::fill(image.begin(), image.end(), 0);
        return false;
    }
    return true;
}

bool writeImage(const std::string& path, const Image& image)
{
    FileHandle file = openFile(path, "wb");
    if (!file)
        return false;
    const bool complete = std::fwrite(image.data(), 1, image.size(), file.get()) == image.size();
    return std::fclose(file.release()) == 0 && complete;
}

void deleteFile(const std::string& path)
{
    removeFile(path);
}

} // namespace tt
