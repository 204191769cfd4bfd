#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

namespace tt {

// The satellite list editor's channel icons, in image-list order.
enum SatEditorIcon { SatIconTv = 0, SatIconRadio, SatIconHd, SatIconScrambled, SatIconLocked };

// TV, radio, HD, scrambled and locked, 24 x 24 with a transparent background.
QList<QPixmap> satEditorIcons();
// What they mean, in the same order, for screen readers, in the user's language.
QStringList satEditorIconNames();

} // namespace tt
