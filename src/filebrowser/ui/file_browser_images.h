#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

namespace tt {

// Image 0 of the panes' image list: a yellow folder, 20 x 20, transparent around it.
QList<QPixmap> paneImages();
// What they mean, for screen readers.
QStringList paneImageNames();

// The busy window's eight animation frames, 38 x 55 each, forming a loop.
QList<QPixmap> busyFrames();

} // namespace tt
