#pragma once

#include "editors/sat_list_editor_model.h"
#include "widgets/hand_placement.h"

#include <QDialog>
#include <QStringList>

#include <array>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace tt {

class CGridCtrl;
class Prompter;

// What the main window gives the satellite list editor.
struct SatEditorStart
{
    int mode = 0;    // TV or radio; the window does not use it
    std::string pin; // the receiver PIN as the PIN dialog expects it
    std::string workingFolder;
    int visibleRows = 10; // 10 to 30
    SatEditorStartIds ids;
    NameCharset nameCharset = NameCharset::Iso8859_1; // for names without a selector
    // Asks for a satellites.xml ("Update transponders…"); nullopt when cancelled. Without
    // one, a plain file dialog asks.
    std::function<std::optional<std::string>()> chooseSatellitesXml;
};

// "edit sat lists": the satellites, the transponders of the focused satellite and the
// channels of the focused transponder in three grids, with the satellite dialog on a
// right-click and popups to edit, add and delete transponders and channels. It has no
// buttons: Esc and Enter do nothing, and the close box saves and ends it. Each visible row
// above 10 makes it one row taller; being centred, it grows by half of that upwards.
class SatListEditor : public QDialog
{
    Q_OBJECT

public:
    SatListEditor(SatEditorStart start, Prompter& prompter, QWidget* parent = nullptr);
    ~SatListEditor() override;

    // Reads chdata.dat and chidx.dat from the working folder, deletes both and fills the
    // grids. False when one could not be read: "File read error!" was shown, the files
    // are gone and the window must not be run (it then writes nothing back).
    bool load();
    // Whether a channel was added or channels deleted: the main window's modified flag.
    bool modifiedChannels() const;
    const SatListEditorModel& model() const { return *m_model; }

    CGridCtrl* satelliteGrid() const { return m_satelliteGrid; }
    CGridCtrl* transponderGrid() const { return m_transponderGrid; }
    CGridCtrl* channelGrid() const { return m_channelGrid; }
    QLabel* satelliteCounter() const { return m_counters[0]; }
    QLabel* transponderCounter() const { return m_counters[1]; }
    QLabel* channelCounter() const { return m_counters[2]; }
    // The popups of the transponder and channel grids: Edit, Add, Delete; the transponder
    // popup also offers "Update transponders…" for the focused satellite. Each entry's
    // object name is its English text.
    QMenu* transponderMenu() const { return m_transponderMenu; }
    QMenu* channelMenu() const { return m_channelMenu; }

    // The popup commands, on the model's command row.
    void editTransponder();
    void addTransponder();
    void deleteTransponder();
    // Merges a satellites.xml into the focused satellite's transponders after a review.
    void updateTransponders();
    void editChannel();
    void addChannel();
    void deleteChannel();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void retranslate();
    // Each counter right after its label, which is as wide as its text, its digits beside
    // the label, then all in the window's direction.
    void placeCounters();
    QStringList channelColumnNames() const;
    void buildLayout(int visibleRows);
    void fillSatellites();
    void fillTransponders(int satelliteRow);
    void fillChannels(int transponderRow);
    void setChannelRow(int row);
    void selectRow(CGridCtrl& grid, int row);
    void onSatelliteNotify(int code, int row, int column);
    void onTransponderNotify(int code, int row, int column);
    void onChannelNotify(int code, int row, int column);
    void editSatellite(int row);
    void showPopup(QMenu* menu);

    SatEditorStart m_start;
    Prompter& m_prompter;
    std::unique_ptr<SatListEditorModel> m_model;
    bool m_loaded = false;
    bool m_closing = false;

    CGridCtrl* m_satelliteGrid = nullptr;
    CGridCtrl* m_transponderGrid = nullptr;
    CGridCtrl* m_channelGrid = nullptr;
    QLabel* m_labels[3] = {};
    QLabel* m_counters[3] = {};
    HandPlacement m_placement;
    QMenu* m_transponderMenu = nullptr;
    QMenu* m_channelMenu = nullptr;
    // Edit, Add, Delete and (transponders only) Update transponders…
    std::array<QAction*, 4> m_transponderActions = {};
    std::array<QAction*, 3> m_channelActions = {};
};

} // namespace tt
