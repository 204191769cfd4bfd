#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tt {

struct AdditionPreview;
struct ChannelImages;

// "Add channels from backup…" and "Add channels from this entry…": the channels of the other
// list that the list shown lacks, grouped by satellite and transponder, each with a tick.
// Find as you type hides the rows that do not match; "Tick all" and "Tick none" act on the
// rows shown. On top: how many are missing, ticked, and how many of the ticked fit the
// receiver's limits. Rows that cannot be added say why and have no tick. Add accepts.
class AddChannelsDialog : public QDialog
{
    Q_OBJECT

public:
    // current: the list shown; sourceName names the backup or history entry.
    AddChannelsDialog(const AdditionPreview& preview, const ChannelImages& current,
                      const QString& caption, const QString& sourceName, QWidget* parent = nullptr);

    // The other list's positions of the ticked channels.
    std::vector<int> tickedSources() const;
    bool withUserLists() const;

    QTreeWidget* list() const { return m_list; }
    QLineEdit* findEdit() const { return m_find; }
    QLabel* missingCount() const { return m_missing; }
    QLabel* tickedCount() const { return m_ticked; }
    QLabel* fitCount() const { return m_fit; }
    QLabel* limitText() const { return m_limit; }
    QCheckBox* userListsBox() const { return m_userLists; }
    QPushButton* tickAllButton() const { return m_tickAll; }
    QPushButton* tickNoneButton() const { return m_tickNone; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillRows();
    void filter(const QString& text);
    void tickShown(bool ticked);
    void updateCounts();

    const AdditionPreview& m_preview;
    const ChannelImages& m_current;
    QString m_sourceName;
    QLabel* m_heading = nullptr;
    QLabel* m_missingLabel = nullptr;
    QLabel* m_tickedLabel = nullptr;
    QLabel* m_fitLabel = nullptr;
    QLabel* m_missing = nullptr;
    QLabel* m_ticked = nullptr;
    QLabel* m_fit = nullptr;
    QLabel* m_limit = nullptr;
    QLabel* m_findLabel = nullptr;
    QLineEdit* m_find = nullptr;
    QTreeWidget* m_list = nullptr;
    QCheckBox* m_userLists = nullptr;
    QPushButton* m_tickAll = nullptr;
    QPushButton* m_tickNone = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_cancel = nullptr;
    // Per row, the missing channel it shows.
    std::vector<QTreeWidgetItem*> m_rows;
    bool m_filling = false;
};

} // namespace tt
