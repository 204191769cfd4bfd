#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace tt {

// The "Find channel" field above a channel list and the "n of m" count beside it; the
// window places both and reacts to the text.
struct FindField
{
    QLineEdit* edit = nullptr;
    QLabel* count = nullptr;
};

// Creates both as children of `parent`; Ctrl+F anywhere in `window` puts the focus in the
// field with its text selected.
FindField createFindField(QWidget* parent, QWidget* window);

// The count's text: "3 of 9999", shown rows of the list's rows.
QString findCountText(int shown, int total);

} // namespace tt
