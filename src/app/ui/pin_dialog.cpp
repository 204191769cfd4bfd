#include "app/ui/pin_dialog.h"

#include "base/prompter.h"
#include "grid/field_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace tt {

PinDialog::PinDialog(const QString& expectedPin, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_expected(expectedPin), m_prompter(prompter), m_field(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Enter PIN"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setAccessibleName(QStringLiteral("PIN"));

    connect(layOutFieldDialog(*this, m_field), &QPushButton::clicked, this, &PinDialog::tryAccept);
    m_field->setMinimumWidth(160);
    m_field->setFocus();
}

void PinDialog::tryAccept()
{
    if (m_field->text() == m_expected) {
        accept();
        return;
    }
    m_prompter.message(Msg::WrongPin);
    m_field->setFocus();
}

} // namespace tt
