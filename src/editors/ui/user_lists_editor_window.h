#pragma once

#include "editors/user_lists_editor.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QFrame;
class QPushButton;

namespace tt {

class CGridCtrl;
class Prompter;

// "edit user lists": one user list on the left, a choice of channels on the right, "<<" and
// "X" between them, Ctrl+Up / Ctrl+Down in the left grid, "Rename" and "Exit". It works on its
// own copy of the images, taken from the working folder by load() and given back on closing.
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
    QPushButton* button(const QString& text) const;

    void addChannels();
    void deleteChannels();
    void moveChannels(bool up);
    void rename();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildLayout();
    void fillChoices();
    void refillLeft();
    void refillRight();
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
};

} // namespace tt
