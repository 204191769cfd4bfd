/*
 * Helpers shared by the editors' form dialogs. They fill and retranslate drop-down lists, give a
 * window a dialog title bar, focus a refused control, and build the field grid, its right-aligned
 * labels and the save and exit button row. A form is built by making the grid with makeFormGrid,
 * pairing each control with a formLabel, and calling layOutForm last, which installs the dialog's
 * top-level layout. setFormLabel gives a label its text and, each time it is called, renames the
 * label's buddy control.
 */
#include "editors/ui/form_widgets.h"

#include "widgets/accessible_names.h"
#include "widgets/message_text.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>

namespace tt {

void fillList(QComboBox& list, const std::vector<std::string>& entries)
{
    list.clear();
    for (const auto& e : entries)
        list.addItem(uiText("Choice", e));
    // addItem on an empty combo makes the first item current, so the index is reset to leave
    // nothing selected.
    list.setCurrentIndex(-1);
}

void retranslateList(QComboBox& list, const std::vector<std::string>& entries)
{
    // Only the rows present in both the list and the entries are renamed. For example, a list of 4
    // items with 3 entries keeps the fourth item's old text.
    const int count = std::min(list.count(), static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i)
        list.setItemText(i, uiText("Choice", entries[static_cast<std::size_t>(i)]));
}

void useDialogTitleBar(QWidget& window)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}

void focusControl(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // A line edit, or an editable combo's own line edit, gets all its text selected. A
    // non-editable combo only takes the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

QGridLayout* makeFormGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    return grid;
}

QLabel* formLabel(QWidget* parent, QWidget* control)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy is what lets the label's shortcut move focus to the control, and what setFormLabel
    // later names after the label.
    label->setBuddy(control);
    return label;
}

void setFormLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // A label without a buddy only shows its text.
    if (label->buddy())
        nameAfterLabel(label, label->buddy());
}

void layOutForm(QDialog& dialog, QGridLayout* grid, QPushButton* save, QPushButton* exit)
{
    // Enter in the dialog clicks save. Save's clicked signal is not connected here, so the caller
    // decides what saving does.
    save->setDefault(true);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog then takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tt
