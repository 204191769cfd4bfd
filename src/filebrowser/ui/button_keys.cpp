/*
 * Return or Enter, plain or from the keypad, clicks the focused push button if it is enabled and
 * visible. Any other key is left to the window.
 */
#include "filebrowser/ui/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tt {

bool pressFocusedButton(QWidget& window, QKeyEvent& key)
{
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(window.focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    key.accept();
    button->click();
    return true;
}

} // namespace tt
