#pragma once

#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace tt {

// A drop-down list holding the given entries (choices marked under "Choice", shown in the
// user's language), nothing selected.
void fillList(QComboBox& list, const std::vector<std::string>& entries);
// The same entries again in the user's language; the selection stays.
void retranslateList(QComboBox& list, const std::vector<std::string>& entries);

// A fixed-size dialog's title bar: caption and close box only.
void useDialogTitleBar(QWidget& window);

// Puts the focus on a refused control, its text selected so it can be typed over.
void focusControl(QWidget* control);

// The form dialogs' field grid, a right-aligned label in column 0 of each row.
QGridLayout* makeFormGrid();
// A label for the control (its buddy); setFormLabel gives it its text.
QLabel* formLabel(QWidget* parent, QWidget* control);
// The label's text, which also names its control for screen readers.
void setFormLabel(QLabel* label, const QString& text);

// Lays out a form dialog at a fixed size: the field grid above save and exit, which sit on
// the right. Save is the default button; exit rejects.
void layOutForm(QDialog& dialog, QGridLayout* grid, QPushButton* save, QPushButton* exit);

} // namespace tt
