#pragma once

#include "app/channel_moves.h"
#include "app/main_window_model.h"
#include "app/update_check.h"
#include "base/settings_store.h"
#include "base/working_folder.h"
#include "link/link_options.h"
#include "widgets/hand_placement.h"

#include <QDialog>
#include <QRect>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStatusBar;

namespace tt {

class BackupFileChooser;
class ReceiverHistory;
class CGridCtrl;
class UiLanguage;
class Clock;
class PlayerLauncher;
class Prompter;
class Reachability;
class SettingsStore;

// What the main window talks to; tests inject fakes for each.
struct MainWindowPorts
{
    MainWindowPorts(SettingsStore& s, Reachability& r, Prompter& p, PlayerLauncher& pl)
        : settings(s), reachability(r), prompter(p), player(pl)
    {
    }

    SettingsStore& settings;
    Reachability& reachability;
    Prompter& prompter;
    PlayerLauncher& player;
    // The backup file dialogs; null uses the Qt file dialogs.
    BackupFileChooser* files = nullptr;
    // Fixed waits of the file browser's windows; null uses the real clock.
    Clock* clock = nullptr;
    // The working folder; empty takes the current directory.
    std::string workingFolder;
    // The receivers' history (historyFolder()); empty keeps none.
    std::string historyFolder;
    LinkOptions link;
    // The windows' language; null offers no choice of it.
    UiLanguage* language = nullptr;
};

// The program's only window: TV/Radio buttons and three grids (category, entry, channel
// list) over the model, with the File and Edit commands. It draws and wires; every rule
// comes from MainWindowModel and the commands of the core.
class MainWindow : public QDialog
{
    Q_OBJECT

public:
    explicit MainWindow(MainWindowPorts ports, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowModel& model() { return m_model; }
    const MainWindowModel& model() const { return m_model; }

    CGridCtrl* categoryGrid() const { return m_categoryGrid; }
    CGridCtrl* entryGrid() const { return m_entryGrid; }
    CGridCtrl* channelGrid() const { return m_channelGrid; }
    QFrame* gridFrame() const { return m_frame; }
    QRadioButton* tvButton() const { return m_tvButton; }
    QRadioButton* radioButton() const { return m_radioButton; }
    // Find as you type over the channel list and its "n of m" count.
    QLineEdit* findEdit() const { return m_findEdit; }
    QLabel* findCount() const { return m_findCount; }
    // One line after a command: "Receiver verified", "Could not verify".
    QStatusBar* statusLine() const { return m_status; }
    // What the status line says ("Receiver verified"); a label of its own, so that screen
    // readers find its text.
    QLabel* statusLabel() const { return m_statusLabel; }

    // The menu commands, by their English texts without the mnemonic ("connect to STB", ...),
    // whatever the language.
    QAction* action(const QString& text) const;
    // Edit > Undo / Redo, whose texts name the step ("&Undo move").
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }

    void connectToStb();
    void updateStb();
    void exportData();
    void importData();
    // Reads a backup, shows how the channels match it, and on Apply puts the channel table
    // (and, if chosen, the user lists) in the backup's order as one undo step.
    void applyOrderFromBackup();
    // Reads a backup and shows what changed from it to the database shown.
    void compareWithBackup();
    // Reads a backup, lists the channels the database shown lacks, and on Add adds the
    // ticked ones with what they need as one undo step.
    void addChannelsFromBackup();
    // The receivers' saved states: compare, restore, export, delete.
    void showHistory();
    // The channel list shown (category and entry as its title): printed through Qt's print
    // preview and print dialog, or written as CSV or HTML.
    void printChannelList();
    void exportChannelList();
    // Reads a satellites.xml, shows the merge for review and on Apply takes it as one undo
    // step; the export writes every satellite and transponder as a satellites.xml.
    void updateTransponders();
    void exportTransponders();
    void channelNumberDisplay();
    // Chooses the set for names without a selector, remembers it and redraws the lists.
    void characterSet();
    // Chooses the windows' language or the system's, remembers it and applies it at once.
    void chooseLanguage();
    // The two editors, each with its hand-off through the working folder.
    void editUserLists();
    void editSatLists();
    // Lists groups of duplicate channels; "Delete duplicates" keeps the first of each as
    // one undo step. With none, "No duplicates found.".
    void findDuplicates();
    // Connect dialog, disk selection and the file browser; the address is remembered after.
    void fileBrowser();
    // Asks "Exit program?" when a mode is set; closes the window unless answered No.
    void exitProgram();
    // Undo and redo of the last change; the view it was made in is shown again.
    void undo();
    void redo();

    // Shows n visible channel rows: the 10-row layout grown by (n - 10) row heights, the
    // window's top edge moved up by half of what it grew since the last resize.
    void resizeForRows(int rows);

    // Copies the model's three lists into the grids.
    void refillAll();
    // Copies only the channel list, after the model rebuilt it.
    void refillChannels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildMenus();
    void buildLayout();
    // Sets every text in the language now in use; the grids keep their place.
    void retranslate();
    // The TV and Radio buttons and the find count as wide as their texts, the find field
    // between them.
    void placeTopRow();
    // The status line for the last update's check, in the language now in use.
    void showStatus();
    void clearStatus();
    QString undoActionText(std::optional<UndoKind> kind) const;
    QString redoActionText(std::optional<UndoKind> kind) const;
    void refillCategories();
    void refillEntries();
    void syncModeButtons();
    void updateCommands();
    void modeButtonClicked(int mode);
    void onCategoryNotify(int code, int row, int column);
    void onEntryNotify(int code, int row, int column);
    void onChannelNotify(int code, int row, int column);
    bool channelKey(int key, Qt::KeyboardModifiers modifiers);
    void deleteChannels();
    void moveChannels(bool up);
    // Selected rows dragged and dropped before the given row.
    void dropChannels(int beforeRow);
    void showMoveResult(const MoveResult& result);
    // The selected rows as rows of the model's channel view.
    std::vector<int> selectedChannelRows() const;
    bool filtered() const;
    // Grid rows and channel view rows differ while a filter hides rows; -1 when none.
    int modelRowOf(int gridRow) const;
    int gridRowOf(int modelRow) const;
    // What the grids showed before an editor opened, restored when it has closed.
    struct GridMemory
    {
        int entryRow = -1;
        std::vector<int> channelRows;
        int channelFocus = -1;
        int channelTop = 0;
        QWidget* focusWidget = nullptr;
    };
    GridMemory rememberGrids() const;
    void restoreGrids(const GridMemory& memory);
    void showUndoView(const UndoView& view);
    // After a change that reorders or removes channels: the entry kept, the list from its
    // top with nothing selected.
    void showFromTheTop();
    // The Add channels dialog for a backup or a history entry's file; true when it added.
    bool addChannelsFrom(const std::string& path, const QString& sourceName);
    UndoView currentView() const;
    bool writeHandoff(const PassThroughFolder& folder, std::initializer_list<const char*> files);
    bool readBack(const PassThroughFolder& folder, std::initializer_list<const char*> files);
    BackupFileChooser& files();
    // The history with the limits set now; none without a history folder.
    std::optional<ReceiverHistory> history() const;
    void showChanges(const QString& heading, const DiffReport& report);
    // "category - entry" of the list shown, the printed list's title.
    QString shownListTitle() const;

    MainWindowPorts m_ports;
    std::unique_ptr<BackupFileChooser> m_qtFiles;
    // Where the satellites.xml dialogs start: the file last chosen.
    std::string m_satellitesXmlPath;
    std::string m_channelListPath;
    std::unique_ptr<Clock> m_systemClock;
    MainWindowModel m_model;

    QButtonGroup* m_modeGroup = nullptr;
    QRadioButton* m_tvButton = nullptr;
    QRadioButton* m_radioButton = nullptr;
    QWidget* m_content = nullptr;
    QFrame* m_frame = nullptr;
    CGridCtrl* m_categoryGrid = nullptr;
    CGridCtrl* m_entryGrid = nullptr;
    CGridCtrl* m_channelGrid = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QLabel* m_findCount = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_statusLabel = nullptr;
    bool m_syncingModeButtons = false;
    // The channel view rows the channel grid shows, in order.
    std::vector<int> m_shownRows;
    QList<QAction*> m_actions;
    // The English texts of m_actions, in the same order.
    std::vector<const char*> m_actionTexts;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    std::optional<UpdateCheck> m_statusCheck;
    // What the check found the receiver to hold: the status says nothing once the list
    // shown is something else.
    ChannelImages m_checkedImages;
    QList<QAction*> m_needMode;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;

    // The 10-row layout every resize starts from.
    QRect m_baseWindow;
    QSize m_baseContent;
    QRect m_baseFrame;
    std::array<QRect, 3> m_baseGrids{};
    // The number of channel rows the geometry shows now.
    int m_layoutRows = kDefaultGridRowCount;
    bool m_exiting = false;
    // The top row and the three lists, placed left to right; the constructor adds them once
    // the 10-row layout is captured.
    HandPlacement m_placement;
};

} // namespace tt
