#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace tt {

class Prompter;

// "Rename": one field holding the list's label, "OK" and "Exit". "OK" closes only with a
// name that passed the checks (trimmed, 1 to 15 characters); its messages keep it open.
class RenameDialog : public QDialog
{
    Q_OBJECT

public:
    RenameDialog(const std::string& label, Prompter& prompter, QWidget* parent = nullptr);

    // The checked name (Latin-1 bytes, as the receiver stores it) after "OK".
    const std::string& name() const { return m_name; }
    QLineEdit* field() const { return m_field; }

private:
    void tryAccept();

    Prompter& m_prompter;
    QLineEdit* m_field;
    std::string m_name;
};

} // namespace tt
