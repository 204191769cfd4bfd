#pragma once

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tt {

struct OrderPreview;

// The report of "apply order from backup…" before anything changes: the four counts, the
// channels not in the backup and the backup's channels not found, and whether the user
// lists come from the backup too. Apply accepts, Cancel rejects.
class ApplyOrderDialog : public QDialog
{
    Q_OBJECT

public:
    // backupName names the file the channels were matched against.
    ApplyOrderDialog(const OrderPreview& preview, const QString& caption, const QString& backupName,
                     QWidget* parent = nullptr);

    bool takeUserLists() const;

    QCheckBox* userListsBox() const { return m_userLists; }
    QListWidget* notInReferenceList() const { return m_notInReference; }
    QListWidget* notFoundList() const { return m_notFound; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QCheckBox* m_userLists;
    QListWidget* m_notInReference;
    QListWidget* m_notFound;
    QPushButton* m_apply;
    QPushButton* m_cancel;
    QLabel* m_heading = nullptr;
    QLabel* m_notInLabel = nullptr;
    QLabel* m_notFoundLabel = nullptr;
    QString m_backupName;
    std::vector<std::pair<QLabel*, const char*>> m_countLabels;
};

} // namespace tt
