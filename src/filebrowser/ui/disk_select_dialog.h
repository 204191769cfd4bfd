#pragma once

#include "filebrowser/disk_table.h"
#include "filebrowser/type_ahead.h"
#include "link/link_options.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace tt {

class CGridCtrl;
class Prompter;
class Reachability;

// "Select Disk": the receiver's disks and partitions in a grid (Disk, Size); Select (the
// default), a double click or Enter confirms the selected row, Exit or Escape cancels.
// Typing a disk's first letters chooses it; Tab leaves the grid for the buttons and never
// moves the chosen disk.
class DiskSelectDialog : public QDialog
{
    Q_OBJECT

public:
    DiskSelectDialog(std::vector<DiskEntry> disks, QWidget* parent);

    CGridCtrl* grid() const { return m_grid; }
    // Empty until a row was confirmed.
    const std::string& chosenDevice() const { return m_chosen; }
    // Ends the window with the selected row; nothing happens without one.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onNotify(int code, int row, int column);
    void retranslate();

    std::vector<DiskEntry> m_disks;
    CGridCtrl* m_grid = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_exit = nullptr;
    std::string m_chosen;
    TypeAhead m_typeAhead;
};

struct DiskChoice
{
    std::string device; // the mount argument
    std::vector<DiskEntry> disks;
};

// The disk selection of the file browser: asks the receiver for its disks (failures are
// shown by the exchange); one entry is chosen without a window; two or more show
// "Select Disk". nullopt when the exchange failed or the user cancelled.
std::optional<DiskChoice> selectDisk(const std::string& address, const std::string& workingFolder,
                                     Prompter& prompter, Reachability& reachability,
                                     const LinkOptions& options, QWidget* parent);

} // namespace tt
