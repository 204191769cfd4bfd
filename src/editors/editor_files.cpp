#include "editors/editor_files.h"

#include "base/file_io.h"
#include "base/working_folder.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace tt {
namespace {

template <typename Images> auto* imageNamed(Images& images, const char* name)
{
    using Result = decltype(&images.chdata);
    if (std::strcmp(name, kChdataFile) == 0)
        return &images.chdata;
    if (std::strcmp(name, kChidxFile) == 0)
        return &images.chidx;
    if (std::strcmp(name, kMenudataFile) == 0)
        return &images.menudata;
    return static_cast<Result>(nullptr);
}

// The file holds exactly `size` bytes and all of them were read.
std::optional<Image> readExactly(const std::string& path, std::size_t size)
{
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    Image image(size, 0);
    if (std::fread(image.data(), 1, size, file.get()) != size || std::fgetc(file.get()) != EOF ||
        std::ferror(file.get()))
        return std::nullopt;
    return image;
}

// A reader never sees a half-written file: the bytes go to a temporary file first. The files
// live only while an editor is open, so they are not synced to disk.
bool writeWhole(const std::string& path, const Image& image)
{
    const std::string temporary = path + ".tmp";
    if (!writeImage(temporary, image) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        removeFile(temporary);
        return false;
    }
    return true;
}

void removeAll(const std::string& folder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        removeFile(joinPath(folder, name));
}

} // namespace

bool loadEditorFiles(const std::string& folder, ChannelImages& images,
                     std::initializer_list<const char*> names)
{
    std::vector<std::pair<Image*, Image>> read;
    for (const char* name : names) {
        Image* target = imageNamed(images, name);
        if (!target)
            break;
        auto image = readExactly(joinPath(folder, name), target->size());
        if (!image)
            break;
        read.emplace_back(target, std::move(*image));
    }
    removeAll(folder, names);
    if (read.size() != names.size())
        return false;
    for (auto& [target, image] : read)
        *target = std::move(image);
    return true;
}

bool saveEditorFiles(const std::string& folder, const ChannelImages& images,
                     std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const Image* image = imageNamed(images, name);
        if (!image || !writeWhole(joinPath(folder, name), *image)) {
            removeAll(folder, names);
            return false;
        }
    }
    return true;
}

} // namespace tt
