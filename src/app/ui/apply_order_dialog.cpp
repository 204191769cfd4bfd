#include "app/ui/apply_order_dialog.h"

#include "app/order_commands.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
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

    auto* counts = new QGridLayout;
    const std::pair<const char*, std::size_t> rows[] = {
        {"matched by service:", static_cast<std::size_t>(preview.match.byService)},
        {"matched by name:", static_cast<std::size_t>(preview.match.byName)},
        {"not in the reference:", preview.notInReference.size()},
        {"reference channels not found:", preview.notFound.size()}};
    int row = 0;
    for (const auto& [label, count] : rows) {
        counts->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        auto* number = new QLabel(QString::number(count), this);
        number->setObjectName(QString::fromLatin1(label));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counts->addWidget(number, row++, 1);
    }
    counts->setColumnStretch(2, 1);
    layout->addLayout(counts);

    auto* lists = new QGridLayout;
    m_notInReference = reportList(preview.notInReference, this);
    m_notFound = reportList(preview.notFound, this);
    auto* notInLabel =
        new QLabel(QStringLiteral("&Not in the reference (they go to the end):"), this);
    notInLabel->setBuddy(m_notInReference);
    auto* notFoundLabel = new QLabel(QStringLiteral("Reference channels not &found:"), this);
    notFoundLabel->setBuddy(m_notFound);
    lists->addWidget(notInLabel, 0, 0);
    lists->addWidget(notFoundLabel, 0, 1);
    lists->addWidget(m_notInReference, 1, 0);
    lists->addWidget(m_notFound, 1, 1);
    layout->addLayout(lists, 1);

    m_userLists = new QCheckBox(QStringLiteral("Also take the user lists and their names"), this);
    m_userLists->setChecked(true);
    layout->addWidget(m_userLists);

    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ApplyOrderDialog::takeUserLists() const
{
    return m_userLists->isChecked();
}

} // namespace tt
