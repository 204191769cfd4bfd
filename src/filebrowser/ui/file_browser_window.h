#pragma once

#include "filebrowser/disk_table.h"
#include "filebrowser/pane_entry.h"
#include "filebrowser/pane_focus.h"
#include "filebrowser/play_run.h"
#include "filebrowser/transfer_list.h"
#include "filebrowser/type_ahead.h"
#include "filebrowser/ui/transfer_window.h"
#include "link/link_options.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tt {

class CGridCtrl;
class Clock;
class PlayerLauncher;
class Prompter;
class Reachability;

// What the file browser talks to; tests inject fakes for each.
struct FileBrowserPorts
{
    FileBrowserPorts(Prompter& p, Reachability& r, Clock& c)
        : prompter(p), reachability(r), clock(c)
    {
    }

    Prompter& prompter;
    Reachability& reachability;
    Clock& clock;
    LinkOptions link;
    // The folder chooser ("Select Folder"); empty uses the Qt folder dialog. nullopt when
    // cancelled.
    std::function<std::optional<std::string>(const std::string& current)> chooseFolder;
    // The overwrite question of the copy runs; empty shows the "Overwrite" window.
    TransferWindow::OverwriteAsker askOverwrite;
    // The player "Play" feeds; none uses the system's (TORIN_TWIN_PLAYER, else vlc).
    PlayerLauncher* player = nullptr;
    // Asks for a name (rename, new folder) with a label and a first text; nullopt when
    // cancelled. Empty uses a Qt input dialog.
    std::function<std::optional<std::string>(const std::string& label, const std::string& text)>
        askName;
};

// What the start sequence hands the window.
struct FileBrowserStart
{
    std::string address;
    std::string pcFolder;      // the working folder
    std::string mountArgument; // the device chosen in "Select Disk"
    std::vector<DiskEntry> disks;
};

enum class Pane { Pc, Receiver };

// "File Browser": a PC folder on the left, a directory of the receiver's mounted disk on
// the right, copies both ways and deletes on either side. Every rule comes from the core;
// this draws, wires and runs the receiver exchanges (blocking) and the transfer windows.
class FileBrowserWindow : public QDialog
{
    Q_OBJECT

public:
    FileBrowserWindow(FileBrowserPorts ports, FileBrowserStart start, QWidget* parent = nullptr);
    ~FileBrowserWindow() override;

    // Fills the disk list, lists the PC folder, mounts and lists the receiver root. Runs
    // before the window is shown.
    void openingSequence();

    // The handlers of the user's actions.
    void choosePcFolder();
    void openRow(Pane pane, int row);
    // Enter on a pane: the focused folder opens; on a file, the selection is copied to the
    // other pane.
    void enterRow(Pane pane);
    void switchDisk(int index);
    void copyFromReceiver();
    void copyToReceiver();
    void deleteSelected(Pane pane);
    // F2 and the popup's "Rename": the one selected entry of a pane gets a new name.
    void renameSelected(Pane pane);
    // F7 and the popup's "New folder".
    void newFolder(Pane pane);
    // F5 and "Refresh": both panes listed again, the free space measured again.
    void refresh();
    // Ctrl+P and the receiver popup's "Play": the one selected receiver file goes to the
    // player as it arrives, on a thread of its own; the pane says "Playing …" meanwhile.
    void playSelected();
    bool playing() const { return m_playThread.joinable(); }
    // Unmounts and closes.
    void closeBrowser();
    // Shows a listing in the receiver pane with its summary.
    void showReceiverEntries(std::vector<PaneEntry> entries);
    // Backspace: the parent folder of the pane, the focus on the folder just left.
    void openParent(Pane pane);

    CGridCtrl* grid(Pane pane) const { return pane == Pane::Pc ? m_pcGrid : m_receiverGrid; }
    QLineEdit* pcPathField() const { return m_pcPath; }
    QLineEdit* receiverPathField() const { return m_receiverPath; }
    QPushButton* pcButton() const { return m_pcButton; }
    QComboBox* diskList() const { return m_disks; }
    QPushButton* copyToPcButton() const { return m_toPc; }
    QPushButton* copyToReceiverButton() const { return m_toReceiver; }
    QLabel* summary(Pane pane) const { return pane == Pane::Pc ? m_pcSummary : m_receiverSummary; }
    QLabel* freeSpace(Pane pane) const { return pane == Pane::Pc ? m_pcFree : m_receiverFree; }
    QMenu* contextMenu() const { return m_menu; }
    // The popup's copy entry of a pane: "Copy to STB" on the PC pane, "Copy to PC" on the STB's.
    QAction* copyAction(Pane pane) const
    {
        return pane == Pane::Pc ? m_toReceiverAction : m_toPcAction;
    }
    QPushButton* refreshButton() const { return m_refresh; }

    const std::string& pcFolder() const { return m_pcFolder; }
    const std::string& receiverDir() const { return m_receiverDir; }
    const std::string& mountArgument() const { return m_mountArgument; }
    const std::vector<PaneEntry>& entries(Pane pane) const
    {
        return pane == Pane::Pc ? m_pcEntries : m_receiverEntries;
    }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    // The panes' own keys: Enter, Delete, F2, F5, F7, Tab, Shift+F10 and the Menu key.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A pane listed again shows the folder it showed (its focus and selection follow their
    // names) or another one (they start on the first row). Either way they go to `wanted`
    // when that is listed: a renamed or new entry, or the folder ".." came back from.
    enum class Listing { Again, Other };
    // What the line under the receiver pane says: its summary, nothing while it is listed,
    // the file being played, or that a play holds the receiver.
    enum class ReceiverNote { Summary, None, Playing, Busy };

    void buildLayout();
    // Sets every text of the window in the user's language.
    void retranslate();
    void showReceiverNote(ReceiverNote note);
    QString summaryText(Pane pane) const;
    QString freeText(std::optional<double> bytes) const;
    void listPcFolder(Listing listing, const std::string& wanted = {});
    // Empties the receiver pane and shows its directory while that is read.
    void clearReceiverPane();
    void listReceiverDirectory(Listing listing, const std::string& wanted = {});
    bool mount();
    void showReceiverFreeSpace(std::optional<std::int64_t> bytes);
    void measureReceiverFreeSpace();
    // Fills a pane from its entries and puts its focus and selection where `focus` says.
    void fillPane(Pane pane, const PaneFocus& focus = {});
    PaneFocus paneFocus(Pane pane) const;
    std::vector<int> selectedDataRows(Pane pane) const;
    void onNotify(Pane pane, int code, int row, int column);
    // The popup over a pane at `global`, its entries enabled for that pane's selection when
    // it was opened on a row.
    void showMenu(Pane pane, QPoint global, bool onRows);
    // What a right click, Enter or the popup acts on: the row alone, unless it is in the
    // selection already (as file managers do); the focus goes to it.
    void pointAt(Pane pane, int row);
    // "Delete file "a.ts"?", "Delete 3 files and 1 folder?"; for one folder the question
    // every delete asked, and its name.
    QString deleteQuestion(const std::vector<PaneEntry>& rows) const;
    // The popup at the focused row, for Shift+F10 and the Menu key.
    void showMenuAtFocus(Pane pane);
    // The keys of file managers a grid does not know: Ctrl+A (every row but ".."),
    // Ctrl+Space (the focused row in or out of the selection), Ctrl+arrows, Ctrl+Home and
    // Ctrl+End (the focus alone moves); true when the key was one of them.
    bool selectionKey(Pane pane, const QKeyEvent& key);
    // Typing a name's first letters moves to it as an arrow key would.
    void typeAhead(Pane pane, const QString& typed);
    // Each pane is named for a screen reader by its side and folder.
    void namePanes();
    // The busy window, named for what it does when that is more than a wait ("Deleting").
    bool runBusy(const TransferWindow::Job& job, const QString& title = {});
    std::optional<std::string> askName(const QString& title, const std::string& label,
                                       const std::string& initial);
    void playEnded(const PlayReport& report);
    void stopPlaying();
    // While a play holds the receiver (it may serve one connection at a time) nothing else
    // is asked of it: the pane says so at once and keeps its rows. True then.
    bool receiverBusy();
    // The progress window, named for what it does ("Copying to STB").
    void runProgress(const QString& title, const TransferWindow::Job& job);
    // Walks the named folders of a pane behind the busy window.
    using FolderWalk =
        std::function<WalkResult(const std::vector<std::string>& folders, TransferSink& sink)>;
    // What a copy button sends from a pane: its selected files and, walked, the files of its
    // selected folders. None once a refusal was shown or the walk failed; freeBytes is the
    // room on the other side.
    std::optional<TransferList> listToCopy(Pane from, std::optional<double> freeBytes,
                                           const FolderWalk& walkFolders);

    FileBrowserPorts m_ports;
    std::string m_address;
    std::string m_pcFolder;
    std::string m_receiverDir = "/";
    std::string m_mountArgument;
    std::vector<DiskEntry> m_diskEntries;
    std::vector<PaneEntry> m_pcEntries;
    std::vector<PaneEntry> m_receiverEntries;
    // Free bytes of each side; none when they could not be measured.
    std::optional<double> m_pcFreeBytes;
    std::optional<double> m_receiverFreeBytes;
    Pane m_menuPane = Pane::Pc;
    TypeAhead m_typeAhead;
    // The pane typed in last: the other pane starts a text of its own.
    Pane m_typedPane = Pane::Pc;
    ReceiverNote m_receiverNote = ReceiverNote::None;
    std::string m_playingName;
    // Nothing is shown under a pane until its free space was first measured.
    bool m_pcFreeShown = false;
    bool m_receiverFreeShown = false;
    bool m_closing = false;

    QLineEdit* m_pcPath = nullptr;
    QPushButton* m_pcButton = nullptr;
    QLineEdit* m_receiverPath = nullptr;
    QComboBox* m_disks = nullptr;
    QLabel* m_diskLabel = nullptr;
    CGridCtrl* m_pcGrid = nullptr;
    CGridCtrl* m_receiverGrid = nullptr;
    QPushButton* m_toPc = nullptr;
    QPushButton* m_toReceiver = nullptr;
    QLabel* m_pcSummary = nullptr;
    QLabel* m_pcFree = nullptr;
    QLabel* m_receiverSummary = nullptr;
    QLabel* m_receiverFree = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_playAction = nullptr;
    QAction* m_toReceiverAction = nullptr;
    QAction* m_toPcAction = nullptr;
    QAction* m_folderAction = nullptr;
    std::unique_ptr<PlayerLauncher> m_systemPlayer;
    std::thread m_playThread;
    std::atomic<bool> m_stopPlay{false};
    // A receiver listing refused during a play, made once the play ended.
    bool m_listAfterPlay = false;
    QPushButton* m_refresh = nullptr;
};

} // namespace tt
