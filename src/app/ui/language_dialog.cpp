#include "app/ui/language_dialog.h"

#include "base/message_table.h"
#include "widgets/ui_language.h"

#include <QInputDialog>
#include <QStringList>

namespace tt {

std::optional<QString> askLanguage(QWidget* parent, const QString& current)
{
    QStringList codes{QString()};
    QStringList names{QCoreApplication::translate("LanguageDialog", "System default")};
    for (const QString& code : UiLanguage::available()) {
        codes << code;
        names << UiLanguage::nativeName(code);
    }
    const qsizetype at = codes.indexOf(current);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, QString::fromStdString(modelName()),
        QCoreApplication::translate("LanguageDialog", "Language of the windows:"), names,
        static_cast<int>(at < 0 ? 0 : at), false, &ok);
    if (!ok)
        return std::nullopt;
    return codes.value(names.indexOf(chosen));
}

} // namespace tt
