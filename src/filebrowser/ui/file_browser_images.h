#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

namespace tt {

// The panes' image list: a folder's row shows kFolderImage, a yellow folder, 20 x 20,
// transparent around it; a file's row kFileImage, blank.
inline constexpr int kFolderImage = 0;
inline constexpr int kFileImage = 1;
QList<QPixmap> paneImages();
// What they mean, for screen readers.
QStringList paneImageNames();

// The busy window's eight animation frames, 38 x 55 each, forming a loop.
QList<QPixmap> busyFrames();

} // namespace tt
