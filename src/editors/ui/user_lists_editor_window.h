#pragma once

#include "editors/user_lists_editor.h"
#include "widgets/hand_placement.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tt {

class CGridCtrl;
class Prompter;

// "edit user lists": one user list on the left, a choice of channels on the right, "<<" and
// "X" between them (Insert in the right grid, Delete in the left one), Ctrl+Up / Ctrl+Down in
// the left grid, "Rename" and "Exit". It works on its
// own copy of the images, taken from the working folder by load() and given back on closing.
// Find as you type narrows the right grid; rows dragged in the left grid move there, rows
// dragged from the right grid onto the left one are added where they are dropped.
class UserListsEditorWindow : public QDialog
{
    Q_OBJECT

public:
    UserListsEditorWindow(UserListsEditorStart start, Prompter& prompter,
                          QWidget* parent = nullptr);
    ~UserListsEditorWindow() override;

    // Reads chdata.dat, chidx.dat and menudata.dat from the working folder and removes them.
    // False after "File read error!" when one could not be read: do not exec() then.
    bool load();

    // For the tests: the editor's state and the controls.
    const UserListsEditor& editor() const { return *m_editor; }
    QComboBox* listChoice() const { return m_listChoice; }
    QComboBox* categoryChoice() const { return m_categoryChoice; }
    CGridCtrl* leftGrid() const { return m_leftGrid; }
    CGridCtrl* rightGrid() const { return m_rightGrid; }
    // The button with this English text ("Rename", "Exit", "<<", "X") in every language.
    QPushButton* button(const QString& text) const;
    // Find as you type over the right grid and its "n of m" count.
    QLineEdit* findEdit() const { return m_findEdit; }
    QLabel* findCount() const { return m_findCount; }

    void addChannels();
    void deleteChannels();
    void moveChannels(bool up);
    void rename();
    // The selected left rows dropped before left row beforeRow.
    void dropChannels(int beforeRow);
    // The selected right rows dropped on the left grid before left row beforeRow.
    void addChannelsAt(int beforeRow);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void retranslate();
    // Rename and Exit as wide as their texts (at least 80), Exit keeping its right edge (its
    // left one right to left).
    void fitButtons();
    void buildLayout();
    // The hand-placed controls and the find count's text in the window's direction.
    void showInDirection();
    void fillChoices();
    void refillLeft();
    void refillRight();
    void refillFindCount();
    void showAddResult(const ListAddResult& result);
    // The editor's right rows on the selected rows of the right grid, which may be filtered.
    std::vector<int> selectedRightRows() const;
    void finish();

    UserListsEditorStart m_start;
    Prompter& m_prompter;
    std::unique_ptr<UserListsEditor> m_editor;
    bool m_loaded = false;
    bool m_finished = false;

    QComboBox* m_listChoice = nullptr;
    QComboBox* m_categoryChoice = nullptr;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QFrame* m_frame = nullptr;
    CGridCtrl* m_leftGrid = nullptr;
    CGridCtrl* m_rightGrid = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QLabel* m_findCount = nullptr;
    // Every control above, placed left to right and shown in the window's direction.
    HandPlacement m_placement;
};

} // namespace tt
