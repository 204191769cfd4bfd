/*
 * The text before "%1" in the label format is the prefix. A label that starts with it has its rest
 * put into the translated format; any other label is shown unchanged.
 */
#include "filebrowser/ui/disk_label_text.h"

#include "filebrowser/disk_table.h"
#include "widgets/message_text.h"

#include <string_view>

namespace tt {

QString diskLabelText(const std::string& label)
{
    const std::string_view format = kDiskLabelFormat;
    const std::string_view prefix = format.substr(0, format.find("%1"));
    if (!label.starts_with(prefix))
        return QString::fromStdString(label);
    return uiText("FileBrowser", kDiskLabelFormat)
        .arg(valueText(QString::fromStdString(label.substr(prefix.size()))));
}

} // namespace tt
