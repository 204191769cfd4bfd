/*
 * Opens Qt file dialogs for backup files, satellites.xml files and channel list exports, and
 * returns the chosen path in native form, or nullopt when the user cancels. The four backup and
 * XML methods share choose() and differ only in save versus open and in the FileKind that supplies
 * the title, filter and default suffix. The list export builds its own dialog because it offers
 * two filters, and the default suffix follows the one selected. Titles and filter names are
 * translated in the BackupFileChooser context each time a dialog opens.
 */
#include "app/ui/backup_file_chooser.h"

#include "widgets/message_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tt {

namespace {

// One kind of file a dialog offers: an untranslated title and filter text, plus the suffix the
// save dialog adds to a name typed without one.
struct FileKind
{
    const char* title;
    const char* filter;
    const char* suffix;
};
// The titles and filter names are shown in the user's language; the patterns stay.
constexpr FileKind kBackup = {QT_TRANSLATE_NOOP("BackupFileChooser", "Channel Backup File"),
                              //: A file dialog's filter: keep "(*.ech)" as it is.
                              QT_TRANSLATE_NOOP("BackupFileChooser", "Channel Backup File(*.ech)"),
                              "ech"};
// The filter text is not marked for translation, so translated() finds no entry and returns it
// unchanged in every language.
constexpr FileKind kSatellitesXml = {QT_TRANSLATE_NOOP("BackupFileChooser", "Transponder List"),
                                     "satellites.xml (*.xml)", "xml"};

QString translated(const char* text)
{
    return QCoreApplication::translate("BackupFileChooser", text);
}

// Save accepts any file name and adds the kind's suffix; open accepts only existing files. A start
// that is a folder opens that folder. Any other start, including a path that does not exist, opens
// its folder with its name preselected: "/data/list.ech" opens "/data" with "list.ech" filled in.
std::optional<std::string> choose(QWidget* parent, const std::string& start, bool save,
                                  const FileKind& kind = kBackup)
{
    QFileDialog dialog(parent, translated(kind.title));
    dialog.setNameFilter(fileFilterText(translated(kind.filter)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QString::fromLatin1(kind.suffix));
    const QFileInfo startInfo(QString::fromStdString(start));
    if (startInfo.isDir()) {
        dialog.setDirectory(startInfo.absoluteFilePath());
    } else {
        dialog.setDirectory(startInfo.absolutePath());
        dialog.selectFile(startInfo.fileName());
    }
    // Both a cancel and an accept that selected no file give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt's dialog answers with "/"; the user reads the path in Windows' own form there.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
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

std::optional<std::string> QtBackupFileChooser::chooseXmlSavePath(const std::string& start)
{
    return choose(m_parent, start, true, kSatellitesXml);
}

std::optional<std::string> QtBackupFileChooser::chooseXmlOpenPath(const std::string& start)
{
    return choose(m_parent, start, false, kSatellitesXml);
}

// Unlike choose(), this opens the start path's folder without preselecting a file name, and an
// empty start leaves the dialog in its default folder.
std::optional<std::string> QtBackupFileChooser::chooseListSavePath(const std::string& start)
{
    QFileDialog dialog(m_parent,
                       translated(QT_TRANSLATE_NOOP("BackupFileChooser", "Channel List")));
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString html = QStringLiteral("HTML (*.html *.htm)");
    dialog.setNameFilters({csv, html});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The connection lives on the dialog itself, so the by-reference capture is used only while
    // exec() runs. Choosing HTML makes a name typed without a suffix end in ".html"; the CSV
    // filter gives ".csv".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == html ? QStringLiteral("html") : QStringLiteral("csv"));
    });
    if (!start.empty())
        dialog.setDirectory(QFileInfo(QString::fromStdString(start)).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

} // namespace tt
