/*
 * Asks for a PIN in a masked field and closes as accepted only when the typed text equals the
 * expected PIN; otherwise the prompter reports the wrong PIN and the dialog stays open. Texts are
 * set once at construction and again on each language change.
 */
#include "app/ui/pin_dialog.h"

#include "base/prompter.h"
#include "widgets/field_dialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

PinDialog::PinDialog(const QString& expectedPin, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_expected(expectedPin), m_prompter(prompter), m_field(new QLineEdit(this))
{
    m_field->setEchoMode(QLineEdit::Password);
    retranslate();

    // The button that layOutFieldDialog returns runs tryAccept's check when clicked.
    connect(layOutFieldDialog(*this, m_field), &QPushButton::clicked, this, &PinDialog::tryAccept);
    m_field->setMinimumWidth(160);
    m_field->setFocus();
}

void PinDialog::retranslate()
{
    setWindowTitle(tr("Enter PIN"));
    //: The receiver's personal identification number.
    m_field->setAccessibleName(tr("PIN"));
}

void PinDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PinDialog::tryAccept()
{
    // The comparison is exact and case-sensitive, so an empty field matches only an empty expected
    // PIN.
    if (m_field->text() == m_expected) {
        accept();
        return;
    }
    m_prompter.message(Msg::WrongPin);
    // The typed text is left in place and the focus goes back to the field.
    m_field->setFocus();
}

} // namespace tt
