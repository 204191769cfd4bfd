#pragma once

#include <utility>
#include <vector>

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QPushButton;
class QWidget;

namespace tt {

// The counts of a report, one "label: N" row each, the number right-aligned and named
// after its label (so tests find it).
QGridLayout* countRows(QWidget* parent, const std::vector<std::pair<const char*, long long>>& rows);

// "Apply" (the default button) and "Cancel" of a review dialog: accept and reject.
QDialogButtonBox* applyCancelButtons(QDialog& dialog, QPushButton*& apply, QPushButton*& cancel);

} // namespace tt
