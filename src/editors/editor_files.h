#pragma once

#include "channeldb/channel_images.h"

#include <initializer_list>
#include <string>

namespace tt {

// The editors and the main window hand the images to each other through chdata.dat,
// chidx.dat and menudata.dat in the working folder; these two move them whole or not at all.

// Reads the named files of the working folder into the images (each must have exactly its
// image size, else it counts as unreadable), then deletes every named file whatever happened.
// False when any could not be read: the images are then left unchanged (all or nothing).
bool loadEditorFiles(const std::string& folder, ChannelImages& images,
                     std::initializer_list<const char*> names);

// Writes the named images to the working folder, each through a temporary file renamed into
// place. False when one failed: every named file is then removed again, so a reader never
// finds a mixed set.
bool saveEditorFiles(const std::string& folder, const ChannelImages& images,
                     std::initializer_list<const char*> names);

} // namespace tt
