#include "app/ui/apply_order_dialog.h"

#include "app/order_commands.h"
#include "grid/accessible_names.h"
#include "grid/report_widgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tt {

namespace {

QListWidget* reportList(const std::vector<std::string>& lines, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    for (const auto& line : lines)
        list->addItem(QString::fromStdString(line));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(360, 220);
    return list;
}

} // namespace

ApplyOrderDialog::ApplyOrderDialog(const OrderPreview& preview, const QString& caption,
                                   const QString& backupName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(QStringLiteral("The channel list matched against %1:").arg(backupName), this);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    layout->addLayout(countRows(
        this,
        {{"matched by service:", preview.match.byService},
         {"matched by name:", preview.match.byName},
         {"not in the reference:", static_cast<long long>(preview.notInReference.size())},
         {"reference channels not found:", static_cast<long long>(preview.notFound.size())}}));

    auto* lists = new QGridLayout;
    m_notInReference = reportList(preview.notInReference, this);
    m_notFound = reportList(preview.notFound, this);
    auto* notInLabel =
        new QLabel(QStringLiteral("&Not in the reference (they go to the end):"), this);
    nameAfterLabel(notInLabel, m_notInReference);
    auto* notFoundLabel = new QLabel(QStringLiteral("Reference channels not &found:"), this);
    nameAfterLabel(notFoundLabel, m_notFound);
    lists->addWidget(notInLabel, 0, 0);
    lists->addWidget(notFoundLabel, 0, 1);
    lists->addWidget(m_notInReference, 1, 0);
    lists->addWidget(m_notFound, 1, 1);
    layout->addLayout(lists, 1);

    m_userLists = new QCheckBox(QStringLiteral("Also take the user lists and their names"), this);
    m_userLists->setChecked(true);
    layout->addWidget(m_userLists);

    layout->addWidget(applyCancelButtons(*this, m_apply, m_cancel));
}

bool ApplyOrderDialog::takeUserLists() const
{
    return m_userLists->isChecked();
}

} // namespace tt
