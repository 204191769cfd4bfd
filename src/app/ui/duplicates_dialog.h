#pragma once

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace tt {

struct DuplicateGroup;

// Edit > "Find duplicates…": one row per group of duplicate channels (the channel, its
// satellite and transponder, and the table positions of its copies). "Delete duplicates"
// accepts: all but the first of each group go. Close rejects.
class DuplicatesDialog : public QDialog
{
    Q_OBJECT

public:
    DuplicatesDialog(const std::vector<DuplicateGroup>& groups, const QString& caption,
                     QWidget* parent = nullptr);

    QTreeWidget* groups() const { return m_groups; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* closeButton() const { return m_close; }

private:
    QTreeWidget* m_groups;
    QPushButton* m_delete;
    QPushButton* m_close;
};

} // namespace tt
