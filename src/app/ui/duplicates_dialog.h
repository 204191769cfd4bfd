#pragma once

#include <QDialog>

#include <cstddef>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tt {

struct DuplicateGroup;

// Edit > "Find duplicates…": one branch per group of duplicate channels (the channel, its
// satellite and transponder), under it every copy with its own name, number and user
// lists, the one to keep ticked (the first until the user ticks another). "Delete
// duplicates" accepts: all but the ticked copy of each group go. Close rejects.
class DuplicatesDialog : public QDialog
{
    Q_OBJECT

public:
    DuplicatesDialog(const std::vector<DuplicateGroup>& groups, const QString& caption,
                     QWidget* parent = nullptr);

    QTreeWidget* groups() const { return m_groups; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* closeButton() const { return m_close; }
    // Per group, the index of the copy ticked to stay.
    std::vector<std::size_t> keptCopies() const;

private:
    void keepOnly(QTreeWidgetItem* copy);

    QTreeWidget* m_groups;
    QPushButton* m_delete;
    QPushButton* m_close;
};

} // namespace tt
