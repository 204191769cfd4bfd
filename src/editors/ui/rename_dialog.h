#pragma once

#include "base/name_charset.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace tt {

class Prompter;

// "Rename": one field holding the list's label, "OK" and "Exit". "OK" closes only with a
// name that passed the checks (trimmed, 1 to 15 bytes in the default set); its messages keep
// it open.
class RenameDialog : public QDialog
{
    Q_OBJECT

public:
    // label: the list's label as shown (UTF-8).
    RenameDialog(const std::string& label, NameCharset defaultSet, Prompter& prompter,
                 QWidget* parent = nullptr);

    // The checked name (UTF-8) after "OK".
    const std::string& name() const { return m_name; }
    QLineEdit* field() const { return m_field; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void tryAccept();

    std::string m_label;
    NameCharset m_defaultSet;
    Prompter& m_prompter;
    QLineEdit* m_field;
    std::string m_name;
};

} // namespace tt
