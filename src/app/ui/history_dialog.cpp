/*
 * Lists every saved receiver state from a ReceiverHistory in a six-column tree and hands the
 * chosen entries to HistoryActions supplied by the caller. reload reads the history again,
 * rebuilds all rows, keeps the current row number where it still exists and refreshes the buttons.
 * It runs from retranslate and after compare, export, a failed restore and a successful delete.
 * chosen gives the single selected entry when it is undamaged and drives every button but Delete,
 * which takes any selection, damaged rows included. Rows and m_entries share one order, so a row's
 * index is its entry's index.
 */
#include "app/ui/history_dialog.h"

#include "widgets/diff_report_text.h"
#include "widgets/message_text.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tt {

HistoryDialog::HistoryDialog(const ReceiverHistory& history, HistoryActions actions,
                             bool canCompare, const QString& caption, QWidget* parent)
    : QDialog(parent), m_history(history), m_actions(std::move(actions)), m_canCompare(canCompare)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    layout->addWidget(m_heading);

    m_list = new QTreeWidget(this);
    // Date and time, receiver, kind, channel and transponder counts, and the changes since the
    // entry before.
    m_list->setColumnCount(6);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Extended selection lets Delete take several entries at once; the other buttons need exactly
    // one.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumSize(860, 300);
    m_heading->setBuddy(m_list);
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    // The buttons keep their English texts as names: tests find them by those in every
    // language.
    const auto addButton = [buttons](const char* name) {
        QPushButton* b = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    m_compare = addButton("Compare with current");
    m_restore = addButton("Restore");
    m_addChannels = addButton("Add channels from this entry…");
    m_export = addButton("Export…");
    m_delete = addButton("Delete");
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen()) {
            m_actions.compare(*entry);
            reload();
        }
    });
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen()) {
            // A true restore closes the dialog through accept; false keeps it open and reads the
            // list again.
            if (m_actions.restore(*entry))
                accept();
            else
                reload();
        }
    });
    connect(m_addChannels, &QPushButton::clicked, this, [this] {
        // addChannels may be unset, so it is tested before the call; only a true result closes the
        // dialog.
        if (const auto* entry = chosen();
            entry && m_actions.addChannels && m_actions.addChannels(*entry))
            accept();
    });
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (const auto* entry = chosen()) {
            m_actions.exportEntry(*entry);
            reload();
        }
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        const auto entries = selectedEntries();
        // Nothing is removed or read again when the selection is empty or the action returns
        // false.
        if (!entries.empty() && m_actions.remove(entries))
            reload();
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &HistoryDialog::updateButtons);
    retranslate();
}

void HistoryDialog::retranslate()
{
    m_heading->setText(tr("States of the receivers, newest first:"));
    m_list->setAccessibleName(tr("History"));
    m_list->setHeaderLabels({tr("Date and time"), tr("Receiver"),
                             //: What a saved state is: downloaded, sent or unsent changes.
                             tr("What"), tr("Channels"), tr("Transponders"),
                             tr("Changes from the entry before")});
    m_compare->setText(tr("Compare with current"));
    m_restore->setText(tr("Restore"));
    m_addChannels->setText(tr("Add channels from this entry…"));
    m_export->setText(tr("Export…"));
    m_delete->setText(tr("Delete"));
    // The rows' words and the column widths follow the language.
    reload();
}

void HistoryDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void HistoryDialog::reload()
{
    // Remembers the current row number, not the entry, so after a delete the same position stays
    // current; with no current item it falls back to the first row.
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    m_entries = m_history.listAll();
    m_list->clear();
    for (const auto& entry : m_entries) {
        QStringList cells = {valueText(QString::fromStdString(entry.when)),
                             valueText(QString::fromStdString(entry.receiver))};
        // A damaged entry shows the damaged text as its kind, leaves both counts blank and puts
        // its reason and size last; a size above the int maximum is clamped, so a
        // 3,000,000,000-byte file shows 2147483647 bytes.
        if (!entry.damage.empty()) {
            // A file too large for a count is no backup either; its size says little more.
            const int bytes = static_cast<int>(
                std::min<std::uint64_t>(entry.bytes, std::numeric_limits<int>::max()));
            //: A damaged history entry: %1 why, then its size in bytes.
            cells << uiText("ReceiverHistory", kHistoryDamagedText) << QString() << QString()
                  << countUiText(tr("%1 (%n byte(s))", nullptr, bytes), bytes, "%2 (%1 byte)",
                                 "%2 (%1 bytes)")
                         .arg(uiText("ReceiverHistory", entry.damage));
        } else {
            QString changes;
            // An entry without sincePrevious leaves the changes column empty.
            if (const auto& counts = entry.sincePrevious) {
                // What historyChangesText says, in the user's language.
                changes = diffCountsSummaryUiText(diffReport(*counts));
                // When the counts give no summary, the fallbacks go in order: satellites added or
                // removed, then differing files, then no changes.
                if (changes.isEmpty() && counts->satellitesAddedOrRemoved != 0) {
                    changes = uiText("ReceiverHistory", kHistorySatellitesText);
                } else if (changes.isEmpty() && !entry.differingFiles.empty()) {
                    //: %1 "differs in bytes only", %2 the files that differ ("chdata.dat").
                    changes =
                        tr("%1: %2").arg(uiText("ReceiverHistory", kHistoryBytesOnlyText),
                                         valueText(QString::fromStdString(entry.differingFiles)));
                } else if (changes.isEmpty()) {
                    changes = uiText("ReceiverHistory", kHistoryNoChangesText);
                }
            }
            cells << uiText("ReceiverHistory", historyKindText(entry.kind))
                  << QString::number(entry.channels) << QString::number(entry.transponders)
                  << changes;
        }
        auto* item = new QTreeWidgetItem(m_list, cells);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Only the first five columns are fitted to their contents; the changes column is not resized
    // here.
    for (int c = 0; c < 5; ++c)
        m_list->resizeColumnToContents(c);
    if (!m_entries.empty()) {
        // Clamps the old row to the new last row: current row 7 with 5 entries left makes row 4
        // current.
        const int keep = std::min(row, static_cast<int>(m_entries.size()) - 1);
        m_list->setCurrentItem(m_list->topLevelItem(keep));
    }
    updateButtons();
}

std::vector<HistoryEntry> HistoryDialog::selectedEntries() const
{
    std::vector<HistoryEntry> entries;
    for (QTreeWidgetItem* item : m_list->selectedItems()) {
        // The row indexes m_entries because both come from the same listAll in reload;
        // out-of-range rows are skipped.
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0 && row < static_cast<int>(m_entries.size()))
            entries.push_back(m_entries[static_cast<std::size_t>(row)]);
    }
    return entries;
}

const HistoryEntry* HistoryDialog::chosen() const
{
    const auto selected = m_list->selectedItems();
    if (selected.size() != 1)
        return nullptr;
    const int row = m_list->indexOfTopLevelItem(selected.front());
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return nullptr;
    const HistoryEntry& entry = m_entries[static_cast<std::size_t>(row)];
    // Damaged entries give null, which keeps Compare, Restore, Add channels and Export disabled
    // for them.
    return entry.damage.empty() ? &entry : nullptr;
}

void HistoryDialog::updateButtons()
{
    const bool one = chosen() != nullptr;
    // canCompare from the caller gates Compare on top of a single whole entry.
    m_compare->setEnabled(one && m_canCompare);
    m_restore->setEnabled(one);
    // Like Compare, it needs a list shown.
    m_addChannels->setEnabled(one && m_canCompare && m_actions.addChannels);
    m_export->setEnabled(one);
    // Delete needs only a non-empty selection, so damaged entries can be deleted, several at a
    // time.
    m_delete->setEnabled(!m_list->selectedItems().isEmpty());
}

} // namespace tt
