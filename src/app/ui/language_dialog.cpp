/*
 * Builds the list for askLanguage. It sorts the built-in codes by their native names with an
 * English collator and puts an empty code for the system default first. Two parallel lists are
 * kept, codes and display names, so the name the user picks maps back to its code by index.
 */
#include "app/ui/language_dialog.h"

#include "base/message_table.h"
#include "widgets/ui_language.h"

#include <QCollator>
#include <QInputDialog>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace tt {

std::optional<QString> askLanguage(QWidget* parent, const QString& current)
{
    // Each language by its own name, in the order of those names; "System default" first.
    QStringList languages = UiLanguage::available();
    const QCollator collator(QLocale(QLocale::English));
    std::sort(languages.begin(), languages.end(), [&](const QString& a, const QString& b) {
        return collator.compare(UiLanguage::nativeName(a), UiLanguage::nativeName(b)) < 0;
    });
    QStringList codes{QString()};
    QStringList names{QCoreApplication::translate("LanguageDialog", "System default")};
    for (const QString& code : languages) {
        codes << code;
        names << UiLanguage::nativeName(code);
    }
    // A remembered code that is not in the list makes indexOf return -1; the dialog then
    // preselects "System default" at index 0.
    const qsizetype at = codes.indexOf(current);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, QString::fromStdString(modelName()),
        QCoreApplication::translate("LanguageDialog", "Language of the windows:"), names,
        static_cast<int>(at < 0 ? 0 : at), false, &ok);
    if (!ok)
        return std::nullopt;
    // codes and names share their indexes, so the chosen name's index finds its code; value()
    // gives an empty code for an index that is out of range.
    return codes.value(names.indexOf(chosen));
}

} // namespace tt
