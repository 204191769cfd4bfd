#include "editors/editor_files.h"

#include "app/working_folder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tt {
namespace {

Image* imageNamed(ChannelImages& images, const char* name)
{
    if (std::strcmp(name, kChdataFile) == 0)
        return &images.chdata;
    if (std::strcmp(name, kChidxFile) == 0)
        return &images.chidx;
    if (std::strcmp(name, kMenudataFile) == 0)
        return &images.menudata;
    return nullptr;
}

const Image* imageNamed(const ChannelImages& images, const char* name)
{
    return imageNamed(const_cast<ChannelImages&>(images), name);
}

bool readExactly(const std::string& path, Image& image)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size != image.size())
        return false;
    return readImage(path, image);
}

} // namespace

bool loadEditorFiles(const std::string& folder, ChannelImages& images,
                     std::initializer_list<const char*> names)
{
    ChannelImages loaded = images;
    bool ok = true;
    for (const char* name : names) {
        Image* image = imageNamed(loaded, name);
        if (!image || !readExactly(joinPath(folder, name), *image))
            ok = false;
    }
    for (const char* name : names)
        deleteFile(joinPath(folder, name));
    if (ok)
        images = std::move(loaded);
    return ok;
}

bool saveEditorFiles(const std::string& folder, const ChannelImages& images,
                     std::initializer_list<const char*> names)
{
    bool ok = true;
    for (const char* name : names) {
        const Image* image = imageNamed(images, name);
        const std::string path = joinPath(folder, name);
        const std::string temporary = path + ".tmp";
        if (!image || !writeImage(temporary, *image) ||
            std::rename(temporary.c_str(), path.c_str()) != 0) {
            deleteFile(temporary);
            ok = false;
            break;
        }
    }
    if (!ok) {
        for (const char* name : names)
            deleteFile(joinPath(folder, name));
    }
    return ok;
}

} // namespace tt
