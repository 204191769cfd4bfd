/*
 * Builds two pieces of report dialogs: a grid of label and count rows, and an Apply and Cancel
 * button box wired to the dialog's accept and reject. The buttons start with empty text and get
 * their translated texts from a callback that reruns on each language change of the dialog.
 */
#include "widgets/report_widgets.h"

#include "widgets/language_change.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tt {

QGridLayout* countRows(QWidget* parent, const std::vector<std::pair<const char*, long long>>& rows)
{
    auto* counts = new QGridLayout;
    int row = 0;
    for (const auto& [label, count] : rows) {
        counts->addWidget(new QLabel(QString::fromLatin1(label), parent), row, 0);
        auto* number = new QLabel(QString::number(count), parent);
        number->setObjectName(QString::fromLatin1(label));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counts->addWidget(number, row++, 1);
    }
    // The stretch on the unused third column takes the spare width, so labels and numbers stay at
    // their own width.
    counts->setColumnStretch(2, 1);
    return counts;
}

QDialogButtonBox* applyCancelButtons(QDialog& dialog, QPushButton*& apply, QPushButton*& cancel)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    apply = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    // The lambda copies the button pointers, not the caller's reference parameters.
    setTranslatedTexts(dialog, [applyButton = apply, cancelButton = cancel] {
        applyButton->setText(QCoreApplication::translate("ReportWidgets", "Apply"));
        cancelButton->setText(QCoreApplication::translate("ReportWidgets", "Cancel"));
    });
    apply->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace tt
