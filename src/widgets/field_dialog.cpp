/*
 * Builds the shared layout of a one-field dialog and returns its OK button, leaving OK's action to
 * the caller, while Exit is wired to reject.
 */
#include "widgets/field_dialog.h"

#include "widgets/language_change.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

QPushButton* layOutFieldDialog(QDialog& dialog, QLineEdit* field)
{
    auto* okButton = new QPushButton(&dialog);
    auto* exitButton = new QPushButton(&dialog);
    // The captions are set inside a callback handed to setTranslatedTexts together with the
    // dialog, not once here.
    setTranslatedTexts(dialog, [okButton, exitButton] {
        okButton->setText(QCoreApplication::translate("FieldDialog", "OK"));
        //: A button: closes the dialog without acting, as Cancel would.
        exitButton->setText(QCoreApplication::translate("FieldDialog", "Exit"));
    });
    okButton->setDefault(true);
    QObject::connect(exitButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* layout = new QGridLayout(&dialog);
    // The field spans all three columns, and only column 0 stretches; since it holds no button, OK
    // and Exit sit at the right.
    layout->addWidget(field, 0, 0, 1, 3);
    layout->addWidget(okButton, 1, 1);
    layout->addWidget(exitButton, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return okButton;
}

} // namespace tt
