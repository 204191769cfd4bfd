#pragma once

class QKeyEvent;
class QWidget;

namespace tt {

// Return or Enter on the window's focused push button presses it, as Space does; the
// windows that close through their close box only still never close on them. True when the
// key pressed a button (it is accepted).
bool pressFocusedButton(QWidget& window, QKeyEvent& key);

} // namespace tt
