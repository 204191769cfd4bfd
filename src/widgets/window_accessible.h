#pragma once

#include <QAccessible>

struct QMetaObject;

namespace tt {

// What assistive technology sees of the windows: Qt leaves popup windows (menus, the list of
// a combo box) out of the application's children, so a screen reader walking the tree never
// finds an open one; here they are listed after the other windows while they are open. Call
// before the application's interface is first asked for (a window's constructor); more calls
// do nothing.
void listPopupsForAccessibility();

// The role the windows of one class play (the main window, a QDialog, is a frame:
// QAccessible::Window). Lists the popups too. Call it from the class's constructor, before its
// first window is asked about.
void setWindowAccessibility(const QMetaObject& windowClass, QAccessible::Role role);

} // namespace tt
