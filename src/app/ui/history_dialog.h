#pragma once

#include "app/receiver_history.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tt {

// What the History window's buttons do with the entry chosen; the main window does it.
// compare, exportEntry: shown in windows of their own; the list is read again after them,
// as an entry found changed is listed anew. restore, addChannels: true closes the window.
// remove: the entries selected; true when any went.
struct HistoryActions
{
    std::function<void(const HistoryEntry&)> compare;
    std::function<bool(const HistoryEntry&)> restore;
    std::function<bool(const HistoryEntry&)> addChannels;
    std::function<void(const HistoryEntry&)> exportEntry;
    std::function<bool(const std::vector<HistoryEntry>&)> remove;
};

// File > "History…": the saved states of every receiver, newest first, with what each
// changed since the one before it.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // caption: the window's title, in the user's language.
    HistoryDialog(const ReceiverHistory& history, HistoryActions actions, bool canCompare,
                  const QString& caption, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* restoreButton() const { return m_restore; }
    QPushButton* addChannelsButton() const { return m_addChannels; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* deleteButton() const { return m_delete; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void reload();
    void updateButtons();
    // The one entry selected, when it is whole; a damaged entry can only be deleted.
    const HistoryEntry* chosen() const;
    std::vector<HistoryEntry> selectedEntries() const;

    const ReceiverHistory& m_history;
    HistoryActions m_actions;
    bool m_canCompare;
    std::vector<HistoryEntry> m_entries;
    QLabel* m_heading = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_addChannels = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace tt
