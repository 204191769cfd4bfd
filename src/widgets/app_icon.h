#pragma once

#include <QIcon>

namespace tt {

// The program's icon, drawn at the usual sizes: a television on a blue tile.
QIcon applicationIcon();

} // namespace tt
