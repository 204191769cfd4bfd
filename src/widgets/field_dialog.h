#pragma once

class QDialog;
class QLineEdit;
class QPushButton;

namespace tt {

// Lays out a fixed-size dialog of one field: the field across the top, "OK" (the default
// button) and "Exit" below it on the right. Exit rejects; OK is returned for the dialog to
// connect to its check.
QPushButton* layOutFieldDialog(QDialog& dialog, QLineEdit* field);

} // namespace tt
