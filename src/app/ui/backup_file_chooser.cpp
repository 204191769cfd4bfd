#include "app/ui/backup_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tt {

namespace {

std::optional<std::string> choose(QWidget* parent, const std::string& start, bool save)
{
    QFileDialog dialog(parent, QStringLiteral("Channel Backup File"));
    dialog.setNameFilter(QStringLiteral("Channel Backup File(*.ech)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("ech"));
    const QFileInfo startInfo(QString::fromStdString(start));
    if (startInfo.isDir()) {
        dialog.setDirectory(startInfo.absoluteFilePath());
    } else {
        dialog.setDirectory(startInfo.absolutePath());
        dialog.selectFile(startInfo.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

std::optional<std::string> QtBackupFileChooser::chooseSavePath(const std::string& start)
{
    return choose(m_parent, start, true);
}

std::optional<std::string> QtBackupFileChooser::chooseOpenPath(const std::string& start)
{
    return choose(m_parent, start, false);
}

} // namespace tt
