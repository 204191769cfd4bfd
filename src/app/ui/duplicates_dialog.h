#pragma once

#include <QDialog>

#include <cstddef>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class QLabel;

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void keepOnly(QTreeWidgetItem* copy);

    QTreeWidget* m_groups;
    QPushButton* m_delete;
    QPushButton* m_close;
    QLabel* m_heading = nullptr;
    int m_groupCount = 0;
    int m_copyCount = 0;
};

} // namespace tt
