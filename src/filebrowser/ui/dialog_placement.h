#pragma once

class QWidget;

namespace tt {

// Puts a dialog about to open in the middle of the window it belongs to (its parent's
// window), at its final size. Placed by hand, it stays there: neither Qt nor the window
// manager moves it to a corner of the screen when the parent was only just shown.
void centreOnOwner(QWidget& dialog);

} // namespace tt
