#include "app/ui/duplicates_dialog.h"

#include "channeldb/database_check.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tt {

DuplicatesDialog::DuplicatesDialog(const std::vector<DuplicateGroup>& groups,
                                   const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    int copies = 0;
    for (const auto& group : groups)
        copies += static_cast<int>(group.positions.size()) - 1;
    auto* heading = new QLabel(
        QStringLiteral("%1 channels with duplicates; %2 copies would be deleted, the first of "
                       "each kept:")
            .arg(groups.size())
            .arg(copies),
        this);
    layout->addWidget(heading);

    m_groups = new QTreeWidget(this);
    m_groups->setAccessibleName(QStringLiteral("Duplicate channels"));
    m_groups->setColumnCount(2);
    m_groups->setHeaderLabels({QStringLiteral("Channel (satellite, transponder, service id)"),
                               QStringLiteral("Positions")});
    m_groups->setRootIsDecorated(false);
    m_groups->setUniformRowHeights(true);
    m_groups->setMinimumSize(560, 260);
    for (const auto& group : groups) {
        QStringList positions;
        for (const int p : group.positions)
            positions << QString::number(p);
        new QTreeWidgetItem(
            m_groups, {QString::fromStdString(group.text), positions.join(QStringLiteral(", "))});
    }
    m_groups->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_groups, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_delete =
        buttons->addButton(QStringLiteral("Delete duplicates"), QDialogButtonBox::AcceptRole);
    m_close = buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tt
