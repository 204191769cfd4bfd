#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tt {

// The two backup file dialogs and the two satellites.xml ones; nullopt when cancelled.
// Tests supply paths directly.
class BackupFileChooser
{
public:
    virtual ~BackupFileChooser() = default;
    virtual std::optional<std::string> chooseSavePath(const std::string& start) = 0;
    virtual std::optional<std::string> chooseOpenPath(const std::string& start) = 0;
    virtual std::optional<std::string> chooseXmlSavePath(const std::string& start) = 0;
    virtual std::optional<std::string> chooseXmlOpenPath(const std::string& start) = 0;
    // The channel list export: a .csv or an .html file.
    virtual std::optional<std::string> chooseListSavePath(const std::string& start) = 0;
};

// QFileDialog titled "Channel Backup File", filter "Channel Backup File(*.ech)", starting
// at the given path; the save dialog adds ".ech" and asks before overwriting a file. The
// satellites.xml dialogs are titled "Transponder List" and filter "*.xml"; the channel list
// one "Channel List", with CSV and HTML to choose from.
class QtBackupFileChooser : public BackupFileChooser
{
public:
    explicit QtBackupFileChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<std::string> chooseSavePath(const std::string& start) override;
    std::optional<std::string> chooseOpenPath(const std::string& start) override;
    std::optional<std::string> chooseXmlSavePath(const std::string& start) override;
    std::optional<std::string> chooseXmlOpenPath(const std::string& start) override;
    std::optional<std::string> chooseListSavePath(const std::string& start) override;

private:
    QWidget* m_parent;
};

} // namespace tt
