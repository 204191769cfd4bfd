/*
 * Moves channel images between memory and the working-folder files used for the editor hand-off,
 * mapping each file name to one of the three images. Loading reads into a copy, swaps the copy in
 * only when every file fits, and always removes the files afterwards. Saving removes the named
 * files only after a failed write.
 */
#include "editors/editor_files.h"

#include "base/file_io.h"
#include "base/working_folder.h"

#include <algorithm>
#include <cstring>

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
    // Reuses the non-const lookup; the pointer is handed back as const.
    return imageNamed(const_cast<ChannelImages&>(images), name);
}

// A file that is not exactly an image's size is not the file the main window wrote.
bool readExactly(const std::string& path, Image& image)
{
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes || bytes->size() != image.size())
        return false;
    std::copy(bytes->begin(), bytes->end(), image.begin());
    return true;
}

} // namespace

bool loadEditorFiles(const std::string& folder, ChannelImages& images,
                     std::initializer_list<const char*> names)
{
    ChannelImages loaded = images;
    bool ok = true;
    for (const char* name : names) {
        // An unknown name counts as a failure, the same as a missing file or one of the wrong
        // size.
        Image* image = imageNamed(loaded, name);
        if (!image || !readExactly(joinPath(folder, name), *image))
            ok = false;
    }
    for (const char* name : names)
        removeFile(joinPath(folder, name));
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
        // A truthy result from writeFileAtomically is taken as a failure and stops any further
        // writes.
        if (!image || writeFileAtomically(joinPath(folder, name), image->data(), image->size())) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        for (const char* name : names)
            removeFile(joinPath(folder, name));
    }
    return ok;
}

} // namespace tt
