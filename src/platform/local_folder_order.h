#pragma once

#include "platform/local_folder.h"

namespace tt {

// Folders and files each in a stable order: case folded first, then byte order, so "a" and
// "A" still have a fixed order and the pane does not follow the file system's own order.
void sortListing(LocalListing& listing);

} // namespace tt
