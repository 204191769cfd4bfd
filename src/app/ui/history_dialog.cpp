#include "app/ui/history_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tt {

HistoryDialog::HistoryDialog(const ReceiverHistory& history, HistoryActions actions,
                             bool canCompare, const QString& caption, QWidget* parent)
    : QDialog(parent), m_history(history), m_actions(std::move(actions)), m_canCompare(canCompare)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("States of the receivers, newest first:"), this);
    layout->addWidget(heading);

    m_list = new QTreeWidget(this);
    m_list->setAccessibleName(QStringLiteral("History"));
    m_list->setColumnCount(6);
    m_list->setHeaderLabels({QStringLiteral("Date and time"), QStringLiteral("Receiver"),
                             QStringLiteral("What"), QStringLiteral("Channels"),
                             QStringLiteral("Transponders"),
                             QStringLiteral("Changes from the entry before")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(860, 300);
    heading->setBuddy(m_list);
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_compare =
        buttons->addButton(QStringLiteral("Compare with current"), QDialogButtonBox::ActionRole);
    m_restore = buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::ActionRole);
    m_export = buttons->addButton(QStringLiteral("Export\u2026"), QDialogButtonBox::ActionRole);
    m_delete = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen())
            m_actions.compare(*entry);
    });
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen(); entry && m_actions.restore(*entry))
            accept();
    });
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen())
            m_actions.exportEntry(*entry);
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen(); entry && m_actions.remove(*entry))
            reload();
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &HistoryDialog::updateButtons);
    reload();
}

void HistoryDialog::reload()
{
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    m_entries = m_history.listAll();
    m_list->clear();
    for (const auto& entry : m_entries) {
        auto* item = new QTreeWidgetItem(
            m_list,
            {QString::fromStdString(entry.when), QString::fromStdString(entry.receiver),
             QString::fromUtf8(historyKindText(entry.kind)), QString::number(entry.channels),
             QString::number(entry.transponders),
             entry.sincePrevious ? QString::fromStdString(historyChangesText(*entry.sincePrevious))
                                 : QString()});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < 5; ++c)
        m_list->resizeColumnToContents(c);
    if (!m_entries.empty()) {
        const int keep = std::min(row, static_cast<int>(m_entries.size()) - 1);
        m_list->setCurrentItem(m_list->topLevelItem(keep));
    }
    updateButtons();
}

const HistoryEntry* HistoryDialog::chosen() const
{
    const auto selected = m_list->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int row = m_list->indexOfTopLevelItem(selected.front());
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[static_cast<std::size_t>(row)];
}

void HistoryDialog::updateButtons()
{
    const bool any = chosen() != nullptr;
    m_compare->setEnabled(any && m_canCompare);
    m_restore->setEnabled(any);
    m_export->setEnabled(any);
    m_delete->setEnabled(any);
}

} // namespace tt
