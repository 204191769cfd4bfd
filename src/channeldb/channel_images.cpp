#include "channeldb/channel_images.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tt {
namespace {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

bool readImage(const std::string& path, Image& image)
{
    std::fill(image.begin(), image.end(), 0);
    File file(std::fopen(path.c_str(), "rb"));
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
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    const bool complete = std::fwrite(image.data(), 1, image.size(), file.get()) == image.size();
    return std::fclose(file.release()) == 0 && complete;
}

void deleteFile(const std::string& path)
{
    std::remove(path.c_str());
}

} // namespace tt
