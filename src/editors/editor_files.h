#pragma once

#include "channeldb/channel_images.h"

#include <initializer_list>
#include <string>

namespace tt {

// The hand-off between the main window and an editor goes through files in the working
// folder named as the receiver names them (chdata.dat, chidx.dat, menudata.dat).

// Reads the named files into their images, each of which must have exactly its image
// size, then deletes every named file whatever happened. False when one could not be
// read: the images are then left as they were, never partly read.
bool loadEditorFiles(const std::string& folder, ChannelImages& images,
                     std::initializer_list<const char*> names);

// Writes the named images, each through a temporary file renamed into place. False when
// one failed; every named file is then removed, so a reader never finds a mixed set.
bool saveEditorFiles(const std::string& folder, const ChannelImages& images,
                     std::initializer_list<const char*> names);

} // namespace tt
