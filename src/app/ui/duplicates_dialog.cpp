/*
 * Shows groups of duplicate channels as a two-level tree: one branch per group and one checkable
 * row per copy, with the copy at the group's keep index ticked at first. Ticking a row runs
 * keepOnly, which clears the group's other ticks with signals blocked, so each group holds one
 * tick. keptCopies reads the ticks back as one index per group, in the order the groups were
 * given. retranslate sets the texts, including the heading's two counts and the "none" of copies
 * in no user list, and runs again on every language change.
 */
#include "app/ui/duplicates_dialog.h"

#include "channeldb/database_check.h"
#include "widgets/message_text.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tt {

namespace {

// Shared by listsText and retranslate, so the marker reads the same when first built and after a
// language change.
QString noneText()
{
    //: In the User lists column: the copy is in no user list.
    return QCoreApplication::translate("DuplicatesDialog", "none");
}

// Joins the list numbers with commas, e.g. {1, 3} gives "1, 3"; an empty list gives the translated
// "none".
QString listsText(const std::vector<int>& lists)
{
    if (lists.empty())
        return noneText();
    QStringList numbers;
    for (const int k : lists)
        numbers << QString::number(k);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

DuplicatesDialog::DuplicatesDialog(const std::vector<DuplicateGroup>& groups,
                                   const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_groupCount = static_cast<int>(groups.size());
    // A group keeps one copy, so it adds its positions count less one: groups of 3 and 2 positions
    // make 2 + 1 = 3 copies to delete.
    for (const auto& group : groups)
        m_copyCount += static_cast<int>(group.positions.size()) - 1;
    m_heading = new QLabel(this);
    layout->addWidget(m_heading);

    m_groups = new QTreeWidget(this);
    m_groups->setColumnCount(3);
    m_groups->setUniformRowHeights(true);
    m_groups->setMinimumSize(620, 300);
    for (const auto& group : groups) {
        auto* branch = new QTreeWidgetItem(m_groups, {QString::fromStdString(group.text)});
        // Branches are enabled only, neither selectable nor checkable, so ticks live only on copy
        // rows.
        branch->setFlags(Qt::ItemIsEnabled);
        for (std::size_t n = 0; n < group.copies.size(); ++n) {
            const DuplicateCopy& copy = group.copies[n];
            auto* item = new QTreeWidgetItem(branch, {QString::fromStdString(copy.name),
                                                      QString::fromStdString(copy.number),
                                                      listsText(copy.lists)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // A copy in no user list says so in the language shown.
            item->setData(2, Qt::UserRole, copy.lists.empty());
            // The copy at group.keep starts ticked; the others start clear.
            item->setCheckState(0, n == group.keep ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_groups->expandAll();
    m_groups->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Only a change in the tick column of a copy row matters; branch rows have no parent.
    connect(m_groups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && item->parent())
            keepOnly(item);
    });
    layout->addWidget(m_groups, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_delete = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_delete->setObjectName(QStringLiteral("Delete duplicates"));
    m_close = buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    retranslate();
}

void DuplicatesDialog::retranslate()
{
    //: The heading of the duplicates: %1 how many channels have copies ("3 channels with
    //: duplicates"), %2 how many copies would go ("4 copies would be deleted").
    m_heading->setText(
        tr("%1; %2, the copy ticked in each group kept:")
            .arg(countUiText(tr("%n channel(s) with duplicates", nullptr, m_groupCount),
                             m_groupCount, "%1 channel with duplicates",
                             "%1 channels with duplicates"),
                 countUiText(tr("%n copy(ies) would be deleted", nullptr, m_copyCount), m_copyCount,
                             "%1 copy would be deleted", "%1 copies would be deleted")));
    m_groups->setAccessibleName(tr("Duplicate channels"));
    m_groups->setHeaderLabels({tr("Channel (satellite, transponder, service id)"),
                               //: The channel's number in the list.
                               tr("Number", "column"), tr("User lists")});
    // Rows flagged at construction get "none" again in the new language; the other rows hold list
    // numbers only and need no change.
    for (int g = 0; g < m_groups->topLevelItemCount(); ++g) {
        QTreeWidgetItem* branch = m_groups->topLevelItem(g);
        for (int i = 0; i < branch->childCount(); ++i) {
            if (branch->child(i)->data(2, Qt::UserRole).toBool())
                branch->child(i)->setText(2, noneText());
        }
    }
    m_delete->setText(tr("Delete duplicates"));
}

void DuplicatesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DuplicatesDialog::keepOnly(QTreeWidgetItem* copy)
{
    // One copy of each group stays: ticking one clears the others, and the ticked one
    // cannot be cleared by itself.
    const QSignalBlocker blocker(m_groups);
    // With signals blocked, these setCheckState calls do not re-enter keepOnly through
    // itemChanged; clicking the ticked row just ticks it again here.
    QTreeWidgetItem* branch = copy->parent();
    for (int i = 0; i < branch->childCount(); ++i)
        branch->child(i)->setCheckState(0, branch->child(i) == copy ? Qt::Checked : Qt::Unchecked);
}

// Takes the last ticked child of each branch, or 0 when none is ticked; keepOnly leaves one. Ticks
// on the third copy of the first group and the first copy of the second give {2, 0}.
std::vector<std::size_t> DuplicatesDialog::keptCopies() const
{
    std::vector<std::size_t> kept;
    for (int g = 0; g < m_groups->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* branch = m_groups->topLevelItem(g);
        std::size_t keep = 0;
        for (int i = 0; i < branch->childCount(); ++i) {
            if (branch->child(i)->checkState(0) == Qt::Checked)
                keep = static_cast<std::size_t>(i);
        }
        kept.push_back(keep);
    }
    return kept;
}

} // namespace tt
